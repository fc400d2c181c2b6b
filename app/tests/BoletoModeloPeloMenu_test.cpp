/*
 * Starts the program in a temporary folder, logs in through a scripted dialog and prints a sample
 * from the main window. The login answers and the main-window callback have to exist before
 * ZelnarPrograma::Executar, which returns only when the program ends. The callback leaves its
 * findings in locals, checked afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "ZelnarPrograma.h"
#include "boletoimpressao/forms/TfRel_BoletoModelo.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "ui/cadastro/TDescricaoTela.h"

// The sample boleto of a print model, from the menu of a program started on a new database:
// print model 1 for Itaú opens the bank's layout in the report viewer inside the main window.
TEST(BoletoModeloPeloMenu, ExemploDoItauNoVisualizador)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    QString lTitulo, lTexto;
    bool lPaginas = false;
    int lPagina = 0;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 1000);
        QApplication::processEvents();
        TMenuItem *m = CaminhoNoMenu(lMain->getMainMenu(), {QStringLiteral("Relatórios"), QStringLiteral("Financeiro"),
                                                            QStringLiteral("Modelos de Boleto")});
        ASSERT_NE(m, nullptr);
        m->Action()->trigger();
        QApplication::processEvents();
        auto *f = dynamic_cast<TfRel_BoletoModelo *>(lMain->TelaAtiva());
        ASSERT_NE(f, nullptr);
        auto *lModelo = static_cast<QComboBox *>(f->Construtor()->Controle(QStringLiteral("CmbBox_ModeloBoleto")));
        auto *lBanco = static_cast<QComboBox *>(f->Construtor()->Controle(QStringLiteral("CmbBox_Banco")));
        // Nothing is selected here: F5 runs with what the screen proposes, so the proposed model
        // and bank are checked first.
        EXPECT_TRUE(lModelo->currentText().startsWith(QStringLiteral("1 ")));
        EXPECT_TRUE(lBanco->currentText().startsWith(QStringLiteral("341")));
        Pressionar(f, Qt::Key_F5);
        auto *v = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva());
        ASSERT_NE(v, nullptr);
        lTitulo = v->windowTitle();
        // Keys are sent only after this wait. Its result is kept, so a viewer that never finishes
        // shows up as a failed expectation.
        lPaginas = Esperar([&] { return v->FCanClose; });
        QApplication::processEvents();
        Pressionar(v, Qt::Key_PageDown);
        Pressionar(v, Qt::Key_Home);
        // Home must lead back to page 1 after PageDown; the initial 0 would reveal that this point
        // was never reached.
        lPagina = v->ppViewer->AbsolutePageNo();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_Boleto_Exemplo.png"));
    });
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    EXPECT_EQ(lTitulo, QStringLiteral("Relatório: BOLETO #1"));
    EXPECT_TRUE(lPaginas);
    EXPECT_EQ(lPagina, 1);
}
