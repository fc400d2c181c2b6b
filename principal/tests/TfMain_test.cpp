#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "BaseLogin.h"
#include "ComCtrls.h"
#include "TIniFile.h"
#include "TRegistroFormularios.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uT_PesquisaIni.h"
#include "principal/forms/iFrm_BarraModularMainController.h"
#include "principal/forms/if_Main.h"
#include "principal/forms/uTOtr_ShowManager.h"
#include <QScreen>
#include <QTest>
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "principal/forms/uTOtr_MainController.h"
#include "principal/uT_MainValidaForm.h"
#include "uT_TipoComumException.h"

// The classic main window on a real database: menus, screens as tabs, the tab
// menu, the favourites and the exit.

class TfTelaTeste : public TForm {
    Q_OBJECT
public:
    explicit TfTelaTeste(TComponent *AOwner) : TForm(AOwner)
    {
        SetCaption(QStringLiteral("Cadastro de Cliente"));
        Paginas = new TPageControl(this, this);
        Paginas->SetName(QStringLiteral("PgCtrl_Principal"));
        for (const char *p : {"TbSht_Pesquisa", "TbSht_Cadastro"}) {
            auto *t = new TTabSheet(this);
            t->SetName(QLatin1String(p));
            t->SetCaption(QLatin1String(p));
            t->SetPageControl(Paginas);
        }
        OnCloseQuery = [this](QObject *, bool &c) { c = !Editando; };
    }
    TPageControl *Paginas;
    bool Editando = false;
};

namespace {

// Screens of other folders, stood in for under their own names (the registry
// files a screen under its class's name only).
class TfCad_Cliente : public TfTelaTeste {
    Q_OBJECT
public:
    using TfTelaTeste::TfTelaTeste;
};
class TfCad_Produto : public TfTelaTeste {
    Q_OBJECT
public:
    using TfTelaTeste::TfTelaTeste;
};
class TfCad_ProdutoFiscalGrupo : public TfTelaTeste {
    Q_OBJECT
public:
    using TfTelaTeste::TfTelaTeste;
};
// The invoice screen as the show manager reaches it: by class name, loading by key.
class TfMov_NotaFiscal : public TfTelaTeste {
    Q_OBJECT
public:
    using TfTelaTeste::TfTelaTeste;
    Q_INVOKABLE void GetNotaFiscal(int pNotaID) { Carregadas << pNotaID; }
    QList<int> Carregadas;
};

} // namespace

namespace {

class JanelaPrincipal : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
        TOtr_Consulta::SetArquivo(FIni.filePath(QStringLiteral("PESQUISA.INI")));
        TRegistroFormularios::Limpar();
        // Screens of other folders stand in under their registered names.
        TRegistroFormularios::Registrar<TfCad_Cliente>();
        TRegistroFormularios::Registrar<TfCad_Produto>();
        TRegistroFormularios::Registrar<TfCad_ProdutoFiscalGrupo>();
    }
    void TearDown() override
    {
        FecharJanela();
        // The search list points into the window's menus: it goes with them.
        TOtr_GlobalSearchMenu::FINALIZAR();
        TRegistroFormularios::Limpar();
        TOtr_Consulta::SetArquivo(QString());
        BaseLogin::TearDown();
    }
    // Logs pUsuario in (the tree reads its rights) and opens the window.
    void Abrir(int pUsuario)
    {
        DadosGerais->UsuarioAtual()->ID = pUsuario;
        GSysCfgLoader()->Load(GSysCfg());
        FControlador = new TOtr_MainController;
        // Nothing asks the operator anything while the window opens.
        Dialogos d(60);
        FMain = TComponent::Create<TfMain>(&Application(), FControlador);
        Application().SetMainForm(FMain);
        FMain->Show();
        // The after-show start-up wraps the entries for the favourites.
        ASSERT_TRUE(Aguardar([this] { return FControlador->Iniciado(); }));
        EXPECT_EQ(d.Textos, QStringList());
    }
    void FecharJanela()
    {
        if (FMain) {
            for (TForm *f : FMain->TelasAbertas())
                if (auto *t = qobject_cast<TfTelaTeste *>(f))
                    t->Editando = false;
            delete FMain;
        }
        Application().SetMainForm(nullptr);
        delete FControlador;
        FControlador = nullptr;
    }
    TMenuItem *Item(const char *pNome)
    {
        return dynamic_cast<TMenuItem *>(FMain->FindComponent(QLatin1String(pNome)));
    }
    QTabBar *Abas() { return FMain->getTbCtrl(); }
    QStringList TextosAbas()
    {
        QStringList l;
        for (int i = 0; i < Abas()->count(); ++i)
            l << Abas()->tabText(i);
        return l;
    }
    TForm *Abrir(TForm **pVariavel)
    {
        FMain->ShowForm(pVariavel, &TfCad_Cliente::staticMetaObject);
        return *pVariavel;
    }
    int NovoAdmin() { return NovoUsuario(QStringLiteral("CHEFE"), QStringLiteral("CHEFE1"), 1); }
    QTemporaryDir FIni;
    TOtr_MainController *FControlador = nullptr;
    QPointer<TfMain> FMain;
};

} // namespace

TEST_F(JanelaPrincipal, SeteMenusNaOrdemEEntradasSemTelaDesabilitadas)
{
    Abrir(NovoAdmin());
    TMainMenu *m = FMain->MainMenu;
    QStringList lTopo;
    for (int i = 0; i < m->Count(); ++i)
        lTopo << m->Items(i)->Caption();
    EXPECT_EQ(lTopo, (QStringList{"Cadastro", "Vendas", "Fiscal", "Contas a Pagar", "Relatórios", "Configurações", "Ajuda"}));
    // The tool bar shows the same seven.
    QStringList lBotoes;
    for (QToolButton *b : FMain->jtbMenus->findChildren<QToolButton *>())
        if (!b->text().isEmpty())
            lBotoes << b->text();
    EXPECT_EQ(lBotoes, lTopo);
    TMenuItem *lLote = Item("Mn_CadLoteInfoFiscal")->Parent();
    ASSERT_NE(lLote, nullptr);
    EXPECT_EQ(lLote->Caption(), QStringLiteral("Atualização em lote de informações Fiscais"));
    EXPECT_EQ(lLote->Count(), 2);
    EXPECT_EQ(lLote->Parent()->Caption(), QStringLiteral("Fiscal"));
    // Same caption under different parents: different entries.
    EXPECT_NE(Item("Mn_RelCadProduto")->Parent(), Item("Mn_RelProduto")->Parent());
    int lEntradas = 0;
    for (TMenuItem *i : FMain->ComponentsOf<TMenuItem>())
        if (i->Name().startsWith(QLatin1String("Mn_")))
            ++lEntradas;
    EXPECT_EQ(lEntradas, 61);
    // A registered screen opens; one not built yet is disabled; the special entries stay enabled and have no screen.
    EXPECT_TRUE(Item("Mn_CadCliente")->Enabled());
    EXPECT_FALSE(Item("Mn_Fatura")->Enabled());
    // Without a certificate, a manual or a support address, those entries are greyed out.
    for (const char *n : {"Mn_NFeConsultaServicoSC", "Mn_TransfereLayout", "Mn_AjudaSuporteTecnico", "Mn_AjudaManual"}) {
        EXPECT_FALSE(Item(n)->Enabled()) << n;
        EXPECT_FALSE(FControlador->RecMenu().contains(Item(n))) << n;
    }
    // A branch whose entries are all greyed out is greyed out too ("Contas a Pagar" has one, not built).
    EXPECT_FALSE(Item("Mn_Fatura")->Parent()->Enabled());
    EXPECT_TRUE(Item("Mn_CadCliente")->Parent()->Enabled());
    EXPECT_TRUE(FControlador->RecMenu().contains(Item("Mn_CadCliente")));
}

TEST_F(JanelaPrincipal, ModuloRecusadoDeixaAEntradaCinza)
{
    const int u = NovoUsuario(QStringLiteral("OPERADOR"), QStringLiteral("OPERA1"));
    auto lDireito = [&](const char *pModulo, int pAcesso) {
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                         "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select gen_id(GEN_SYS_USUARIO_MUDULO, 1), "
                                         ":U, ID, :A, 0, 0, 0 from SYS_MODULO where MODULO = :M"),
                          {Variant(u), Variant(pAcesso), Variant(QString::fromLatin1(pModulo))});
    };
    lDireito("TfCad_Cliente", 0);
    lDireito("TfCad_Produto", 1);
    lDireito("TfCad_ProdutoFiscalGrupo", 0);
    Abrir(u);
    EXPECT_TRUE(Item("Mn_CadCliente")->Enabled());
    EXPECT_FALSE(Item("Mn_CadProduto")->Enabled());
    // Opening it anyway (another road) is refused with the warning, and no tab appears.
    QStringList lTextos;
    RespostasDialogos d({[&](QWidget *w) {
        lTextos << TextoDialogo(w);
        if (auto *b = w->findChild<QPushButton *>())
            b->click();
        else
            Tecla(w, Qt::Key_Return);
    }});
    TForm *lProduto = nullptr;
    FMain->ShowForm(&lProduto, &TfCad_Produto::staticMetaObject);
    EXPECT_EQ(lTextos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
    EXPECT_EQ(lProduto, nullptr);
    EXPECT_EQ(Abas()->count(), 0);
}

TEST_F(JanelaPrincipal, TelaAbertaDuasVezesUmaInstanciaUmaAbaEReabreNaPrimeiraPagina)
{
    Abrir(NovoAdmin());
    // Through the menu, as the operator clicks.
    Item("Mn_CadCliente")->Action()->trigger();
    Item("Mn_CadCliente")->Action()->trigger();
    TForm **lVariavel = FControlador->VariavelForm(QStringLiteral("TfCad_Cliente"));
    QPointer<TfTelaTeste> lTela = qobject_cast<TfTelaTeste *>(*lVariavel);
    ASSERT_TRUE(lTela);
    EXPECT_EQ(TextosAbas(), QStringList{QStringLiteral("Cadastro de Cliente")});
    EXPECT_EQ(FMain->TelasAbertas().count(qobject_cast<TForm *>(lTela.data())), 1);
    // Closed: the tab goes, the screen stays for the next opening.
    lTela->Paginas->setCurrentIndex(1);
    FMain->FecharTelaAtiva(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Abas()->count(), 0);
    ASSERT_TRUE(lTela);
    EXPECT_FALSE(lTela->isVisible());
    Item("Mn_CadCliente")->Action()->trigger();
    EXPECT_EQ(*lVariavel, lTela.data());
    EXPECT_EQ(lTela->Paginas->currentIndex(), 0);
    EXPECT_EQ(Abas()->count(), 1);
    // The menu counted the three uses.
    EXPECT_EQ(TOtr_Consulta::Acessos(QStringLiteral("Mn_CadCliente")), 3);
}

TEST_F(JanelaPrincipal, DepoisDeCinquentaFormsATelaFechadaELiberada)
{
    Abrir(NovoAdmin());
    TForm *lVariavel = nullptr;
    QPointer<TForm> lTela = Abrir(&lVariavel);
    std::vector<std::unique_ptr<TForm>> lOutros;
    while (T_MainValidaForm::QuantidadeForms() <= 50)
        lOutros.push_back(std::make_unique<TForm>(nullptr));
    FMain->FecharTelaAtiva(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lTela);
    EXPECT_EQ(lVariavel, nullptr);
}

namespace {
struct CasoAbas {
    const char *nome;
    int tag;
    const char *restam;
};
const CasoAbas kCasosAbas[] = {
    {"fechar_todas", 0, "T3"},
    {"fechar_a_direita", 1, "T1,T2,T3"},
    {"fechar_a_esquerda", 2, "T3,T4,T5"},
};
class MenuDasAbas : public JanelaPrincipal, public testing::WithParamInterface<CasoAbas> {};
} // namespace

TEST_P(MenuDasAbas, FechaOGrupoEMantemATerceiraAtiva)
{
    Abrir(NovoAdmin());
    TForm *lVariaveis[5] = {};
    for (int i = 0; i < 5; ++i)
        Abrir(&lVariaveis[i])->SetCaption(QStringLiteral("T%1").arg(i + 1));
    Abas()->setCurrentIndex(2);
    TMenuItem *lItem = nullptr;
    for (int i = 0; i < FControlador->PopupMenuPgCtrl()->Count(); ++i)
        if (FControlador->PopupMenuPgCtrl()->Items(i)->Tag() == GetParam().tag
            && FControlador->PopupMenuPgCtrl()->Items(i)->Caption() != QLatin1String("-"))
            lItem = FControlador->PopupMenuPgCtrl()->Items(i);
    ASSERT_NE(lItem, nullptr);
    lItem->Click();
    EXPECT_EQ(TextosAbas().join(QLatin1Char(',')), QLatin1String(GetParam().restam));
    EXPECT_EQ(FMain->TelaAtiva(), lVariaveis[2]);
}
INSTANTIATE_TEST_SUITE_P(Tags, MenuDasAbas, testing::ValuesIn(kCasosAbas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(JanelaPrincipal, DuplicarTelaNumeraAsCopias)
{
    Abrir(NovoAdmin());
    Item("Mn_CadCliente")->Action()->trigger();
    FControlador->DuplicarTela();
    // Whether the first instance or its copy is active, the next number is free.
    FControlador->DuplicarTela();
    EXPECT_EQ(TextosAbas(), (QStringList{"Cadastro de Cliente", "Cadastro de Cliente #c1", "Cadastro de Cliente #c2"}));
    // A copy is freed when it closes.
    QPointer<TForm> lCopia = FMain->TelaAtiva();
    FMain->FecharTelaAtiva(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lCopia);
    EXPECT_EQ(Abas()->count(), 2);
}

TEST_F(JanelaPrincipal, DuasTelasComOMesmoTituloTemDuasAbas)
{
    Abrir(NovoAdmin());
    TForm *a = nullptr, *b = nullptr;
    Abrir(&a);
    Abrir(&b);
    EXPECT_EQ(TextosAbas(), (QStringList{"Cadastro de Cliente", "Cadastro de Cliente"}));
    // Closing one leaves the other reachable through its own tab.
    Abas()->setCurrentIndex(0);
    FMain->FecharTelaAtiva(nullptr);
    ASSERT_EQ(Abas()->count(), 1);
    EXPECT_EQ(TOtr_MainControllerGenerica::FormDaAba(Abas(), 0), b);
}

TEST_F(JanelaPrincipal, GrupoFiscalPedeOSuperAdministradorTodaVez)
{
    qputenv("ZELNAR_CHAVE_SUPER_ADMIN", "SUPER:abc:0123456789");
    int lPedidos = 0;
    bool lAceita = false;
    T_LoginSecundario::SetImplementacao({}, {}, [&](const QString &, const QString &u, const QString &, const QString &) {
        ++lPedidos;
        EXPECT_EQ(u, QStringLiteral("SUPER"));
        return lAceita;
    });
    Abrir(NovoAdmin());
    TMenuItem *lItem = Item("Mn_CadProdutoFiscalGrupo");
    for (int i = 0; i < 2; ++i) {
        try {
            FControlador->ClickMenu(lItem);
            ADD_FAILURE() << "opened without the super administrator";
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Você não tem permissão para acessar este formulario!"));
        }
    }
    EXPECT_EQ(lPedidos, 2);
    EXPECT_EQ(Abas()->count(), 0);
    lAceita = true;
    FControlador->ClickMenu(lItem);
    EXPECT_EQ(lPedidos, 3);
    EXPECT_EQ(Abas()->count(), 1);
    qunsetenv("ZELNAR_CHAVE_SUPER_ADMIN");
}

TEST_F(JanelaPrincipal, SaidaComTelaQueRecusaAvisaEOProgramaSegue)
{
    Abrir(NovoAdmin());
    TForm *lVariavel = nullptr;
    auto *lTela = qobject_cast<TfTelaTeste *>(Abrir(&lVariavel));
    lTela->Editando = true;
    QStringList lErros;
    Application().OnException = [&](const std::exception &E) { lErros << QString::fromUtf8(E.what()); };
    FMain->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Application().OnException = {};
    // The window manager's close names the screen still editing.
    EXPECT_EQ(lErros, QStringList{QStringLiteral("Não foi possivel fechar alguns dos formularios\n\n"
                                                 "Em edição: Cadastro de Cliente")});
    ASSERT_TRUE(FMain);
    EXPECT_TRUE(FMain->isVisible());
    // The exit button names the screens left, without asking first.
    QStringList lTextos;
    RespostasDialogos r({[&](QWidget *w) {
        lTextos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    }});
    FMain->Btn_Finalizar->click();
    // Named at once, without first asking whether to finish.
    ASSERT_EQ(lTextos.size(), 1);
    EXPECT_TRUE(lTextos.first().contains(QStringLiteral("Conclua as 1 tarefas pendentes e tente novamente.")))
        << lTextos.first().toStdString();
    EXPECT_TRUE(lTextos.first().contains(QStringLiteral("Em edição: Cadastro de Cliente"))) << lTextos.first().toStdString();
    EXPECT_TRUE(FMain);
    // The tab's close button says why the screen stays.
    lTextos.clear();
    RespostasDialogos r2({[&](QWidget *w) {
        lTextos << TextoDialogo(w);
        Tecla(w, Qt::Key_Escape);
    }});
    emit Abas()->tabCloseRequested(0);
    ASSERT_EQ(lTextos.size(), 1);
    EXPECT_TRUE(lTextos.first().contains(QStringLiteral("\"Cadastro de Cliente\" está em edição"))) << lTextos.first().toStdString();
    EXPECT_EQ(Abas()->count(), 1);
    EXPECT_TRUE(lTela->Visible());
}

namespace {
struct CasoEntrada {
    const char *nome;
    const char *entrada;
    const char *variavel;  // the setting that makes it usable ("" when nothing does)
};
const CasoEntrada kCasosEntrada[] = {
    {"manual", "Mn_AjudaManual", "ZELNAR_CHAVE_URL_MANUAL"},
    {"suporte", "Mn_AjudaSuporteTecnico", "ZELNAR_CHAVE_URL_SUPORTE"},
    {"transfere_layout_nao_construido", "Mn_TransfereLayout", ""},
};
class EntradasSemTela : public JanelaPrincipal, public testing::WithParamInterface<CasoEntrada> {};
} // namespace

TEST_P(EntradasSemTela, SoHabilitadasQuandoPodemFazerSeuTrabalho)
{
    const CasoEntrada &c = GetParam();
    if (*c.variavel)
        qputenv(c.variavel, "https://exemplo.invalid");
    Abrir(NovoAdmin());
    EXPECT_EQ(Item(c.entrada)->Enabled(), *c.variavel != 0);
    if (*c.variavel)
        qunsetenv(c.variavel);
}
INSTANTIATE_TEST_SUITE_P(Ajustes, EntradasSemTela, testing::ValuesIn(kCasosEntrada),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(JanelaPrincipal, FavoritosPelaContagemELidaDoArquivo)
{
    {
        TIniFile lIni(TOtr_Consulta::Arquivo());
        const QString lSecao = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        lIni.WriteString(lSecao, QStringLiteral("Mn_CadProduto"), QStringLiteral("5"));
        lIni.WriteString(lSecao, QStringLiteral("Mn_CadCliente"), QStringLiteral("abc"));
        lIni.WriteString(lSecao, QStringLiteral("Mn_AjudaManual"), QStringLiteral("5"));
    }
    Abrir(NovoAdmin());
    Tfrm_BarraModularMainController *b = FMain->frm_BarraModular;
    // Equal counts keep the menu's order; a count that is not a number reads as 0 and is left out.
    EXPECT_EQ(b->PopMn_MaisAcessados->Captions(),
              (QStringList{"Cadastro ->Estoque ->Produto", "Ajuda ->Manual Online"}));
    // A click through the favourites opens the screen and counts it.
    b->PopMn_MaisAcessados->Items(0)->Click();
    EXPECT_EQ(TOtr_Consulta::Acessos(QStringLiteral("Mn_CadProduto")), 6);
    EXPECT_EQ(Abas()->count(), 1);
}

// The window has no frame: its title line drags it, and it then takes the monitor's work area again.
TEST_F(JanelaPrincipal, SemBordaArrastadaPeloTituloVoltaAAreaDeTrabalhoEAvisaOMenuDinamico)
{
    struct TConstrutor : IConstrutorMenuDinamico {
        int *Construidos, *Ativados;
        TConstrutor(int *c, int *a) : Construidos(c), Ativados(a) {}
        void ConstruirMenuDinamico(TfMain *, QWidget *pTitulo, QWidget *pTituloBarra, QToolBar *pMenus) override
        {
            if (pTitulo && pTituloBarra && pMenus)
                ++*Construidos;
        }
        void AtivaDesativaMenuDinamico(TfMain *) override { ++*Ativados; }
    };
    int lConstruidos = 0, lAtivados = 0;
    TfMain::SetConstrutorMenuDinamico([&] { return std::make_unique<TConstrutor>(&lConstruidos, &lAtivados); });
    Abrir(NovoAdmin());
    TfMain::SetConstrutorMenuDinamico({});
    const QRect lArea = FMain->screen()->availableGeometry();
    EXPECT_TRUE(FMain->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(FMain->geometry(), lArea);
    // A database or program folder longer than the screen is cut in the footer, not widening the window.
    FMain->Lbl_Usuario->setText(QStringLiteral(".:: Usuário: ADMIN - Alias: ") + QString(400, QLatin1Char('x')));
    EXPECT_LE(FMain->minimumSizeHint().width(), lArea.width());
    EXPECT_EQ(lConstruidos, 1);
    QWidget *t = FMain->pnTituloPrincipal;
    QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(t, QPoint(205, 105));
    EXPECT_EQ(FMain->pos(), lArea.topLeft() + QPoint(200, 100));
    QTest::mouseRelease(t, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(FMain->geometry(), lArea);
    EXPECT_EQ(lAtivados, 1);
    // The version label's double click maximises; twice, the window is as it was.
    FMain->lbl_Versao->OnDblClick(FMain->lbl_Versao);
    EXPECT_TRUE(FMain->isMaximized());
    FMain->lbl_Versao->OnDblClick(FMain->lbl_Versao);
    EXPECT_FALSE(FMain->isMaximized());
}

TEST_F(JanelaPrincipal, ShowManagerAbreANotaPelaChave)
{
    // No main window: the interface cast fails.
    EXPECT_THROW(TOtr_ShowManager::ShowNotaFiscal(7), EIntfCastError);
    Abrir(NovoAdmin());
    // The invoice screen not built yet: said plainly.
    EXPECT_THROW(TOtr_ShowManager::ShowNotaFiscal(7), TExceptionRecursoNaoDisponivel);
    TRegistroFormularios::Registrar<TfMov_NotaFiscal>();
    TOtr_ShowManager::ShowNotaFiscal(7);
    TOtr_ShowManager::ShowNotaFiscal(9);
    auto *lNota = qobject_cast<TfMov_NotaFiscal *>(FMain->TelaAtiva());
    ASSERT_NE(lNota, nullptr);
    EXPECT_EQ(lNota->Carregadas, (QList<int>{7, 9}));
    EXPECT_EQ(Abas()->count(), 1);
    // The others do nothing.
    TOtr_ShowManager::ShowPedido(1);
    TOtr_ShowManager::ShowConta(1);
    TOtr_ShowManager::ShowMinhaAgenda(1, 2, true);
    EXPECT_EQ(Abas()->count(), 1);
}

// The title line's exit fits its caption.
TEST_F(JanelaPrincipal, FinalizarSistemaCabeNoTitulo)
{
    Abrir(NovoAdmin());
    FMain->resize(1280, 800);
    QApplication::processEvents();
    TButton *b = FMain->Btn_Finalizar;
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 16);
    EXPECT_TRUE(FMain->rect().contains(b->mapTo(FMain, b->rect().bottomRight())));
}

#include "TfMain_test.moc"
