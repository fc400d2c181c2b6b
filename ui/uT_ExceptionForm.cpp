/*
 * Builds the message window once in the constructor, then fills and shows it on each SetException
 * or SetAviso, which return only after it is closed. SetException sends the message text to the
 * cure check, which decides the second button, and the exception itself to the classifier, which
 * gives colour, title, subtitle and text. Both calls end in Exibir, which runs the form modally
 * or, when it sits inside another control, waits in a local event loop.
 */
#include "uT_ExceptionForm.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"
#include "uT_LogSistema.h"

T_ExceptionForm::T_ExceptionForm(TComponent *AOwner) : TObjectComponent(AOwner)
{
    FFrm = new TForm(this);
    FFrm->resize(510, 287);
    FFrm->SetBorderStyle(bsSizeToolWin);
    FFrm->SetFormStyle(fsStayOnTop);
    FFrm->SetPosition(poMainFormCenter);
    TDialogos::TeclasPadrao(FFrm);
    auto *lLayout = new QVBoxLayout(FFrm);
    lLayout->setContentsMargins(3, 3, 3, 6);
    lLayout->setSpacing(4);

    FLbl_Subtitulo = new TLabel(FFrm, FFrm);
    FLbl_Subtitulo->SetName(QStringLiteral("Lbl_Subtitulo"));
    FLbl_Subtitulo->SetTag(14);
    FLbl_Subtitulo->setMinimumHeight(13);
    FLbl_Subtitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lLayout->addWidget(FLbl_Subtitulo);

    FMm_Mensagem = new TMemo(FFrm, FFrm);
    FMm_Mensagem->SetName(QStringLiteral("Mm_Mensagem"));
    FMm_Mensagem->SetTag(77);
    FMm_Mensagem->SetReadOnly(true);
    FMm_Mensagem->setMinimumSize(500, 185);
    // A long message wraps inside the dialog; a short one shows no scroll bars.
    FMm_Mensagem->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Words longer than a line are broken too; with the horizontal bar off their end would
    // otherwise be out of reach.
    FMm_Mensagem->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    FMm_Mensagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMm_Mensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lLayout->addWidget(FMm_Mensagem, 1);

    auto *lBotoes = new QHBoxLayout;
    // This stretch and the one after the buttons centre them; a hidden cure button takes no room,
    // so the close button is then centred alone.
    lBotoes->addStretch(1);
    FBtn_Fechar = new TButton(FFrm, FFrm);
    FBtn_Fechar->SetName(QStringLiteral("Btn_Fechar"));
    FBtn_Fechar->SetCaption(QStringLiteral("&Fechar"));
    FBtn_Fechar->setMinimumSize(120, 40);
    // The answer of Enter and Space: the dialog opens with the focus on it.
    FBtn_Fechar->setDefault(true);
    FBtn_Fechar->OnClick = [this](QObject *) { FFrm->Close(); };
    lBotoes->addWidget(FBtn_Fechar);
    FBtn_CorrecaoAut = new TButton(FFrm, FFrm);
    FBtn_CorrecaoAut->SetName(QStringLiteral("Btn_CorrecaoAut"));
    FBtn_CorrecaoAut->SetCaption(QStringLiteral("Correção Automática"));
    FBtn_CorrecaoAut->setMinimumSize(150, 40);
    FBtn_CorrecaoAut->setVisible(false);
    // Reads the kind and metadata at the click, thus those of the latest SetException. The window
    // stays open unless CorrecaoAutomatica answers true.
    FBtn_CorrecaoAut->OnClick = [this](QObject *) {
        if (TPZ_Interface::CorrecaoAutomatica(FTipoException, FMetaData))
            FFrm->Close();
    };
    lBotoes->addWidget(FBtn_CorrecaoAut);
    lBotoes->addStretch(1);
    lLayout->addLayout(lBotoes);

    TPZ_Interface::SetupInterface(FFrm);
    FBtn_Fechar->setFocus();
}

void T_ExceptionForm::SetException(const std::exception &pException)
{
    const QString lMensagem = TLogSistema::MensagemDe(pException);
    // The order matters: the first call fills FTipoException, which the second reads. Without a
    // match the old kind remains, but the button is hidden and cannot use it.
    FBtn_CorrecaoAut->setVisible(T_ExceptionCorrecaoAut::verificaCorrecaoAut(lMensagem, FTipoException, FMetaData)
                                 && T_ExceptionCorrecaoAut::correcaoDisponivel(FTipoException, lMensagem));
    const TApresentacaoExcecao a = TClassificacaoExcecao::Classificar(pException, TEstiloExcecao::Classico);
    // Colour and button are set before Exibir, which does not return until the window is closed.
    FMm_Mensagem->SetColor(a.Cor);
    FMm_Mensagem->Atualizar();
    Exibir(a.Titulo, a.Subtitulo, a.Texto);
}

void T_ExceptionForm::SetAviso(const QString &pAviso)
{
    Exibir(QStringLiteral("Aviso"), QString(), TClassificacaoExcecao::QuebrasDeLinha(pAviso));
}

void T_ExceptionForm::SetParentForm(QWidget *pParent)
{
    // Call this before SetException or SetAviso: Exibir chooses its way of waiting by whether the
    // form is still a window.
    FFrm->SetParentControl(pParent);
}

void T_ExceptionForm::Exibir(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto)
{
    FFrm->SetCaption(pTitulo);
    FLbl_Subtitulo->SetCaption(pSubtitulo);
    FMm_Mensagem->SetText(pTexto);
    if (FFrm->isWindow()) {
        FFrm->ShowModal();
        return;
    }
    // Inside another control: shown there until the operator closes it.
    QPointer<TForm> lForm(FFrm);
    // The form may be destroyed while this loop runs, which is why it is watched through a
    // QPointer.
    QEventLoop lLoop;
    const auto lFechar = FFrm->OnClose;
    // The earlier handler still runs first, then the loop ends. The lambda holds a reference to
    // the local loop, so it must not stay on the form after this function returns.
    FFrm->OnClose = [&lLoop, lFechar](QObject *Sender, TCloseAction &Action) {
        if (lFechar)
            lFechar(Sender, Action);
        lLoop.quit();
    };
    FFrm->show();
    lLoop.exec();
    // Restores the earlier handler only if the form still exists.
    if (lForm) {
        FFrm->OnClose = lFechar;
        FFrm->hide();
    }
}
