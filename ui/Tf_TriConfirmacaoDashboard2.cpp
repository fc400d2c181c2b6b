/*
 * Asks a question with three answers: retry, ignore or cancel. Confirmacao resets the result,
 * shows the dialog through Exibir and returns FResult, which the clicked button has stored before
 * closing. GetInstance replaces a hidden dialog but leaves a showing one alone, and that one frees
 * itself when its question ends.
 */
#include "Tf_TriConfirmacaoDashboard2.h"

#include "TPZ_Interface.h"
#include "uT_Dialogos.h"

Tf_TriConfirmacaoDashboard2::Tf_TriConfirmacaoDashboard2(TComponent *AOwner)
    : TDialogoDashboard2(AOwner, 584, 180, 57, 35, 29, 40)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_TriConfirmacaoDashboard2"));
    SetCaption(QStringLiteral("Confirmação"));
    // Names are plain Latin-1, while captions are read as UTF-8 so that they may carry accents.
    const auto lBotao = [this](const char *pNome, const char *pCaption, int pResultado) {
        TButton *b = AdicionarBotao(QString::fromLatin1(pNome), QString::fromUtf8(pCaption), 83, 29);
        b->OnClick = [this, pResultado](QObject *) {
            FResult = pResultado;
            Close();
        };
        return b;
    };
    Btn_Repetir = lBotao("Btn_Repetir", "Repetir", mrRetry);
    Btn_Ignorar = lBotao("Btn_Ignorar", "Ignorar", mrIgnore);
    Btn_Cancelar = lBotao("Btn_Cancelar", "Cancelar", mrCancel);
    setTabOrder(Btn_Repetir, Btn_Ignorar);
    setTabOrder(Btn_Ignorar, Btn_Cancelar);
    SetDestaque(clHighlight, 0xF06A);
}

Tf_TriConfirmacaoDashboard2 *Tf_TriConfirmacaoDashboard2::GetInstance()
{
    if (FInstancia && !FInstancia->isVisible())
        delete FInstancia.data();
    FInstancia = TComponent::Create<Tf_TriConfirmacaoDashboard2>(&Application());
    return FInstancia;
}

int Tf_TriConfirmacaoDashboard2::Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    SetDestaque(clHighlight, 0xF06A);
    FDefaultYes = pDefaultYes;
    // Stays 0 unless a button is clicked, which is how the caller recognises a dialog closed
    // another way.
    FResult = 0;
    Exibir(pConfirmacao, pTitulo);
    if (FInstancia != this)
        deleteLater();
    // Still valid after deleteLater, which only queues the deletion.
    return FResult;
}

void Tf_TriConfirmacaoDashboard2::DoShow()
{
    TDialogoDashboard2::DoShow();
    const TCoresSistema &c = CoresSistemaAtual();
    // Applied at each showing, because both the highlight and the system font colour may have
    // changed since construction.
    TDialogos::CorBotao(Btn_Repetir, Destaque(), clWhite);
    TDialogos::CorBotao(Btn_Ignorar, clBtnFace, c.CorFont);
    TDialogos::CorBotao(Btn_Cancelar, clBtnFace, c.CorFont);
}
