/*
 * Asks the operator to confirm or cancel and reports the answer as a bool. GetInstance supplies a
 * fresh dialog, Confirmacao shows it through Exibir and compares the modal result with mrOk, and
 * DoShow colours the buttons each time it appears. FInstancia remembers only the newest dialog, so
 * a nested question takes it over and the older dialog disposes of itself once answered.
 */
#include "Tf_ConfirmacaoDashboard2.h"

#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "uT_Dialogos.h"

Tf_ConfirmacaoDashboard2::Tf_ConfirmacaoDashboard2(TComponent *AOwner)
    : TDialogoDashboard2(AOwner, 630, 200, 57, 49, 32, 45)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_ConfirmacaoDashboard2"));
    SetCaption(QStringLiteral("Confirmação"));
    Btn_Fechar = AdicionarBotao(QStringLiteral("Btn_Fechar"), QStringLiteral("Confirmar"), 83, 43);
    // The modal results set on the two buttons are what Confirmacao gets back from Exibir;
    // anything other than mrOk counts as a no.
    Btn_Fechar->SetModalResult(mrOk);
    Btn_Cancelar = AdicionarBotao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), 83, 43);
    Btn_Cancelar->SetModalResult(mrCancel);
    setTabOrder(Btn_Fechar, Btn_Cancelar);
    SetDestaque(clHighlight, 0xF059);
}

Tf_ConfirmacaoDashboard2 *Tf_ConfirmacaoDashboard2::GetInstance()
{
    if (FInstancia && !FInstancia->isVisible())
        delete FInstancia.data();
    FInstancia = TComponent::Create<Tf_ConfirmacaoDashboard2>(&Application());
    return FInstancia;
}

bool Tf_ConfirmacaoDashboard2::Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    SetDestaque(clHighlight, 0xF059);
    // Must be set before Exibir, since FocoInicial reads it to choose the focused button.
    FDefaultYes = pDefaultYes;
    const bool lConfirmou = Exibir(pConfirmacao, pTitulo) == mrOk;
    // A question asked while this one was open made its own instance; this one goes now.
    if (FInstancia != this)
        deleteLater();
    return lConfirmou;
}

void Tf_ConfirmacaoDashboard2::DoShow()
{
    TDialogoDashboard2::DoShow();
    const TCoresSistema &c = CoresSistemaAtual();
    TDialogos::CorBotao(Btn_Fechar, Destaque(), clWhite);
    TDialogos::CorBotao(Btn_Cancelar, clBtnFace, c.CorFont);
    // On touch systems the bottom bar and the buttons get larger targets.
    if (DadosGerais && DadosGerais->SistemaTouch()) {
        Pnl_Bottom->setFixedHeight(60);
        Btn_Fechar->setMinimumWidth(90);
        Btn_Cancelar->setMinimumWidth(90);
    }
}
