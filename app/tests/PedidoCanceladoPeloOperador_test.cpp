/*
 * Runs the whole program once with scripted dialog answers, cancels a seeded order through the
 * screen and then judges the result from the database. The answers and the callback that drives
 * the main window are handed to one Executar call. The callback seeds the rows by plain SQL, opens
 * the screen and plays the keys, while the answer lambdas deal with the boxes those keys raise.
 * Both sides write into locals captured by reference, which are compared once Executar has
 * returned, so seeding, keys and checks must keep that order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"

// zelnar started on a new database, ADMIN logged in: an invoiced order of the default company (printed
// invoice, an account of twelve open instalments, its stock moved out) cancelled
// from "Pedido de Vendas", opened from the menu beside another screen, by keys
// only, with a justification of 15 characters. The order ends cancelled, its
// invoice cancelled, its receivables gone and its stock back.

namespace {

TEST(PedidoCanceladoPeloOperador, PedidoFaturadoCanceladoComJustificativa)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    // Filled in the order the boxes appear and compared as one joined string at the end, so an
    // extra, missing or swapped box fails the test.
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // The deletion question answered yes, the justification typed; anything else closed with Esc.
    for (int i = 0; i < 6; ++i)
        lAcoes << [&lDialogos, &lBuild](QWidget *w) {
            // A box with a line edit is taken for the justification and is tested first; it is
            // logged by its title, the other boxes by their text.
            if (auto *e = w->findChild<QLineEdit *>()) {
                lDialogos << w->windowTitle();
                e->setFocus();
                // Seven letters, a space and seven letters make the 15 characters; the check on
                // PEDIDO expects them stored in capitals.
                QTest::keyClicks(e, QStringLiteral("cliente desisti"));
                w->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_pedido_justificativa.png")));
                Tecla(w, Qt::Key_Return);
                return;
            }
            lDialogos << TextoDialogo(w);
            // Only the deletion question gets S. Any other box gets Esc and stays in the log,
            // where the final comparison exposes it.
            Tecla(w, lDialogos.last().contains(QStringLiteral("Tem certeza que deseja Excluir")) ? Qt::Key_S
                                                                                                : Qt::Key_Escape);
        };
    const QString &lBase = lOperador.Base;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        // Parents go in before the rows that point at them: order 1, its item (3 x 100 = 300),
        // invoice 10, account 50. The block then counts i from 1 to 12 and creates instalments 101
        // to 112, all with status 0. The order starts at status 2 and is raised to 4 once its item
        // exists.
        for (const char *c : {
                 "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0, "
                 "NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
                 "FRETE_POR_CONTA, FINALIDADE_NFE, TOTAL_PRODUTO, TOTAL_PEDIDO) values (1, '1', 1, 1, 31, 2, "
                 "current_timestamp, 1, 0, 300, 300)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, "
                 "VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values (1001, 1, 101, 1, 3, 100, 300, 0, 0, 0, 0)",
                 "update PEDIDO set STATUS = 4 where ID = 1",
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, CALCULO_TIPO, "
                 "MODELO_DOC_FISCAL, TOTAL_NOTA) values (10, 21, 31, 1, 1, 1, 1, 24, 300)",
                 "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO) "
                 "values (1001, 10, 101, 1, 3, 100)",
                 "execute block as declare i integer = 1; begin "
                 "insert into CONTA (ID, FK_PEDIDO, FK_NOTA_FISCAL, TOTAL_PAGO) values (50, 1, 10, 0); "
                 "while (i <= 12) do begin insert into CONTA_PARCELA (ID, FK_CONTA, STATUS) values (100 + :i, 50, 0); "
                 "i = i + 1; end end",
             })
            b->ExecuteSQL(nullptr, QString::fromUtf8(c));
        // A failed ASSERT here leaves just the lambda; the checks after Executar still run and
        // fail on the untouched rows.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"}));
        auto *t = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        // F4 on the order number and Space on the search button fill the grid, Home goes to its
        // first row, and Space on Btn_Excluir raises the two boxes answered above.
        TocarPassos(t, {{.foco = "Ed_Nro_Pedido", .tecla = Qt::Key_F4},
                        {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                        {.foco = "DBGr_Pedidos", .tecla = Qt::Key_Home},
                        {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_pedido_cancelado.png")));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    // The box shows the message's line break as a new line.
    EXPECT_EQ(lDialogos.join(QLatin1Char('|')).toStdString(),
              "Existe Nota Fiscal para este Pedido !\nTem certeza que deseja Excluir ?|Justificativa do Cancelamento");
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PEDIDO where ID = 1 and STATUS = 3 and "
                                           "MOTIVO_CANCELAMENTO = 'CLIENTE DESISTI'")), 1);
    // The query's own value is compared here, not a row count: STATUS must read 2.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select STATUS from NOTA_FISCAL where ID = 10")), 2);
    // Neither this count nor the next has a where clause, so a single instalment or account left
    // anywhere in the tables fails.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CONTA_PARCELA")), 0);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from CONTA")), 0);
    // Company 1 and product 101 are those of the seeded order; 0 means its 3 units are no longer
    // counted as gone out.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select cast(SALDO as integer) from SP_GET_PRODUTO_SALDO(1, 101, 0, 0)")), 0);
}

}  // namespace
