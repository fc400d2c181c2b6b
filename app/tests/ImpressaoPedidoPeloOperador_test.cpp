/*
 * Runs the program once from login to exit and compares what reaches a test print queue with the
 * order in the database. The answers in lAcoes are made ready first and wait for the modal
 * windows, while the lambda given to Executar fills the database, works the menus and copies
 * results into locals. The expectations on those locals come after Executar has returned. The
 * printer screen has to be saved before the first print, and the first job's file has to go before
 * the second print, or the two results could be mixed up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "AbrirPeloMenu.h"
#include "CupsServer.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "PeloTeclado.h"
#include "SysUtils.h"
#include "TBaseDadosPadrao.h"
#include "TIniFile.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "login/uT_PesquisaIni.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "rtl/Windows1252.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: the order printer set in the
// default-printer screen (opened from the main menu) to a raw test queue with the
// keyboard, preview off, saved; an order printed from "Pedido de Vendas" with
// "Imprimir" through the company's text layout reaches the queue with its number
// and total. With the preview on, the dot-matrix preview shows the page first.

namespace {

TEST(ImpressaoPedidoPeloOperador, LayoutTextoNaFilaDaImpressoraPadrao)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TCupsServer lCups;
    QString lErro;
    // The queue has to be up before the program starts, because the first answer types its name
    // into the printer field. If it cannot start, the test ends here with the server's error text.
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Pedidos-Matricial")}, &lErro)) << lErro.toStdString();
    TPeloOperador lOperador;
    QString lPreview;
    QList<RespostasDialogos::TAcao> lAcoes;
    // The default-printer screen: F3 edits, the queue typed, the preview box unticked, F10 saves, Esc closes.
    lAcoes << [&lBuild](QWidget *w) {
        // The screen opens on "Editar"; F3 there edits.
        QApplication::processEvents();
        QWidget *lEditar = w->findChild<QWidget *>(QStringLiteral("Btn_Editar"));
        if (lEditar) {
            lEditar->setFocus();
            QTest::keyClick(lEditar, Qt::Key_F3);
        }
        auto *e = w->findChild<QLineEdit *>(QStringLiteral("BtnEd_ImpPedido"));
        auto *c = w->findChild<QCheckBox *>(QStringLiteral("ChkBox_PreVisualizacaoPedido"));
        // An enabled edit shows that F3 put the screen in edit. The box has to be ticked at this
        // point, because the single Space below toggles it and would otherwise turn the preview
        // on.
        EXPECT_TRUE(e && e->isEnabled() && c && c->isChecked());
        if (e && c) {
            e->setFocus();
            QTest::keyClicks(e, QStringLiteral("Pedidos-Matricial"));
            Tecla(e, Qt::Key_Tab);
            // Tecla gets the check box itself as its target, so the Space would reach it in any
            // case; this line is what checks the tab order.
            EXPECT_TRUE(c->hasFocus());
            Tecla(c, Qt::Key_Space);
        }
        w->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_impressora_padrao.png")));
        if (c)
            QTest::keyClick(c, Qt::Key_F10);
        Tecla(w, Qt::Key_Escape);
        // The modal loop ends after this answer; a screen that did not take Esc is closed so the run goes on.
        QTimer::singleShot(3000, w, [w] {
            // The timer has the screen as its context object, so Qt drops the call if the screen
            // is destroyed within the three seconds.
            ADD_FAILURE() << "Esc did not close the default-printer screen";
            w->close();
        });
    };
    // The second print with the preview on: the page is shown, then printed from the preview.
    lAcoes << [&lBuild, &lPreview](QWidget *w) {
        // The page is read before the print button is pressed. Without the control lPreview stays
        // empty and the check for 4711 at the end fails.
        if (auto *m = w->findChild<QPlainTextEdit *>(QStringLiteral("mm_Preview")))
            lPreview = m->toPlainText();
        w->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_preview_matricial.png")));
        if (auto *b = w->findChild<QWidget *>(QStringLiteral("spbPreviewPrint"))) {
            b->setFocus();
            Tecla(b, Qt::Key_Space);
        } else {
            // With no print button the preview is still left, so the run can go on; the absent job
            // then shows in the check on lSegundo.
            Tecla(w, Qt::Key_Escape);
        }
    };
    QByteArray lPrimeiro, lSegundo;
    QString lImpressora;
    // Starts as the opposite of the expected value, so a run that stops before the setting is read
    // back fails the check.
    bool lVisualiza = true;
    QString lTotal;
    // An ASSERT inside this lambda leaves the lambda and not the test: the program still ends, and
    // the checks below then see the locals as they were at that moment.
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // The rows below refer to order type 1, customer 31 and product 101 without inserting
        // them, so the fixture goes in first.
        CarregarFixtureImpostos(b);
        // The item's 3 x 100 gives 300, the same as both totals of the order. In the layout the
        // fixed text starts at column 1 with at most 12 characters, so it ends at column 12 and
        // leaves the number its place from column 14 on the same line.
        for (const char *c : {
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
                 "FRETE_POR_CONTA, FINALIDADE_NFE, TOTAL_PRODUTO, TOTAL_PEDIDO) values (1, '4711', 1, 1, 31, 0, "
                 "current_timestamp, 1, 0, 300, 300)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, "
                 "VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values (1001, 1, 101, 1, 3, 100, 300, 0, 0, 0, 0)",
                 "insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, QUANT_LPP, FONTE, ORDEM) "
                 "values (1, 'PEDIDO 80 COLUNAS', 1, 66, 80, 0, 1, 0)",
                 "insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                 "FONTE, OPCAO) values (1, 1, 0, 'S', 1, 1, 0, 'PEDIDO Nro', 12, 1, 0)",
                 "insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                 "FONTE, OPCAO) values (2, 1, 0, 'S', 1, 14, 1, 'NRO_PEDIDO', 10, 1, 0)",
                 "insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                 "FONTE, OPCAO) values (3, 1, 2, 'S', 1, 1, 1, 'PRODUTO_DESCRICAO', 40, 1, 0)",
                 "insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                 "FONTE, OPCAO) values (4, 1, 8, 'S', 1, 1, 1, 'PAGAMENTO_DESCRICAO', 30, 1, 0)",
                 "insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                 "FONTE, OPCAO) values (5, 1, 8, 'S', 1, 50, 1, 'PAGAMENTO_VALOR', 12, 1, 3)",
             })
            b->ExecuteSQL(nullptr, QString::fromUtf8(c));
        // Layout 1 did not exist when the program started, so the settings object in memory is
        // pointed at it directly.
        TSysCfgEmpresaImpressao *i = GSysCfg()->Empresa(1)->Impressao();
        i->Venda.TipoImpressao = TImpTpVnd_Layout;
        i->Venda.LayoutID = 1;
        const auto lPadrao = AbrirPeloMenu(lMain, {"Mn_ImpressoraPadrao"});
        ASSERT_TRUE(lPadrao);
        // The printer screen has been answered and closed by now, so these two reads see what F10
        // stored. The fallbacks, an empty name and true, are the values the checks reject, so a
        // setting that was not written cannot pass.
        lImpressora = TOtr_Consulta::GetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QString());
        lVisualiza = TOtr_Consulta::GetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true);
        const auto lAbriu = AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"});
        ASSERT_TRUE(lAbriu);
        auto *t = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        // Home puts the grid on its first row before "Imprimir", so the order printed is the first
        // one found by the search.
        TocarPassos(t, {{.foco = "Ed_Nro_Pedido", .tecla = Qt::Key_F4},
                        {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                        {.foco = "DBGr_Pedidos", .tecla = Qt::Key_Home},
                        {.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        lPrimeiro = lCups.AguardarTrabalho(QStringLiteral("Pedidos-Matricial"), 20000);
        // Without this the second wait could be met by the first job's output.
        QFile::remove(lCups.ArquivoDaFila(QStringLiteral("Pedidos-Matricial")));
        // The expected text is made from the stored total, 300 with two decimals, through
        // FormatFloat, so the test does not fix the decimal separator itself.
        lTotal = FormatFloat(QStringLiteral(",0.00"),
                             b->GetLookup(Variant(1), QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                          QStringLiteral("TOTAL_PEDIDO"), QString(), nullptr, false)
                                 .AsDouble());
        // The preview goes back on through the setting and not through the screen; the next
        // "Imprimir" then opens the preview that the second answer in lAcoes handles.
        TOtr_Consulta::SetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true);
        TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        lSegundo = lCups.AguardarTrabalho(QStringLiteral("Pedidos-Matricial"), 20000);
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_pedido_impresso.png")));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lImpressora, QStringLiteral("Pedidos-Matricial"));
    EXPECT_FALSE(lVisualiza);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    // The queue holds Windows-1252 bytes, which have to be decoded before they are compared with
    // QString text.
    const QString lTexto = FromWindows1252(lPrimeiro);
    ASSERT_FALSE(lTexto.isEmpty()) << lCups.Registro().toStdString();
    EXPECT_TRUE(lTexto.contains(QStringLiteral("PEDIDO Nro"))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(QStringLiteral("4711"))) << lTexto.toStdString();
    // None of the layout rows above holds this text, so its presence shows that the program adds
    // the total to the page itself.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("TOTAL :"))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(lTotal)) << lTotal.toStdString() << "\n" << lTexto.toStdString();
    EXPECT_TRUE(lPreview.contains(QStringLiteral("4711"))) << lPreview.toStdString();
    EXPECT_TRUE(FromWindows1252(lSegundo).contains(QStringLiteral("4711")));
    // The order was inserted without a value for this column, and 3 is what it has to hold after
    // the two prints.
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select PEDIDO_NRO_VIAS from PEDIDO where ID = 1")), 3);
}

}  // namespace
