/*
 * Shows a notice whose confirm button stays disabled for a given number of seconds. Execute builds
 * the form, fills in the text, sets the count through SetSegundos and runs the form modally;
 * DoShow then starts a one-second timer, and each tick lowers FSegundos until Destravar enables
 * the button. The enabled state of Btn_Confirmar is the one lock: the click, Escape and closeEvent
 * all test it. SetSegundos must come before ShowModal, because DoShow decides from FSegundos
 * whether to count at all.
 */
#include "ifOtr_CadastroAvisoFMX.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"

TfOtr_CadastroAvisoFMX::TfOtr_CadastroAvisoFMX(TComponent *AOwner) : TModalFullScreenFMX(AOwner, 690, 690, 378, 7)
{
    setObjectName(QStringLiteral("fOtr_CadastroAvisoFMX"));
    SetCaption(QStringLiteral("Aviso!"));
    FInstancia = this;
    Ll_Content->setMinimumHeight(378);
    FConteudo->setContentsMargins(0, 0, 0, 0);
    auto *lTitulo = new QWidget(Ll_Content);
    lTitulo->setObjectName(QStringLiteral("Ll_Titulo"));
    lTitulo->setFixedHeight(44);
    lTitulo->setAttribute(Qt::WA_StyledBackground);
    lTitulo->setStyleSheet(QStringLiteral("#Ll_Titulo { background: %1; border-top-left-radius: 7px; "
                                          "border-top-right-radius: 7px; }")
                               .arg(ColorToQColor(CoresSistemaAtual().CorTitulo).name()));
    auto *lLinhaTitulo = new QHBoxLayout(lTitulo);
    TxtVw_Titulo = new TLabel(this, lTitulo);
    TxtVw_Titulo->SetName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->SetCaption(QStringLiteral("Aviso!"));
    TxtVw_Titulo->Font().SetName(QStringLiteral("Segoe UI Semibold"));
    TxtVw_Titulo->Font().SetHeight(-22);
    TxtVw_Titulo->Font().SetBold(true);
    TxtVw_Titulo->Font().SetColor(clWhite);
    TxtVw_Titulo->SetTransparent(true);
    lLinhaTitulo->addWidget(TxtVw_Titulo);
    FConteudo->addWidget(lTitulo);
    Mm_Texto = new TMemo(this, Ll_Content);
    Mm_Texto->SetName(QStringLiteral("Mm_Texto"));
    Mm_Texto->SetReadOnly(true);
    Mm_Texto->Font().SetHeight(-16);
    Mm_Texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto *lTexto = new QVBoxLayout;
    lTexto->setContentsMargins(10, 10, 10, 10);
    lTexto->addWidget(Mm_Texto);
    FConteudo->addLayout(lTexto, 1);
    auto *lBotoes = new QHBoxLayout;
    lBotoes->setContentsMargins(0, 10, 0, 10);
    lBotoes->addStretch(1);
    Btn_Confirmar = new TButton(this, Ll_Content);
    Btn_Confirmar->SetName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->setFixedSize(161, 40);
    Btn_Confirmar->Font().SetHeight(-14);
    Btn_Confirmar->OnClick = [this](QObject *) {
        if (Btn_Confirmar->isEnabled())
            Fechar(mrOk);
    };
    TDialogos::CorBotao(Btn_Confirmar, CorRGB(0x2F80ED), clWhite);
    lBotoes->addWidget(Btn_Confirmar);
    lBotoes->addStretch(1);
    FConteudo->addLayout(lBotoes);
    SetKeyPreview(true);
    // Once unlocked, Escape is consumed and ends the form with mrCancel, while the button ends it
    // with mrOk. During the count this handler leaves the key as it is.
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape && Btn_Confirmar->isEnabled()) {
            Key = 0;
            Fechar(mrCancel);
        }
    };
    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, [this]() { Tique(); });
}

TfOtr_CadastroAvisoFMX::~TfOtr_CadastroAvisoFMX()
{
    // The test keeps a form that is being destroyed from clearing the pointer after a later form
    // has taken it over.
    if (FInstancia == this)
        FInstancia = nullptr;
}

// Zero and negative values unlock the button at once. This sets only the count and the button; the
// timer is started by DoShow alone.
void TfOtr_CadastroAvisoFMX::SetSegundos(int pSegundos)
{
    FSegundos = pSegundos;
    if (pSegundos < 1) {
        Btn_Confirmar->SetCaption(QStringLiteral("Confirmar"));
        Btn_Confirmar->setEnabled(true);
    } else {
        Btn_Confirmar->SetCaption(QStringLiteral("Aguarde... (%1)").arg(pSegundos));
        Btn_Confirmar->setEnabled(false);
    }
}

void TfOtr_CadastroAvisoFMX::DoShow()
{
    TModalFullScreenFMX::DoShow();
    if (FSegundos <= 0)
        Destravar();
    else
        FTimer->start();
}

// With a count of 3 the ticks leave 2, 1 and 0, so the third tick unlocks the button.
void TfOtr_CadastroAvisoFMX::Tique()
{
    --FSegundos;
    if (FSegundos > 0)
        Btn_Confirmar->SetCaption(QStringLiteral("Aguarde... (%1)").arg(FSegundos));
    else
        Destravar();
}

void TfOtr_CadastroAvisoFMX::Destravar()
{
    Btn_Confirmar->SetCaption(QStringLiteral("Confirmar"));
    Btn_Confirmar->setEnabled(true);
    // Stopping a timer that never ran does nothing, so DoShow can also come here when there is no
    // count.
    FTimer->stop();
}

void TfOtr_CadastroAvisoFMX::closeEvent(QCloseEvent *AEvent)
{
    // Ignoring the event leaves the window open until the count ends.
    if (!Btn_Confirmar->isEnabled()) {
        AEvent->ignore();
        return;
    }
    TModalFullScreenFMX::closeEvent(AEvent);
}

void T_CadastroAvisoFMX::Execute(const QString &pAviso, int pSegundos)
{
    // A notice that is empty or only blanks opens no window and causes no wait.
    if (pAviso.trimmed().isEmpty())
        return;
    // The form has no owner, so the unique_ptr frees it, also when ShowModal throws.
    std::unique_ptr<TfOtr_CadastroAvisoFMX> lForm(TComponent::Create<TfOtr_CadastroAvisoFMX>(nullptr));
    lForm->Mm_Texto->SetText(pAviso);
    lForm->SetSegundos(pSegundos);
    lForm->ShowModal();
}
