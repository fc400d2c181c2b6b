/*
 * Shows an exception, a notice or an error as a dialog card, with its text ready to be copied.
 * SetException, SetAviso and SetError each set the accent colour, the icon and the visibility of
 * the correction button, then meet in Mostrar, which fills the labels and runs the dialog.
 * SetException also hands FTipoException and FMetaData to the correction check, and the correction
 * button passes the same two on when clicked. FInstancia holds the newest card only; an older one
 * still open when a new one is made deletes itself after closing.
 */
#include "Tf_ExceptionDashboard2.h"

#include <QApplication>
#include <QClipboard>
#include <QVBoxLayout>

#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"
#include "uT_LogSistema.h"

Tf_ExceptionDashboard2::Tf_ExceptionDashboard2(TComponent *AOwner)
    : TDialogoDashboard2(AOwner, 630, 200, 57, 49, 32, 45)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_ExceptionDashboard2"));
    Lbl_SubTitulo = new TLabel(this, Pnl_Bottom);
    Lbl_SubTitulo->SetName(QStringLiteral("Lbl_SubTitulo"));
    Lbl_SubTitulo->SetTag(-700);
    Lbl_SubTitulo->Font().SetName(QStringLiteral("Segoe UI"));
    Lbl_SubTitulo->Font().SetHeight(-13);
    Lbl_Copiar = new TLabel(this, Pnl_Bottom);
    Lbl_Copiar->SetName(QStringLiteral("Lbl_Copiar"));
    Lbl_Copiar->SetTag(-700);
    Lbl_Copiar->SetCaption(QStringLiteral("Copiar para área de transferência"));
    Lbl_Copiar->Font().SetName(QStringLiteral("Segoe UI"));
    Lbl_Copiar->Font().SetHeight(-11);
    Lbl_Copiar->Font().SetBold(true);
    Lbl_Copiar->setCursor(Qt::PointingHandCursor);
    Lbl_Copiar->OnClick = [this](QObject *) { Copiar(); };
    Lbl_SubTitulo->SetTransparent(true);
    Lbl_Copiar->SetTransparent(true);
    // The subtitle and the copy link are stacked in one column, so that they go to the left of the
    // bottom bar as a single widget.
    auto *lTextos = new QWidget(Pnl_Bottom);
    auto *lColuna = new QVBoxLayout(lTextos);
    TDialogos::SemMargens(lColuna);
    lColuna->addWidget(Lbl_SubTitulo);
    lColuna->addWidget(Lbl_Copiar);
    AdicionarAEsquerda(lTextos);

    Btn_Fechar = AdicionarBotao(QStringLiteral("Btn_Fechar"), QStringLiteral("Confirmar"), 83, 43);
    Btn_Fechar->OnClick = [this](QObject *) { Close(); };
    Btn_CorrecaoAut = AdicionarBotao(QStringLiteral("Btn_CorrecaoAut"), QStringLiteral("Correção Automática"), 135, 43);
    Btn_CorrecaoAut->setVisible(false);
    Btn_CorrecaoAut->OnClick = [this](QObject *) {
        // The card closes only when the correction reports success; otherwise it stays open with
        // the message still readable.
        if (TPZ_Interface::CorrecaoAutomatica(FTipoException, FMetaData))
            Close();
    };

    // The handler already in place is copied before it is replaced, because the new one passes
    // every key but Ctrl+C on to it. Without the copy those keys would lose their handling.
    const auto lTeclas = OnKeyDown;
    OnKeyDown = [this, lTeclas](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+C goes to the earlier handler.
        if (Key == Qt::Key_C && Shift == Qt::ControlModifier) {
            Key = 0;
            Copiar();
            return;
        }
        lTeclas(Sender, Key, Shift);
    };
    SetDestaque(clHighlight, 0xF06A);
}

Tf_ExceptionDashboard2 *Tf_ExceptionDashboard2::GetInstance()
{
    // A card still showing is left alone, as its own Mostrar call has yet to return; a hidden one
    // is freed before its pointer is overwritten.
    if (FInstancia && !FInstancia->isVisible())
        delete FInstancia.data();
    FInstancia = TComponent::Create<Tf_ExceptionDashboard2>(&Application());
    return FInstancia;
}

void Tf_ExceptionDashboard2::SetException(const std::exception &pException)
{
    const QString lMensagem = TLogSistema::MensagemDe(pException);
    // Both checks must agree before the button shows, and the second runs only if the first, which
    // is given the type and metadata fields, returns true.
    Btn_CorrecaoAut->setVisible(T_ExceptionCorrecaoAut::verificaCorrecaoAut(lMensagem, FTipoException, FMetaData)
                                && T_ExceptionCorrecaoAut::correcaoDisponivel(FTipoException, lMensagem));
    const TApresentacaoExcecao a = TClassificacaoExcecao::Classificar(pException, TEstiloExcecao::Dashboard2);
    // The accent goes in before Mostrar, because DoShow reads Destaque() to colour the buttons.
    SetDestaque(a.Cor, a.Icone);
    Mostrar(a.Texto, a.Titulo, a.Subtitulo);
}

void Tf_ExceptionDashboard2::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    Btn_CorrecaoAut->setVisible(false);
    SetDestaque(clHighlight, 0xF06A);
    Mostrar(pAviso, pTitulo, QString());
}

void Tf_ExceptionDashboard2::SetError(const QString &pAviso, const QString &pTitulo)
{
    Btn_CorrecaoAut->setVisible(false);
    SetDestaque(CorRGB(0xFF5555), 0xF05A);
    Mostrar(pAviso, pTitulo, QString());
}

void Tf_ExceptionDashboard2::Mostrar(const QString &pTexto, const QString &pTitulo, const QString &pSubtitulo)
{
    Lbl_SubTitulo->SetCaption(pSubtitulo);
    // Copiar changes this caption to "Copiado!", so it is put back for each new message.
    Lbl_Copiar->SetCaption(QStringLiteral("Copiar para área de transferência"));
    Exibir(pTexto, pTitulo);
    // True when another card was created while this one was open. deleteLater waits for the event
    // loop, so the methods still running on this object can finish.
    if (FInstancia != this)
        deleteLater();
}

void Tf_ExceptionDashboard2::Copiar()
{
    // Built from the captions, so it copies what the card shows; an empty subtitle adds no
    // trailing CR.
    QString lTexto = Lbl_Titulo->Caption() + QLatin1Char('\r') + Lbl_Mensagem->Caption();
    if (!Lbl_SubTitulo->Caption().isEmpty())
        lTexto += QLatin1Char('\r') + Lbl_SubTitulo->Caption();
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(lTexto);
    Lbl_Copiar->SetCaption(QStringLiteral("Copiado!"));
}

void Tf_ExceptionDashboard2::DoShow()
{
    TDialogoDashboard2::DoShow();
    TDialogos::CorBotao(Btn_Fechar, Destaque(), clWhite);
    TDialogos::CorBotao(Btn_CorrecaoAut, Destaque(), clWhite);
    if (DadosGerais && DadosGerais->SistemaTouch()) {
        Pnl_Bottom->setFixedHeight(60);
        Btn_Fechar->setMinimumWidth(90);
    }
}
