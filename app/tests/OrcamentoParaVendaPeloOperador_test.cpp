/*
 * Turns a quote into a sale when stock covers only part of it, and checks both resulting orders in
 * the database. The callback writes the starting rows by SQL, adjusts the settings in memory, then
 * sends keys to the order screen. The dialogs that follow are answered by a list of actions
 * prepared beforehand, whose order must match the order in which the dialogs appear. Titles and
 * texts are gathered on the way and compared after the program has ended, together with counts
 * taken from the database file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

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
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"
#include "enums/TTravaVendaEstoque.h"

// zelnar started on a new database, ADMIN logged in: on "Pedido de Vendas",
// keys only, a quote of 10 units of which the company has 4 becomes a sale
// through "Gerar Pedido" and "Gerar novo orçamento com os itens sem estoque":
// the sale keeps the 4, a new quote takes the 6.

namespace {

TEST(OrcamentoParaVendaPeloOperador, ItemSemEstoqueVaiParaNovoOrcamento)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QStringList lDialogos;
    QString lTituloAcoes;
    QList<RespostasDialogos::TAcao> lAcoes{[&](QWidget *w) {
        lTituloAcoes = w->windowTitle();
        w->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_produtos_sem_estoque.png")));
        // The first action is chosen; OK takes it.
        Teclar(w, "Btn_OK", QString(), Qt::Key_Space);
    }};
    // Six spare actions follow the first, more than the two messages expected, so an extra one is
    // closed and recorded and then fails the size check below.
    for (int i = 0; i < 6; ++i)
        lAcoes << [&lDialogos](QWidget *w) {
            lDialogos << TextoDialogo(w);
            Teclar(w, nullptr, QString(), Qt::Key_Escape);
        };
    // Held by reference, so the queries after the run use the path the operator object has by
    // then.
    const QString &lBase = lOperador.Base;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // Runs before the statements below, which update order types 1 and 2 and refer to product
        // 101 and person 31 without creating them.
        CarregarFixtureImpostos(b);
        // The statements run in this order, each order before its items. No stock figure is
        // written: the 4 units exist only as order 900, of the entry type 3. Type 1 moves stock
        // out and type 2, the quote's, moves none. The quote's 10 units at 100 make its total of
        // 1000. The sequence restarts at 10 so that a generated id does not collide with the
        // quote's id 1.
        for (const char *c : {
                 "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0 where ID = 1",
                 "update TIPO_PEDIDO set GERA_ESTOQUE = 'N', STATUS_TP_PEDIDO = 1 where ID = 2",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (3, 1, "
                 "'COMPRA', 'S', 'E')",
                 "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 100)",
                 "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1",
                 // 4 units bought and received.
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values "
                 "(900, '900', 1, 31, 3, 2)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (900, 900, 101, 4)",
                 // The quote of 10.
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
                 "FK_TABELA_PRECO, FRETE_POR_CONTA, FINALIDADE_NFE, TOTAL_PRODUTO, TOTAL_PEDIDO) values (1, '1', 1, 2, "
                 "31, 1, current_date, 1, 1, 0, 1000, 1000)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                 "VALOR_TOTAL, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR, FK_TABELA_PRECO) "
                 "values (1001, 1, 101, 1, 10, 100, 1000, 0, 0, 0, 0, 1)",
                 "alter sequence GEN_PEDIDO_ID restart with 10",
             })
            b->ExecuteSQL(nullptr, QString::fromUtf8(c));
        // The operator's company, whose stock is locked.
        GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
        // Set on the tree in memory, for the company logged in; without the lock the shortage
        // dialog would have no reason to appear.
        GSysCfg()->Empresa(DadosGerais->EmpresaID())->Venda()->VendaSemEstoque = TravaVendaEst_Sim;
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"}));
        auto *t = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        // Each step focuses the named control and sends it the key. Down moves the type box to the
        // quotes, Space runs the search, and Home puts the grid on its first row, the quote to be
        // turned into a sale.
        TocarPassos(t, {{.foco = "CmbBox_TipoPedido", .tecla = Qt::Key_Down},
                        {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                        {.foco = "DBGr_Pedidos", .tecla = Qt::Key_Home}});
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_orcamento_consulta.png")));
        // This one key starts the whole conversion; the shortage dialog takes the first action in
        // lAcoes and the two messages take the next ones.
        TocarPassos(t, {{.foco = "MnBtn_Gerar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        if (t->EmEdicao())
            t->FPedido->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    EXPECT_EQ(lTituloAcoes, QStringLiteral("Produtos sem Estoque"));
    // An ASSERT, because the next two lines index the list; on failure the texts received are
    // printed.
    ASSERT_EQ(lDialogos.size(), 2) << lDialogos.join(QLatin1Char('|')).toStdString();
    // The message about the new quote comes before the one about the sale.
    EXPECT_TRUE(lDialogos[0].contains(QStringLiteral("O orçamento com o(s) item(s) sem estoque foi gerado com sucesso!")));
    EXPECT_TRUE(lDialogos[1].contains(QStringLiteral("Vendas geradas com sucesso!")));
    // The quote is converted in place: order 1 keeps its id, changes from type 2 to type 1, and
    // its items drop from 10 units to the 4 in stock.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PEDIDO P where P.ID = 1 and P.FK_TIPO_PEDIDO = 1 and "
                                           "(select sum(QUANTIDADE) from PEDIDO_ITEM where FK_PEDIDO = 1) = 4")),
              1);
    // The other 10 - 4 = 6 units must be in exactly one further order of type 2. Purchase 900 does
    // not count, being of type 3.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PEDIDO P where P.ID <> 1 and P.FK_TIPO_PEDIDO = 2 and "
                                           "(select sum(QUANTIDADE) from PEDIDO_ITEM I where I.FK_PEDIDO = P.ID) = 6")),
              1);
}

}  // namespace
