#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "RespostasDialogos.h"
#include "TBaseSistema.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "principal/forms/iFrm_BarraModularMainController.h"
#include "principal/forms/if_Main.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"
#include "ui/layout/menu/uT_ConstruirMenuDinamico.h"

// The main window as the operator meets it on a small monitor, where the module bar
// (screen search, Logoff) folds away: unfolded by the pointer at the top, it moves
// nothing under the pointer, stays while the pointer is on it, and the first click
// on its search box or on Logoff acts; the login after the log-off has the first
// one's title. And a registration screen worked by keys never hands them to the
// window's own buttons ("Minimizar", "Finalizar Sistema").

namespace {

// The pointer at pPonto of pJanela, moved as the mouse moves it.
void Apontar(QWidget *pJanela, QPoint pPonto)
{
    QCursor::setPos(pJanela->mapToGlobal(pPonto));
    QTest::mouseMove(pJanela, pPonto);
    QApplication::processEvents();
}

QPoint Em(QWidget *pJanela, QWidget *pControle)
{
    return pControle->mapTo(pJanela, pControle->rect().center());
}

}  // namespace

TEST(BarraModular, DesdobraSemMoverATelaEOPrimeiroCliqueAge)
{
    QTemporaryDir lPasta;
    T_MenuDinamicoGenerico::SetLeitorMenuDinamico([] { return 1; });  // "Sim": the bar always folds
    QStringList lTitulosLogin, lOutros;
    const auto Login = [&lTitulosLogin](bool pPrimeira) {
        return [&lTitulosLogin, pPrimeira](QWidget *w) {
            // The title the window system shows: the window's own and the program's name.
            lTitulosLogin << w->windowTitle() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
            Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), pPrimeira)(w);
        };
    };
    const auto Outro = [&lOutros](QWidget *w) {
        lOutros << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    RespostasDialogos lDialogos({Login(true), Login(false), Outro, Outro});
    bool lDobradaNoInicio = false, lAbriu = false, lFicouSobAPonta = false, lBuscaAbriu = false;
    QPoint lAbasAntes, lAbasDepois, lNovoAntes, lNovoDepois;
    NaJanelaPrincipal<TfMain> lJanela([&](TfMain *w, int pVez) {
        if (pVez > 1) {
            w->close();
            return;
        }
        w->resize(1280, 760);
        QApplication::processEvents();
        Tfrm_BarraModularMainController *b = w->frm_BarraModular;
        ASSERT_TRUE(AbrirPeloMenu(w, {"Mn_CadUnidade", "Mn_CadCFOP"}));
        auto *lTela = dynamic_cast<TfCad_CadastroPadrao *>(w->TelaAtiva());
        ASSERT_NE(lTela, nullptr);
        Apontar(w, QPoint(640, 500));
        QTest::qWait(T_MenuDinamicoGenerico::kEspera + 200);
        lDobradaNoInicio = b->pnTitulo->isHidden();
        lAbasAntes = b->TbCtrl_Forms->mapTo(w, QPoint());
        lNovoAntes = lTela->Btn_Novo->mapTo(w, QPoint());
        w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_barra_dobrada.png"));
        // The pointer rests on the menu line: the bar unfolds in its own room.
        Apontar(w, QPoint(640, w->jtbMenus->mapTo(w, QPoint()).y() + 4));
        QTest::qWait(T_MenuDinamicoGenerico::kEspera + 200);
        lAbriu = b->pnTitulo->isVisible();
        lAbasDepois = b->TbCtrl_Forms->mapTo(w, QPoint());
        lNovoDepois = lTela->Btn_Novo->mapTo(w, QPoint());
        w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_barra_aberta.png"));
        // Down into the screen and back onto the bar before it folds: it stays.
        Apontar(w, QPoint(640, 600));
        QTest::qWait(T_MenuDinamicoGenerico::kEspera / 3);
        Apontar(w, Em(w, b->Ed_Pesquisa));
        QTest::qWait(T_MenuDinamicoGenerico::kEspera + 200);
        lFicouSobAPonta = b->pnTitulo->isVisible();
        // One click on the search box opens the screen search.
        QTest::mouseClick(b->Ed_Pesquisa, Qt::LeftButton, Qt::NoModifier, b->Ed_Pesquisa->rect().center());
        QTest::qWait(50);
        auto *lBusca = qobject_cast<QWidget *>(TOtr_GlobalSearchMenu::getInstance()->MenuCentral());
        lBuscaAbriu = lBusca && lBusca->isVisible();
        if (lBusca && lBusca->isVisible()) {
            w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_barra_busca.png"));
            QTest::keyClick(lBusca->focusWidget() ? lBusca->focusWidget() : lBusca, Qt::Key_Escape);
        }
        // One click on Logoff: back to the login.
        Apontar(w, Em(w, b->JvArwBtn_Logout));
        QTest::mouseClick(b->JvArwBtn_Logout, Qt::LeftButton, Qt::NoModifier, b->JvArwBtn_Logout->rect().center());
    });
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(NovaPasta(lPasta));
    testing::internal::GetCapturedStdout();
    T_MenuDinamicoGenerico::SetLeitorMenuDinamico({});
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lDobradaNoInicio);
    EXPECT_TRUE(lAbriu);
    EXPECT_EQ(lAbasDepois, lAbasAntes);
    EXPECT_EQ(lNovoDepois, lNovoAntes);
    EXPECT_TRUE(lFicouSobAPonta);
    EXPECT_TRUE(lBuscaAbriu);
    EXPECT_EQ(lJanela.Vezes(), 2);
    ASSERT_EQ(lTitulosLogin.size(), 2);
    EXPECT_EQ(lTitulosLogin.at(1), lTitulosLogin.at(0));
    EXPECT_EQ(lOutros, QStringList());
}

// The CFOP registration by keys only, Tab after each field and round the screen again and
// again, Enter, F10: the keys stay in the screen; the window is never iconified and never
// asked to close.
TEST(JanelaPrincipalPeloTeclado, CadastroDeCFOPNaoEntregaTeclasAosBotoesDaJanela)
{
    TPeloOperador lOperador;
    QStringList lMensagens;
    const auto Anotar = [&lMensagens](QWidget *w) {
        lMensagens << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    bool lSempreNaTela = true, lMinimizada = false;
    QStringList lFora;
    const int lSaida = lOperador.Executar({Anotar, Anotar, Anotar}, {1280, 760}, [&](TfMain *w) {
        ASSERT_TRUE(AbrirPeloMenu(w, {"Mn_CadUnidade", "Mn_CadCFOP"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(w->TelaAtiva());
        ASSERT_NE(t, nullptr);
        const auto Conferir = [&] {
            QWidget *f = QApplication::focusWidget();
            if (!f || !t->isAncestorOf(f)) {
                lSempreNaTela = false;
                lFora << (f ? f->objectName() : QStringLiteral("(nenhum)"));
            }
            lMinimizada = lMinimizada || w->isMinimized();
        };
        Pressionar(t, Qt::Key_F2);
        Digitar(t, "DBEd_CFOp", QStringLiteral("5949"), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("OUTRA SAIDA"));
        Pressionar(t, Qt::Key_Tab);
        Conferir();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("obs"));
        for (int i = 0; i < 30; ++i) {
            Pressionar(t, Qt::Key_Tab);
            Conferir();
        }
        for (int i = 0; i < 30; ++i) {
            Pressionar(t, Qt::Key_Backtab);
            Conferir();
        }
        // Enter from field to field, round the screen.
        Digitar(t, "DBEd_Natureza_Operacao", QString());
        for (int i = 0; i < 10; ++i) {
            if (qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()))
                Pressionar(t, Qt::Key_Tab);
            else
                Pressionar(t, Qt::Key_Return);
            Conferir();
        }
        w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_cfop_teclas.png"));
        Pressionar(t, Qt::Key_F10);
        Conferir();
        for (int i = 0; i < 5; ++i) {
            Pressionar(t, Qt::Key_Tab);
            Conferir();
        }
        Pressionar(t, Qt::Key_Return);
        Pressionar(t, Qt::Key_Space);
        lMinimizada = lMinimizada || w->isMinimized();
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lSempreNaTela) << lFora.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(lMinimizada);
    for (const QString &m : lMensagens)
        EXPECT_FALSE(m.contains(QStringLiteral("tarefas pendentes"))) << m.toStdString();
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from CFOP where CFOP = '5949' and "
                                                    "NATUREZA_OPERACAO = 'OUTRA SAIDA' and OBSERVACAO = 'obs'")),
              1);
}
