/*
 * Builds a yes/no question with two optional extras and only collects the answer. The buttons
 * carry the modal results, mrOk for "Sim" and mrCancel for "Não", and the ticks stay readable in
 * the public checkboxes after the dialog ends. The message label is created without text, so the
 * question has to be set from outside before showing.
 */
#include "ifOtr_Confirmacao.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"

TfOtr_Confirmacao::TfOtr_Confirmacao(TComponent *AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("fOtr_Confirmacao"));
    SetCaption(QStringLiteral("Confirmação"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    resize(403, 112);
    auto *lGrade = new QGridLayout(this);
    Lbl_Mensagem = new TLabel(this, this);
    Lbl_Mensagem->SetName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->Font().SetName(QStringLiteral("Tahoma"));
    Lbl_Mensagem->Font().SetHeight(-17);
    Lbl_Mensagem->setWordWrap(true);
    lGrade->addWidget(Lbl_Mensagem, 0, 0, 1, 2);
    chk_Pedido = new TCheckBox(this, this);
    chk_Pedido->SetName(QStringLiteral("chk_Pedido"));
    chk_Pedido->SetCaption(QStringLiteral("Excluir Pedido"));
    chk_Conta = new TCheckBox(this, this);
    chk_Conta->SetName(QStringLiteral("chk_Conta"));
    chk_Conta->SetCaption(QStringLiteral("Excluir Conta"));
    lGrade->addWidget(chk_Pedido, 1, 0);
    lGrade->addWidget(chk_Conta, 2, 0);
    auto *lBotoes = new QHBoxLayout;
    Btn_Confirmar = new TButton(this, this);
    Btn_Confirmar->SetName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->SetCaption(QStringLiteral("Sim"));
    Btn_Confirmar->SetModalResult(mrOk);
    Btn_Cancel = new TButton(this, this);
    Btn_Cancel->SetName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->SetCaption(QStringLiteral("Não"));
    Btn_Cancel->SetModalResult(mrCancel);
    lBotoes->addWidget(Btn_Confirmar);
    lBotoes->addWidget(Btn_Cancel);
    // The buttons span both checkbox rows, in the column beside them.
    lGrade->addLayout(lBotoes, 1, 1, 2, 1);
    SetKeyPreview(true);
    // F10 acts as a click on "Sim". The key is not cleared, so the shared handler still receives
    // it afterwards, like every other key.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F10)
            Btn_Confirmar->click();
        TPZ_Mensagem::OnKeyDown(Sender, Key, Shift);
    };
    TPZ_Interface::SetupInterface(this);
}

// The boxes are cleared at each show and not just at construction, since a form that is opened
// again would otherwise keep the ticks of the last question.
void TfOtr_Confirmacao::DoShow()
{
    // Nothing more is deleted unless the operator ticks it now.
    chk_Pedido->SetChecked(false);
    chk_Conta->SetChecked(false);
    TForm::DoShow();
}
