// The database's tax procedures on an order's worth of items: 100 items through
// GET_IMPOSTOS with one prepared statement (budget 50 ms) and through
// GET_IMPOSTOS_NOTA_FISCAL (budget 60 ms), on a database made by the schema with
// the tax fixture's companies, customers and products: ST by margin and by price
// list, the destination's difference, the Simples Nacional, reductions,
// deferral and the tax reform, mixed. And the fiscal tables: the ICMS screen
// opened on a table with its 29 rows (budget 30 ms), one legal-basis
// description's rates for 27 states with the adjusted IVA (budget 10 ms), and a
// new fiscal group's default rows for 100,000 products (budget 2 s). And the
// recalculations: a 100-item order recalculated and read back (budget 100 ms),
// NOTA_FISCAL_EXECUTE on 100 items with the header totals (budget 100 ms), and
// the automatic taxes of 100 invoice items held by entities (budget 150 ms).
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchFirebird.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TPZ_Validacao.h"
#include "ZelnarCore.h"
#include "EntidadesRecalculo.h"
#include "tributacao/TCad_ProdutoFiscalGrupo.h"
#include "tributacao/TOtr_NotaFiscalRecalculoAutomatico.h"
#include "tributacao/TOtr_PedidoRecalculoFiscal.h"
#include "tributacao/TCns_BaseLegalAliquotas.h"
#include "tributacao/TOtr_GrupoFiscalAtualizado.h"
#include "tributacao/forms/TfCad_ICMS.h"
#include "enums/TGrupoFiscal.h"

namespace {

int Itens()
{
    return ZelnarBench::Tamanho(100, 10);
}

TAbsDataBase &Base()
{
    static std::unique_ptr<TAbsDataBase> lBase = [] {
        auto b = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("fiscal.fdb")));
        CarregarFixtureImpostos(b.get());
        return b;
    }();
    return *lBase;
}

struct TItemBench {
    int Empresa, Cliente, Produto;
    double Unitario, Quantidade;
};

// The kinds of item of the tax tests, over and over.
const TItemBench kItens[] = {
    {21, 31, 101, 1000, 1}, {21, 32, 101, 500, 2}, {21, 33, 101, 845, 1}, {21, 31, 102, 1000, 1},
    {21, 31, 103, 1000, 1}, {23, 32, 101, 1000, 1}, {23, 32, 105, 4, 100}, {23, 31, 101, 1000, 1},
    {23, 31, 104, 1000, 1}, {22, 31, 101, 1000, 1}, {22, 32, 101, 1000, 1}, {21, 31, 106, 1000, 1},
};

// One statement prepared once, the items of an order bound and read in one transaction.
void Calcular(benchmark::State &state, const QString &pProcedimento)
{
    TAbsTransaction t(&Base());
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select R_ERRO, R_ICMS_VALOR from %1(:E, :C, 1, 0, :P, :V, :Q, 0, 0, 0, 0, 0, 0)")
                        .arg(pProcedimento));
    t.StartTransaction();
    q.Prepare();
    double lSoma = 0;
    for (auto _ : state) {
        for (int i = 0; i < Itens(); ++i) {
            const TItemBench &lItem = kItens[size_t(i) % std::size(kItens)];
            q.ParamByName(QStringLiteral("E")).SetAsInteger(lItem.Empresa);
            q.ParamByName(QStringLiteral("C")).SetAsInteger(lItem.Cliente);
            q.ParamByName(QStringLiteral("P")).SetAsInteger(lItem.Produto);
            q.ParamByName(QStringLiteral("V")).SetAsFloat(lItem.Unitario);
            q.ParamByName(QStringLiteral("Q")).SetAsFloat(lItem.Quantidade);
            q.Open();
            if (q.Eof() || q.Field(0).AsString() != QLatin1String("N")) {
                state.SkipWithError("the procedure refused an item of the fixture");
                break;
            }
            lSoma += q.Field(1).AsFloat();
            q.Close();
        }
    }
    t.Commit();
    benchmark::DoNotOptimize(lSoma);
}

void BM_GetImpostos100Itens(benchmark::State &state)
{
    Calcular(state, QStringLiteral("GET_IMPOSTOS"));
}
ZELNAR_BENCHMARK(BM_GetImpostos100Itens)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

void BM_GetImpostosNotaFiscal100Itens(benchmark::State &state)
{
    Calcular(state, QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"));
}
ZELNAR_BENCHMARK(BM_GetImpostosNotaFiscal100Itens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->UseRealTime();

// The ICMS table the screen opens, with its 29 rows; the screens' default
// database is a second attachment to the same file.
constexpr int kIcmsTela = 900;

void GarantirTabelasFiscais()
{
    static bool lProntas = false;
    if (lProntas)
        return;
    TAbsDataBase &b = Base();
    b.ExecuteSQL(nullptr, QStringLiteral("insert into ICMS (ID, DESCRICAO) values (%1, 'BENCH')").arg(kIcmsTela));
    const QStringList lUFs = TPZ_Validacao::ListaUF() + QStringList{QStringLiteral("NC")};
    for (int i = 0; i < lUFs.size(); ++i)
        b.ExecuteSQL(nullptr, QStringLiteral("insert into ICMS_UF (ID, FK_ICMS, UF, ICMS_PERCENTUAL, ICMS_REDUCAO) "
                                             "values (%1, %2, '%3', 12, 0)")
                                  .arg(kIcmsTela * 100 + i)
                                  .arg(kIcmsTela)
                                  .arg(lUFs.at(i)));
    // Description 1 of the fixture holds RJ: the other 26 states join it.
    int lId = 900;
    for (const QString &lUF : TPZ_Validacao::ListaUF())
        if (lUF != QLatin1String("EX") && lUF != QLatin1String("RJ"))
            b.ExecuteSQL(nullptr, QStringLiteral("insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, "
                                                 "FK_CLASSIFICACAO_FISCAL, UF, IVA, ALIQUOTA_INTERNA, NEW_IVA_ORIGINAL, "
                                                 "NEW_ALIQUOTA_INTERNA, NEW_ESPECIFICACAO_CALCULO, DATA_EFEITO) "
                                                 "values (%1, 1, 1, '%2', 40, 18, 40, 18, 0, '2020-01-01')")
                                      .arg(++lId)
                                      .arg(lUF));
    // Keys above the fixture's.
    b.ExecuteSQL(nullptr, QStringLiteral("alter sequence GEN_PRODUTO_FISCAL_GRUPO restart with 100"));
    b.ExecuteSQL(nullptr, QStringLiteral("alter sequence GEN_PRODUTO_FISCAL restart with 100000"));
    // The products a new group gets its rows for, beside the fixture's.
    b.ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                         "insert into PRODUTO (ID, DESCRICAO, TIPO) values (1000000 + :i, 'PRODUTO ' || :i, 0); "
                                         "i = i + 1; end end")
                              .arg(ZelnarBench::Tamanho(100000, 1000)));
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("fiscal.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->Conectar(c);
    lProntas = true;
}

void BM_IcmsTelaAbrir(benchmark::State &state)
{
    GarantirTabelasFiscais();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TfCad_ICMS *lTela = nullptr;
        TPZ_Interface::CreateForm(lTela, wsNormal);
        lTela->getRegistro(kIcmsTela, Variant());
        QApplication::processEvents();
        const double lMs = t.nsecsElapsed() / 1e6;
        if (lTela->FUF->DtSet()->RecordCount() != 29)
            state.SkipWithError("the screen did not show the 29 rows");
        delete lTela;
        state.SetIterationTime(lMs / 1000);
    }
}
ZELNAR_BENCHMARK(BM_IcmsTelaAbrir)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseManualTime();

void BM_BaseLegalAliquotas27(benchmark::State &state)
{
    GarantirTabelasFiscais();
    TCns_BaseLegalAliquotas c(nullptr, &Base());
    c.FICMSID = 1;
    for (auto _ : state) {
        c.FBaseLegalDescricaoID = 1;
        c.FClassFiscalID = 1;
        c.Abrir();
        if (c.DtSet()->RecordCount() != 27)
            state.SkipWithError("the description did not list 27 states");
        c.Fechar();
    }
}
ZELNAR_BENCHMARK(BM_BaseLegalAliquotas27)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

// A group made for each run; only the products' rows are timed.
void BM_GrupoFiscal100kProdutos(benchmark::State &state)
{
    GarantirTabelasFiscais();
    std::unique_ptr<TCad_ProdutoFiscalGrupo> lGrupo(TBase::Create<TCad_ProdutoFiscalGrupo>(nullptr, &Base()));
    auto *lProdutos = TBase::Create<TOtr_GrupoFiscalAtualizado>(lGrupo.get());
    for (auto _ : state) {
        state.PauseTiming();
        lGrupo->Incluir();
        lGrupo->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("BENCH"));
        lGrupo->Gravar();
        lGrupo->SendToDB();
        const qint32 lId = lGrupo->Campo(QStringLiteral("ID"))->AsInteger();
        lProdutos->Limpar();
        lProdutos->TipoGrupoFiscal = tValorPadrao;
        lProdutos->FKICMS = 1;
        state.ResumeTiming();
        lProdutos->Executar(lId);
    }
}
ZELNAR_BENCHMARK(BM_GrupoFiscal100kProdutos)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->UseRealTime();

// An order (7001) and an invoice (7001) of E3 to C1 with the items of the kinds
// above that E3 sells, written once.
void GarantirPedidoENota()
{
    static bool lProntos = false;
    if (lProntos)
        return;
    GarantirTabelasFiscais();
    TAbsDataBase &b = Base();
    b.ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) "
                                         "values (7001, 23, 31, 1, 0)"));
    b.ExecuteSQL(nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                         "CALCULO_TIPO, EMISSAO_TIPO, OPERACAO_FINALIDADE) values (7001, 23, 31, 1, 0, 0, 0, 0)"));
    const int kProdutos[] = {101, 104, 105};
    TAbsTransaction t(&b);
    t.StartTransaction();
    for (int i = 1; i <= Itens(); ++i) {
        const std::vector<Variant> v{Variant(7000000 + i), Variant(i), Variant(kProdutos[i % 3]), Variant(1 + i % 4),
                                     Variant(100.0 + i)};
        b.ExecuteSQL(&t, QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                        "VALOR_UNITARIO) values (?, 7001, ?, ?, ?, ?)"), v);
        b.ExecuteSQL(&t, QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, TIPO, "
                                        "QUANTIDADE, VALOR_UNITARIO) values (?, 7001, ?, ?, 0, ?, ?)"), v);
    }
    t.Commit();
    lProntos = true;
}

void BM_PedidoRecalculo100Itens(benchmark::State &state)
{
    GarantirPedidoENota();
    // As the order rules use it: recalculated and read back in the caller's unit of work, one commit.
    TAbsTransaction t(&Base());
    std::unique_ptr<TOtr_PedidoRecalculoFiscal> r(TBase::Create<TOtr_PedidoRecalculoFiscal>(&t));
    double lPreco = 0;
    for (auto _ : state) {
        // New prices each time, so every item's values change.
        state.PauseTiming();
        Base().ExecuteSQL(nullptr, QStringLiteral("update PEDIDO_ITEM set VALOR_UNITARIO = 100 + SEQUENCIA + ? "
                                                  "where FK_PEDIDO = 7001"), {Variant(lPreco += 0.5)});
        state.ResumeTiming();
        t.StartTransaction();
        r->Execute(7001, TpPedTp_Venda);
        std::unique_ptr<TFiscalItemLista> l(r->ExecuteRetorno(7001));
        t.Commit();
        benchmark::DoNotOptimize(l->size());
        qDeleteAll(*l);
    }
}
ZELNAR_BENCHMARK(BM_PedidoRecalculo100Itens)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

void BM_NotaFiscalExecute100Itens(benchmark::State &state)
{
    GarantirPedidoENota();
    for (auto _ : state)
        Base().ExecuteSQL(nullptr, QStringLiteral("execute procedure NOTA_FISCAL_EXECUTE(7001)"));
}
ZELNAR_BENCHMARK(BM_NotaFiscalExecute100Itens)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

// The walk only: the invoice and its items are loaded before the clock runs.
void BM_ImpostosAutomaticos100Itens(benchmark::State &state)
{
    GarantirPedidoENota();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TEntidadeTabela> lNota(CriarNotaFiscal());
        TEntidadeTabela *lItens = CriarNotaFiscalItem(lNota.get());
        lNota->LoadFromDBChildrens({Variant(7001)});
        state.ResumeTiming();
        TOtr_NotaFiscalRecalculoAutomatico::ExecuteAll(lNota.get(), lItens);
        benchmark::DoNotOptimize(lItens->DtSet()->RecordCount());
    }
}
ZELNAR_BENCHMARK(BM_ImpostosAutomaticos100Itens)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Base();  // schema and fixture, outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    std::fflush(stdout);
    std::printf("\n");
    ZelnarBench::FiguraNoOrcamento("get_impostos_100_items", coletor.Tempos.value(QStringLiteral("BM_GetImpostos100Itens")),
                                   "ms", 2, "get_impostos_100_items_of_budget", 50);
    ZelnarBench::FiguraNoOrcamento("get_impostos_nf_100_items",
                                   coletor.Tempos.value(QStringLiteral("BM_GetImpostosNotaFiscal100Itens")), "ms", 2,
                                   "get_impostos_nf_100_items_of_budget", 60);
    ZelnarBench::FiguraNoOrcamento("icms_screen_open", coletor.Tempos.value(QStringLiteral("BM_IcmsTelaAbrir")), "ms", 2,
                                   "icms_screen_open_of_budget", 30);
    ZelnarBench::FiguraNoOrcamento("legal_basis_rates_27", coletor.Tempos.value(QStringLiteral("BM_BaseLegalAliquotas27")),
                                   "ms", 2, "legal_basis_rates_27_of_budget", 10);
    ZelnarBench::FiguraNoOrcamento("fiscal_group_100k_products",
                                   coletor.Tempos.value(QStringLiteral("BM_GrupoFiscal100kProdutos")), "ms", 1,
                                   "fiscal_group_100k_products_of_budget", 2000);
    ZelnarBench::FiguraNoOrcamento("order_recalc_100_items",
                                   coletor.Tempos.value(QStringLiteral("BM_PedidoRecalculo100Itens")), "ms", 2,
                                   "order_recalc_100_items_of_budget", 100);
    ZelnarBench::FiguraNoOrcamento("invoice_execute_100_items",
                                   coletor.Tempos.value(QStringLiteral("BM_NotaFiscalExecute100Itens")), "ms", 2,
                                   "invoice_execute_100_items_of_budget", 100);
    ZelnarBench::FiguraNoOrcamento("invoice_auto_taxes_100_items",
                                   coletor.Tempos.value(QStringLiteral("BM_ImpostosAutomaticos100Itens")), "ms", 2,
                                   "invoice_auto_taxes_100_items_of_budget", 150);
    return ZelnarBench::Resultado();
}
