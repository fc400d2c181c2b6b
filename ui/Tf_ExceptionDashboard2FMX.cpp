/*
 * Shows an exception, a notice or an error in a full-screen modal card with a large icon, a
 * scrolling message and a copy link. The constructor builds the whole layout once; SetException,
 * SetAviso and SetError then choose texts, icon and colour and pass them to Mostrar, which stores
 * them and calls ShowModal. The stored colour and icon reach the widgets in DoShow, which also
 * sizes the message area from its text. The confirm button, Enter, Escape and a successful
 * automatic correction all end the card with mrOk. The constructor and destructor keep FInstancia
 * pointing to the newest card.
 */
#include "Tf_ExceptionDashboard2FMX.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "TPZ_Fontes.h"
#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"
#include "uT_LogSistema.h"

namespace {

// TAlphaColor is read as 0xAARRGGBB, the layout fromRgba expects, so 0xFF2F80ED is an opaque blue.
QColor CorAlpha(TAlphaColor c)
{
    return QColor::fromRgba(c);
}

// The alpha byte is forced to FF, so the accent is opaque whatever the conversion leaves there.
TAlphaColor AlphaDe(TColor c)
{
    return TPZ_Geral::ColorToAlphaColor(c) | 0xFF000000u;
}

}  // namespace

Tf_ExceptionDashboard2FMX::Tf_ExceptionDashboard2FMX(TComponent *AOwner)
    : TModalFullScreenFMX(AOwner, 580, 780, 650, 14)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_ExceptionDashboard2FMX"));
    SetCaption(QStringLiteral("Mensagem"));
    FResult = mrOk;
    // The card registers itself, so GetInstance has no need to store the pointer.
    FInstancia = this;

    auto *lTitulo = new QHBoxLayout;
    TxtVw_Icone = new TLabel(this, Ll_Content);
    TxtVw_Icone->SetName(QStringLiteral("TxtVw_Icone"));
    TxtVw_Icone->setFixedSize(64, 64);
    lTitulo->addWidget(TxtVw_Icone);
    auto *lTextos = new QVBoxLayout;
    TxtVw_Titulo = new TLabel(this, Ll_Content);
    TxtVw_Titulo->SetName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->Font().SetName(QStringLiteral("Segoe UI Semibold"));
    TxtVw_Titulo->Font().SetHeight(-32);
    TxtVw_Titulo->Font().SetBold(true);
    TxtVw_SubTitulo = new TLabel(this, Ll_Content);
    TxtVw_SubTitulo->SetName(QStringLiteral("TxtVw_SubTitulo"));
    TxtVw_SubTitulo->Font().SetHeight(-16);
    lTextos->addWidget(TxtVw_Titulo);
    lTextos->addWidget(TxtVw_SubTitulo);
    lTitulo->addLayout(lTextos, 1);
    FConteudo->addLayout(lTitulo);

    VertScrollView1 = new QScrollArea(Ll_Content);
    VertScrollView1->setObjectName(QStringLiteral("VertScrollView1"));
    VertScrollView1->setFrameShape(QFrame::NoFrame);
    VertScrollView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label follows the width of the view, which lets its word wrap work with the horizontal
    // bar switched off.
    VertScrollView1->setWidgetResizable(true);
    // It starts without a parent because setWidget below makes the scroll area its owner.
    TxtVw_Mensagem = new TLabel(this, nullptr);
    TxtVw_Mensagem->SetName(QStringLiteral("TxtVw_Mensagem"));
    TxtVw_Mensagem->Font().SetHeight(-22);
    TxtVw_Mensagem->setWordWrap(true);
    TxtVw_Mensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TxtVw_Mensagem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    VertScrollView1->setWidget(TxtVw_Mensagem);
    FConteudo->addWidget(VertScrollView1);

    auto *lLinha = new QFrame(Ll_Content);
    lLinha->setFixedHeight(1);
    lLinha->setStyleSheet(QStringLiteral("background: #A3A3A3;"));
    FConteudo->addWidget(lLinha);
    auto *lBotoes = new QHBoxLayout;
    TxtVw_Copiar = new TLabel(this, Ll_Content);
    TxtVw_Copiar->SetName(QStringLiteral("TxtVw_Copiar"));
    TxtVw_Copiar->SetCaption(QStringLiteral("Copiar a mensagem para área de transferência"));
    TxtVw_Copiar->Font().SetHeight(-16);
    TxtVw_Copiar->setCursor(Qt::PointingHandCursor);
    TxtVw_Copiar->OnClick = [this](QObject *) { Copiar(); };
    lBotoes->addWidget(TxtVw_Copiar);
    lBotoes->addStretch(1);
    Btn_CorrecaoAut = new TButton(this, Ll_Content);
    Btn_CorrecaoAut->SetName(QStringLiteral("Btn_CorrecaoAut"));
    Btn_CorrecaoAut->SetCaption(QStringLiteral("Correção automática"));
    Btn_CorrecaoAut->setFixedSize(210, 55);
    Btn_CorrecaoAut->Font().SetHeight(-17);
    // Hidden until SetException finds a correction for the error.
    Btn_CorrecaoAut->setVisible(false);
    Btn_CorrecaoAut->OnClick = [this](QObject *) {
        // A correction that fails leaves the card open.
        if (TPZ_Interface::CorrecaoAutomatica(FTipoException, FMetaData))
            Fechar(mrOk);
    };
    lBotoes->addWidget(Btn_CorrecaoAut);
    Btn_Fechar = new TButton(this, Ll_Content);
    Btn_Fechar->SetName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->SetCaption(QStringLiteral("Confirmar"));
    Btn_Fechar->setFixedSize(130, 55);
    Btn_Fechar->Font().SetHeight(-18);
    Btn_Fechar->OnClick = [this](QObject *) { Fechar(mrOk); };
    lBotoes->addWidget(Btn_Fechar);
    FConteudo->addLayout(lBotoes);

    // Key preview is meant to let the form see keys before the focused control, so that the
    // handler below works wherever the focus is.
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape) {
            Key = 0;
            Fechar(mrOk);
        }
    };
    // Comes last because it styles the icon label and both buttons, which must exist by now. The
    // colour is a default until Mostrar stores another.
    AplicarDestaque(0xFF2F80ED);
}

Tf_ExceptionDashboard2FMX::~Tf_ExceptionDashboard2FMX()
{
    // A newer card may have taken FInstancia over while this one was open; its entry must not be
    // cleared.
    if (FInstancia == this)
        FInstancia = nullptr;
}

Tf_ExceptionDashboard2FMX *Tf_ExceptionDashboard2FMX::GetInstance()
{
    // Only a hidden card is freed. One still showing stays alive beneath the new card, which
    // replaces it in FInstancia.
    if (FInstancia && !FInstancia->isVisible())
        delete FInstancia.data();
    return TComponent::Create<Tf_ExceptionDashboard2FMX>(nullptr);
}

// Estimates the height in pixels: 30 per line plus 12, and at least 72. The line count is the
// larger of what Linhas returns and one line per 52 characters, so long unbroken text gets room to
// wrap. A single line of 120 characters gives 120 / 52 + 1 = 3 lines, or 102 pixels; a short one
// gives 42 and is raised to 72.
int Tf_ExceptionDashboard2FMX::AlturaMensagem(const QString &pTexto)
{
    const int lLinhas = qMax(1, TClassificacaoExcecao::Linhas(pTexto));
    const int w = int(pTexto.size()) / 52 + 1;
    return qMax(qMax(lLinhas, w) * 30 + 12, 72);
}

void Tf_ExceptionDashboard2FMX::AplicarDestaque(TAlphaColor pCor)
{
    FCorDestaque = pCor;
    const QColor lCor = CorAlpha(pCor);
    // The disc behind the icon uses a lighter shade of the accent, so that the icon stands out on
    // it.
    const QColor lCirculo = CorAlpha(TPZ_Geral::ClareiaAlphaColor(pCor, 70));
    TxtVw_Icone->Font().SetName(QStringLiteral("Font Awesome 5 Pro Light"));
    TxtVw_Icone->Font().SetHeight(-38);
    TxtVw_Icone->SetCaption(TPZ_Fontes::TextoGlifo(FIcone));
    TxtVw_Icone->setAlignment(Qt::AlignCenter);
    TxtVw_Icone->Atualizar();
    // The radius is half of the label's fixed 64 pixels, which turns the square into a circle.
    // name() writes #RRGGBB, so alpha plays no part in the style.
    TxtVw_Icone->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 32px;")
                                   .arg(lCor.name(), lCirculo.name()));
    // A single arg call replaces every %1, so the background and the border get the same colour.
    const QString lBotao = QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %1; "
                                          "border-radius: 7px; }")
                               .arg(lCor.name());
    Btn_Fechar->setStyleSheet(lBotao);
    Btn_CorrecaoAut->setStyleSheet(lBotao);
}

void Tf_ExceptionDashboard2FMX::SetException(const std::exception &AException)
{
    const QString lMensagem = TLogSistema::MensagemDe(AException);
    // The button needs both answers; correcaoDisponivel is asked only after verificaCorrecaoAut
    // has returned true with the two fields that the button's click uses later.
    Btn_CorrecaoAut->setVisible(T_ExceptionCorrecaoAut::verificaCorrecaoAut(lMensagem, FTipoException, FMetaData)
                                && T_ExceptionCorrecaoAut::correcaoDisponivel(FTipoException, lMensagem));
    const TApresentacaoExcecao a = TClassificacaoExcecao::Classificar(AException, TEstiloExcecao::FMX);
    // The classification gives a TColor, while this card keeps its accent as an alpha colour,
    // hence the conversion.
    Mostrar(a.Texto, a.Titulo, a.Subtitulo, a.Icone, AlphaDe(a.Cor));
}

void Tf_ExceptionDashboard2FMX::SetAviso(const QString &AAviso, const QString &ATitulo)
{
    Btn_CorrecaoAut->setVisible(false);
    // A plain notice has no correction data, so whatever an earlier exception left is dropped.
    FMetaData = QJsonDocument();
    Mostrar(TClassificacaoExcecao::QuebrasDeLinha(AAviso), ATitulo, QString(), 0xF129, 0xFF2F80ED);
}

void Tf_ExceptionDashboard2FMX::SetError(const QString &AErro, const QString &ATitulo)
{
    Btn_CorrecaoAut->setVisible(false);
    FMetaData = QJsonDocument();
    Mostrar(TClassificacaoExcecao::QuebrasDeLinha(AErro), ATitulo, QString(), 0xF071, 0xFFFF5555);
}

void Tf_ExceptionDashboard2FMX::Mostrar(const QString &pTexto, const QString &pTitulo, const QString &pSubtitulo,
                                        char32_t pIcone, TAlphaColor pCor)
{
    // Icon and colour are only stored here; DoShow draws them through AplicarDestaque.
    FIcone = pIcone;
    FCorDestaque = pCor;
    SetCaption(pTitulo);
    TxtVw_Titulo->SetCaption(pTitulo);
    TxtVw_SubTitulo->SetCaption(pSubtitulo);
    // A blank subtitle is hidden so that it takes no room under the title.
    TxtVw_SubTitulo->setVisible(!pSubtitulo.trimmed().isEmpty());
    TxtVw_Mensagem->SetCaption(pTexto);
    // Undoes the "Copiado!" that Copiar may have left from an earlier message.
    TxtVw_Copiar->SetCaption(QStringLiteral("Copiar a mensagem para área de transferência"));
    // Has to come last: DoShow measures the message caption and uses the colour and icon stored
    // above.
    ShowModal();
}

void Tf_ExceptionDashboard2FMX::Copiar()
{
    // Title and message are separated by CRLF, and the subtitle follows only when there is one.
    QString lTexto = TxtVw_Titulo->Caption() + QStringLiteral("\r\n") + TxtVw_Mensagem->Caption();
    if (!TxtVw_SubTitulo->Caption().isEmpty())
        lTexto += QStringLiteral("\r\n") + TxtVw_SubTitulo->Caption();
    QClipboard *c = QGuiApplication::clipboard();
    if (!c)
        return;
    c->setText(lTexto);
    TxtVw_Copiar->SetCaption(QStringLiteral("Copiado!"));
}

void Tf_ExceptionDashboard2FMX::DoShow()
{
    // Each showing starts again from mrOk, whatever the last one left.
    FResult = mrOk;
    AplicarDestaque(FCorDestaque);
    const int h = AlturaMensagem(TxtVw_Mensagem->Caption());
    TxtVw_Mensagem->setMinimumHeight(h);
    // The view grows with the text up to 400 pixels. Twelve lines need 372 and fit whole; thirteen
    // need 402, so the label is taller than the view and scrolls.
    VertScrollView1->setFixedHeight(qMin(h, 400));
    // The base class runs after the sizes are set, so it works with the final height of the
    // message area.
    TModalFullScreenFMX::DoShow();
}
