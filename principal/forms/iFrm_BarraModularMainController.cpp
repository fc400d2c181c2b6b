/*
 * Builds the main window's bar and keeps its record of open screens in step across a tab strip, a
 * drop-down list and, when there is one, the taskbar manager. Screens are identified by their
 * address, stored as item data in the tabs and the list. User actions go to the controller or the
 * main form, which do the actual opening and closing. FAtualizando is raised while code changes
 * the selection, so that the tab handler reacts only to other changes.
 */
#include "principal/forms/iFrm_BarraModularMainController.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "TRegistroFormularios.h"
#include "login/bPZ_ControleUsuario.h"
#include "principal/forms/uTOtr_MainController.h"
#include "uT_TipoComumException.h"
#include "enums/TNavegacao.h"

namespace {
// The address is stored as a plain integer so that findData and IndiceDe can match it by value.
// ShowActive gets it cast back to a pointer, so a screen has to leave the lists through
// RemoveLista before it is destroyed.
QVariant Dado(TForm *f)
{
    return QVariant::fromValue(quintptr(f));
}
} // namespace

// The order of construction matters: the menus come before the buttons that open them, and the
// title panel with its layout before the first call to Botao. Visibility is decided after all the
// controls exist, and the clicks are connected last.
Tfrm_BarraModularMainController::Tfrm_BarraModularMainController(TComponent *AOwner,
                                                                 TOtr_MainControllerGenerica *pControlador,
                                                                 QWidget *AParent)
    : TFrame(AOwner, AParent), FControlador(pControlador)
{
    SetName(QStringLiteral("frm_BarraModular"));
    setObjectName(QStringLiteral("frm_BarraModular"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->setSpacing(0);

    auto lPopup = [this](const char *pNome) {
        auto *p = TComponent::Create<TPopupMenu>(this);
        p->SetName(QLatin1String(pNome));
        return p;
    };
    PopMen_Link = lPopup("PopMen_Link");
    PopMen_Back = lPopup("PopMen_Back");
    PopMen_Chines = lPopup("PopMen_Chines");
    PopMn_MaisAcessados = lPopup("PopMn_MaisAcessados");
    PopMen_OutrasSolucoes = lPopup("PopMen_OutrasSolucoes");
    // The tag is what the shared click handlers read to know which entry was chosen. The item is
    // returned so that a caller can go on setting it up, as the hidden entries do.
    auto lItem = [this](TPopupMenu *pMenu, const char *pNome, int pTag, const QString &pCaption,
                        const TNotifyEvent &pClick) {
        auto *m = new TMenuItem(this);
        m->SetName(QLatin1String(pNome));
        m->SetTag(pTag);
        m->SetCaption(pCaption);
        m->OnClick = pClick;
        pMenu->Add(m);
        return m;
    };
    // One handler serves the whole link menu and passes the tag of the clicked item. The tags skip
    // numbers (4 to 7, 10 to 12), so they are codes for showLinkUteis and not menu positions;
    // moving an entry must not change its tag.
    auto lLink = [this](QObject *s) { FControlador->showLinkUteis(int(dynamic_cast<TComponent *>(s)->Tag())); };
    lItem(PopMen_Link, "ConsultaNfeValidadeJurdica1", 0, QStringLiteral("Consulta Nfe (Validade Jurídica)"), lLink);
    lItem(PopMen_Link, "NotaFiscalPaulista1", 1, QStringLiteral("Nota Fiscal Paulista"), lLink);
    lItem(PopMen_Link, "SintegraCadastrodeInscriesEstaduaiseCNPJ1", 2,
          QStringLiteral("Sintegra - Cadastro de Inscrições Estaduais e CNPJ"), lLink);
    lItem(PopMen_Link, "ConsultaNacionalaoCNPJ1", 3, QStringLiteral("Consulta Nacional ao CNPJ"), lLink);
    lItem(PopMen_Link, "ConsultaaoCPF1", 4, QStringLiteral("Consulta ao CPF"), lLink);
    lItem(PopMen_Link, "ConsultaaosOptantespeloSimples1", 7, QStringLiteral("Consulta aos Optantes pelo Simples Nacional"),
          lLink);
    lItem(PopMen_Link, "NFe1", 8, QStringLiteral("Acesso a Nfe da Prefeitura de S.P."), lLink);
    lItem(PopMen_Link, "PrestadoresdeServiosdeOutrosMunicipios1", 9,
          QStringLiteral("Prest. de Serviços de Outros Municipios (fora de SP)"), lLink);
    lItem(PopMen_Link, "PesquisadeCEPeEndereos1", 10, QStringLiteral("Pesquisa de CEP e Endereços"), lLink);
    lItem(PopMen_Link, "ZelnarSistemasUltimasAtualizaes1", 12, QStringLiteral("Zelnar Sistemas  - Ultimas Atualizações"),
          lLink);
    // The item exists but stays out of sight, keeping its name and tag.
    lItem(PopMen_Link, "ConsultasdaAnvisa", 13, QStringLiteral("Consultas da Anvisa"), lLink)->SetVisible(false);
    lItem(PopMen_Link, "SNGPC", 14, QStringLiteral("SNGPC"), lLink)->SetVisible(false);
    auto lUtil = [this](QObject *s) { FControlador->showZelnarUtil(int(dynamic_cast<TComponent *>(s)->Tag())); };
    lItem(PopMen_Back, "Backup1", 0, QStringLiteral("Backup"), lUtil);
    lItem(PopMen_Back, "Restaurar1", 1, QStringLiteral("Restaurar"), lUtil);
    lItem(PopMen_Back, "Upload1", 2, QStringLiteral("Upload"), lUtil);
    // These two entries get an empty handler because they only open the submenus added to them
    // below.
    auto *lCadastro = lItem(PopMen_Chines, "Cadastro1", 0, QStringLiteral("Cadastro"), {});
    auto *lNota = lItem(PopMen_Chines, "NotaFiscal1", 0, QStringLiteral("Nota Fiscal"), {});
    auto *lCliente = new TMenuItem(this);
    lCliente->SetName(QStringLiteral("Cliente1"));
    lCliente->SetTag(1);
    lCliente->SetCaption(QStringLiteral("Cliente"));
    lCadastro->Add(lCliente);
    Produto1 = new TMenuItem(this);
    Produto1->SetName(QStringLiteral("Produto1"));
    Produto1->SetTag(2);
    Produto1->SetCaption(QStringLiteral("Produto"));
    lCadastro->Add(Produto1);
    auto *lVendas = new TMenuItem(this);
    lVendas->SetName(QStringLiteral("Vendas1"));
    lVendas->SetTag(3);
    lVendas->SetCaption(QStringLiteral("Vendas"));
    lNota->Add(lVendas);

    TbCtrl_Forms = new TTabControl(this, this);
    TbCtrl_Forms->SetName(QStringLiteral("TbCtrl_Forms"));
    TbCtrl_Forms->setObjectName(QStringLiteral("TbCtrl_Forms"));
    TbCtrl_Forms->SetTag(999);
    TbCtrl_Forms->setTabsClosable(true);
    TbCtrl_Forms->setMovable(true);
    TbCtrl_Forms->setExpanding(false);
    TbCtrl_Forms->setDocumentMode(true);
    // The tab bar has no signal for a middle click, so eventFilter watches the presses.
    TbCtrl_Forms->installEventFilter(this);
    // Without the FAtualizando test, adding, removing or marking a tab from code would come back
    // here and show a screen in the middle of the update.
    connect(TbCtrl_Forms, &QTabBar::currentChanged, this, [this] {
        if (!FAtualizando)
            DispararEvento([this] { TbCtrl_FormsChange(); });
    });
    connect(TbCtrl_Forms, &QTabBar::tabCloseRequested, this, [this](int i) {
        DispararEvento([this, i] {
            if (TPZ_Geral::ManipulandoCampos())
                return;
            // FecharTelaAtiva closes the active screen, so the tab whose close button was pressed
            // has to become the current one first.
            TbCtrl_Forms->setCurrentIndex(i);
            if (auto *m = dynamic_cast<IMainForm *>(FControlador->MainForm()))
                m->FecharTelaAtiva(this);
        });
    });

    pnTitulo = new TPanel(this, this);
    pnTitulo->SetName(QStringLiteral("pnTitulo"));
    pnTitulo->setObjectName(QStringLiteral("pnTitulo"));
    pnTitulo->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(pnTitulo);
    lLinha->setContentsMargins(2, 2, 2, 2);
    lLinha->setSpacing(2);
    // Botao appends to the row, so the order of these calls is the order of the buttons from left
    // to right.
    JvArwBtn_Link = Botao("JvArwBtn_Link", QStringLiteral("Links Uteis"), QStringLiteral("Links Úteis"), PopMen_Link);
    JvArwBtn_Modulos = Botao("JvArwBtn_Modulos", QStringLiteral("Módulos"), QStringLiteral("Módulos do Sistema"), PopMen_Chines);
    JvArwBtn_Util = Botao("JvArwBtn_Util", QStringLiteral("BackUp"), QStringLiteral("BackUp do Sistema"), PopMen_Back);
    JvArwBtn_Logout = Botao("JvArwBtn_Logout", QStringLiteral("Logoff"), QStringLiteral("Fazer Logoff"));
    JvArrBtn_MaisAcessados = Botao("JvArrBtn_MaisAcessados", QStringLiteral("Favoritos"),
                                   QStringLiteral("Favoritos (TOP 10)"), PopMn_MaisAcessados);
    JvArwBtn_CorSistema = Botao("JvArwBtn_CorSistema", QStringLiteral("Tema"), QStringLiteral("Tema por Usuário"));
    JvArrowButton1 = Botao("JvArrowButton1", QStringLiteral("Outras Soluções"), QStringLiteral("Outras Soluções"),
                           PopMen_OutrasSolucoes);
    JvArwBtn_MeuSistema = Botao("JvArwBtn_MeuSistema", QStringLiteral("Meu Sistema"), QStringLiteral("Meu Sistema"));
    Btn_FaturaVencida = new TSpeedButton(this, pnTitulo);
    Btn_FaturaVencida->SetName(QStringLiteral("Btn_FaturaVencida"));
    Btn_FaturaVencida->setObjectName(QStringLiteral("Btn_FaturaVencida"));
    Btn_FaturaVencida->setToolTip(QStringLiteral("Alertas"));
    Btn_FaturaVencida->SetCaption(QStringLiteral("Existem Faturas\nVencidas!"));
    Btn_FaturaVencida->setVisible(false);
    // The two invoice alerts are inserted by position, next to the modules button, rather than
    // appended. Both start hidden.
    lLinha->insertWidget(lLinha->indexOf(JvArwBtn_Modulos) + 1, Btn_FaturaVencida);
    Btn_FaturaAberta = new TSpeedButton(this, pnTitulo);
    Btn_FaturaAberta->SetName(QStringLiteral("Btn_FaturaAberta"));
    Btn_FaturaAberta->setObjectName(QStringLiteral("Btn_FaturaAberta"));
    Btn_FaturaAberta->setToolTip(QStringLiteral("Alertas"));
    Btn_FaturaAberta->SetCaption(QStringLiteral("Existem Faturas\nPróximas ao Vencimento!"));
    Btn_FaturaAberta->setVisible(false);
    lLinha->insertWidget(lLinha->indexOf(Btn_FaturaVencida) + 1, Btn_FaturaAberta);
    JvArwBtn_MinhaAgenda = Botao("JvArwBtn_MinhaAgenda", QStringLiteral("Minha Agenda"), QStringLiteral("Minha Agenda"));
    JvArwBtn_ReplicacaoStatus = Botao("JvArwBtn_ReplicacaoStatus", QStringLiteral("Replicação"),
                                      QStringLiteral("Status da Replicação"));
    JvArwBtn_GerarAssinatura = Botao("JvArwBtn_GerarAssinatura", QStringLiteral("Assinatura"),
                                     QStringLiteral("Gerar Assinatura E-mail"));
    JvArwBtn_Alerta = Botao("JvArwBtn_Alerta", QStringLiteral("Alertas"), QStringLiteral("Alertas"));
    Lbl_MessageCount = new TLabel(this, pnTitulo);
    Lbl_MessageCount->SetName(QStringLiteral("Lbl_MessageCount"));
    Lbl_MessageCount->setObjectName(QStringLiteral("Lbl_MessageCount"));
    Lbl_MessageCount->setVisible(false);
    lLinha->addWidget(Lbl_MessageCount);
    Ed_Pesquisa = new TEdit(this, pnTitulo);
    Ed_Pesquisa->SetName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    Ed_Pesquisa->setMinimumWidth(200);
    Ed_Pesquisa->installEventFilter(this);
    // The stretch of 1 gives the search field the spare width of the row.
    lLinha->addWidget(Ed_Pesquisa, 1);
    JvArwBtn_Suporte = Botao("JvArwBtn_Suporte", QStringLiteral("Clique Aqui Para Suporte!"),
                             QStringLiteral("Suporte Técnico"));
    JvArwBtn_Ajuda = Botao("JvArwBtn_Ajuda", QStringLiteral("Manual"), QStringLiteral("Manual do Sistema"));
    JvArrowBtn_AcessoRemoto = Botao("JvArrowBtn_AcessoRemoto", QStringLiteral("Acesso Remoto"),
                                    QStringLiteral("Acesso Remoto Zelnar"));
    CmbBox_Forms = new TComboBox(this, pnTitulo);
    CmbBox_Forms->SetName(QStringLiteral("CmbBox_Forms"));
    CmbBox_Forms->setObjectName(QStringLiteral("CmbBox_Forms"));
    CmbBox_Forms->SetTag(999);
    CmbBox_Forms->setMinimumWidth(280);
    lLinha->addWidget(CmbBox_Forms);
    // activated fires only when the user picks an entry, not when code changes the index, so this
    // handler needs no FAtualizando test.
    connect(CmbBox_Forms, &QComboBox::activated, this, [this](int i) {
        DispararEvento([this, i] { ShowActive(reinterpret_cast<TForm *>(CmbBox_Forms->itemData(i).value<quintptr>())); });
    });
    Btn_Fechar = new TButton(this, pnTitulo);
    Btn_Fechar->SetName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->SetTag(999);
    Btn_Fechar->setText(QStringLiteral("Fechar"));
    lLinha->addWidget(Btn_Fechar);
    // The list has no close mark of its own, so this button closes whichever screen is active.
    Btn_Fechar->OnClick = [this](QObject *) {
        if (auto *m = dynamic_cast<IMainForm *>(FControlador->MainForm()))
            m->FecharTelaAtiva(this);
    };

    lLayout->addWidget(pnTitulo);
    lLayout->addWidget(TbCtrl_Forms);
    // Clicking a tab or the close button leaves the focus in the screen being edited. The list and
    // the search field take it by mouse only, so Tab never reaches them.
    TbCtrl_Forms->setFocusPolicy(Qt::NoFocus);
    Btn_Fechar->setFocusPolicy(Qt::NoFocus);
    CmbBox_Forms->setFocusPolicy(Qt::ClickFocus);
    Ed_Pesquisa->setFocusPolicy(Qt::ClickFocus);

    // The navigation model of the theme: tabs, or the list with its close button.
    FListaModelo = CoresSistemaAtual().ModeloNavegacao == TNav_Lista;
    // Both models are built and filled whatever the theme; only their visibility differs, so the
    // methods below update the two without asking which is in use.
    CmbBox_Forms->setVisible(FListaModelo);
    Btn_Fechar->setVisible(FListaModelo);
    TbCtrl_Forms->setVisible(!FListaModelo);
    const QScreen *lTela = QGuiApplication::primaryScreen();
    // With no screen to measure, the widest layout is assumed.
    const int lLargura = lTela ? lTela->geometry().width() : 1920;
    // A screen 1280 wide gets the fixed search field and the narrow remote button, one 1600 wide
    // gets only the narrow button, and one 1920 wide keeps the full layout.
    if (lLargura < 1366)
        Ed_Pesquisa->setFixedWidth(200);
    if (lLargura < 1920) {
        JvArrowBtn_AcessoRemoto->setText(QString());
        JvArrowBtn_AcessoRemoto->setFixedWidth(30);
    }
    JvArwBtn_Modulos->setVisible(false);
    // Replication runs only where its tables exist; none are created by this program yet.
    JvArwBtn_ReplicacaoStatus->setVisible(false);
    JvArwBtn_GerarAssinatura->setVisible(false);
    // The remote-access tool is never downloaded or run here.
    JvArrowBtn_AcessoRemoto->setVisible(false);
    // The count is taken once, here: entries added to this menu later don't bring the button back
    // by themselves.
    JvArrowButton1->setVisible(PopMen_OutrasSolucoes->Count() > 0);
    // What is not built or not set up here is not offered: no button that ends in an internal error.
    JvArwBtn_CorSistema->setVisible(TRegistroFormularios::Registrado(QStringLiteral("TfCfg_CoresSistema")));
    JvArwBtn_MinhaAgenda->setVisible(TRegistroFormularios::Registrado(QStringLiteral("TfOtr_MinhaAgenda")));
    JvArwBtn_Alerta->setVisible(false);  // the alert centre comes with the alerts
    // The manual and support buttons depend on an address being configured, since their click has
    // nothing else to open.
    JvArwBtn_Ajuda->setVisible(!TOtr_MainControllerGenerica::Endereco("URL_MANUAL").isEmpty());
    JvArwBtn_Suporte->setVisible(!TOtr_MainControllerGenerica::Endereco("URL_SUPORTE").isEmpty());

    // The button is also the context of the connection, so the connection ends with it. The action
    // is captured by copy because the parameter is gone by the time of the click.
    auto lLigar = [](QToolButton *b, std::function<void()> f) {
        connect(b, &QToolButton::clicked, b, [f] { DispararEvento(f); });
    };
    lLigar(JvArwBtn_Logout, [this] { FControlador->clickLogout(this); });
    lLigar(JvArwBtn_ReplicacaoStatus, [this] { FControlador->clickShowStatusReplicacao(this); });
    lLigar(JvArrowBtn_AcessoRemoto, [this] { FControlador->clickAcessoRemoto(this); });
    lLigar(JvArwBtn_Ajuda, [this] { FControlador->OpenAjuda(); });
    lLigar(JvArwBtn_Suporte, [this] { FControlador->OpenSuporte(); });
    lLigar(JvArwBtn_GerarAssinatura, [this] { FControlador->ClickGerarAssinatura(this); });
    lLigar(JvArwBtn_MeuSistema, [this] { JvArwBtn_MeuSistemaClick(); });
    lLigar(JvArwBtn_CorSistema, [this] { JvArwBtn_CorSistemaClick(); });
    lLigar(JvArwBtn_MinhaAgenda, [this] { ShowAgenda(); });
}

// Creates a text button at the end of the title row. pnTitulo must already have its QHBoxLayout,
// which is cast here without a check.
QToolButton *Tfrm_BarraModularMainController::Botao(const char *pNome, const QString &pTexto, const QString &pDica,
                                                    TPopupMenu *pMenu)
{
    auto *b = new QToolButton(pnTitulo);
    b->setObjectName(QLatin1String(pNome));
    b->setText(pTexto);
    b->setToolTip(pDica);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The bar is the window's, not a screen's: the screens' Tab and Enter never land on it.
    b->setFocusPolicy(Qt::NoFocus);
    if (pMenu) {
        b->setMenu(pMenu->Menu());
        // With an instant popup a press opens the menu straight away, which is why the buttons
        // that have menus are not connected to any action in the constructor.
        b->setPopupMode(QToolButton::InstantPopup);
    }
    static_cast<QHBoxLayout *>(pnTitulo->layout())->addWidget(b);
    return b;
}

// Searches by the stored address, because tabs can be dragged to another place and two screens may
// share a caption. Gives -1 when the screen has no tab.
int Tfrm_BarraModularMainController::IndiceDe(TForm *pTela) const
{
    for (int i = 0; i < TbCtrl_Forms->count(); ++i)
        if (TbCtrl_Forms->tabData(i).value<quintptr>() == quintptr(pTela))
            return i;
    return -1;
}

// Registers a screen and selects it. The list and the tabs are checked separately, so calling it
// again for a registered screen adds nothing and leaves the selection alone.
void Tfrm_BarraModularMainController::AddLista(TForm *pTela)
{
    if (!pTela)
        return;
    const QString lCaption = pTela->Caption().trimmed();
    // The first tab added to an empty bar becomes current at once, before its data is set; the
    // flag keeps the change handler from looking for a screen there. It is simply set back to
    // false at the end, so guarded stretches must not be nested.
    FAtualizando = true;
    if (CmbBox_Forms->findData(Dado(pTela)) < 0) {
        CmbBox_Forms->addItem(lCaption, Dado(pTela));
        CmbBox_Forms->model()->sort(0);
        // Sorting may have moved the new entry, so it is looked up again: "Clientes" added after
        // "Vendas" ends at index 0.
        CmbBox_Forms->setCurrentIndex(CmbBox_Forms->findData(Dado(pTela)));
    }
    if (IndiceDe(pTela) < 0) {
        const int i = TbCtrl_Forms->addTab(lCaption);
        TbCtrl_Forms->setTabData(i, Dado(pTela));
        if (TkvwTaskbarTabMgr *t = FControlador->ActTaskBar())
            t->AddTab(pTela, pTela->Caption());
        TbCtrl_Forms->setCurrentIndex(i);
    }
    FAtualizando = false;
}

// Uses the screen only as an address to compare and never reads from it, so it works for one that
// is already closing. A screen that was never added is passed over without effect.
void Tfrm_BarraModularMainController::RemoveLista(TForm *pTela)
{
    FAtualizando = true;
    const int c = CmbBox_Forms->findData(Dado(pTela));
    if (c >= 0)
        CmbBox_Forms->removeItem(c);
    // With no screen left there is nothing for the button to close; ShowActive brings it back when
    // the list model is in use.
    if (CmbBox_Forms->count() == 0)
        Btn_Fechar->setVisible(false);
    const int i = IndiceDe(pTela);
    if (i >= 0)
        TbCtrl_Forms->removeTab(i);
    if (TbCtrl_Forms->count() == 0)
        TbCtrl_Forms->setCurrentIndex(-1);
    if (TkvwTaskbarTabMgr *t = FControlador->ActTaskBar())
        for (int k = 0; k < t->TabCount(); ++k)
            if (t->GetTaskbarTabIndex(k)->TabData() == pTela) {
                // The loop stops here, as removing a tab shifts the indexes it is counting
                // through.
                t->RemoveTab(t->GetTaskbarTabIndex(k));
                break;
            }
    FAtualizando = false;
}

// Marks the screen as current in the three places without showing it, so a screen that is already
// being activated can report here and not be activated again. One that isn't registered leaves the
// selections as they were.
void Tfrm_BarraModularMainController::SetActive(TForm *pTela)
{
    FAtualizando = true;
    const int c = CmbBox_Forms->findData(Dado(pTela));
    if (c >= 0)
        CmbBox_Forms->setCurrentIndex(c);
    const int i = IndiceDe(pTela);
    if (i >= 0)
        TbCtrl_Forms->setCurrentIndex(i);
    if (TkvwTaskbarTabMgr *t = FControlador->ActTaskBar())
        for (int k = 0; k < t->TabCount(); ++k)
            if (t->GetTaskbarTabIndex(k)->TabData() == pTela) {
                t->ActivateTab(k);
                break;
            }
    FAtualizando = false;
}

// Refreshes the text in place. The list is not sorted again here, so a renamed entry keeps its
// position until AddLista next sorts it.
void Tfrm_BarraModularMainController::AtualizarCaption(TForm *pTela)
{
    const int i = IndiceDe(pTela);
    if (i >= 0)
        TbCtrl_Forms->setTabText(i, pTela->Caption().trimmed());
    const int c = CmbBox_Forms->findData(Dado(pTela));
    if (c >= 0)
        CmbBox_Forms->setItemText(c, pTela->Caption().trimmed());
}

// Common end of a choice made in the tabs or in the list. The close button is made visible again
// because other paths hide it, but only under the list model.
void Tfrm_BarraModularMainController::ShowActive(TForm *pTela)
{
    if (!pTela)
        return;
    pTela->Show();
    Btn_Fechar->setVisible(FListaModelo);
}

// Shows the screen of the current tab. While TPZ_Geral::ManipulandoCampos() holds the change is
// ignored, and a missing current index is read as the first tab.
void Tfrm_BarraModularMainController::TbCtrl_FormsChange()
{
    if (TPZ_Geral::ManipulandoCampos() || TbCtrl_Forms->count() == 0)
        return;
    const int i = TbCtrl_Forms->currentIndex() < 0 ? 0 : TbCtrl_Forms->currentIndex();
    ShowActive(TOtr_MainControllerGenerica::FormDaAba(TbCtrl_Forms, i));
}

// Closes the screen of the tab at pIndice and then returns to the one the user was on. Closing
// works on the active screen, so the target has to be selected first, and the earlier selection is
// remembered to be restored.
void Tfrm_BarraModularMainController::TbCtrl_FormsMouseDown(int pIndice)
{
    if (TPZ_Geral::ManipulandoCampos() || pIndice < 0)
        return;
    const int lSelecionada = TbCtrl_Forms->currentIndex();
    const int lTotal = TbCtrl_Forms->count();
    TForm *lAlvo = TOtr_MainControllerGenerica::FormDaAba(TbCtrl_Forms, pIndice);
    TForm *lManter = TOtr_MainControllerGenerica::FormDaAba(TbCtrl_Forms, lSelecionada);
    TbCtrl_Forms->setCurrentIndex(pIndice);
    if (auto *m = dynamic_cast<IMainForm *>(FControlador->MainForm()))
        m->FecharTelaAtiva(this);
    // The screen may no longer exist, so it is only looked up by address; a tab still present
    // means it is open, and it stays selected.
    if (IndiceDe(lAlvo) >= 0)
        return;  // the screen refused to close
    // Works out the index after one tab has gone. With four tabs and the third selected, closing
    // the first moves the selection from 2 to 1. Closing the selected tab keeps its index, so its
    // right neighbour takes over, except for the last one, where 3 becomes 2.
    int lNovo = lSelecionada;
    if (pIndice < lSelecionada || (pIndice == lSelecionada && lSelecionada == lTotal - 1))
        --lNovo;
    // When another tab was closed, the remembered screen's actual index replaces the calculated
    // one, which stays right even if more than one tab has gone.
    if (lManter && IndiceDe(lManter) >= 0 && pIndice != lSelecionada)
        lNovo = IndiceDe(lManter);
    // Closing the only tab gives -1, which this range test leaves alone.
    if (lNovo >= 0 && lNovo < TbCtrl_Forms->count())
        TbCtrl_Forms->setCurrentIndex(lNovo);
}

// Receives the events of the tab bar and the search field, the two objects the constructor
// installs it on.
bool Tfrm_BarraModularMainController::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AObjeto == TbCtrl_Forms && AEvento->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(AEvento);
        if (m->button() == Qt::MiddleButton) {
            // A press outside the tabs gives -1, which TbCtrl_FormsMouseDown discards. Returning
            // true keeps the press from the tab bar's own handling.
            const int i = TbCtrl_Forms->tabAt(m->position().toPoint());
            DispararEvento([this, i] { TbCtrl_FormsMouseDown(i); });
            return true;
        }
    }
    // The press is not consumed: after the menu is asked for, the field still receives it and can
    // take the focus.
    if (AObjeto == Ed_Pesquisa && AEvento->type() == QEvent::MouseButtonPress)
        DispararEvento([this] { FControlador->ShowSearchMenu(Ed_Pesquisa); });
    return TFrame::eventFilter(AObjeto, AEvento);
}

// Brings the dashboard forward, if the main form offers one, and clears the selection, since no
// listed screen is in front any more.
void Tfrm_BarraModularMainController::JvArwBtn_MeuSistemaClick()
{
    if (auto *m = dynamic_cast<IMainFormMenus *>(FControlador->MainForm()))
        if (auto *d = dynamic_cast<TForm *>(m->getDashboard()))
            d->Show();
    // TbCtrl_FormsChange reads a negative index as the first tab, so an unguarded change of
    // selection here could put that screen over the dashboard.
    FAtualizando = true;
    TbCtrl_Forms->setCurrentIndex(-1);
    CmbBox_Forms->setCurrentIndex(-1);
    Btn_Fechar->setVisible(false);
    FAtualizando = false;
}

// Permission is checked at the click, as the button's visibility depends only on the form being
// registered; a refusal is raised as a validation exception and the theme screen doesn't open.
void Tfrm_BarraModularMainController::JvArwBtn_CorSistemaClick()
{
    if (!TPZ_ControleUsuario::Permissao(QStringLiteral("TfCfg_CoresSistema"), ModulosSistema()))
        throw TExceptionValidacao(QStringLiteral("Acesso não permitido!"));
    TfCfg_CoresSistema::Executar(FControlador->MainForm(), true);
}

// Looks the class up by name in the registry, so the bar needs no direct dependency on the agenda
// form. If it isn't registered, or the main window isn't an IMainForm, nothing happens.
void Tfrm_BarraModularMainController::ShowAgenda()
{
    if (const TFormClass *c = TRegistroFormularios::Procurar(QStringLiteral("TfOtr_MinhaAgenda")))
        if (auto *m = dynamic_cast<IMainForm *>(FControlador->MainForm()))
            m->ShowForm(FControlador->VariavelForm(c->ClassName), c->MetaObject);
}
