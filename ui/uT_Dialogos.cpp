/*
 * Styling helpers for the labels, buttons, forms and layouts that dialogs pass in, plus a query
 * for an open modal window; nothing here keeps state of its own.
 */
#include "uT_Dialogos.h"

#include <QApplication>
#include <QLayout>

#include "StdCtrls.h"
#include "TPZ_Fontes.h"

void TDialogos::Icone(TLabel *pLabel, char32_t pCodigo, int pPixels, TColor pCor, const QString &pFonte)
{
    pLabel->Font().SetName(pFonte);
    pLabel->Font().SetHeight(-pPixels);
    pLabel->Font().SetColor(pCor);
    pLabel->SetCaption(TPZ_Fontes::TextoGlifo(pCodigo));
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->Atualizar();
}

void TDialogos::CorBotao(TButton *pBotao, TColor pFundo, TColor pTexto)
{
    // Qt's own flat flag must end up false, since a flat QPushButton may leave its background
    // unpainted; the style sheet removes the border instead.
    pBotao->SetFlat(true);
    pBotao->setFlat(false);
    pBotao->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; padding: 2px 8px; }"
                                         "QPushButton:focus { border: 2px solid %3; }")
                              .arg(Cor(pFundo).name(), Cor(pTexto).name(), Cor(pFundo).darker(160).name()));
}

void TDialogos::TeclasPadrao(TForm *pForm)
{
    pForm->SetKeyPreview(true);
    // This takes over OnKeyDown, so a handler assigned later drops the Escape key.
    pForm->OnKeyDown = [pForm](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape && Shift == Qt::NoModifier) {
            Key = 0;
            pForm->Close();
        }
    };
}

void TDialogos::SemMargens(QLayout *pLayout)
{
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
}

bool TDialogos::DialogoAberto()
{
    return QApplication::activeModalWidget() != nullptr;
}
