#pragma once
#include <QString>

#include "uT_Modal.h"

class TConstrutorTela;
class TPageControl;

// The frame of the invoice's and the item's other-information dialogs: pages that
// edit the current record in place, closed by Esc, the text being typed handed to
// its field first. The dialog builds its rows into FConstrutor over FPaginas.
class TfOtr_OutrasInfoNota : public TModal {
    Q_OBJECT
public:
    TfOtr_OutrasInfoNota(TComponent *aOwner, const QString &pNome, const QString &pCaption,
                         const QString &pNomePaginas, int pLargura, int pAltura);
    ~TfOtr_OutrasInfoNota() override;

    QWidget *Controle(const QString &pNome) const;

protected:
    TConstrutorTela *FConstrutor = nullptr;
    TPageControl *FPaginas = nullptr;
};
