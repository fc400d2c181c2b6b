/*
 * Times management reports against a generated database and checks each mean against a budget in
 * milliseconds. Preparar fills the tables, and Base hands it to the shared benchmark support that
 * supplies the database. Four benchmarks go through AtePrimeiraPagina, which stops the report at
 * its first page; two write a whole PDF and time it themselves. All report their own time to the
 * library, in seconds. The filters they set, such as company 21, price table 61 and the year 2025,
 * must match the rows that Preparar writes. main looks the results up by benchmark name.
 */
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "BenchPrograma.h"
#include "FixtureImpostos.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "relatoriosgerenciais/mDMRel_CadClienteAnalitico.h"
#include "relatoriosgerenciais/mDMRel_EstoqueTabelaPreco.h"
#include "relatoriosgerenciais/mDMRel_ProdutoComImpostoVenda.h"
#include "relatoriosgerenciais/mDMRel_ProdutoMaisVendidos.h"
#include "relatoriosgerenciais/mDMRel_Vendas.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"

// The registry reports at their sizes: the analytic customer list of 5,000
// customers and the price table of 5,000 products with their stock balances, each
// from the module's statement to the first page laid out (what the preview shows
// first), and 1,000 products taxed by GET_IMPOSTOS_NOTA_FISCAL written to a PDF;
// the sales summary over 50,000 orders of a year to its first page, and the sales per
// seller over the same orders to a PDF; the products sold over their 200,000 items to
// the first page.

namespace {

// Zero until Preparar sets them. The customer and product counts are also divisors in the sales
// block, so they must be above zero when it runs.
int gClientes = 0;
int gProdutos = 0;
int gTributados = 0;
int gPedidos = 0;

// Taken from nanoseconds to keep the fraction of a millisecond, which elapsed() would drop.
double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The tax fixture's companies and customers; gClientes customers with a main address;
// gProdutos products priced in table 61 with a barcode and a balance in company 21, the
// first gTributados of them with company 21's fiscal row (product 101's).
void Preparar(TAbsDataBase *b)
{
    gClientes = ZelnarBench::Tamanho(5000, 200);
    gProdutos = ZelnarBench::Tamanho(5000, 200);
    gTributados = ZelnarBench::Tamanho(1000, 50);
    gPedidos = ZelnarBench::Tamanho(50000, 500);
    // Loaded before the rows below, which refer to records they do not create themselves, such as
    // company 21 and fiscal group 1.
    CarregarFixtureImpostos(b);
    // Price table 61 has to exist before the product prices that point to it, and the price
    // reports below select it by this number.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (61, 'ATACADO', 0)"));
    // Customer IDs start at 100000, and each customer goes in before the address that refers to
    // it. The modulos spread the filter columns: i = 7 gives ID 100007, status 1, person type F
    // and regime 2. The house number runs from 1 to 999 and is never zero.
    b->ExecuteSQL(nullptr,
                  QStringLiteral("execute block as declare i integer = 0; begin\n"
                                 "  while (i < %1) do begin\n"
                                 "    insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, FISICA_JURIDICA, "
                                 "CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, DATA_CADASTRO, CNPJ_CPF, FRETE_POR_CONTA) values "
                                 "(100000 + :i, 'CLIENTE ' || :i, 'FANTASIA ' || :i, 'S', mod(:i, 3), "
                                 "iif(mod(:i, 2) = 0, 'J', 'F'), 9, mod(:i, 5), current_date, '11.222.333/0001-81', 1);\n"
                                 "    insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, "
                                 "BAIRRO, CIDADE, UF, FONE, CEP) values (100000 + :i, 100000 + :i, 0, 'RUA ' || :i, "
                                 "mod(:i, 999) + 1, 'CENTRO', 'SAO PAULO', 'SP', '(11)3333-' || :i, '01001000');\n"
                                 "    i = i + 1;\n"
                                 "  end\n"
                                 "end")
                      .arg(gClientes));
    // For i = 42 this writes product 200042, "PRODUTO 000042", price 52 and barcode 7890000000042.
    // Balances run from -3 to 13, so negative and zero stock occur too. The first arg fills %1,
    // the product count, and the second %2, the number of products that get a fiscal row.
    b->ExecuteSQL(nullptr,
                  QStringLiteral("execute block as declare i integer = 0; begin\n"
                                 "  while (i < %1) do begin\n"
                                 "    insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS, CUSTO, REFERENCIA, "
                                 "FK_CLASSIFICACAO_FISCAL) values (200000 + :i, 'PRODUTO ' || lpad(:i, 6, '0'), 0, 0, 5, "
                                 "'R' || :i, 1);\n"
                                 "    insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values "
                                 "(200000 + :i, 200000 + :i, 61, 10 + mod(:i, 90));\n"
                                 "    insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values "
                                 "(200000 + :i, 200000 + :i, '789' || lpad(:i, 10, '0'), 'N');\n"
                                 "    insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values "
                                 "(200000 + :i, 21, 200000 + :i, 0, mod(:i, 17) - 3);\n"
                                 "    if (i < %2) then\n"
                                 "      insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, "
                                 "FK_ICMS, FK_FCP, ICMS_CST_INTERNO, ICMS_CST_INTERESTADUAL, IPI_CST, IPI_PERCENTUAL, PIS_CST, "
                                 "PIS_PERCENTUAL, COFINS_CST, COFINS_PERCENTUAL) values (200000 + :i, 200000 + :i, 1, 0, 1, 1, "
                                 "'00', '00', '53', 0, '01', 1.65, '01', 7.6);\n"
                                 "    i = i + 1;\n"
                                 "  end\n"
                                 "end")
                      .arg(gProdutos)
                      .arg(gTributados));
    // gPedidos sales of 2025, one a day at most 137 a day, to the customers above and five
    // sellers, some paid partly with a voucher.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (9901, 0, 'VENDA')"));
    // The order type and the voucher payment type come first, because the orders and their
    // payments below refer to 9901 and 9908.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (9908, 'VALE', 8)"));
    // Sellers take IDs 99000 to 99004 in the same table as the customers, below their range. i
    // returns to 0 before the orders, or the first five would be left out. Order i = 7 is dated
    // 2025-01-08, for customer 100007 and seller 99002, with status 4 and total 107. Item IDs are
    // 1000000 + i * 4 + k, unique because k stays below 4. Products are taken in turn, so with
    // 200,000 items over 5,000 products each one is sold 40 times. The args fill %1, %2 and %3 in
    // this order.
    b->ExecuteSQL(nullptr,
                  QStringLiteral("execute block as declare i integer = 0; declare k integer; begin\n"
                                 "  while (i < 5) do begin\n"
                                 "    insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR, STATUS, "
                                 "FISICA_JURIDICA) values (99000 + :i, 'VENDEDOR ' || :i, 'S', 0, 1, 'F');\n"
                                 "    i = i + 1;\n"
                                 "  end\n"
                                 "  i = 0;\n"
                                 "  while (i < %1) do begin\n"
                                 "    insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CADASTRO, "
                                 "FK_TIPO_PEDIDO, STATUS, ORIGEM, FK_VENDEDOR, FK_EMPRESA, TOTAL_PEDIDO, TOTAL_PRODUTO, "
                                 "TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_IPI, TOTAL_SUBS_TRIB_VALOR) values (300000 + :i, "
                                 "300000 + :i, dateadd(mod(:i, 365) day to date '2025-01-01'), "
                                 "dateadd(mod(:i, 365) day to date '2025-01-01'), 100000 + mod(:i, %2), 9901, "
                                 "iif(mod(:i, 2) = 0, 2, 4), 0, 99000 + mod(:i, 5), 21, 100 + mod(:i, 900), "
                                 "100 + mod(:i, 900), 0, 0, 0, 0);\n"
                                 "    if (mod(:i, 10) = 0) then\n"
                                 "      insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA, "
                                 "TIPO_PAGAMENTO) values (300000 + :i, 300000 + :i, 9908, 10, 0, 1);\n"
                                 // Four items an order over the products above.
                                 "    k = 0;\n"
                                 "    while (k < 4) do begin\n"
                                 "      insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                 "VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO) values (1000000 + :i * 4 + :k, "
                                 "300000 + :i, 200000 + mod(:i * 4 + :k, %3), :k + 1, 1 + mod(:i, 3), 10 + mod(:k, 7), 0, 0);\n"
                                 "      k = k + 1;\n"
                                 "    end\n"
                                 "    i = i + 1;\n"
                                 "  end\n"
                                 "end")
                      .arg(gPedidos)
                      .arg(gClientes)
                      .arg(gProdutos));
}

TAbsDataBase *Base()
{
    // The benchmarks call this once before their loops, so that any filling of the database stays
    // out of the measured time.
    return BenchPrograma::Base(QStringLiteral("relatoriosgerenciais.fdb"), &Preparar);
}

// The time from the statement's build to the first page laid out.
template <class TPreparar>
double AtePrimeiraPagina(TRelatorio &pLayout, TPreparar pPreparar, benchmark::State &state)
{
    // The clock starts before pPreparar, so building the statement counts. The layout was fetched
    // by the caller before this point and does not.
    QElapsedTimer t;
    t.start();
    pPreparar();
    TRelGerador g(pLayout);
    double lPrimeira = 0;
    // The handler holds references to this function's locals, which is valid because Gerar runs
    // before they go. Only the first page sets the time; the test for zero keeps a page published
    // after Cancelar from overwriting it.
    g.Documento()->AoPublicarPagina = [&](int) {
        if (lPrimeira == 0) {
            lPrimeira = Ms(t);
            g.Cancelar();
        }
    };
    g.Gerar();
    // Still zero means that the handler never ran, for instance because the report had no rows.
    // The benchmark is then marked as failed, so that 0 ms does not pass for a fast result.
    if (lPrimeira == 0)
        state.SkipWithError("no page was laid out");
    return lPrimeira;
}

void BM_ClientesAnalitico(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        TDMRel_CadClienteAnalitico m(nullptr, Base());
        // Status 3 and regime 5 are not stored values: Preparar writes status 0 to 2 and regime 0
        // to 4.
        m.SetStatus(3);
        m.SetPessoa(2);
        m.SetRegApuracao(5);
        // SetIterationTime takes seconds, so the milliseconds are divided by 1000: 250 ms becomes
        // 0.25.
        state.SetIterationTime(
            AtePrimeiraPagina(m.Layout(QStringLiteral("ppRep_Analitico")), [&] { m.MontarSQL(); }, state) / 1000);
    }
}
// UseManualTime makes the library use the time given by SetIterationTime; without it, the module's
// construction and the rest of the loop would count as well.
ZELNAR_BENCHMARK(BM_ClientesAnalitico)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_TabelaPreco(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        TDMRel_EstoqueTabelaPreco m(nullptr, Base());
        m.SetEmpresaID(21);
        m.SetTabela1(61);
        m.SetStatus(0);
        state.SetIterationTime(AtePrimeiraPagina(
                                   m.Layout(QStringLiteral("ppRep_EstoquePrecoTabelaSintetico")),
                                   [&] {
                                       // Here the statement comes back as text, so this step puts
                                       // it in the query itself, after starting the transaction.
                                       // All of it runs inside the measured time.
                                       m.Transaction()->StartTransaction();
                                       m.Query()->SQL().SetText(m.MontarSQLSintetico());
                                       m.Gerar();
                                   },
                                   state) /
                               1000);
    }
}
ZELNAR_BENCHMARK(BM_TabelaPreco)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_ProdutoImpostoPdf(benchmark::State &state)
{
    Base();
    QTemporaryDir lPasta;
    for (auto _ : state) {
        QElapsedTimer t;
        // Started before the module is created, so unlike the first-page benchmarks this one
        // includes the constructor and the filters.
        t.start();
        auto *m = new TDMRel_ProdutoComImpostoVenda(nullptr, Base());
        m->SetEmpresaID(21);
        m->SetClienteID(31);
        m->SetTabelaPrecoID(61);
        // Preparar gives fiscal group 1 to the first gTributados products only, 1,000 at full
        // size.
        m->SetProdutoGrupoFiscal(1);
        m->SetStatus(2);
        const QString lArquivo = m->GerarArquivo(lPasta.path(), ExpRel_Pdf);
        state.SetIterationTime(Ms(t) / 1000);
        // The size is 0 for a missing file as well as for an empty one, so one test covers both.
        // It comes after the time is taken and adds nothing to it.
        if (!QFileInfo(lArquivo).size())
            state.SkipWithError("no PDF was written");
    }
}
ZELNAR_BENCHMARK(BM_ProdutoImpostoPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

// The year's orders as the sales screen asks for them: status 2 or 4, returns negative.
void Ano(TDMRel_Vendas &m)
{
    m.SetStatus(RelSt_BaixadoFaturado);
    m.SetIncluirDevolucao(TTrTp_PedidoDevVenda);
    // The range has to cover the dates that Preparar writes: it adds 0 to 364 days to 1 January
    // 2025, which ends on 31 December. A narrower range would measure fewer orders.
    m.SetDataIni(EncodeDate(2025, 1, 1));
    m.SetDataFim(EncodeDate(2025, 12, 31));
}

void BM_VendasResumido(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        TDMRel_Vendas m(nullptr, Base());
        // The filters are set before AtePrimeiraPagina starts its clock; the PDF benchmark below
        // sets the same ones inside its measured time.
        Ano(m);
        state.SetIterationTime(
            AtePrimeiraPagina(m.Relatorio(QStringLiteral("ppRep_Analitico")), [&] { m.MontarSQLAnalitico(); }, state) /
            1000);
    }
}
ZELNAR_BENCHMARK(BM_VendasResumido)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_VendasVendedorPdf(benchmark::State &state)
{
    Base();
    QTemporaryDir lPasta;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto *m = new TDMRel_Vendas(nullptr, Base());
        Ano(*m);
        const QString lArquivo = m->GerarArquivoVendedor(lPasta.path(), ExpRel_Pdf);
        state.SetIterationTime(Ms(t) / 1000);
        if (!QFileInfo(lArquivo).size())
            state.SkipWithError("no PDF was written");
    }
}
ZELNAR_BENCHMARK(BM_VendasVendedorPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_ProdutosVendidos(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        TDMRel_ProdutoMaisVendidos m(nullptr, Base());
        // The same year as in Ano, so the items of all the generated orders fall within the
        // period.
        m.DataIni = EncodeDate(2025, 1, 1);
        m.DataFim = EncodeDate(2025, 12, 31);
        m.Tipo = 4;
        state.SetIterationTime(AtePrimeiraPagina(m.Layout(QStringLiteral("ppRep_ProdutoMaisVendido")),
                                                 [&] { m.MontaSQLMaisVendidos(); }, state) /
                               1000);
    }
}
ZELNAR_BENCHMARK(BM_ProdutosVendidos)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

}  // namespace

int main(int argc, char **argv)
{
    // Must be set before QGuiApplication is constructed, because Qt chooses its platform plugin
    // there. With offscreen the reports can be laid out on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication lApp(argc, argv);
    // T finds a time by the benchmark's name, so renaming a BM_ function means changing its string
    // here too.
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        // Each budget appears twice, in the name of the ratio and as the last argument; the two
        // have to be changed together.
        ZelnarBench::FiguraNoOrcamento("report_customers_analytic_5000_first_page", T("BM_ClientesAnalitico"), "ms", 1,
                                       "report_customers_analytic_5000_first_page_of_budget_300ms", 300);
        ZelnarBench::FiguraNoOrcamento("report_price_table_5000_first_page", T("BM_TabelaPreco"), "ms", 1,
                                       "report_price_table_5000_first_page_of_budget_1500ms", 1500);
        ZelnarBench::FiguraNoOrcamento("report_product_tax_1000_pdf", T("BM_ProdutoImpostoPdf"), "ms", 1,
                                       "report_product_tax_1000_pdf_of_budget_3000ms", 3000);
        ZelnarBench::FiguraNoOrcamento("report_sales_summary_50000_first_page", T("BM_VendasResumido"), "ms", 1,
                                       "report_sales_summary_50000_first_page_of_budget_400ms", 400);
        ZelnarBench::FiguraNoOrcamento("report_sales_by_seller_50000_pdf", T("BM_VendasVendedorPdf"), "ms", 1,
                                       "report_sales_by_seller_50000_pdf_of_budget_4000ms", 4000);
        ZelnarBench::FiguraNoOrcamento("report_products_sold_200k_items_first_page", T("BM_ProdutosVendidos"), "ms", 1,
                                       "report_products_sold_200k_items_first_page_of_budget_800ms", 800);
    });
}
