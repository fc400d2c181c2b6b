/*
 * Builds the small tool window that edits one selected field of a screen layout and reports each
 * action to whoever assigned its events. The constructor creates the panels, lets the screen
 * builder fill them from a table, then looks the controls up by name and wires them. The setters
 * load the selected field into the boxes, and the getters let the event handlers read back what
 * was typed. Help text sits in a side panel that F1 or two buttons show and hide.
 */
#include "layoutcampos/forms/ifOtr_ManipulaLayoutBotoes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

// Each Pagina must match a container name registered in the constructor, and each Nome used with
// Controle must match an entry here. The bracketed words in the captions are help text only;
// nothing in this window evaluates them.
constexpr TControleTela kControles[] = {
    {.Nome = "Ed_TabOrder", .Caption = "Ordem", .Tipo = TTipoControle::Numero, .Tamanho = 4, .Pagina = "Pnl_Ordem"},
    {.Nome = "Ed_ValorInicial", .Caption = "Valor Inicial", .Tamanho = 40, .Pagina = "Pnl_ValorPadrao"},
    {.Nome = "Chk_Enabled", .Caption = "Habilitado", .Tipo = TTipoControle::Check, .Pagina = "Pnl_ValorPadrao"},
    {.Nome = "cxLabel1", .Caption = "Funcionalidades [F1]", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_ValorPadrao"},
    {.Nome = "RzButton5", .Caption = "Lista de Removidos", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Geral"},
    {.Nome = "RzButton4", .Caption = "Restaurar Padrão", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Geral"},
    {.Nome = "RzButton1", .Caption = "Remover", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Geral"},
    {.Nome = "RzButton3", .Caption = "Gravar", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Geral"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Geral"},
    {.Nome = "RzLabel3", .Caption = "Valor Inicial", .Tipo = TTipoControle::Rotulo, .Pagina = "Pnl_ValorInicial"},
    {.Nome = "RzLabel4", .Caption = "Funcionalidades:", .Tipo = TTipoControle::Rotulo, .Pagina = "Pnl_ValorInicial"},
    {.Nome = "RzLabel5", .Caption = "[DATA] - Retorna a data atual. Ex: [DATA] - 30", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pnl_ValorInicial"},
    {.Nome = "RzLabel6", .Caption = "[EMPRESA] - Retorna a empresa padrão", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pnl_ValorInicial"},
    {.Nome = "RzLabel15", .Caption = "[USUARIO] - Retorna o usuário logado", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pnl_ValorInicial"},
    {.Nome = "RzLabel16", .Caption = "[VENDEDOR] - Retorna o vendedor logado", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pnl_ValorInicial"},
    {.Nome = "RzLabel17", .Caption = "[CLIENTE] - Retorna o cliente consumidor", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pnl_ValorInicial"},
    {.Nome = "RzLabel7",
     .Caption = "MultiSelect - Valores separados por vírgula.\nCombobox - Índice do registro (Inicia com 0).\n"
                "CheckBox - 0 ou 1 (inativo / ativo).\nRadioButton - 0 ou 1 (inativo / ativo).\n"
                "CheckGroup - Valores dos índices ativos\nseparados por vírgula.\nRadioGroup - Valor do índice ativo!",
     .Tipo = TTipoControle::Rotulo, .Pagina = "Pnl_ValorInicial"},
    {.Nome = "cxLabel2", .Caption = "Fechar", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_ValorInicial"},
};

// Returns the panel and, through pLayout, the vertical layout set on it. The caller needs both:
// the panel to place it, the layout to register it as a container.
TPanel *Painel(TComponent *pDono, const char *pNome, QBoxLayout *&pLayout)
{
    auto *p = new TPanel(pDono);
    p->SetName(QLatin1String(pNome));
    p->SetBevelOuter(bvNone);
    pLayout = new QVBoxLayout(p);
    pLayout->setContentsMargins(4, 4, 4, 4);
    return p;
}

}  // namespace

TfOtr_ManipulaLayoutBotoes::TfOtr_ManipulaLayoutBotoes(TComponent *pOwner, bool pShowValorInicial, QWidget *pParent)
    : TForm(pOwner, pParent)
{
    SetName(QStringLiteral("fOtr_ManipulaLayoutBotoes"));
    SetCaption(QStringLiteral("Edição"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    // Lets the form see Esc and F1 in OnKeyDown while one of its boxes has the focus.
    SetKeyPreview(true);
    // A tool window with a title and no title-bar buttons: Esc or "Cancelar" leave it.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    auto *lRaiz = new QHBoxLayout(this);
    QBoxLayout *lFundo = nullptr, *lOrdem = nullptr, *lValor = nullptr, *lGeral = nullptr, *lAjuda = nullptr;
    TPanel *lPnlFundo = Painel(this, "Pnl_Fundo", lFundo);
    TPanel *lPnlOrdem = Painel(this, "Pnl_Ordem", lOrdem);
    TPanel *lPnlValor = Painel(this, "Pnl_ValorPadrao", lValor);
    TPanel *lPnlGeral = Painel(this, "Pnl_Geral", lGeral);
    TPanel *lPnlAjuda = Painel(this, "Pnl_ValorInicial", lAjuda);
    // Order, value and command panels stack in the left column; the help panel is a separate
    // column, so hiding it narrows the window without moving the rest.
    lFundo->addWidget(lPnlOrdem);
    lFundo->addWidget(lPnlValor);
    lFundo->addWidget(lPnlGeral);
    lRaiz->addWidget(lPnlFundo);
    lRaiz->addWidget(lPnlAjuda);
    FConstrutor = new TConstrutorTela(this, kControles);
    // The containers have to be known before Montar, which places the table's controls in them by
    // name.
    FConstrutor->Conteiner(QStringLiteral("Pnl_Ordem"), lPnlOrdem, lOrdem, 0, TPapelConteiner::Consulta, true, true);
    FConstrutor->Conteiner(QStringLiteral("Pnl_ValorPadrao"), lPnlValor, lValor, 0, TPapelConteiner::Consulta, false,
                           true);
    FConstrutor->Conteiner(QStringLiteral("Pnl_Geral"), lPnlGeral, lGeral, 0, TPapelConteiner::Consulta);
    FConstrutor->Conteiner(QStringLiteral("Pnl_ValorInicial"), lPnlAjuda, lAjuda, 0, TPapelConteiner::Consulta);
    FConstrutor->Montar();
    // The controls exist only after Montar. A name that is not found, or has another type, leaves
    // a null pointer, which is why the accessors test it.
    FTabOrder = dynamic_cast<TCustomLineEdit *>(Controle(QStringLiteral("Ed_TabOrder")));
    FValorInicial = dynamic_cast<TCustomLineEdit *>(Controle(QStringLiteral("Ed_ValorInicial")));
    FEnabled = dynamic_cast<TCheckBox *>(Controle(QStringLiteral("Chk_Enabled")));
    FAjuda = lPnlAjuda;
    // Hiding this panel also hides the initial value, the enabled switch and the button that opens
    // the help; F1 still opens it.
    lPnlValor->setVisible(pShowValorInicial);

    const auto Botao = [this](const char *pNome, std::function<void()> pAcao) {
        if (auto *b = dynamic_cast<TButton *>(Controle(QLatin1String(pNome))))
            b->OnClick = [pAcao](QObject *) { pAcao(); };
    };
    // The event is taken by reference and read at the moment of the click, so handlers assigned
    // after construction are the ones called. The button actions copy this lambda itself, since it
    // is a local that ends with the constructor.
    const auto Avisar = [this](TNotifyEvent &pEvento) { DispararEvento(pEvento, this); };
    Botao("RzButton5", [=, this] { Avisar(onListaRemove); });
    Botao("RzButton4", [=, this] { Avisar(onRestaura); });
    Botao("RzButton1", [=, this] { Avisar(onRemover); });
    Botao("RzButton3", [=, this] { Avisar(onGravar); });
    Botao("Btn_Cancelar", [=, this] { Avisar(onCancelar); });
    Botao("cxLabel1", [this] { MostrarAjuda(true); });
    Botao("cxLabel2", [this] { MostrarAjuda(false); });
    // The clicked signal comes from the user and not from setChecked, so loading another field's
    // state does not raise onEnabled.
    if (FEnabled)
        connect(FEnabled, &QCheckBox::clicked, this, [this] { DispararEvento(onEnabled, this); });
    if (FTabOrder)
        FTabOrder->OnExit = [this](QObject *) { DispararEvento(onExitTabOrder, this); };
    if (FValorInicial)
        FValorInicial->OnExit = [this](QObject *) { DispararEvento(onExitValorInicial, this); };
    // Setting Key to 0 marks the key as used, so it is not handled again by the focused control.
    // Esc only raises onCancelar; closing is left to its handler.
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            DispararEvento(onCancelar, this);
        } else if (Key == Qt::Key_F1) {
            Key = 0;
            MostrarAjuda(!AjudaVisivel());
        }
    };
    // The help starts closed, and the window takes its first size without it.
    MostrarAjuda(false);
}

TfOtr_ManipulaLayoutBotoes::~TfOtr_ManipulaLayoutBotoes()
{
    // The builder is held by a plain pointer and freed here, so Controle must not be called once
    // destruction has begun.
    delete FConstrutor;
}

QWidget *TfOtr_ManipulaLayoutBotoes::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_ManipulaLayoutBotoes::SetComponentName(const QString &pName)
{
    // A field called Ed_Nome gives "Edição - Ed_Nome"; an empty name drops the dash as well.
    SetCaption(pName.isEmpty() ? QStringLiteral("Edição") : QStringLiteral("Edição - ") + pName);
}

void TfOtr_ManipulaLayoutBotoes::setTabOrder(int pOrd)
{
    if (FTabOrder)
        FTabOrder->SetText(QString::number(pOrd));
}

bool TfOtr_ManipulaLayoutBotoes::getTabOrder(int &pOrd) const
{
    bool lOk = false;
    // Blanks around the number are accepted: " 12 " gives 12 and true. For empty or non-numeric
    // text the result is false and pOrd keeps the caller's value.
    const int n = FTabOrder ? FTabOrder->Text().trimmed().toInt(&lOk) : 0;
    if (lOk)
        pOrd = n;
    return lOk;
}

void TfOtr_ManipulaLayoutBotoes::setValorInicial(const QString &pValue)
{
    if (FValorInicial)
        FValorInicial->SetText(pValue);
}

QString TfOtr_ManipulaLayoutBotoes::getValorInicial() const
{
    return FValorInicial ? FValorInicial->Text() : QString();
}

void TfOtr_ManipulaLayoutBotoes::setChecked(bool pValue)
{
    if (FEnabled)
        FEnabled->setChecked(pValue);
}

bool TfOtr_ManipulaLayoutBotoes::Checked() const
{
    return FEnabled && FEnabled->isChecked();
}

void TfOtr_ManipulaLayoutBotoes::MostrarAjuda(bool pMostrar)
{
    FAjuda->setVisible(pMostrar);
    // Refits the window to the panels now showing; without it, closing the help would leave an
    // empty area.
    adjustSize();
}

bool TfOtr_ManipulaLayoutBotoes::AjudaVisivel() const
{
    // Asks for the hidden flag, not isVisible, which is also false for an open help panel while
    // the window itself is not on screen.
    return !FAjuda->isHidden();
}

void TfOtr_ManipulaLayoutBotoes::changeEvent(QEvent *AEvent)
{
    TForm::changeEvent(AEvent);
    // Leaving the toolbar for the screen keeps what was typed in its boxes.
    if (AEvent->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        // ActivationChange comes on gaining and on losing activation, so the test above lets
        // through only the loss, and only while the window is showing. Both events are raised
        // whichever box had the focus, so their handlers must accept an unchanged value.
        DispararEvento(onExitTabOrder, this);
        DispararEvento(onExitValorInicial, this);
    }
}

void TfOtr_ManipulaLayoutBotoes::DoShow()
{
    TForm::DoShow();
    TPZ_Interface::SetupInterface(this);
}
