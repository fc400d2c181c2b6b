/*
 * Takes whole sales orders from insert to the rows saved, checking customer and type rules, taxes,
 * stock, numbering and the texts given on refusal. Tests change the database by SQL before or
 * during an order to create the state a rule must notice, then look at the tables as well as the
 * fields. Salvar gives back the error text, empty on success, so failures are compared and not
 * caught. The last suite copies a saved order into a new one. Notice handlers set on
 * TPortaMensagem are static, so tests that set one clear it again.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "Exception.h"
#include "TPortaMensagem.h"
#include "pedido/TOtr_LinkAcompanhamento.h"
#include "pedido/uTOtr_CopiaPedido.h"
#include "uT_ErrosConhecidos.h"
#include "uT_TipoComumException.h"

namespace {

class VendaPedido : public BasePedido {};

// Six units at 100 make 600, and 18% of that is an ICMS of 108 over the three rows. Saving with
// status 1 leaves the stock alone; saving again with status 2 takes the six units out.
TEST_F(VendaPedido, TresItensGravamComImpostosENumero)
{
    Incluir();
    EXPECT_EQ(P("STATUS")->AsInteger(), 1);
    EXPECT_EQ(P("FK_TIPO_PEDIDO")->AsInteger(), 1);
    for (double q : {1.0, 2.0, 3.0})
        Item(q);
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 600);
    EXPECT_EQ(P("NRO_ITENS")->AsInteger(), 3);
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_ICMS")->AsFloat(), 18);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM")).AsInteger(), 3);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select sum(VALOR_ICMS) from PEDIDO_ITEM")).AsDouble(), 108);
    EXPECT_DOUBLE_EQ(Saldo(), 0);
    p->Editar();
    P("STATUS")->SetAsInteger(2);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_DOUBLE_EQ(Saldo(), -6);
}

// Each refusal has its own text: unknown customer, inactive customer, a record that is not a
// customer, and a type that is no sale. The note typed beforehand shows that a refused choice does
// not reset the rest of the order.
TEST_F(VendaPedido, ClienteOuTipoQueNaoServemSaoDitos)
{
    Incluir();
    Executar(QStringLiteral("update CADASTRO set STATUS = 2 where ID = 32"));
    P("FK_FATURA_PRAZO")->Clear();
    P("OBSERVACAO")->SetAsString(QStringLiteral("mantida"));
    const auto lErro = [&](const char *pCampo, int pValor) {
        try {
            P(pCampo)->SetAsInteger(pValor);
            return std::string("<sem erro>");
        } catch (const std::exception &e) {
            return std::string(e.what());
        }
    };
    EXPECT_EQ(lErro("FK_CADASTRO", 999), "Cliente 999 não cadastrado!");
    EXPECT_EQ(lErro("FK_CADASTRO", 32), "Cliente Inativo!");
    EXPECT_EQ(lErro("FK_CADASTRO", 21), "O cadastro 21 não é um cliente!");
    EXPECT_EQ(lErro("FK_TIPO_PEDIDO", 3), "O tipo de pedido 3 não existe ou não é de venda nem de orçamento de venda!");
    EXPECT_EQ(P("OBSERVACAO")->AsString(), QStringLiteral("mantida"));
    // After four refusals the order still accepts a good customer, and the looked-up name follows
    // the new id.
    EXPECT_EQ(lErro("FK_CADASTRO", 33), "<sem erro>");
    EXPECT_EQ(P("LKP_CADASTRO")->AsString(), QStringLiteral("C3 CONSUMIDOR MG"));
}

// A sale type whose flags were never set is still the type chosen.
TEST_F(VendaPedido, TipoComFlagsVaziasContinuaEscolhido)
{
    Executar(QStringLiteral("update TIPO_PEDIDO set CALCULA_IPI = null, GERA_ESTOQUE = null where ID = 1"));
    // The order is built again after the update, so it starts from the type with its empty flags.
    Novo();
    Incluir();
    EXPECT_EQ(P("FK_TIPO_PEDIDO")->AsInteger(), 1);
    // The empty flag arrives as null and must not be taken for a type that was not found.
    EXPECT_TRUE(P("LKP_GERAESTOQUE")->IsNull());
    Item(1);
    EXPECT_EQ(Salvar(), QString());
}

// A row with OPERACAO 0 blocks the customer and its note is added to the message. A later row with
// OPERACAO 1 lifts the block without the first being deleted.
TEST_F(VendaPedido, ClienteNegativadoNaoCompra)
{
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA, OBSERVACAO_OPERADOR) "
                            "values (1, 33, 0, '2024-01-01 10:00', 'cheque devolvido')"));
    p->Incluir();
    try {
        P("FK_CADASTRO")->SetAsInteger(33);
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não é possivel fazer venda para este cliente, pois ele está negativado !"
                                              "\r\n\r\nObservação: cheque devolvido"));
    }
    // The refused customer does not stay in the field.
    EXPECT_TRUE(P("FK_CADASTRO")->IsNull());
    // Reactivated later: accepted.
    Executar(QStringLiteral("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) "
                            "values (2, 33, 1, '2024-02-01 10:00')"));
    // The row was written by SQL, which the caches do not see. Both databases are told to drop the
    // table, or the block could still be read from memory.
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("CADASTRO_NEGATIVACAO"));
    FBase->CacheInvalidate(QStringLiteral("CADASTRO_NEGATIVACAO"));
    P("FK_CADASTRO")->SetAsInteger(33);
    EXPECT_EQ(P("FK_CADASTRO")->AsInteger(), 33);
}

// With no default type the order asks for one. Nobody answers at first, so one notice is shown and
// the insert ends in EAbort; with a chooser in place, the question is repeated until the answer is
// a sale type.
TEST_F(VendaPedido, SemTipoPadraoFecharAEscolhaAbandonaOPedido)
{
    Executar(QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = null"));
    // A step of 0 reads the generator without advancing it, so the check itself uses no order
    // number.
    const int lNumero = Valor(QStringLiteral("select gen_id(GEN_PEDIDO_NRO, 0) from RDB$DATABASE")).AsInteger();
    int lAvisos = 0;
    TPortaMensagem::SetAvisar([&](const QString &) { ++lAvisos; });
    EXPECT_THROW(p->Incluir(), EAbort);
    EXPECT_EQ(lAvisos, 1);
    EXPECT_NE(p->DtSet()->State(), dsInsert);
    // The order given up spent no number.
    EXPECT_EQ(Valor(QStringLiteral("select gen_id(GEN_PEDIDO_NRO, 0) from RDB$DATABASE")).AsInteger(), lNumero);
    // Chosen the second time round.
    int lVezes = 0;
    // Answers the purchase type first and the sale type on the second call.
    p->EscolherTipoPedido = [&] { return ++lVezes == 1 ? Variant(3) : Variant(1); };
    p->Incluir();
    EXPECT_EQ(lVezes, 2);  // the purchase type is no sale: asked again
    EXPECT_EQ(P("FK_TIPO_PEDIDO")->AsInteger(), 1);
    // The handler refers to a local counter, so it is removed before the counter goes out of
    // scope.
    TPortaMensagem::SetAvisar({});
}

// No sale type at all: nothing to choose from, so the operator is told where types are registered.
TEST_F(VendaPedido, SemTipoDeVendaCadastradoDizOndeCadastrar)
{
    // With the default gone and each sale type turned into type 8, there are still types in the
    // table but none that can start a sale.
    Executar(QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = null"));
    Executar(QStringLiteral("update TIPO_PEDIDO set TIPO = 8 where TIPO = 0"));
    const int lNumero = Valor(QStringLiteral("select gen_id(GEN_PEDIDO_NRO, 0) from RDB$DATABASE")).AsInteger();
    bool lPerguntou = false;
    // The comma expression records the call before answering null. The chooser must not be
    // reached, because there is nothing to offer.
    p->EscolherTipoPedido = [&] { return lPerguntou = true, Variant::Null(); };
    try {
        p->Incluir();
        ADD_FAILURE() << "incluiu sem tipo de venda";
    } catch (const TExceptionCadastroAusente &E) {
        // The exception carries the name of the screen where types are registered, and the message
        // gives the menu path for the operator.
        EXPECT_EQ(E.Tela(), QStringLiteral("TfCfg_TipoPedido"));
        EXPECT_TRUE(E.Message().contains(QStringLiteral("Configurações > Tipo de Pedido"))) << E.Message().toStdString();
    }
    EXPECT_FALSE(lPerguntou);
    EXPECT_NE(p->DtSet()->State(), dsInsert);
    EXPECT_EQ(Valor(QStringLiteral("select gen_id(GEN_PEDIDO_NRO, 0) from RDB$DATABASE")).AsInteger(), lNumero);
}

// The customer vanishes between typing and saving, so the database refuses the foreign key. The
// raw error must translate into the known text, and no order may be left in the table. The order
// stays in memory with its total of 200, so the operator can choose another customer and save
// again.
TEST_F(VendaPedido, ChaveEstrangeiraChegaComOTextoConhecido)
{
    Incluir(33);
    Item(2);
    // Another workstation deletes the customer before the save.
    Executar(QStringLiteral("delete from CADASTRO_ENDERECO where FK_CADASTRO = 33"));
    // The customer goes after its addresses, which refer to it.
    Executar(QStringLiteral("delete from CADASTRO where ID = 33"));
    const QString lErro = Salvar();
    EXPECT_EQ(TErrosConhecidos::Traduzir(lErro), QStringLiteral("Não foi possível gravar. Cliente não cadastrado na base de dados!"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO")).AsInteger(), 0);
    EXPECT_EQ(p->DtSet()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 200);
}

// Product 110 is deleted after it was typed, so its item cannot be saved. Nothing else may remain
// either: no header, no row for the good first item and no stock movement.
TEST_F(VendaPedido, GravacaoRecusadaNaoGravaNemMoveEstoque)
{
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) values (110, 'SOME', 0, 1)"));
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 110, 1, 5)"));
    Incluir();
    // Status 2 is one that moves stock on saving, so an unchanged balance here shows that the
    // movement was undone or not made.
    P("STATUS")->SetAsInteger(2);
    Item(2);
    Item(3, 110);
    Executar(QStringLiteral("delete from PRODUTO where ID = 110"));
    EXPECT_NE(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO")).AsInteger(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM")).AsInteger(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ESTOQUE_MOVIMENTO")).AsInteger(), 0);
    EXPECT_DOUBLE_EQ(Saldo(), 0);
}

// The link saved with the order must equal the one generated from its id and the key in the
// environment, and another key must give another link.
TEST_F(VendaPedido, LinkDeAcompanhamentoTemChaveComHash)
{
    qputenv("ZELNAR_CHAVE_LINK_ACOMPANHAMENTO", "segredo-de-teste");
    Incluir();
    Item(1);
    ASSERT_EQ(Salvar(), QString());
    const int lId = P("ID")->AsInteger();
    const QString lLink = Valor(QStringLiteral("select LINK_ACOMPANHAMENTO from PEDIDO where ID = %1").arg(lId)).AsString();
    EXPECT_EQ(lLink, TOtr_LinkAcompanhamento::Gerar(lId, QByteArrayLiteral("segredo-de-teste")));
    EXPECT_NE(lLink, TOtr_LinkAcompanhamento::Gerar(lId, QByteArrayLiteral("outro")));
    // The comparison drops what comes before the first dot, so the rest of the link must also
    // change from one order to the next.
    EXPECT_NE(TOtr_LinkAcompanhamento::Gerar(lId + 1, QByteArrayLiteral("segredo-de-teste")).section(QLatin1Char('.'), 1),
              lLink.section(QLatin1Char('.'), 1));
    // The variable belongs to the whole process, so it is removed for the tests that follow.
    qunsetenv("ZELNAR_CHAVE_LINK_ACOMPANHAMENTO");
}

// Choosing a customer copies its freight setting and price table to the order. The change from
// table 1 to table 2 must ask for one recalculation, not one for each field filled.
TEST_F(VendaPedido, ClienteTrazFreteTabelaEFinalidade)
{
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
    Executar(QStringLiteral("update CADASTRO set FRETE_POR_CONTA = 1, FK_TABELA_PRECO = 2 where ID = 32"));
    int lRecalculos = 0;
    // Set before Incluir, which is the call that chooses customer 32.
    p->RecalcularComTabela = [&] { ++lRecalculos; };
    Incluir(32);
    EXPECT_EQ(P("FRETE_POR_CONTA")->AsInteger(), 1);
    EXPECT_EQ(P("FK_TABELA_PRECO")->AsInteger(), 2);
    EXPECT_EQ(lRecalculos, 1);
    EXPECT_EQ(P("FINALIDADE_NFE")->AsInteger(), 0);
}

} // namespace



namespace {

class CopiaPedido : public BasePedido {};

// The copy of a settled order: a new order in insert, without the number, status,
// totals or dates of the source; items posted again, quantity 0 and inactive products left out.
TEST_F(CopiaPedido, NovoPedidoSemONumeroStatusETotaisDoOriginal)
{
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 102, 1, 50)"));
    Incluir();
    Item(2);
    Item(1, 102);
    ASSERT_EQ(Salvar(), QString());
    // The id is kept now because Novo below replaces the order it is read from.
    const qint32 lOrigem = P("ID")->AsInteger();
    // Status and exit date give the source something the copy must drop; the customer's own order
    // number is expected to be carried over.
    Executar(QStringLiteral("update PEDIDO set STATUS = 2, DATA_SAIDA_ENTRADA = '2026-01-05', SEU_NRO_PEDIDO = 'X1' "
                            "where ID = %1").arg(lOrigem));
    // Inserted by SQL because posting an item without a quantity is refused.
    Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO) "
                            "values (99001, %1, 101, 9, 0, 100)").arg(lOrigem));
    // Deactivated after the sale was saved, since the copy goes by the product's present status.
    Executar(QStringLiteral("update PRODUTO set STATUS = 1 where ID = 102"));
    Novo();
    QStringList lAvisos;
    TPortaMensagem::SetAvisar([&lAvisos](const QString &t) { lAvisos << t; });
    TOtr_CopiaPedido c;
    c.FPedidoID = lOrigem;
    c.FMov_PedidoDestino = p.get();
    c.FMov_ItemDestino = i;
    c.Executar(255);
    TPortaMensagem::SetAvisar({});
    EXPECT_EQ(p->DtSet()->State(), dsInsert);
    EXPECT_NE(P("NRO_PEDIDO")->AsString(), Valor(QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = %1").arg(lOrigem)).AsString());
    EXPECT_EQ(P("STATUS")->AsInteger(), 1);
    EXPECT_TRUE(P("DATA_SAIDA_ENTRADA")->IsNull());
    EXPECT_EQ(P("SEU_NRO_PEDIDO")->AsString(), QStringLiteral("X1"));
    EXPECT_EQ(P("FK_CADASTRO")->AsInteger(), 31);
    // Of the three source rows only the two units of product 101 remain, and 2 x 100 gives the
    // total of 200.
    EXPECT_EQ(i->DtSet()->RecordCount(), 1) << "quantity 0 and the inactive product are left out";
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 200) << "totals come from the items copied";
    // One notice covers the inactive products; the row with quantity 0 is dropped without a notice
    // of its own.
    ASSERT_EQ(lAvisos.size(), 1);
    EXPECT_TRUE(lAvisos.first().startsWith(QStringLiteral("Não foram copiados os produtos abaixo por estarem inativos:")));
    p->Cancelar();
    // Without a source order and the destination objects, the copy refuses to run.
    EXPECT_THROW([] { TOtr_CopiaPedido v; v.Executar(255); }(), TExceptionValidacao);
}

}  // namespace
