/*
 * Builds modal input dialogs in code and returns what the operator typed. A query creates the
 * form, places a label, an edit and two buttons, hooks upper-casing or key filters to the edit,
 * and ends in Executar, which shows the form and copies the text out only on OK. The box functions
 * call a query with a copy of the default and return that copy. The classic and date dialogs are
 * laid out in units of the form's font, the touch ones in pixels or with layouts. TamanhoTouch
 * enlarges some of them when the on-screen keyboard is in use.
 */
#include "TPZ_GeralInput.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "RzCtrls.h"
#include "TDadosGerais.h"
#include "TGlifos.h"
#include "TModalFullScreenFMX.h"
#include "TPZ_Interface.h"

namespace {

bool Touch()
{
    // Before DadosGerais exists the system counts as not touch.
    return DadosGerais && DadosGerais->SistemaTouch();
}

bool TouchComTeclado()
{
    // Touch() has to come first: it is the null check for the DadosGerais used after it.
    return Touch() && DadosGerais->TecladoTouch();
}

// Upper case as the operator types, the cursor kept in place.
void MaiusculasAoDigitar(QLineEdit *pEdit)
{
    // textEdited fires for the operator's typing but not for setText, so the setText below does
    // not call this handler again. For the same reason a starting value is not converted here, and
    // the touch queries upper-case theirs themselves.
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString &t) {
        const QString lMaiusculo = t.toUpper();
        if (lMaiusculo != t) {
            // setText moves the cursor to the end; without putting it back, a letter typed in the
            // middle of a word would throw the operator to the end of the text.
            const int p = pEdit->cursorPosition();
            pEdit->setText(lMaiusculo);
            pEdit->setCursorPosition(p);
        }
    });
}

// The numeric edit's key and exit handlers.
class TFiltroNumerico : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent *>(AEvento)->text();
            // Only printable characters and backspace (8) are judged. Arrows and Shift carry no
            // text, and Enter, Tab and Escape carry control characters, so they go on to the edit
            // and the dialog.
            if (!t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QChar(8))) {
                QChar c = t.at(0);
                TPZ_GeralInput::OnKeyPressNumeric(AObjeto, c);
                // A refused key comes back as NUL, and returning true stops the event before the
                // edit sees it: "a" is dropped, "7" goes through.
                return c.isNull();
            }
        } else if (AEvento->type() == QEvent::FocusOut) {
            // Text that did not arrive by key press, such as a paste, is checked here when the
            // edit loses the focus. The event itself is passed on, as the edit needs it too.
            TPZ_GeralInput::OnExitNumeric(AObjeto);
        }
        return false;
    }
};

// Runs a notify event when the watched object loses the focus, handing it that object as Sender.
// It is created with the edit as its parent, so it is destroyed with the edit.
class TFiltroSaida : public QObject {
public:
    TFiltroSaida(QObject *pPai, TNotifyEvent pEvento) : QObject(pPai), FEvento(std::move(pEvento)) {}
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() == QEvent::FocusOut && FEvento)
            FEvento(AObjeto);
        return false;
    }

private:
    TNotifyEvent FEvento;
};

// The form belongs to the returned unique_ptr and is destroyed when the query ends, by return or
// by exception. Anything wanted from its widgets must be copied out before that.
std::unique_ptr<TForm> NovoDialogo(const QString &ACaption)
{
    std::unique_ptr<TForm> f(TComponent::Create<TForm>(&Application()));
    f->setObjectName(QStringLiteral("InputQuery"));
    f->SetBorderStyle(bsDialog);
    f->SetCaption(ACaption);
    f->SetFormStyle(fsStayOnTop);
    return f;
}

// Average letter width and line height of the form's font in pixels, the base for positions and
// sizes in the classic and date dialogs.
struct TMedida {
    int avgW;
    int avgH;
};

TMedida MedirFonte(QWidget *pForm)
{
    const QFontMetrics m(pForm->font());
    const QString lLetras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average over the 52 letters, rounded down: a total advance of 370 gives 7. Callers scale
    // widths as n * avgW / 4 and heights as n * avgH / 8, the way dialog units work, so the dialog
    // grows with the font.
    return {m.horizontalAdvance(lLetras) / 52, m.height()};
}

// Escape answers with the cancel button, as the platform's cancel role does.
void BotaoCancelar(TForm *pForm, TButton *pBotao)
{
    pForm->SetKeyPreview(true);
    // Key preview lets the form see Escape before the focused edit does. Clicking the button,
    // rather than setting a result here, keeps the keyboard and the mouse on one path.
    pForm->OnKeyDown = [pBotao](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            pBotao->click();
        }
    };
}

// The modal result given to the button is what ends ShowModal when it is clicked, so these buttons
// need no click handler of their own.
TButton *Botao(TForm *pForm, const QString &pNome, const QString &pCaption, TModalResult pResultado, int pTag)
{
    auto *b = new TButton(pForm, pForm);
    b->SetName(pNome);
    b->SetCaption(pCaption);
    b->SetModalResult(pResultado);
    b->SetTag(pTag);
    return b;
}

// The on-screen keyboard needs room: the window's outer size becomes 800 by 600,
// its frame known only once it shows.
void TamanhoTouch(TForm *pForm)
{
    if (!TouchComTeclado())
        return;
    pForm->resize(800, 600);
    // The handler present at this moment is kept and called first, so this function has to run
    // after whatever else sets OnShow; a later assignment would drop the correction below.
    const auto lMostrar = pForm->OnShow;
    pForm->OnShow = [pForm, lMostrar](QObject *Sender) {
        if (lMostrar)
            lMostrar(Sender);
        // Delayed to the next turn of the event loop, when the window has its frame. With pForm as
        // the context, the call is dropped if the form is destroyed first.
        QTimer::singleShot(0, pForm, [pForm] {
            // With a frame adding 16 by 39, the client area becomes 784 by 561 and the outer size
            // 800 by 600.
            const QSize lMoldura = pForm->frameGeometry().size() - pForm->size();
            pForm->resize(800 - lMoldura.width(), 600 - lMoldura.height());
        });
    };
}

bool Executar(TForm *pForm, QLineEdit *pEdit, QString &Value)
{
    // Any result other than mrOk leaves Value untouched, which the box functions rely on to return
    // their default. On OK the text is taken as it stands, so an empty edit gives true and an
    // empty Value.
    if (pForm->ShowModal() != mrOk)
        return false;
    Value = pEdit->text();
    return true;
}

// The input box of the new touch screens: a card with the prompt, the edit and two buttons.
class T_InputQueryFMX : public TModalFullScreenFMX {
public:
    // Only the structure is built here. The title, prompt and button captions, the filters and the
    // starting text are set by InputQueryStayOnTopTouchNew, which is why the widgets are public.
    explicit T_InputQueryFMX(TComponent *AOwner) : TModalFullScreenFMX(AOwner, 480, 640, 400, 14)
    {
        setObjectName(QStringLiteral("InputQueryFMX"));
        Titulo = new TLabel(this, Ll_Content);
        Titulo->Font().SetHeight(-26);
        Titulo->Font().SetBold(true);
        Prompt = new TLabel(this, Ll_Content);
        Prompt->Font().SetHeight(-18);
        Prompt->setWordWrap(true);
        Edit = new TEdit(this, Ll_Content);
        Edit->SetName(QStringLiteral("Edt_Valor"));
        Edit->Font().SetHeight(-22);
        Edit->setMinimumHeight(44);
        FConteudo->addWidget(Titulo);
        FConteudo->addWidget(Prompt);
        FConteudo->addWidget(Edit);
        auto *lBotoes = new QHBoxLayout;
        lBotoes->addStretch(1);
        Cancelar = new TButton(this, Ll_Content);
        Cancelar->SetName(QStringLiteral("Btn_Cancelar"));
        Confirmar = new TButton(this, Ll_Content);
        Confirmar->SetName(QStringLiteral("Btn_Confirmar"));
        for (TButton *b : {Cancelar, Confirmar}) {
            b->setFixedSize(128, 49);
            lBotoes->addWidget(b);
        }
        Cancelar->OnClick = [this](QObject *) { Fechar(mrCancel); };
        Confirmar->OnClick = [this](QObject *) { Fechar(mrOk); };
        FConteudo->addLayout(lBotoes);
        SetKeyPreview(true);
        // The buttons here carry no modal result and none is the default, so Enter, on the main
        // keys or the keypad, and Escape are mapped to Fechar by hand. Zeroing Key marks it as
        // handled.
        OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                Key = 0;
                Fechar(mrOk);
            } else if (Key == Qt::Key_Escape) {
                Key = 0;
                Fechar(mrCancel);
            }
        };
    }
    TLabel *Titulo;
    TLabel *Prompt;
    TEdit *Edit;
    TButton *Cancelar;
    TButton *Confirmar;
};

}  // namespace

int TPZ_GeralInput::MulDiv(int a, int b, int c)
{
    // -1 is also what the Windows MulDiv returns for a zero divisor.
    if (c == 0)
        return -1;
    // The product is taken in double, so it cannot overflow int before the division. MulDiv(175,
    // 7, 4) is 306.25 and gives 306; exact halves round away from zero, so MulDiv(54, 7, 4), 94.5,
    // gives 95.
    return int(std::lround(double(a) * double(b) / double(c)));
}

// A longer prompt gets a smaller divisor and so a wider dialog. With letters 7 wide, the client
// width of 180 units is 315 for up to 50 characters, 420 for up to 150, 630 for up to 500 and 1260
// beyond that.
int TPZ_GeralInput::DivisorLargura(int pTamanhoPrompt)
{
    if (pTamanhoPrompt <= 50)
        return 4;
    if (pTamanhoPrompt <= 150)
        return 3;
    if (pTamanhoPrompt <= 500)
        return 2;
    return 1;
}

bool TPZ_GeralInput::InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                         bool pUpperCase, bool pNumeric, const QString &pButtonOK,
                                         const QString &pButtonCancel, int AMaxInputLength)
{
    std::unique_ptr<TForm> f = NovoDialogo(ACaption);
    const TMedida m = MedirFonte(f.get());
    // The divisor scales only horizontal measures; the vertical ones keep their fixed 8.
    const int d = DivisorLargura(int(APrompt.size()));
    f->SetPosition(poScreenCenter);
    const int lLarguraCliente = MulDiv(180, m.avgW, d);

    auto *lRotulo = new TLabel(f.get(), f.get());
    lRotulo->SetName(QStringLiteral("Lbl_Prompt"));
    lRotulo->SetCaption(APrompt);
    // Wrapping has to be on before heightForWidth is asked below, as the label's height decides
    // where everything under it goes. qMax keeps at least one line for an empty prompt.
    lRotulo->setWordWrap(true);
    const int lLarguraRotulo = MulDiv(175, m.avgW, d);
    lRotulo->setGeometry(MulDiv(8, m.avgW, 4), MulDiv(8, m.avgH, 8), lLarguraRotulo,
                         qMax(lRotulo->heightForWidth(lLarguraRotulo), m.avgH));

    auto *lEdit = new TEdit(f.get(), f.get());
    lEdit->SetName(QStringLiteral("Edt_Valor"));
    if (pUpperCase) {
        lEdit->SetCharCase(ecUpperCase);
        MaiusculasAoDigitar(lEdit);
    }
    // The edit owns the filter, so it lives exactly as long as the widget it watches.
    if (pNumeric)
        lEdit->installEventFilter(new TFiltroNumerico(lEdit));
    lEdit->setGeometry(lRotulo->x(), lRotulo->y() + lRotulo->height() + 7, MulDiv(175, m.avgW, d),
                       lEdit->sizeHint().height());
    // A limit below 1 means the caller gave none, and 255 applies. It is set before the text so
    // that the starting value is held to it too.
    lEdit->setMaxLength(AMaxInputLength >= 1 ? AMaxInputLength : 255);
    lEdit->SetText(Value);
    // With everything selected, the first key typed replaces the old value.
    lEdit->selectAll();

    const int lTopo = lEdit->y() + lEdit->height() + 17;
    const int lLargura = MulDiv(54, m.avgW, d);
    const int lAltura = MulDiv(16, m.avgH, 8);
    TButton *lOk = Botao(f.get(), QStringLiteral("Btn_OK"),
                         pButtonOK.isEmpty() ? QStringLiteral("Gravar") : pButtonOK, mrOk, 1);
    lOk->setDefault(true);
    // OK starts at 40 units and is 54 wide, Cancel starts at 94, so they stand side by side. With
    // letters 7 wide and divisor 4, OK runs from 70 to 165, where Cancel begins.
    lOk->setGeometry(MulDiv(40, m.avgW, d), lTopo, lLargura, lAltura);
    TButton *lCancelar = Botao(f.get(), QStringLiteral("Btn_Cancelar"),
                               pButtonCancel.isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel, mrCancel, 1);
    lCancelar->setGeometry(MulDiv(94, m.avgW, d), lTopo, lLargura, lAltura);
    BotaoCancelar(f.get(), lCancelar);
    f->resize(lLarguraCliente, lCancelar->y() + lCancelar->height() + 13);

    TPZ_Interface::SetupInterface(f.get());
    // Last of the sizing steps, so its 800 by 600 replaces the size computed from the font.
    TamanhoTouch(f.get());
    lEdit->setFocus();
    return Executar(f.get(), lEdit, Value);
}

QString TPZ_GeralInput::InputBoxStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                          bool pUpperCase)
{
    QString lValor = ADefault;
    // The result is ignored on purpose: a cancel leaves lValor holding the default. The caller
    // therefore cannot tell a cancel from an OK on an unchanged text.
    InputQueryStayOnTop(ACaption, APrompt, lValor, pUpperCase, false, QString(), QString(), 0);
    return lValor;
}

QString TPZ_GeralInput::InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt,
                                                const QString &ADefault, bool pUpperCase, bool pNumeric,
                                                const QString &pOk, const QString &pCancel)
{
    QString lValor = ADefault;
    InputQueryStayOnTop(ACaption, APrompt, lValor, pUpperCase, pNumeric, pOk, pCancel, 0);
    return lValor;
}

namespace {

// Shared by the date and the date-and-time queries; pComHora picks the mask and the space under
// the buttons. The divisor is fixed at 4, so a long prompt wraps and makes the dialog taller, not
// wider.
bool DialogoData(const QString &ACaption, const QString &APrompt, QString &Value, const TNotifyEvent &pValidacao,
                 bool pComHora)
{
    std::unique_ptr<TForm> f = NovoDialogo(ACaption);
    const TMedida m = MedirFonte(f.get());
    using G = TPZ_GeralInput;
    f->SetPosition(poScreenCenter);
    auto *lRotulo = new TLabel(f.get(), f.get());
    lRotulo->SetName(QStringLiteral("Lbl_Prompt"));
    lRotulo->SetCaption(APrompt);
    lRotulo->setWordWrap(true);
    const int lLargura = G::MulDiv(164, m.avgW, 4);
    lRotulo->setGeometry(G::MulDiv(8, m.avgW, 4), G::MulDiv(8, m.avgH, 8), lLargura,
                         qMax(lRotulo->heightForWidth(lLargura), m.avgH));
    auto *lEdit = new TRzMaskEdit(f.get(), f.get());
    lEdit->SetName(QStringLiteral("EDT_DATA"));
    lEdit->setGeometry(lRotulo->x(), lRotulo->y() + lRotulo->height() + 5, lLargura, lEdit->sizeHint().height());
    lEdit->setMaxLength(255);
    if (pComHora) {
        // By Delphi's mask rules, 9 is an optional digit, the 1 keeps the separators in the text
        // and the final space is the blank for unfilled places.
        lEdit->SetEditMask(QStringLiteral("99/99/9999 99:99:99;1; "));
        lEdit->SetText(Value);
    } else {
        lEdit->SetText(Value);
        lEdit->SetEditMask(QStringLiteral("99/99/9999;1; "));
    }
    lEdit->selectAll();
    // The handler gets the edit as Sender and can influence the answer only by changing it, since
    // the text is read after the dialog closes. It runs each time the focus leaves, also on the
    // way to Cancel.
    if (pValidacao)
        lEdit->installEventFilter(new TFiltroSaida(lEdit, pValidacao));
    const int lTopo = lEdit->y() + lEdit->height() + 15;
    const int lLarguraBotao = G::MulDiv(50, m.avgW, 4);
    const int lAltura = G::MulDiv(14, m.avgH, 8);
    TButton *lOk = Botao(f.get(), QStringLiteral("Btn_OK"), QStringLiteral("OK"), mrOk, 0);
    lOk->setDefault(true);
    // Unlike in the text dialog, 4 units separate the buttons: with letters 8 wide, OK runs from
    // 76 to 176 and Cancel starts at 184.
    lOk->setGeometry(G::MulDiv(38, m.avgW, 4), lTopo, lLarguraBotao, lAltura);
    TButton *lCancelar = Botao(f.get(), QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), mrCancel, 1);
    lCancelar->setGeometry(G::MulDiv(92, m.avgW, 4), lTopo, lLarguraBotao, lAltura);
    BotaoCancelar(f.get(), lCancelar);
    f->resize(G::MulDiv(180, m.avgW, 4), lCancelar->y() + lCancelar->height() + (pComHora ? 13 : 100));
    TPZ_Interface::SetupInterface(f.get());
    lEdit->setFocus();
    return Executar(f.get(), lEdit, Value);
}

}  // namespace

bool TPZ_GeralInput::InputQueryDataStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                             const TNotifyEvent &pValidacao)
{
    return DialogoData(ACaption, APrompt, Value, pValidacao, false);
}

QString TPZ_GeralInput::InputBoxDataStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                              const TNotifyEvent &pValidacao)
{
    QString lValor = ADefault;
    InputQueryDataStayOnTop(ACaption, APrompt, lValor, pValidacao);
    return lValor;
}

bool TPZ_GeralInput::InputQueryDataHoraStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                                 const TNotifyEvent &pValidacao)
{
    return DialogoData(ACaption, APrompt, Value, pValidacao, true);
}

bool TPZ_GeralInput::InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value)
{
    std::unique_ptr<TForm> f = NovoDialogo(ACaption);
    f->SetPosition(poMainFormCenter);
    f->setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto *lRotulo = new TLabel(f.get(), f.get());
    lRotulo->SetName(QStringLiteral("Lbl_Prompt"));
    lRotulo->Font().SetName(QStringLiteral("Tahoma"));
    lRotulo->Font().SetHeight(-29);
    lRotulo->SetCaption(APrompt);
    lRotulo->Atualizar();
    // The width comes from sizeHint, so the font and caption must already be set. At least 9
    // pixels are kept for an empty prompt.
    lRotulo->setGeometry(15, 8, qMax(9, lRotulo->sizeHint().width()), 35);
    auto *lEdit = new TEdit(f.get(), f.get());
    lEdit->SetName(QStringLiteral("Edt_Valor"));
    lEdit->SetTag(1);
    lEdit->Font().SetName(QStringLiteral("Segoe UI Light"));
    lEdit->Font().SetHeight(-29);
    lEdit->setGeometry(15, 49, 538, 50);
    lEdit->setMaxLength(20);
    lEdit->SetCharCase(ecUpperCase);
    MaiusculasAoDigitar(lEdit);
    // Converted here because MaiusculasAoDigitar reacts only to typing. Value itself keeps its
    // case if the operator cancels.
    lEdit->SetText(Value.toUpper());
    lEdit->selectAll();
    auto *lPainel = new TPanel(f.get(), f.get());
    lPainel->SetName(QStringLiteral("Pnl_Botoes"));
    lPainel->SetBevelOuter(bvNone);
    auto *lBotoes = new QHBoxLayout(lPainel);
    lBotoes->setContentsMargins(3, 3, 3, 3);
    const auto lBotao = [&](const QString &pNome, const QString &pCaption, char32_t pGlifo) {
        // The form is the owner and the panel only the visual parent. FormDoBotao finds the dialog
        // through the owner, so passing the panel as owner would leave both buttons without
        // effect.
        auto *b = new TSpeedButton(f.get(), lPainel);
        b->SetName(pNome);
        b->SetCaption(pCaption);
        b->SetFlat(true);
        b->SetTag(1);
        b->setFixedSize(105, 86);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(QIcon(TGlifos::Glifo(pGlifo, 40, QColor(0x40, 0x40, 0x40))));
        b->setIconSize(QSize(40, 40));
        b->Font().SetName(QStringLiteral("Tahoma"));
        b->Font().SetHeight(-13);
        b->Font().SetBold(true);
        return b;
    };
    TSpeedButton *lCancelar = lBotao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), 0xF00D);
    TSpeedButton *lConfirmar = lBotao(QStringLiteral("Btn_Confirmar"), QStringLiteral("Confirmar"), 0xF00C);
    // Speed buttons get no modal result here, so these handlers set it on the form.
    lCancelar->OnClick = &TPZ_GeralInput::CancelarClick;
    lConfirmar->OnClick = &TPZ_GeralInput::ConfirmarClick;
    lBotoes->addWidget(lCancelar);
    lBotoes->addStretch(1);
    lBotoes->addWidget(lConfirmar);
    // The edit is 538 wide at 15 from the left: the dialog is wide enough to show it whole.
    const int lLargura = qMax(350, 15 + 538 + 15);
    lPainel->setGeometry(0, 49 + 50 + 10, lLargura, 92);
    f->resize(lLargura, 49 + 50 + 10 + 92);
    TPZ_Interface::SetupInterface(f.get());
    TamanhoTouch(f.get());
    // Placed again because the form may have been resized since: at 800 by 600 the panel moves
    // from y 109 to 508 and widens from 568 to 800.
    lPainel->setGeometry(0, f->height() - 92, f->width(), 92);
    lEdit->setFocus();
    return Executar(f.get(), lEdit, Value);
}

QString TPZ_GeralInput::InputBoxStayOnTopTouch(const QString &ACaption, const QString &APrompt, const QString &ADefault)
{
    QString lValor = ADefault;
    InputQueryStayOnTopTouch(ACaption, APrompt, lValor);
    return lValor;
}

bool TPZ_GeralInput::InputQueryNumericStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value)
{
    std::unique_ptr<TForm> f = NovoDialogo(ACaption);
    f->SetPosition(poMainFormCenter);
    // Layouts instead of fixed coordinates, so the panels follow the form's width when
    // TamanhoTouch enlarges it.
    auto *lLayout = new QVBoxLayout(f.get());
    lLayout->setContentsMargins(0, 0, 0, 0);
    auto *lSuperior = new TPanel(f.get(), f.get());
    lSuperior->SetName(QStringLiteral("Pnl_Superior"));
    lSuperior->SetBevelOuter(bvNone);
    lSuperior->setFixedHeight(150);
    auto *lColuna = new QVBoxLayout(lSuperior);
    auto *lRotulo = new TLabel(f.get(), lSuperior);
    lRotulo->SetName(QStringLiteral("Lbl_Prompt"));
    lRotulo->SetCaption(APrompt);
    auto *lEdit = new TEdit(f.get(), lSuperior);
    lEdit->SetName(QStringLiteral("Edt_Valor"));
    lEdit->SetTag(4);
    lEdit->SetCharCase(ecUpperCase);
    MaiusculasAoDigitar(lEdit);
    lEdit->SetText(Value.toUpper());
    lEdit->selectAll();
    lEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lColuna->addWidget(lRotulo);
    // The stretch gives the edit the height the label leaves free in the 150-pixel panel.
    lColuna->addWidget(lEdit, 1);
    lLayout->addWidget(lSuperior);
    auto *lInferior = new TPanel(f.get(), f.get());
    lInferior->SetName(QStringLiteral("Pnl_Inferior"));
    lInferior->SetBevelOuter(bvNone);
    lInferior->setFixedHeight(94);
    auto *lBotoes = new QHBoxLayout(lInferior);
    lBotoes->setContentsMargins(0, 0, 0, 0);
    TButton *lOk = Botao(f.get(), QStringLiteral("Btn_OK"), QStringLiteral("OK"), mrOk, 0);
    lOk->setDefault(true);
    TButton *lCancelar = Botao(f.get(), QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), mrCancel, 1);
    for (TButton *b : {lOk, lCancelar})
        b->setFixedSize(105, 94);
    lBotoes->addWidget(lOk);
    // Keeps OK at the left edge and Cancel at the right; at a width of 350 the two 105-pixel
    // buttons have 140 between them.
    lBotoes->addStretch(1);
    lBotoes->addWidget(lCancelar);
    lLayout->addWidget(lInferior);
    BotaoCancelar(f.get(), lCancelar);
    f->resize(350, 150 + 94);
    TPZ_Interface::SetupInterface(f.get());
    TamanhoTouch(f.get());
    lEdit->setFocus();
    return Executar(f.get(), lEdit, Value);
}

bool TPZ_GeralInput::InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
                                                 bool pUpperCase, bool pNumeric, const QString &pButtonOK,
                                                 const QString &pButtonCancel, int AMaxInputLength)
{
    // Created without an owner, so the unique_ptr alone decides when the dialog is destroyed.
    std::unique_ptr<T_InputQueryFMX> f(TComponent::Create<T_InputQueryFMX>(nullptr));
    f->SetCaption(ACaption);
    f->Titulo->SetCaption(ACaption);
    f->Prompt->SetCaption(APrompt);
    f->Confirmar->SetCaption(pButtonOK.isEmpty() ? QStringLiteral("Confirmar") : pButtonOK);
    f->Cancelar->SetCaption(pButtonCancel.isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel);
    if (pUpperCase)
        MaiusculasAoDigitar(f->Edit);
    if (pNumeric)
        f->Edit->installEventFilter(new TFiltroNumerico(f->Edit));
    f->Edit->setMaxLength(AMaxInputLength >= 1 ? AMaxInputLength : 255);
    // The starting text needs its own conversion, as the handler above sees only what is typed.
    f->Edit->SetText(pUpperCase ? Value.toUpper() : Value);
    f->Edit->selectAll();
    f->Edit->setFocus();
    return Executar(f.get(), f->Edit, Value);
}

QString TPZ_GeralInput::InputBoxStayOnTopFMX(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                             bool pUpperCase)
{
    QString lValor = ADefault;
    InputQueryStayOnTopTouchNew(ACaption, APrompt, lValor, pUpperCase, false, QString(), QString(), 0);
    return lValor;
}

void TPZ_GeralInput::OnKeyPressNumeric(QObject *, QChar &Key)
{
    // Only ASCII digits count, so a minus sign, a decimal separator or a digit of another script
    // is refused too.
    if (Key != QChar(8) && !(Key >= QLatin1Char('0') && Key <= QLatin1Char('9')))
        Key = QChar(0);
}

void TPZ_GeralInput::OnExitNumeric(QObject *Sender)
{
    auto *lEdit = qobject_cast<QLineEdit *>(Sender);
    if (!lEdit || lEdit->text().isEmpty())
        return;
    // One wrong character empties the whole edit: "12a" becomes blank, not "12". The loop runs
    // over the copy returned by text(), so clearing the edit inside it does not disturb the
    // iteration.
    for (QChar c : lEdit->text())
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            lEdit->clear();
            return;
        }
}

namespace {

// Goes by the component's owner, since the button's visual parent is a panel. Null when the sender
// is not a component or its owner is not a form, and the click then does nothing.
TForm *FormDoBotao(QObject *Sender)
{
    auto *lComponente = dynamic_cast<TComponent *>(Sender);
    return lComponente ? dynamic_cast<TForm *>(lComponente->Owner()) : nullptr;
}

}  // namespace

void TPZ_GeralInput::ConfirmarClick(QObject *Sender)
{
    // Setting the result on the form ends its modal loop, and Executar then receives mrOk from
    // ShowModal and copies the text.
    if (TForm *f = FormDoBotao(Sender))
        f->SetModalResult(mrOk);
}

void TPZ_GeralInput::CancelarClick(QObject *Sender)
{
    // Executar sees mrCancel, returns false and leaves the caller's value alone.
    if (TForm *f = FormDoBotao(Sender))
        f->SetModalResult(mrCancel);
}
