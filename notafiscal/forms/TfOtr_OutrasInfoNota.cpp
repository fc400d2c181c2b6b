/*
 * Sets up the window that the other-information dialogs share: an empty page control filling it
 * and the key handling. Derived dialogs create FConstrutor later and fill the pages.
 */
#include "notafiscal/forms/TfOtr_OutrasInfoNota.h"

#include <QVBoxLayout>

#include "ComCtrls.h"
#include "TPZ_Interface.h"
#include "ui/cadastro/TDescricaoTela.h"

TfOtr_OutrasInfoNota::TfOtr_OutrasInfoNota(TComponent *aOwner, const QString &pNome, const QString &pCaption,
                                           const QString &pNomePaginas, int pLargura, int pAltura)
    : TModal(aOwner)
{
    SetName(pNome);
    SetCaption(pCaption);
    SetKeyPreview(true);
    setMinimumSize(pLargura, pAltura);
    auto *lLayout = new QVBoxLayout(this);
    FPaginas = new TPageControl(this);
    FPaginas->SetName(pNomePaginas);
    lLayout->addWidget(FPaginas, 1);
    // Esc is taken here before the shared key handling sees it; every other key goes on to
    // TPZ_Interface::KeyDown.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            // The control being typed in hands its text to the record as it loses the focus.
            FPaginas->setFocus();
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
}

TfOtr_OutrasInfoNota::~TfOtr_OutrasInfoNota()
{
    // Still null when the dialog was never filled, which delete accepts.
    delete FConstrutor;
}

QWidget *TfOtr_OutrasInfoNota::Controle(const QString &pNome) const
{
    // Lets callers ask before the controls are built.
    return FConstrutor ? FConstrutor->Controle(pNome) : nullptr;
}
