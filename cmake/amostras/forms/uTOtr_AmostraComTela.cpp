// An operation with its own window may stay among the screens; a comment naming
// StartTransaction() is no transaction.
#include <QDialog>

void AbrirJanela()
{
    QDialog d;
    d.exec();
}
