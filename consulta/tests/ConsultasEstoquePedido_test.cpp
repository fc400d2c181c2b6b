/*
 * Runs the product, stock and order lookups against a database that holds a small set of rows.
 * Each entry of kCasos is combined with each of five values of the stock balance setting, and
 * every pair is a test of its own. For each one the fixture prepares the database and adds the
 * rows, the test writes the setting, and PercorrerConsulta then exercises the lookup and collects
 * what went wrong as texts. The setting lives in the global configuration, so it has to be written
 * before the lookup runs.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <tuple>

#include "BaseConsulta.h"
#include "PercursoConsulta.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/forms/ifCns_Generica.h"

// The product, stock and order lookups on the schema, under each stock setting:
// each search opens, every filter option searches (a quote in the texts), every
// column title orders, and the columns shown and the key exist in the result.

namespace {

// Another struct named Caso, with other fields, exists in the tests of the party lookups. The
// unnamed namespace keeps the two types apart if both files are linked into one program, so this
// one should stay inside it.
struct Caso {
    const char *nome;
    // The wrapped call drops the lookup's return value; only its behaviour while running is
    // examined. Being a std::function, it can be copied, which the parameter generators need.
    std::function<void()> lookup;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it, a failing test would show the parameter as raw bytes instead of the name of the
// case.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

// The arguments lean on the rows of DadosDeEstoque: company 5, supplier 7, price table 1 and
// product 10. A 0 in place of a company or price table exercises the lookup without that key, so
// several lookups appear once with a key and once with 0. Extra conditions are raw SQL and must
// fit the lookup that takes them: the aliases differ (OP, Pr, PL, Ped), and some texts bring their
// own leading "and", as for PedidoVenda and PedidoItem, while others are bare conditions.
const Caso kCasos[] = {
    {"produto", [] { TPZ_Consulta::Produto(); }},
    {"produto_condicao", [] { TPZ_Consulta::Produto("(OP.TIPO <> 1)"); }},
    {"produto_sem_status", [] { TPZ_Consulta::ProdutoSemStatus("OP.ID > 0"); }},
    {"produto_balanca", [] { TPZ_Consulta::ProdutoBalanca(); }},
    {"produto_nro_fabricante", [] { TPZ_Consulta::ProdutoNroFabricante("OP.ID > 0"); }},
    {"produto_trocas_preco", [] { TPZ_Consulta::ProdutoTrocasPreco(1); }},
    {"produto_trocas_sem_tabela", [] { TPZ_Consulta::ProdutoTrocasPreco(0); }},
    {"produto_fornecedor", [] { TPZ_Consulta::ProdutoFornecedor(7); }},
    {"produto_fornecedor_fiscal", [] { TPZ_Consulta::ProdutoFornecedorFiscal(7, 1); }},
    {"produto_fornecedor_estoque_minimo", [] { TPZ_Consulta::ProdutoFornecedorEstoqueMinimo(7, 5); }},
    {"produto_ingrediente", [] { TPZ_Consulta::ProdutoIngrediente(); }},
    {"produto_grade_item", [] { TPZ_Consulta::ProdutoGradeItem(QString(), 1, PrSt_Inativo); }},
    {"produto_nro_lote", [] { TPZ_Consulta::ProdutoNroLote(5, "PrLt.FK_PRODUTO = 10"); }},
    {"produto_all_nro_lotes", [] { TPZ_Consulta::ProdutoAllNroLotes(5, 10); }},
    {"produto_codigo_barra", [] { TPZ_Consulta::ProdutoCodigoBarra(1, QString(), 5, true); }},
    {"produto_codigo_barra_condicao", [] { TPZ_Consulta::ProdutoCodigoBarra(1, "(Pr.TIPO <> 1)", 5, false); }},
    {"produto_codigo_barra_sem_empresa", [] { TPZ_Consulta::ProdutoCodigoBarra(1, QString(), 0, true); }},
    {"produto_preco", [] { TPZ_Consulta::ProdutoPreco(1, QString(), 5, true); }},
    {"produto_codigo_barra_fornecedor", [] { TPZ_Consulta::ProdutoCodigoBarraporFornecedor(7, " and (Pr.ID > 0)"); }},
    {"produto_codigo_barra_sem_preco", [] { TPZ_Consulta::ProdutoCodigoBarraSemPreco(); }},
    {"servico", [] { TPZ_Consulta::Servico(); }},
    {"produto_referencia", [] { TPZ_Consulta::ProdutoReferencia(1, QString(), 5, true); }},
    {"produto_referencia_com_grade", [] { TPZ_Consulta::ProdutoReferenciaComGrade(1, "(Pr.ID > 0)", 5, true); }},
    {"produto_com_grade", [] { TPZ_Consulta::ProdutoComGrade(1, QString(), 0); }},
    {"produto_empresa_estoque", [] { TPZ_Consulta::ProdutoEmpresaEstoque(QString(), 5, 1); }},
    {"produto_empresa_estoque_sem_empresa",
     [] { TPZ_Consulta::ProdutoEmpresaEstoque("(PF.FK_FORNECEDOR = 7)", 0, 0); }},
    {"produto_empresa_estoque_referencia", [] { TPZ_Consulta::ProdutoEmpresaEstoquePorReferencia(QString(), 5); }},
    {"produto_empresa_estoque_referencia_zero",
     [] { TPZ_Consulta::ProdutoEmpresaEstoquePorReferencia("(PF.FK_FORNECEDOR = 7)", 0); }},
    {"produto_empresa_estoque_grade",
     [] { TPZ_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade("(PP.FK_TABELA_PRECO = 1)", 5); }},
    {"produto_empresa_estoque_grade_zero", [] { TPZ_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), 0); }},
    {"produto_empresa_estoque_preco", [] { TPZ_Consulta::ProdutoEmpresaEstoqueProdutoPreco(QString(), 5, 1); }},
    {"produto_empresa_estoque_preco_zero", [] { TPZ_Consulta::ProdutoEmpresaEstoqueProdutoPreco(QString(), 0, 0); }},
    {"produto_kit", [] { TPZ_Consulta::ProdutoKit(); }},
    {"produto_kit_lista_venda", [] { TPZ_Consulta::ProdutoKitListaVenda(); }},
    {"produto_lista_venda", [] { TPZ_Consulta::ProdutoListaVenda(); }},
    {"produto_lista_impressao", [] { TPZ_Consulta::ProdutoListaImpressao("ID > 0"); }},
    {"lista_casamento", [] { TPZ_Consulta::ListaCasamento("PL.ID > 0"); }},
    {"produto_nro_lotes", [] { TPZ_Consulta::ProdutoNroLotes(0, 10); }},
    {"produto_descricao", [] { TPZ_Consulta::ProdutoDescricao(1); }},
    {"produto_refeicao", [] { TPZ_Consulta::ProdutoRefeicao("(OP.ID > 0) "); }},
    {"produto_departamento", [] { TPZ_Consulta::ProdutoDepartamento(); }},
    {"estoque_departamento", [] { TPZ_Consulta::EstoqueDepartamento(); }},
    {"produto_laboratorio", [] { TPZ_Consulta::ProdutoLaboratorio(); }},
    // Orders.
    {"pedido", [] { TPZ_Consulta::Pedido("Pedidos", "Sys.ID is null", true, "NRO_PEDIDO", false, true); }},
    {"pedido_venda", [] { TPZ_Consulta::PedidoVenda(" and Ped.ID > 0"); }},
    {"pedido_compra", [] { TPZ_Consulta::PedidoCompra(); }},
    {"pedido_compra_fornecedor", [] { TPZ_Consulta::PedidoCompraFornecedor("7"); }},
    {"pedido_emissao_propria", [] { TPZ_Consulta::PedidoEmissaoPropria(); }},
    {"pedido_vendedor", [] { TPZ_Consulta::PedidoVendedor("Pedidos", QString(), true, "ID"); }},
    {"pedido_nro_ficha", [] { TPZ_Consulta::PedidoNroFicha("Fichas", QString(), true, true); }},
    {"pedido_nro_ficha_vendedor", [] { TPZ_Consulta::PedidoNroFichaVendedor("Fichas", QString(), true, false); }},
    {"pedido_aberto_pgto", [] { TPZ_Consulta::PedidoAbertoPgto("Pgto", "Ped.STATUS = 1", true, true); }},
    {"pedido_aberto_pgto_vendedor", [] { TPZ_Consulta::PedidoAbertoPgtoVendedor("Pgto", QString(), true, true); }},
    {"pedido_cupom", [] { TPZ_Consulta::PedidoCupom("Cupom", QString(), true); }},
    {"pedido_comodato", [] { TPZ_Consulta::PedidoComodato("Ped.ID > 0"); }},
    {"pedido_nota_fiscal", [] { TPZ_Consulta::PedidoNotaFiscal(); }},
    {"pedido_devolucao_pdv", [] { TPZ_Consulta::PedidoDevolucaoVendaPdv(QString(), true); }},
    {"pedido_compra_ultimo", [] { TPZ_Consulta::PedidoCompraUltimoPorProduto(10, 5, 0); }},
    {"pedido_venda_ultimo", [] { TPZ_Consulta::PedidoVendaUltimoPorProduto(0, 5, "Ped.ID > 0"); }},
    {"pedido_venda_ultimo_nro", [] { TPZ_Consulta::PedidoVendaUltimoNroPedido(5); }},
    {"pedido_venda_ultimo_id", [] { TPZ_Consulta::PedidoVendaUltimoIDPedido(5, "Ped.ID > 0"); }},
    {"ultimas_formas_pagamento", [] { TPZ_Consulta::UltimasFormasDePagamento(3); }},
    {"itens_do_pedido", [] { TPZ_Consulta::ItensDoPedido(1); }},
    {"pedido_pgto", [] { TPZ_Consulta::PedidoPgto("Pgto", QString(), true); }},
    {"pedido_pgto_vendedor", [] { TPZ_Consulta::PedidoPgtoVendedor("Pgto", QString(), true); }},
    {"pedido_juncao", [] { TPZ_Consulta::PedidoJuncao("Junção", QString(), true, "ID", false); }},
    {"pedido_item", [] { TPZ_Consulta::PedidoItem(1, "and Ped.ID > 0"); }},
    {"pedido_produto", [] { TPZ_Consulta::PedidoProduto(); }},
    {"pedido_entrega_datas", [] { TPZ_Consulta::PedidoEntregaDatas(1); }},
    {"pedido_encomenda", [] { TPZ_Consulta::PedidoEncomenda(); }},
    {"pedido_devolucao_pdv_id", [] { TPZ_Consulta::PedidoDevolucaoVendaPdvID(QString(), true); }},
    {"pedido_devolucao_simples", [] { TPZ_Consulta::PedidoDevolucaoSimplesVendaPdvID(QString(), true, true); }},
    {"pedido_numero_pedido", [] { TPZ_Consulta::PedidoNumeroPedido(QString(), true); }},
    {"pedido_remessa", [] { TPZ_Consulta::PedidoRemessa("3"); }},
    {"pedido_situacao", [] { TPZ_Consulta::PedidoSituacao(); }},
    {"tipo_pedido_selecao", [] { TPZ_Consulta::TipoPedidoSelecao(QString(), true, false); }},
    {"tipo_pedido_selecao_tipos",
     [] { TPZ_Consulta::TipoPedidoSelecao(QList<TTipoPedidoTipo>{TpPedTp_Venda, TpPedTp_DevVenda}, "TpPed.ID > 0", false); }},
    {"pre_venda", [] { TPZ_Consulta::preVenda(); }},
    {"pedido_fila_tipo", [] { TPZ_Consulta::PedidoFilaTipo(); }},
};

// Products with prices, bar codes and balances in two companies.
void DadosDeEstoque(TAbsDataBase &b)
{
    // Companies, supplier, price table and products come first because the later rows refer to
    // their IDs. The rows differ on purpose-relevant points: product 10 has two bar codes and the
    // only supplier row, 12 has status 1 and no price, 13 has just a bar code marked COD_BAR_CAIXA
    // 'S', and 14 has TIPO 1. Balances separate one company from the total: product 11 has 0 in
    // company 5 and 4 in company 1, so 0 + 4 = 4 overall, while product 10 has 3 in company 5
    // alone. Products 12 to 14 have no balance row.
    for (const char *s : {
             "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (5, 'LOJA 5', 'LOJA5', 'S', 1)",
             "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, STATUS) values (7, 'FORNEC', 'FORNEC', 'S', 1)",
             "insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')",
             "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO, REFERENCIA) values (10, 'ARROZ', 0, 0, 'R10')",
             "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO, REFERENCIA) values (11, 'FEIJAO', 0, 0, 'R11')",
             "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (12, 'INATIVO', 1, 0)",
             "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (13, 'SO CAIXA', 0, 0)",
             "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (14, 'SERVICO', 0, 1)",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '789', 'N')",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 10, '1234', 'N')",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 11, '555', 'N')",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 12, '666', 'N')",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (5, 13, '999', 'S')",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (6, 14, '111', 'N')",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 10, 1, 5)",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 11, 1, 7)",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 13, 1, 1)",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (4, 14, 1, 3)",
             "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) values (1, 10, 7, 'F10')",
             "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (1, 5, 10, 1, 3)",
             "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (2, 5, 11, 1, 0)",
             "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (3, 1, 11, 1, 4)",
         })
        b.ExecuteSQL(nullptr, QString::fromUtf8(s));
}

// Changes the global configuration and does not put the old value back. Each test therefore sets
// its own value first and does not depend on what an earlier test left there.
void Configurar(int pSaldo)
{
    // The cast checks no range, so the caller has to pass a number that the enumeration knows; the
    // suite below passes 0 to 4.
    GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = TConsultaSaldoEstoque(pSaldo);
}

// The parameter comes through WithParamInterface and not TestWithParam, because the database
// fixture already brings testing::Test and a second copy of that base would make the class
// ambiguous. The tuple must keep the order of the generators in Combine: the case first, the
// setting second.
class EstoquePedidoNoEsquema : public BaseConsultaCatalogo,
                               public testing::WithParamInterface<std::tuple<Caso, int>> {
protected:
    void SetUp() override
    {
        // The base must run first, since the next line dereferences FBase and inserts into its
        // tables. SetUp runs anew for each test and the inserts use fixed IDs, so the rows count
        // on a database that does not hold those IDs yet.
        BaseConsultaCatalogo::SetUp();
        DadosDeEstoque(*FBase);
    }
};

}  // namespace

TEST_P(EstoquePedidoNoEsquema, AbrePesquisaOrdenaEFechaSemErro)
{
    // This has to precede the lookup; set afterwards, the value would have no part in the search
    // being tested.
    Configurar(std::get<1>(GetParam()));
    QStringList lFalhas;
    // The result must be 1 for each case, including those whose key matches no row inserted above,
    // such as PedidoEntregaDatas(1). EXPECT lets the test go on after a wrong count, so the
    // collected failures below are still printed.
    EXPECT_EQ(PercorrerConsulta(std::get<0>(GetParam()).lookup, lFalhas), 1);
    // All the failures of one walk are shown together, one on each line, so a single run tells
    // everything that was recorded for this lookup and setting.
    EXPECT_TRUE(lFalhas.isEmpty()) << lFalhas.join(QLatin1Char('\n')).toStdString();
}

// Combine gives the full product, so a new entry in kCasos adds five tests. A new value of the
// stock setting is not picked up by itself and has to be added to the list in Values.
INSTANTIATE_TEST_SUITE_P(Lookups, EstoquePedidoNoEsquema,
                         testing::Combine(testing::ValuesIn(kCasos), testing::Values(0, 1, 2, 3, 4)),
                         [](const auto &info) {
                             // The setting is part of the name because each case occurs five times
                             // and GoogleTest refuses duplicates: the case "produto" under setting
                             // 3 becomes "produto_saldo3". The nome values have to be unique and
                             // limited to ASCII letters, digits and underscores, even where the
                             // title passed to the lookup has accents.
                             return std::string(std::get<0>(info.param).nome) + "_saldo" +
                                    std::to_string(std::get<1>(info.param));
                         });
