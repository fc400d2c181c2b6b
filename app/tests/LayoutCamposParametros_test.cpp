/*
 * Runs the program twice on the same folder: the first run changes the layout of a screen and
 * stores it, the second reads the result back. The helpers open the screen, pick a menu entry and
 * press toolbar buttons through mouse and key events, letting the application process its events
 * after these actions. lDeixado carries the field's place from the first run to the comparison
 * after the second.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TPZ_Geral.h"
#include "ZelnarPrograma.h"
#include "layoutcampos/forms/ifOtr_ManipulaLayoutBotoes.h"
#include "layoutcampos/forms/uT_ManipulaLayout.h"
#include "links/forms/uT_ControlOptionsFormLink.h"
#include "parametros/forms/TfCfg_Parametro.h"
#include "principal/forms/if_Main.h"

// zelnar on a new database: ADMIN opens "Parâmetros", picks "Editar" on its
// options link, drags one field elsewhere and removes another, saves; after a
// restart the screen opens with the field where it was left and the other gone.

namespace {

// Gives null when the entry is missing or disabled, or when the active screen is of another type,
// so both runs check one pointer. The other screen is optional: if its entry is disabled, the step
// is left out.
TfCfg_Parametro *AbrirParametros(TfMain *pJanela)
{
    // Beside another screen of the main window.
    if (auto *t = dynamic_cast<TMenuItem *>(pJanela->FindComponent(QStringLiteral("Mn_TipoPedido"))); t && t->Enabled()) {
        t->Action()->trigger();
        QApplication::processEvents();
    }
    auto *m = dynamic_cast<TMenuItem *>(pJanela->FindComponent(QStringLiteral("Mn_Parametro")));
    if (!m || !m->Enabled())
        return nullptr;
    m->Action()->trigger();
    QApplication::processEvents();
    // The stored layout applies right after the screen is shown.
    QApplication::processEvents();
    return dynamic_cast<TfCfg_Parametro *>(pJanela->TelaAtiva());
}

// The options icon clicked, then the entry reached by keys in the menu it drops.
bool Escolher(TForm *pTela, const QString &pEntrada)
{
    auto *l = pTela->findChild<TOptionsFormLink *>();
    if (!l)
        return false;
    QTest::mouseClick(l, Qt::LeftButton);
    QMenu *m = l->PopupMenu()->Menu();
    // Down is pressed until the active entry has the wanted text. The limit of 20 ends the walk
    // when there is no such entry, and a menu that has closed ends it too.
    for (int i = 0; i < 20 && m->isVisible() && (!m->activeAction() || m->activeAction()->text() != pEntrada); ++i)
        QTest::keyClick(m, Qt::Key_Down);
    // The loop can also end without a match, and Return would then run whichever entry is active,
    // so the text is compared once more.
    if (!m->activeAction() || m->activeAction()->text() != pEntrada)
        return false;
    QTest::keyClick(m, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

QWidget *Componente(TForm *pTela, const char *pNome)
{
    TComponent *c = pTela->FindComponent(QLatin1String(pNome));
    return c ? qobject_cast<QWidget *>(c->ComponentObject()) : nullptr;
}

// A toolbar button pressed by keys: focused, then Space.
void Pressionar(QWidget *pBarra, const char *pBotao)
{
    // The toolbar is a window of its own, and setFocus gives a button the keyboard focus only once
    // its window is active.
    QApplication::setActiveWindow(pBarra);
    // The cast is not checked at run time: pBarra has to be the toolbar given by EditModal, and
    // pBotao the name of a control on it.
    auto *b = static_cast<TfOtr_ManipulaLayoutBotoes *>(pBarra)->Controle(QLatin1String(pBotao));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    QApplication::processEvents();
}

// The default point lies just inside the top left corner, so small widgets such as a label are hit
// too.
void Clicar(QWidget *w, QPoint p = QPoint(3, 3))
{
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

}  // namespace

TEST(LayoutCamposParametros, CampoMovidoEOcultoContinuaAssimAposReiniciar)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    QRect lDeixado;
    // Set as the callback's last step. A failed ASSERT in there leaves the callback alone, so this
    // flag is what stops the test before a second run that would have nothing to find.
    bool lEditou = false;
    {
        // The inner block ends the life of this run's answers and window closer before the second
        // run makes its own.
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            auto *lMain = qobject_cast<TfMain *>(w);
            ASSERT_NE(lMain, nullptr);
            lMain->resize(1280, 800);
            QApplication::processEvents();
            TfCfg_Parametro *p = AbrirParametros(lMain);
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(Escolher(p, QStringLiteral("Editar")));
            ASSERT_TRUE(TPZ_Geral::ManipulandoCampos());
            T_ManipulaLayout *m = T_ManipulaLayout::DoFormulario(p);
            ASSERT_TRUE(m->EditModal() && m->EditModal()->isVisible());
            auto *lCampo = Componente(p, "DBCmb_MultiEmpresa");
            auto *lRotulo = Componente(p, "Lbl_DBCmbBox_ControleEmpresa");
            ASSERT_TRUE(lCampo && lRotulo);
            const QRect lOriginal = lCampo->geometry();
            // Drag the field 40 pixels right and 25 down.
            QTest::mousePress(lCampo, Qt::LeftButton, {}, QPoint(5, 5));
            // The points are relative to the field: (45, 30) less the press point (5, 5) gives the
            // (40, 25) expected below. The size is compared as well, to tell a move from a resize.
            QTest::mouseMove(lCampo, QPoint(45, 30));
            QTest::mouseRelease(lCampo, Qt::LeftButton, {}, QPoint(45, 30));
            lDeixado = lCampo->geometry();
            EXPECT_EQ(lDeixado.topLeft(), lOriginal.topLeft() + QPoint(40, 25));
            EXPECT_EQ(lDeixado.size(), lOriginal.size());
            EXPECT_TRUE(lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_LayoutCampos_Parametros_edicao.png")));
            EXPECT_TRUE(m->EditModal()->grab().save(
                QStringLiteral(ZELNAR_BUILD_DIR "/tela_LayoutCampos_Parametros_barra.png")));
            // Another field selected and removed from the toolbar.
            Clicar(lRotulo);
            // The toolbar button works on the selected field, so the selection is confirmed before
            // it is pressed.
            ASSERT_EQ(m->Selecionado(), lRotulo);
            Pressionar(m->EditModal(), "RzButton1");
            EXPECT_TRUE(lRotulo->isHidden());
            Pressionar(m->EditModal(), "RzButton3");
            EXPECT_FALSE(TPZ_Geral::ManipulandoCampos());
            lEditou = true;
        });
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
        // One answer used means that the login was the one dialog of the run: editing and saving
        // asked nothing.
        EXPECT_EQ(r.Atendidos(), 1);
    }
    ASSERT_TRUE(lEditou);

    QRect lAposReiniciar;
    bool lOculto = false;
    {
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            auto *lMain = qobject_cast<TfMain *>(w);
            ASSERT_NE(lMain, nullptr);
            // The same size as in the first run, so that the two geometries can be compared
            // directly.
            lMain->resize(1280, 800);
            QApplication::processEvents();
            TfCfg_Parametro *p = AbrirParametros(lMain);
            ASSERT_NE(p, nullptr);
            lAposReiniciar = Componente(p, "DBCmb_MultiEmpresa")->geometry();
            lOculto = Componente(p, "Lbl_DBCmbBox_ControleEmpresa")->isHidden();
        });
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(lAposReiniciar, lDeixado);
    EXPECT_TRUE(lOculto);
}
