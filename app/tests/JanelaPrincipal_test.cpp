/*
 * Starts the program once in each test, on a folder of its own, and looks at the main window from
 * a callback. The login answer and the window closer have to exist before Executar is called,
 * because Executar comes back when the program has ended. The callbacks therefore just fill
 * locals, and the checks follow afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "TRegistroFormularios.h"
#include "ZelnarPrograma.h"
#include "NovaPasta.h"

// zelnar on a new embedded database: log in as ADMIN, the main window with its
// seven menus, and an exit with code 0.

namespace {

// Gives the texts in the order of the child buttons. A window without the bar gives an empty list,
// which fails the comparison with the seven names.
QStringList Menus(QWidget *pJanela)
{
    QStringList l;
    if (auto *b = pJanela->findChild<QWidget *>(QStringLiteral("jtbMenus")))
        for (QToolButton *t : b->findChildren<QToolButton *>())
            if (!t->text().isEmpty())  // the bar's own overflow button has none
                l << t->text();
    return l;
}

// A window that is not a TComponent, a name that is not found and a component of another type all
// end in null, so the caller has one pointer to check.
TMenuItem *Entrada(QWidget *pJanela, const char *pNome)
{
    auto *c = dynamic_cast<TComponent *>(pJanela);
    return c ? dynamic_cast<TMenuItem *>(c->FindComponent(QLatin1String(pNome))) : nullptr;
}

} // namespace

TEST(JanelaPrincipal, DepoisDoLoginSeteMenusESaidaComZero)
{
    QTemporaryDir lPasta;
    QStringList lMenus;
    bool lImagem = false;
    RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        lMenus = Menus(w);
        // The screenshot of the window as the operator sees it, kept in the build folder.
        w->resize(1280, 720);
        QApplication::processEvents();
        lImagem = w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/janela_principal.png"));
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(NovaPasta(lPasta)), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lFechar.Abertas(), 1);
    EXPECT_EQ(lMenus, (QStringList{"Cadastro", "Vendas", "Fiscal", "Contas a Pagar", "Relatórios", "Configurações", "Ajuda"}));
    EXPECT_TRUE(lImagem);
}

TEST(JanelaPrincipal, AlterarSenhaDuasVezesUmaAba)
{
    QTemporaryDir lPasta;
    bool lRegistrado = false;
    // Both start at -1, which no count can give, so a callback that returned early is told apart
    // from a real zero.
    int lAbas = -1, lTelas = -1;
    RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        lRegistrado = TRegistroFormularios::Registrado(QStringLiteral("TfCad_UsuarioSenha"));
        TMenuItem *m = Entrada(w, "Mn_UsuarioSenha");
        if (!lRegistrado || !m)
            return;
        m->Action()->trigger();
        m->Action()->trigger();
        QApplication::processEvents();
        lAbas = w->findChild<QTabBar *>(QStringLiteral("TbCtrl_Forms"))->count();
        lTelas = 0;
        // Looks through the widgets of the whole application, so a second copy of the screen is
        // counted even if it has no tab.
        for (QWidget *t : QApplication::allWidgets())
            if (t->inherits("TfCad_UsuarioSenha"))
                ++lTelas;
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(NovaPasta(lPasta)), 0);
    testing::internal::GetCapturedStdout();
    if (!lRegistrado)
        GTEST_SKIP() << "TfCad_UsuarioSenha (Configurações › Alterar Senha) is not registered in this build yet";
    EXPECT_EQ(lAbas, 1);
    EXPECT_EQ(lTelas, 1);
}
