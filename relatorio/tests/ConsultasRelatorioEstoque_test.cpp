/*
 * Runs the report catalogue's product and order lookups against the real schema. One parameterised
 * test walks the lookups of kCasos under five stock settings and asks just that they work; the
 * others check columns, rows, order and the link from filter types to lookups. Listar and the last
 * test read a lookup without its screen by putting a function in TConsultaGenerica::Interceptador.
 * That slot is shared by the whole program, so whoever sets it must clear it before its captured
 * variables go out of scope.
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
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"
#include "enums/TRelDinamicoTipoLkp.h"

// The report catalogue's product and order members on the schema under each
// stock setting, what they list, and the filter types that now reach them.

namespace RD = RelatorioDinamico;

namespace {

// A lookup and the name it has in the test's title. The name must be unique in the table and made
// of letters, digits and underscores, as GoogleTest accepts nothing else there.
struct Caso {
    const char *nome;
    std::function<void()> lookup;
};

// GoogleTest finds this overload by the argument's namespace and prints the name; otherwise a
// failure would show the struct as raw bytes.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

// Each condition is written in the form its member takes: some start with "and", some stand in
// parentheses, some are bare, and the prefix (OP, Pr, PRO, Ped, CQ) must be an alias of that
// member's own query. Blank and empty conditions are there too, as they must not leave broken SQL
// behind. A new lookup needs one row here and is then tried under all five settings.
const Caso kCasos[] = {
    {"produto", [] { RD::TPZ_Consulta::Produto("   "); }},
    {"produto_sem_status", [] { RD::TPZ_Consulta::ProdutoSemStatus("OP.ID > 0"); }},
    {"servico", [] { RD::TPZ_Consulta::Servico("OP.ID > 0"); }},
    {"produto_balanca", [] { RD::TPZ_Consulta::ProdutoBalanca(); }},
    {"produto_nro_fabricante", [] { RD::TPZ_Consulta::ProdutoNroFabricante(); }},
    {"produto_fornecedor", [] { RD::TPZ_Consulta::ProdutoFornecedor(7); }},
    {"produto_fornecedor_estoque_minimo", [] { RD::TPZ_Consulta::ProdutoFornecedorEstoqueMinimo(7, 5); }},
    {"produto_fornecedor_fiscal", [] { RD::TPZ_Consulta::ProdutoFornecedorFiscal(7, 1); }},
    {"produto_codigo_barra", [] { RD::TPZ_Consulta::ProdutoCodigoBarra(1, QString(), 5); }},
    {"produto_preco", [] { RD::TPZ_Consulta::ProdutoPreco(1, "(Pr.ID > 0)"); }},
    {"produto_codigo_barra_fornecedor", [] { RD::TPZ_Consulta::ProdutoCodigoBarraporFornecedor(7, "and (Pr.ID > 0)"); }},
    {"produto_unidade", [] { RD::TPZ_Consulta::ProdutoUnidade(); }},
    {"produto_unidade_sigla", [] { RD::TPZ_Consulta::ProdutoUnidadeSigla(); }},
    {"produto_marca", [] { RD::TPZ_Consulta::ProdutoMarca(); }},
    {"produto_cor", [] { RD::TPZ_Consulta::ProdutoCor(QString(), "ID > 0"); }},
    {"especificacoes", [] { RD::TPZ_Consulta::Especificacoes(); }},
    {"produto_tamanho", [] { RD::TPZ_Consulta::ProdutoTamanho(); }},
    {"setor", [] { RD::TPZ_Consulta::Setor(); }},
    {"produto_setor", [] { RD::TPZ_Consulta::ProdutoSetor(); }},
    {"produto_subgrupo", [] { RD::TPZ_Consulta::ProdutoSubgrupo(); }},
    {"produto_grade", [] { RD::TPZ_Consulta::ProdutoGrade(); }},
    {"produto_grupo", [] { RD::TPZ_Consulta::ProdutoGrupo(); }},
    {"produto_ingrediente", [] { RD::TPZ_Consulta::ProdutoIngrediente(); }},
    {"produto_referencia", [] { RD::TPZ_Consulta::ProdutoReferencia(1, QString(), 5); }},
    {"produto_referencia_com_grade", [] { RD::TPZ_Consulta::ProdutoReferenciaComGrade(1, "(Pr.ID > 0)", 5); }},
    {"produto_codigo_barra_todos", [] { RD::TPZ_Consulta::ProdutoCodigoBarraTodos(1, QString()); }},
    {"produto_descricao", [] { RD::TPZ_Consulta::ProdutoDescricao(1, "(Pr.ID > 0)"); }},
    {"produto_balanca_todos", [] { RD::TPZ_Consulta::ProdutoBalancaTodos(1, QString()); }},
    {"produto_empresa_estoque", [] { RD::TPZ_Consulta::ProdutoEmpresaEstoque(QString(), 5, 1); }},
    {"produto_empresa_estoque_sem_tabela", [] { RD::TPZ_Consulta::ProdutoEmpresaEstoque(QString(), 0, 0); }},
    {"produto_empresa_estoque_referencia",
     [] { RD::TPZ_Consulta::ProdutoEmpresaEstoquePorReferencia("(PF.FK_FORNECEDOR = 7)", 5); }},
    {"produto_empresa_estoque_grade",
     [] { RD::TPZ_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade("(PP.FK_TABELA_PRECO = 1)", 5); }},
    {"produto_colecao", [] { RD::TPZ_Consulta::ProdutoColecao(); }},
    {"produto_departamento", [] { RD::TPZ_Consulta::ProdutoDepartamento(); }},
    {"produto_ezelnar", [] { RD::TPZ_Consulta::ProdutoEZelnar("PRO.ID > 0"); }},
    {"produto_laboratorio", [] { RD::TPZ_Consulta::ProdutoLaboratorio(); }},
    {"produto_lista_impressao", [] { RD::TPZ_Consulta::ProdutoListaImpressao(); }},
    {"produto_kit", [] { RD::TPZ_Consulta::ProdutoKit(); }},
    {"produto_kit_lista_venda", [] { RD::TPZ_Consulta::ProdutoKitListaVenda(); }},
    {"produto_refeicao", [] { RD::TPZ_Consulta::ProdutoRefeicao(); }},
    {"pedido", [] { RD::TPZ_Consulta::Pedido("Pedidos", QString(), true, "ID"); }},
    {"pedido_compra", [] { RD::TPZ_Consulta::PedidoCompra(" and Ped.ID > 0"); }},
    {"pedido_compra_fornecedor", [] { RD::TPZ_Consulta::PedidoCompraFornecedor("7"); }},
    {"pedido_venda", [] { RD::TPZ_Consulta::PedidoVenda(); }},
    {"pedido_aberto_pgto", [] { RD::TPZ_Consulta::PedidoAbertoPgto("Pgto", QString(), true, true); }},
    {"pedido_nro_ficha", [] { RD::TPZ_Consulta::PedidoNroFicha("Ficha", QString(), true, false); }},
    {"pedido_cupom", [] { RD::TPZ_Consulta::PedidoCupom("Cupom", QString(), true); }},
    {"pedido_compra_ultimo", [] { RD::TPZ_Consulta::PedidoCompraUltimoPorProduto(10, 3, 0); }},
    {"pedido_venda_ultimo", [] { RD::TPZ_Consulta::PedidoVendaUltimoPorProduto(0, 3, "Ped.ID > 0"); }},
    {"pedido_venda_ultimo_nro", [] { RD::TPZ_Consulta::PedidoVendaUltimoNroPedido(3); }},
    {"pedido_venda_ultimo_id", [] { RD::TPZ_Consulta::PedidoVendaUltimoIDPedido(3); }},
    {"ultimas_formas_pagamento", [] { RD::TPZ_Consulta::UltimasFormasDePagamento(5); }},
    {"itens_do_pedido", [] { RD::TPZ_Consulta::ItensDoPedido(1); }},
    {"pedido_devolucao_pdv", [] { RD::TPZ_Consulta::PedidoDevolucaoVendaPdv(QString(), true); }},
    {"pedido_situacao", [] { RD::TPZ_Consulta::PedidoSituacao(); }},
    {"tipo_pedido_selecao", [] { RD::TPZ_Consulta::TipoPedidoSelecao(QString(), true, false); }},
    {"pedido_remessa", [] { RD::TPZ_Consulta::PedidoRemessa("5"); }},
    {"pedido_promocao", [] { RD::TPZ_Consulta::PedidoPromocao(); }},
    {"pedido_compra_ultimo_aberto", [] { RD::TPZ_Consulta::PedidoCompraUltimoPorProdutoAberto(10, 3, 0); }},
    {"pedido_entrega_datas", [] { RD::TPZ_Consulta::PedidoEntregaDatas(1); }},
    {"pedido_produto", [] { RD::TPZ_Consulta::PedidoProduto(); }},
    {"pedido_pgto", [] { RD::TPZ_Consulta::PedidoPgto("Pgto", QString(), true); }},
    {"pedido_devolucao_pdv_id", [] { RD::TPZ_Consulta::PedidoDevolucaoVendaPdvID(QString(), true); }},
    {"pedido_devolucao_simples", [] { RD::TPZ_Consulta::PedidoDevolucaoSimplesVendaPdvID(QString(), true); }},
    {"pedido_numero_pedido", [] { RD::TPZ_Consulta::PedidoNumeroPedido(QString(), true); }},
    {"pre_venda", [] { RD::TPZ_Consulta::preVenda(); }},
    {"pedido_compra_preco_em_lote", [] { RD::TPZ_Consulta::PedidoCompraPrecoEmLote("Ped.ID > 0"); }},
    {"pedido_convenio", [] { RD::TPZ_Consulta::PedidoConvenio(); }},
    {"itens_garantia_venda", [] { RD::TPZ_Consulta::ItensGarantiaVenda(1); }},
    {"cheque_estornado", [] { RD::TPZ_Consulta::ChequeEstornado(); }},
    {"cheques", [] { RD::TPZ_Consulta::Cheques("CQ.ID > 0"); }},
};

class RelatorioEstoque : public BaseConsultaCatalogo {
protected:
    void SetUp() override
    {
        BaseConsultaCatalogo::SetUp();
        // Rows that others refer to come first: the company and the price list, then the products,
        // then their bar codes, prices and balances. The balances are split on purpose of the
        // counts below: product 10 has 3 in company 5, and product 11 has 4 in company 1, so a
        // list limited to one company shows one product.
        for (const char *s : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, CHK_CLIENTE, STATUS) values (5, 'LOJA 5', "
                 "'LOJA5', 'S', 'S', 1)",
                 "insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO, REFERENCIA) values (10, 'ARROZ', 0, 0, 'R10')",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO, REFERENCIA) values (11, 'FEIJAO', 0, 0, 'R11')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '789', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 11, '555', 'N')",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 10, 1, 5)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 11, 1, 7)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (101, 5, 10, 1, 3)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (102, 1, 11, 1, 4)",
             })
            FBase->ExecuteSQL(nullptr, QString::fromUtf8(s));
    }
    // Changes the loaded configuration directly, so it must be called before the lookup whose
    // query depends on it.
    void Saldo(int s) { GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = TConsultaSaldoEstoque(s); }
};

// The parameter is a pair: the lookup at position 0 and the stock setting at position 1.
class RelatorioEstoqueNoEsquema : public RelatorioEstoque, public testing::WithParamInterface<std::tuple<Caso, int>> {};

// What a lookup would have shown: the headings, the displayed texts of each row in the order of
// the headings, and the error text, empty when the search went well.
struct Lista {
    QStringList Colunas;
    QList<QStringList> Linhas;
    QString Erro;
};

// Opens the lookup with an interceptor in place of its screen, builds the form from the
// description it receives, searches, and copies the whole result as text. The copy is needed
// because the form and its data set are gone when the interceptor returns.
Lista Listar(const std::function<void()> &pLookup)
{
    Lista r;
    // Captures r by reference, so it must not outlive this call; the slot is emptied before r is
    // returned.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        for (const TConsultaColuna &k : c.Colunas())
            r.Colunas << k.Caption;
        std::unique_ptr<TfCns_Generica> f = BaseConsulta::FormDaDescricao(c);
        try {
            f->Pesquisar();
            TDataSet *d = f->ConsultaDataSet();
            for (d->First(); !d->Eof(); d->Next()) {
                QStringList l;
                // Going through the columns again in the same order keeps cell n of a row under
                // heading n.
                for (const TConsultaColuna &k : c.Colunas())
                    l << d->FieldByName(k.Field)->DisplayText();
                r.Linhas << l;
            }
        } catch (const std::exception &e) {
            // The error is kept as text instead of passing through the lookup's own code. The
            // rollback below then still runs, and so does the line that empties the slot.
            r.Erro = QString::fromUtf8(e.what());
        }
        f->ConsultaTransaction()->Rollback();
        return Variant();
    };
    // If the lookup never reached the interceptor, the result would be empty and carry no error,
    // so an empty Erro proves little alone and the tests compare rows as well.
    pLookup();
    TConsultaGenerica::Interceptador() = nullptr;
    return r;
}

}  // namespace

TEST_P(RelatorioEstoqueNoEsquema, AbrePesquisaOrdenaEFechaSemErro)
{
    // Set first, because the lookup takes the setting into account when it builds its query.
    Saldo(std::get<1>(GetParam()));
    QStringList lFalhas;
    // Both checks are needed: the walk must answer 1, and its list of failures must be empty. The
    // failures are joined into the message, so one run shows them all.
    EXPECT_EQ(PercorrerConsulta(std::get<0>(GetParam()).lookup, lFalhas), 1);
    EXPECT_TRUE(lFalhas.isEmpty()) << lFalhas.join(QLatin1Char('\n')).toStdString();
}

// Every lookup is paired with every setting from 0 to 4, so one row of kCasos yields five tests.
INSTANTIATE_TEST_SUITE_P(Relatorio, RelatorioEstoqueNoEsquema,
                         testing::Combine(testing::ValuesIn(kCasos), testing::Values(0, 1, 2, 3, 4)),
                         [](const auto &info) {
                             // The name joins both halves of the parameter: the lookup "setor"
                             // under setting 3 becomes setor_saldo3, which can be used in a test
                             // filter.
                             return std::string(std::get<0>(info.param).nome) + "_saldo" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(RelatorioEstoque, ColunasDeSaldoPorEmpresaSeguemAConfiguracao)
{
    // These local names hide the Caso and kCasos of the file. Settings 1 and 3 expect no company
    // column but differ in rows: 1 lists both products, 3 just one. Setting 2 asks for company 5,
    // whose single balance is the 3 of product 10, hence one row under LOJA5.
    struct Caso {
        int saldo;
        QStringList colunas;
        int linhas;
    } const kCasos[] = {
        {1, {}, 2},
        {4, {"EMPRESA", "LOJA5"}, 2},  // every active company, whatever the one given
        {2, {"LOJA5"}, 1},             // the company given, and only its positive balances
        {3, {}, 1},
    };
    for (const Caso &c : kCasos) {
        Saldo(c.saldo);
        const Lista l = Listar([] { RD::TPZ_Consulta::ProdutoEmpresaEstoque(QString(), 5, 1); });
        ASSERT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
        QStringList lEmpresas;
        // Other headings are ignored, so a new column in the lookup does not break this test.
        // Sorting makes the comparison independent of column order, and the expected lists above
        // are therefore written in alphabetical order.
        for (const QString &k : l.Colunas)
            if (k == QStringLiteral("EMPRESA") || k == QStringLiteral("LOJA5"))
                lEmpresas << k;
        lEmpresas.sort();
        // The setting is added to the message because the loop goes on after a failed EXPECT, and
        // the line number alone would not tell which case it was.
        EXPECT_EQ(lEmpresas, c.colunas) << c.saldo;
        EXPECT_EQ(l.Linhas.size(), c.linhas) << c.saldo;
    }
}

TEST_F(RelatorioEstoque, PedidosDeUmaDataPeloNumeroMaiorPrimeiro)
{
    FBase->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (70, 'VENDA', 0)"));
    // Two orders equal in everything but ID and number, so the date cannot decide the order. The
    // numbers 99 and 100 tell a numeric sort from a text sort: as text "99" comes after "100" and
    // would lead a descending list, as numbers 100 leads.
    for (int n : {99, 100})
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                         "DATA_EMISSAO) values (?, ?, 2, 1, 5, 70, '2024-05-01')"),
                          {Variant(n), Variant(QString::number(n))});
    const Lista l = Listar([] { RD::TPZ_Consulta::PedidoVenda(); });
    ASSERT_TRUE(l.Erro.isEmpty()) << l.Erro.toStdString();
    // Fatal, because the lines below index both rows.
    ASSERT_EQ(l.Linhas.size(), 2);
    EXPECT_EQ(l.Linhas.at(0).at(0), QStringLiteral("100"));
    EXPECT_EQ(l.Linhas.at(1).at(0), QStringLiteral("99"));
}

// The product and order filter types reach their members with the type's condition.
TEST_F(RelatorioEstoque, TiposDeProdutoEPedidoTemPesquisa)
{
    // Registers the report lookups before the definitions are filled and used through Consultar.
    RD::RegistrarConsultasRelatorio();
    TFieldLookupDef lDefs;
    TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(lDefs);
    for (TRelDinamicoTipoLkp t :
         {RelDinTpLkp_Produto, RelDinTpLkp_Servico, RelDinTpLkp_ProdutoMarca, RelDinTpLkp_ProdutoCor,
          RelDinTpLkp_ProdutoGrupo, RelDinTpLkp_ProdutoSubgrupo, RelDinTpLkp_ProdutoKit, RelDinTpLkp_PedidoSituacao,
          RelDinTpLkp_Promocao, RelDinTpLkp_ProdutoUnidadeSigla}) {
        QStringList lFalhas;
        // A fresh failure list for each type, with the type's ordinal in the message, so a failure
        // can be traced to its type and does not stop the others.
        EXPECT_EQ(PercorrerConsulta([&] { TOtr_RelatorioDinamicoUtils::Consultar(lDefs, t); }, lFalhas), 1) << int(t);
        EXPECT_TRUE(lFalhas.isEmpty()) << int(t) << lFalhas.join(QLatin1Char('\n')).toStdString();
    }
    QString lTitulo;
    // Plays the operator: notes the title of the lookup that was opened and answers "10" as the
    // chosen value. Consultar must hand back that same value, and the title proves that the
    // product type opened the product lookup.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        lTitulo = c.vDefinicao.FormCaption;
        return Variant(QStringLiteral("10"));
    };
    EXPECT_EQ(TOtr_RelatorioDinamicoUtils::Consultar(lDefs, RelDinTpLkp_Produto), QStringLiteral("10"));
    EXPECT_EQ(lTitulo, QStringLiteral("Consulta de Produtos"));
    // The interceptor refers to lTitulo, a local of this test, so leaving it in the slot would let
    // a later lookup write to a variable that no longer exists.
    TConsultaGenerica::Interceptador() = nullptr;
}
