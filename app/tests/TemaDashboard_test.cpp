/*
 * Runs the program twice in one process over the same database path, so the theme saved in the
 * first run decides which main window the second one builds. Each run has its own scope, where a
 * list of dialog answers and a main window callback must exist before Executar starts. The
 * callbacks only note what they saw in locals declared outside the scopes, and the expectations
 * read these after Executar returns.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "EntrarNoLogin.h"
#include "TCoresSistema.h"
#include "TextoDialogo.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_SearchMenuCentral.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "principal/forms/uTOtr_MainController.h"
#include "uT_TipoComumRecord.h"

// zelnar on a new database: the administrator chooses "Ocean Blue" on the theme
// screen of the classic window, and the next login opens the dashboard window,
// whose screen search finds "Alterar Senha".

TEST(TemaDashboard, TemaEscolhidoAbreAJanelaDashboardNoProximoLogin)
{
    // The login wears the theme for the rest of the process: the next test gets the one it had.
    struct TVoltarTema {
        // Copied before the first run; declared first in the test, lVoltar is destroyed last, so
        // the colours go back after everything else is gone.
        TCoresSistema Cores = CoresSistemaAtual();
        ~TVoltarTema() { CoresSistemaAtual() = Cores; }
    } lVoltar;
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    QStringList lAvisos;
    QString lPrimeira, lSegunda;
    bool lTemaAberto = false;
    {
        // The answers stand in the order the dialogs come: login, theme screen, then the notice
        // that follows saving.
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true),
                             [&](QWidget *t) {
                                 // The theme screen: "Ocean Blue", then Salvar, by keys.
                                 lTemaAberto = t->objectName() == QLatin1String("fCfg_CoresSistema");
                                 auto *c = t->findChild<QComboBox *>(QStringLiteral("RzCmb_Tema"));
                                 if (!c)
                                     return;
                                 // findText gives -1 for a missing name, which would clear the
                                 // selection instead of choosing a theme.
                                 c->setCurrentIndex(c->findText(QStringLiteral("Ocean Blue")));
                                 t->findChild<QPushButton *>(QStringLiteral("BtnSalvar"))->setFocus();
                                 QTest::keyClick(t->findChild<QPushButton *>(QStringLiteral("BtnSalvar")), Qt::Key_Space);
                             },
                             [&](QWidget *a) {
                                 lAvisos << TextoDialogo(a);
                                 Tecla(a, Qt::Key_Return);
                             }});
        // The click on this button brings up the theme screen that the second answer works on.
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            lPrimeira = w->objectName();
            if (auto *b = w->findChild<QToolButton *>(QStringLiteral("JvArwBtn_CorSistema")))
                b->click();
        });
        // Keeps the program's output out of the test log; each capture must be ended before the
        // next one begins.
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(lPrimeira, QStringLiteral("fMain"));
    EXPECT_TRUE(lTemaAberto);
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral("Para que as alterações sejam aplicadas o sistema deve ser reiniciado!")});

    QStringList lAchados;
    bool lImagem = false;
    {
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            lSegunda = w->objectName();
            // The search gathers the menus once the after-show start-up has run.
            Aguardar([] { return TOtr_MainController::getInstance()->Iniciado(); }, 10000);
            w->resize(1366, 768);
            // Lets the layout settle at the new size before the picture is taken.
            QApplication::processEvents();
            lImagem = w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/janela_dashboard.png"));
            TOtr_GlobalSearchMenu::getInstance()->OpenCentral(QStringLiteral("Alterar Senha"));
            for (auto *e : TOtr_GlobalSearchMenu::getInstance()->PesquisarClassico(QStringLiteral("Alterar Senha"), 10))
                lAchados << e->FMenuItem->Caption();
            // The cast gives null when there is no search window, and the picture is then skipped
            // without failing the test.
            if (auto *j = qobject_cast<QWidget *>(TOtr_GlobalSearchMenu::getInstance()->MenuCentral())) {
                QApplication::processEvents();
                j->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/pesquisa_dashboard.png"));
                j->hide();
            }
        });
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(lSegunda, QStringLiteral("fMainDashboard2"));
    EXPECT_TRUE(lImagem);
    // Other entries may match the search too, so only the presence of this caption is required; a
    // failure prints all captions found.
    EXPECT_TRUE(lAchados.contains(QStringLiteral("Alterar Senha"))) << lAchados.join(QLatin1Char('|')).toStdString();
}
