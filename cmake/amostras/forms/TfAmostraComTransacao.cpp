// A screen that saves by itself: refused, the transaction belongs to an entity or operation.
#include <QWidget>

#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"

void GravarPelaTela()
{
    TAbsTransaction t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    t.Commit();
}
