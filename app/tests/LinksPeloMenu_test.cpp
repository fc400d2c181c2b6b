#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "ZelnarPrograma.h"
#include "links/forms/uT_ControlOptionsFormLink.h"
#include "principal/forms/if_Main.h"

// The operator's road through a screen's icons: zelnar started on a new database,
// ADMIN logged in, "Unidades" and "Clientes" opened from the menu; on the customers'
// screen the duplicate icon makes " #c1", and its options menu, walked by the keyboard,
// closes every other screen with "Fechar todas".

TEST(LinksPeloMenu, DuplicarEFecharTodasPeloIconeDaTela)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    QStringList lDepoisDeDuplicar, lDepoisDeFechar, lEntradas;
    const int lSaida = lOperador.Executar({}, {1280, 800}, [&](TfMain *lMain) {
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadCliente"}));
        const auto Abas = [lMain] {
            QStringList l;
            for (int i = 0; i < lMain->getTbCtrl()->count(); ++i)
                l << lMain->getTbCtrl()->tabText(i);
            return l;
        };
        TForm *lClientes = lMain->TelaAtiva();
        ASSERT_NE(lClientes, nullptr);
        auto *lDuplicar = lClientes->findChild<T_CloneFormLink *>();
        auto *lOpcoes = lClientes->findChild<TOptionsFormLink *>();
        ASSERT_NE(lDuplicar, nullptr);
        ASSERT_NE(lOpcoes, nullptr);
        QTest::mouseClick(lDuplicar, Qt::LeftButton);
        QApplication::processEvents();
        lDepoisDeDuplicar = Abas();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_links_duplicada.png"));
        // Back on the first customers' screen: its options menu, by keys.
        lMain->getTbCtrl()->setCurrentIndex(1);
        QApplication::processEvents();
        QTest::mouseClick(lOpcoes, Qt::LeftButton);
        QMenu *m = lOpcoes->PopupMenu()->Menu();
        for (QAction *a : m->actions())
            if (a->isVisible() && !a->isSeparator())
                lEntradas << a->text();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_links_opcoes.png"));
        QTest::keyClick(m, Qt::Key_Down);
        ASSERT_NE(m->activeAction(), nullptr);
        EXPECT_EQ(m->activeAction()->text(), QStringLiteral("Fechar todas"));
        QTest::keyClick(m, Qt::Key_Return);
        QApplication::processEvents();
        lDepoisDeFechar = Abas();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lDepoisDeDuplicar, (QStringList{"Cadastro de Unidade", "Cadastro de Cliente", "Cadastro de Cliente #c1"}));
    EXPECT_EQ(lEntradas, (QStringList{"Fechar todas", "Fechar todas à direita", "Fechar todas à esquerda", "Editar",
                                      "Salvar", "Imprimir", "Informações sobre a tela"}));
    EXPECT_EQ(lDepoisDeFechar, QStringList{"Cadastro de Cliente"});
}
