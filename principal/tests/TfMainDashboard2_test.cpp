/*
 * Drives TfMainDashboard2 and its search windows through a real controller and a real login
 * database. The fixture JanelaDashboard prepares the surroundings in SetUp, but the window itself
 * opens when a test calls Abrir, which leaves room to change a setting such as the search window's
 * factory beforehand. Much of what it touches is global to the process: the form registry, the
 * theme, the monitor size, the access file and the factory. TearDown therefore puts these back, so
 * that one test does not leak into the next. The last test checks the result count texts alone and
 * needs no window.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "BaseLogin.h"
#include "RespostasDialogos.h"
#include "TDadosGerais.h"
#include "TextoDialogo.h"
#include "TRegistroFormularios.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uT_PesquisaIni.h"
#include "principal/forms/if_MainDashboard2.h"
#include "principal/forms/if_SearchMenuCentral.h"
#include "principal/forms/if_SearchMenuCentralDashboard2.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "principal/forms/uTOtr_MainController.h"
#include "ui/layout/menu/uT_ConstruirMenuDinamico.h"
#include "ui/layout/menu/uT_MenuDinamico.h"
#include "ui/layout/menu/uT_Monitor.h"
#include "uT_TipoComumRecord.h"
#include "TabelaTemas.h"

// The dashboard-style main window on a real database: its menus mirror the menu
// table, screens open as tabs of its own strip, it dims under modal dialogs,
// and its search window finds screens.

namespace {

// Stands in for the customer screen under the class name the menu looks up. Since Q_OBJECT is used
// inside a .cpp file, the .moc include at the end of the file is required.
class TfCad_Cliente : public TForm {
    Q_OBJECT
public:
    explicit TfCad_Cliente(TComponent *AOwner) : TForm(AOwner) { SetCaption(QStringLiteral("Cadastro de Cliente")); }
};
class TfCad_Produto : public TForm {
    Q_OBJECT
public:
    // The blanks around the caption are deliberate: the tab test opens this screen twice to see
    // that they do not produce a second tab.
    explicit TfCad_Produto(TComponent *AOwner) : TForm(AOwner) { SetCaption(QStringLiteral("  Cadastro de Produto ")); }
};

class JanelaDashboard : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
        // The access counts go to a file in this fixture's temporary folder, so each test starts
        // without earlier counts.
        TOtr_Consulta::SetArquivo(FIni.filePath(QStringLiteral("PESQUISA.INI")));
        TRegistroFormularios::Limpar();
        TRegistroFormularios::Registrar<TfCad_Cliente>();
        TRegistroFormularios::Registrar<TfCad_Produto>();
        // CoresSistemaAtual() gives access to the shared theme itself, so a copy is kept here for
        // TearDown to write back.
        FCores = CoresSistemaAtual();
        CoresSistemaAtual() = TabelaTemas()[TemaPadraoDashboard2];
        // A fixed size keeps the layout independent of the machine that runs the tests.
        uT_Monitor::FixarTamanho(QSize(1920, 1080));
        TOtr_GlobalSearchMenu::SetFabricaJanela(
            [](TComponent *pDono) -> QObject * { return TComponent::Create<TfOtr_SearchMenuCentralDashboard2>(pDono); });
    }
    void TearDown() override
    {
        // The window goes before the controller it was built with. FMain is a QPointer and is null
        // if the window was never opened or is already gone, and deleting null does nothing.
        delete FMain;
        Application().SetMainForm(nullptr);
        delete FControlador;
        // The search object is discarded before its factory is cleared, so the next test creates a
        // new one with the factory it sets.
        TOtr_GlobalSearchMenu::FINALIZAR();
        TOtr_GlobalSearchMenu::SetFabricaJanela({});
        TRegistroFormularios::Limpar();
        TOtr_Consulta::SetArquivo(QString());
        uT_Monitor::FixarTamanho(QSize());
        CoresSistemaAtual() = FCores;
        BaseLogin::TearDown();
    }
    void Abrir()
    {
        // The user is filled in before the window is created, because the window shows the name;
        // the test on the main menu expects "CHEFE" to appear as "Chefe".
        DadosGerais->UsuarioAtual()->ID = NovoUsuario(QStringLiteral("CHEFE"), QStringLiteral("CHEFE1"), 1);
        DadosGerais->UsuarioAtual()->Nome = QStringLiteral("CHEFE");
        GSysCfgLoader()->Load(GSysCfg());
        FControlador = new TOtr_MainController;
        FMain = TComponent::Create<TfMainDashboard2>(&Application(), FControlador);
        Application().SetMainForm(FMain);
        FMain->Show();
        // Showing the window is not enough: the controller's start-up runs later from a timer, so
        // the event loop is kept going until it reports that it is done.
        ASSERT_TRUE(Aguardar([this] { return FControlador->Iniciado(); }));
    }
    // Walks down the dynamic menu one caption per level and returns null as soon as one is
    // missing. An empty path returns the root.
    T_MenuDinamicoItem *Entrada(const QStringList &pCaminho)
    {
        T_MenuDinamicoItem *i = FMain->MainMenuDinamico()->Items();
        for (const QString &c : pCaminho)
            if (!(i = i ? i->Find(c) : nullptr))
                return nullptr;
        return i;
    }
    QTemporaryDir FIni;
    TCoresSistema FCores;
    TOtr_MainController *FControlador = nullptr;
    QPointer<TfMainDashboard2> FMain;
};

TEST_F(JanelaDashboard, MenuPrincipalEspelhaATabelaEAbreTelasEmAbas)
{
    Abrir();
    EXPECT_EQ(FMain->objectName(), QStringLiteral("fMainDashboard2"));
    QStringList lTopo;
    for (const auto &[k, i] : FMain->MainMenuDinamico()->Items()->Items())
        lTopo << k;
    // Comparing whole lists checks the order and the number of the top entries as well as their
    // captions.
    EXPECT_EQ(lTopo, (QStringList{"Cadastro", "Vendas", "Fiscal", "Contas a Pagar", "Relatórios", "Configurações", "Ajuda"}));
    ASSERT_NE(Entrada({QStringLiteral("Configurações"), QStringLiteral("Alterar Senha")}), nullptr);
    // The user's name with only its first letter in capitals; the base, 17 characters at most.
    EXPECT_EQ(FMain->Lbl_Usuario->text(), QStringLiteral("Chefe"));
    EXPECT_TRUE(FMain->Lbl_Path->text().startsWith(QStringLiteral("Base: ")));
    // 6 is the length of "Base: ", so at most 23 characters are allowed.
    EXPECT_LE(FMain->Lbl_Path->text().size(), 6 + 17);

    // Matched by the start of the key, so whatever may follow "Clientes" in it does not matter.
    T_MenuDinamicoItem *lCliente = nullptr;
    for (const auto &[k, i] : Entrada({QStringLiteral("Cadastro"), QStringLiteral("Cadastro")})->Items())
        if (k.startsWith(QStringLiteral("Clientes")))
            lCliente = i;
    ASSERT_NE(lCliente, nullptr);
    // Levels count from 1 at the top: Cadastro, Cadastro, Clientes.
    EXPECT_EQ(lCliente->Nivel(), 3);
    lCliente->ItemClick();
    QApplication::processEvents();
    ASSERT_EQ(FMain->TbCtrl_Forms->count(), 1);
    EXPECT_EQ(FMain->TbCtrl_Forms->tabText(0), QStringLiteral("Cadastro de Cliente"));
    EXPECT_TRUE(FMain->Pn_DashBoardBar->isHidden());
    // A caption that differs only by blanks is the same tab.
    TForm *lProduto = nullptr;
    FMain->ShowForm(&lProduto, &TfCad_Produto::staticMetaObject);
    FMain->ShowForm(&lProduto, &TfCad_Produto::staticMetaObject);
    // One tab for the customer and one for the product: the second ShowForm call found the
    // product's tab again.
    EXPECT_EQ(FMain->TbCtrl_Forms->count(), 2);
    EXPECT_EQ(FMain->TbCtrl_Forms->currentIndex(), 1);
    FMain->TbCtrl_Forms->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(FMain->TelaAtiva()->Caption(), QStringLiteral("Cadastro de Cliente"));
    EXPECT_FALSE(FMain->SemAbaSelecionada());
    // Returning to the dashboard deselects the tab and brings back the bar that was hidden while a
    // screen was shown.
    FMain->Lbl_DashBoardClick();
    EXPECT_TRUE(FMain->SemAbaSelecionada());
    EXPECT_TRUE(FMain->Pn_DashBoardBar->isVisible());
}

TEST_F(JanelaDashboard, EscurecimentoNaoEmpilhaENaoFicaNegativo)
{
    Abrir();
    EXPECT_TRUE(FMain->EscurecerTela(true, false));
    EXPECT_FALSE(FMain->EscurecerTela(true, false));  // a nested dialog does not dim again
    // The nested request is not counted, so the single undim that follows is enough to remove the
    // overlay.
    EXPECT_EQ(FMain->CountEscurecida(), 1);
    EXPECT_NE(FMain->Overlay(), nullptr);
    EXPECT_TRUE(FMain->EscurecerTela(false, false));
    EXPECT_EQ(FMain->Overlay(), nullptr);
    EXPECT_TRUE(FMain->EscurecerTela(false, false));  // a stray undim
    EXPECT_EQ(FMain->CountEscurecida(), 0);
    // Shows that the stray undim left no debt: a count of -1 would only have come back to 0 here,
    // without a new overlay.
    EXPECT_TRUE(FMain->EscurecerTela(true, false));
    EXPECT_NE(FMain->Overlay(), nullptr);
    FMain->EscurecerTela(false, false);
}

TEST_F(JanelaDashboard, MenusDoUsuarioEDeMaisInformacoes)
{
    Abrir();
    T_MenuDinamicoItem *lUsuario = FMain->MenuInfoUsuario()->Items()->Find(QStringLiteral("Usuario"));
    ASSERT_NE(lUsuario, nullptr);
    QStringList lEntradas;
    for (const auto &[k, i] : lUsuario->Items())
        lEntradas << k;
    EXPECT_EQ(lEntradas, (QStringList{"Perfil", "Painel de Avisos", "Minimizar", "Sair", "Fechar sistema"}));
    EXPECT_EQ(lUsuario->Find(QStringLiteral("Sair"))->Name(), QStringLiteral("Mn_Sair"));
    // "Perfil" of a user without an employee warns and opens nothing. The dashboard
    // warning is answered with its "Confirmar" button: a key the kit sends to it
    // before it is active never closes it.
    {
        QStringList lAvisos;
        // Installed before the click, because a modal warning holds up ItemClick() until something
        // answers it.
        RespostasDialogos r({[&](QWidget *w) {
            lAvisos << TextoDialogo(w);
            w->findChild<QPushButton *>(QStringLiteral("Btn_Fechar"))->click();
        }});
        // Set to null explicitly, so the warning does not depend on what the login left there.
        DadosGerais->UsuarioAtual()->Funcionario = Variant::Null();
        lUsuario->Find(QStringLiteral("Perfil"))->ItemClick();
        EXPECT_EQ(r.Atendidos(), 1);
        ASSERT_EQ(lAvisos.size(), 1);
        EXPECT_TRUE(lAvisos.at(0).startsWith(QStringLiteral("Usuário sem funcionário cadastrado!"))) << lAvisos.at(0).toStdString();
        EXPECT_EQ(FMain->TbCtrl_Forms->count(), 0);
    }
    T_MenuDinamicoItem *lLinks =
        FMain->MenuMaisInfo()->Items()->Find(QStringLiteral("Configuração"))->Find(QStringLiteral("Links Úteis"));
    ASSERT_NE(lLinks, nullptr);
    EXPECT_EQ(lLinks->Items().size(), 10);
    EXPECT_EQ(lLinks->Find(QStringLiteral("SINTEGRA"))->Tag(), 2);
    // Without the replication tables there is no replication entry.
    EXPECT_EQ(FMain->MenuMaisInfo()->Items()->Find(QStringLiteral("Configuração"))->Find(QStringLiteral("Status da Replicação")),
              nullptr);
}

TEST_F(JanelaDashboard, PesquisaMostraDezLinhasEAchaClientes)
{
    Abrir();
    TOtr_GlobalSearchMenu::getInstance()->OpenCentral(QString());
    // The cast also proves that the factory set in SetUp made the window.
    auto *w = qobject_cast<TfOtr_SearchMenuCentralDashboard2 *>(TOtr_GlobalSearchMenu::getInstance()->MenuCentral());
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(w->Linha(i), nullptr);
    // Rows are numbered from 0, so ten rows end at index 9 and index 10 has none.
    EXPECT_EQ(w->Linha(10), nullptr);
    QTest::keyClicks(w->Ed_Pesquisa, QStringLiteral("cliente"));
    QTest::qWait(200);
    EXPECT_EQ(w->LinhasVisiveis(), 0);  // not before the pause
    // The two waits add up to 550 ms after typing, and the search must start between 200 and 550
    // ms.
    QTest::qWait(350);
    ASSERT_GE(w->LinhasVisiveis(), 1);
    EXPECT_TRUE(w->Linha(0)->findChild<QLabel *>(w->Linha(0)->objectName() + QStringLiteral("_nivel4"))->text()
                    .contains(QStringLiteral("Clientes")));
    // The expected text comes from the same helper the window is compared against; its wording is
    // checked separately in the TextoContagem test.
    EXPECT_EQ(w->Lbl_Exibicao->text(), TfOtr_SearchMenuCentralBase::TextoContagem(w->LinhasVisiveis(), 10));
    EXPECT_TRUE(w->RzPanel1->isVisible());
}

// The classic search window over the same model: the pause, bold matches and a
// count that says what is shown.
TEST_F(JanelaDashboard, PesquisaClassicaNegritaEContaOQueMostra)
{
    // Replaces the factory from SetUp before the search window is first opened; TearDown clears it
    // again.
    TOtr_GlobalSearchMenu::SetFabricaJanela(
        [](TComponent *pDono) -> QObject * { return TComponent::Create<TfOtr_SearchMenuCentral>(pDono); });
    Abrir();
    TOtr_GlobalSearchMenu::getInstance()->OpenCentral(QString());
    auto *w = qobject_cast<TfOtr_SearchMenuCentral *>(TOtr_GlobalSearchMenu::getInstance()->MenuCentral());
    ASSERT_NE(w, nullptr);
    // Index 29 is the thirtieth row, the limit of the classic window.
    EXPECT_NE(w->Linha(29), nullptr);
    QTest::keyClicks(w->Ed_Pesquisa, QStringLiteral("clientes"));
    QTest::qWait(300);
    EXPECT_EQ(w->LinhasVisiveis(), 0);
    QTest::qWait(250);
    const int n = w->LinhasVisiveis();
    ASSERT_GE(n, 1);
    // Staying below 30 matters for the next check, since at the limit the text changes to "the
    // first 30".
    ASSERT_LT(n, 30);
    // Fewer than the limit: the real count, not "the first 30".
    EXPECT_EQ(w->Lbl_Exibicao->text(), n == 1 ? QStringLiteral("Exibindo 1 resultado")
                                              : QStringLiteral("Exibindo %1 resultados").arg(n));
    // The labels of a row run from the outer menu level to the entry's own caption, which is at
    // index 3.
    const QList<TLabel *> r = w->Rotulos(0);
    EXPECT_EQ(r[3]->text(), QStringLiteral("Clientes"));
    EXPECT_TRUE(r[3]->font().bold());
    EXPECT_FALSE(r[1]->font().bold());  // "Cadastro ->" does not hold the text
    // Down makes the first row current, Up at the first row changes nothing.
    QTest::keyClick(w->Ed_Pesquisa, Qt::Key_Down);
    EXPECT_EQ(w->LinhaAtual(), 0);
    QTest::keyClick(w->Ed_Pesquisa, Qt::Key_Up);
    EXPECT_EQ(w->LinhaAtual(), 0);
}

TEST(TextoContagem, SoOLimiteQuandoAlcancado)
{
    // The shown count equals the limit, so more matches may exist and the text says "primeiros".
    // With 2 of 30 the plain count is given, and 0 has its own sentence.
    EXPECT_EQ(TfOtr_SearchMenuCentralBase::TextoContagem(30, 30), QStringLiteral("Exibindo os 30 primeiros resultados"));
    EXPECT_EQ(TfOtr_SearchMenuCentralBase::TextoContagem(2, 30), QStringLiteral("Exibindo 2 resultados"));
    EXPECT_EQ(TfOtr_SearchMenuCentralBase::TextoContagem(0, 10), QStringLiteral("Nenhum resultado encontrado"));
    EXPECT_EQ(TfOtr_SearchMenuCentralBase::TextoContagemMaisAcessadas(10),
              QStringLiteral("Exibindo as 10 telas mais acessadas"));
}

}  // namespace

#include "TfMainDashboard2_test.moc"
