// The configuration tree of an installation with 10 companies and 200 order
// types: the whole load with every branch read, as a program that touches every
// setting pays it, and one read of a loaded setting, as the hundreds of call
// sites pay it. The reference is the same queries run straight on the
// connection, fetching every row.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

#include "BenchFirebird.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBase.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgLoader.h"

namespace {

// Compares loading the configuration tree through TSysCfgLoader with running the queries by hand,
// and times reading one setting from a tree already loaded. All three benchmarks share the
// database that Base fills once, and main calls it early so that its cost stays out of the
// timings. LerTudo does the reading that makes branches load, for the full load and also as
// preparation for the single read. These two sizes drive the inserted rows, the list of direct
// queries and the check of the loaded tree.
constexpr int kEmpresas = 10;
// The check after the load expects exactly this many order types, so the schema must not bring any
// of its own.
constexpr int kTiposPedido = 200;

TAbsDataBase &Base()
{
    // The lambda runs on the first call only, and the static keeps the connection open until the
    // program ends.
    static std::unique_ptr<TAbsDataBase> lBase = [] {
        // Created from the schema: company 1 is there already.
        auto b = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("config.fdb")));
        const auto x = [&](const QString &pSQL) { b->ExecuteSQL(nullptr, pSQL); };
        for (int e = 2; e <= kEmpresas; ++e) {
            // CHK_EMPRESA = 'S' is what the company query filters on; without it the row would be
            // an ordinary CADASTRO entry and the tree would come up short.
            x(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (%1, 'EMPRESA %1', 'S')").arg(e));
            x(QStringLiteral("insert into CADASTRO_FISCAL (ID, FK_CADASTRO) values (%1, %1)").arg(e));
            x(QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA) values (%1, %1)").arg(e));
        }
        // Starts at 1, unlike the loop above, because these tables need their rows for the first
        // company as well.
        for (int e = 1; e <= kEmpresas; ++e) {
            x(QStringLiteral("insert into SYS_CONTROLE_PROCESSO (ID, FK_EMPRESA, CHK_ERP) values (%1, %1, 'S')").arg(e));
            for (int p = 0; p < 5; ++p)
                x(QStringLiteral("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, ORDEM) "
                                 "values (%1, %2, %3, %3)")
                      .arg(e * 10 + p)
                      .arg(e)
                      .arg(p));
            x(QStringLiteral("insert into PARAMETROS_FRETE (ID, FK_EMPRESA) values (%1, %1)").arg(e));
            x(QStringLiteral("insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO, USUARIO) "
                             "values (%1, %1, 0, 'correios')")
                  .arg(e));
            // Type 12 falls in the range 12 to 18 that is read for each company, and outside the
            // types 0 to 2 that are read once for the whole installation.
            x(QStringLiteral("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (%1, %1, 12, 0)").arg(e));
            x(QStringLiteral("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, DESCRICAO, TIPO) "
                             "values (%1, %1, 'ITEM', 0)")
                  .arg(e));
        }
        // The 200 order types share 30 values of TIPO, as mod gives 0 for i = 30 and 1 again for i
        // = 31.
        x(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                         "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME) "
                         "values (:i, mod(:i, 30), 'Tipo ' || :i, 'S'); i = i + 1; end end")
              .arg(kTiposPedido));
        // Clears the table so that the operator can take ID 1, the user that LerTudo and the
        // direct permission query both ask for.
        x(QStringLiteral("delete from SYS_USUARIO"));  // the administrator of a new database
        x(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO) values (1, 'OPERADOR', 0)"));
        x(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 300) do begin "
                         "insert into SYS_MODULO (ID, MODULO) values (:i, 'TfModulo' || :i); i = i + 1; end end"));
        return b;
    }();
    return *lBase;
}

// Calls Base, so the database is built before any loader and, for static loaders, is also
// destroyed after them.
std::unique_ptr<TSysCfgLoader> NovoLoader()
{
    return std::unique_ptr<TSysCfgLoader>(TBase::Create<TSysCfgLoader>(nullptr, &Base()));
}

// Reads every branch, so that every load procedure runs.
int LerTudo(TSysCfg &pArvore)
{
    int lSoma = 0;
    TSysCfgGeral *g = pArvore.Geral();
    lSoma += g->Fiscal()->NFE()->DuplicataImprimir + g->Venda()->PDV()->ModeloConsultaProduto + g->Compra()->Loaded
        + g->Financeiro()->CtaReceber()->Loaded + g->Financeiro()->CtaPagar()->Loaded + g->ModeloCB()->Loaded
        + g->Consignacao()->Loaded + g->EZelnar()->Loaded + g->Ponto()->Loaded + g->Encomenda()->Loaded
        + g->Mobile()->Loaded + g->OS()->Loaded + g->OrdemProducao()->Loaded + g->SistemaFlex()->Loaded
        + g->Modulos()->Loaded;
    // The list is filled by Load, so that must have run before. Each company contributes 21 nodes,
    // which makes 210 reads for ten companies.
    for (const auto &e : pArvore.EmpresasList()) {
        TSysCfgEmpresaFiscal *f = e->Fiscal();
        lSoma += f->NotaFiscal()->Loaded + f->SAT()->Loaded + f->NFe()->Loaded + f->NFCe()->Loaded
            + f->NFSE()->Loaded + f->SPED()->Loaded + f->SPEDPC()->Loaded + f->MDFe()->Loaded + e->Venda()->Loaded
            + e->Impressao()->Loaded + e->ProcessoVenda()->Loaded + e->Estoque()->Loaded + e->IFood()->Loaded
            + e->SiteMercado()->Loaded + e->WhatsApp()->Loaded + e->Frete()->Loaded + e->FreteSigep()->Loaded
            + e->FreteIntelipost()->Loaded + e->FreteDLog()->Loaded + e->Mensalidade()->Loaded + e->AutXML()->Loaded;
    }
    lSoma += pArvore.Usuario(1)->PermissaoLista.size();
    return lSoma;
}

void BM_CargaCompleta(benchmark::State &state)
{
    for (auto _ : state) {
        // A new loader and an empty tree for each pass, so nothing loaded earlier shortens the
        // next one. Creating and destroying them counts in the time, and the tree, declared last,
        // is destroyed before its loader.
        auto lLoader = NovoLoader();
        TSysCfg lArvore;
        lLoader->Load(&lArvore);
        benchmark::DoNotOptimize(LerTudo(lArvore));
        if (lArvore.EmpresasList().size() != size_t(kEmpresas) || lArvore.TipoPedidosList().size() != size_t(kTiposPedido))
            state.SkipWithError("wrong tree");
    }
}
// Five passes in each of three repetitions make 15 full loads. Real time is used so that waiting
// for the database counts as well.
ZELNAR_BENCHMARK(BM_CargaCompleta)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

// The queries the load runs, straight on the connection, every row fetched.
void BM_ConsultasDiretas(benchmark::State &state)
{
    // The list is put together before the timed loop. It comes to 4 fixed queries, 3 discount
    // types, 12 queries for each of ten companies and 1 for permissions, 128 in all. It must
    // follow the loader's queries, or the ratio printed by main loses its sense.
    QStringList lConsultas = {
        QStringLiteral("select * from PARAMETROS"),
        QStringLiteral("select Emp.ID, CNPJ_CPF, RAZAO_SOCIAL, FANTASIA, EmpEnd.UF, Ibge.CODIGO_MUNICIPIO, E_MAIL, "
                       "INSCRICAO_RG, REGIME_APURACAO_ICMS, CRT, CHK_VAREJO from CADASTRO Emp "
                       "left join CADASTRO_ENDERECO EmpEnd on EmpEnd.FK_CADASTRO = Emp.ID and EmpEnd.TIPO_ENDERECO = 0 "
                       "left join CADASTRO_FISCAL EmpFsc on EmpFsc.FK_CADASTRO = Emp.ID "
                       "left join UF_MUNICIPIO_IBGE Ibge on Ibge.ID = EmpEnd.FK_UF_MUNICIPIO_IBGE "
                       "where Emp.CHK_EMPRESA = 'S'"),
        QStringLiteral("select * from TIPO_PEDIDO"),
        QStringLiteral("select * from PARAMETROS_VALOR_VENDA"),
    };
    for (int i = 0; i < 3; ++i)
        lConsultas << QStringLiteral("select PD.* from PEDIDO_DESCONTO PD where PD.STATUS = 0 and PD.TIPO = %1").arg(i);
    for (int e = 1; e <= kEmpresas; ++e) {
        // The CADASTRO_FISCAL query appears twice for each company. Dropping one would make the
        // reference lighter and raise the ratio.
        lConsultas
            << QStringLiteral("select IMP.*, C.FK_CONTABILISTA from PARAMETROS_IMPRESSO IMP inner join CADASTRO_FISCAL C "
                              "on C.FK_CADASTRO = IMP.FK_EMPRESA where IMP.FK_EMPRESA = %1").arg(e)
            << QStringLiteral("select * from CADASTRO_FISCAL where FK_CADASTRO = %1").arg(e)
            << QStringLiteral("select * from CADASTRO_FISCAL where FK_CADASTRO = %1").arg(e)
            << QStringLiteral("select CNPJ_CPF from PARAMETROS_IMP_AUTXML where FK_PARAMETROS_IMPRESSO = %1").arg(e)
            << QStringLiteral("select i.*, p.* from SYS_CONTROLE_PROCESSO_ITEM i join SYS_CONTROLE_PROCESSO p on "
                              "p.ID = i.FK_SYS_CONTROLE_PROCESSO where p.FK_EMPRESA = %1 order by i.ORDEM").arg(e)
            << QStringLiteral("select PD.* from PEDIDO_DESCONTO PD where PD.FK_EMPRESA = %1 and PD.TIPO between 12 and 18")
                   .arg(e)
            << QStringLiteral("select * from PEDIDO_DESCONTO_ITEM where FK_PEDIDO_DESCONTO = %1").arg(e)
            << QStringLiteral("select * from PARAMETROS_FRETE where FK_EMPRESA = %1").arg(e)
            << QStringLiteral("select * from PARAMETROS_IMP_RECORRENCIA where FK_PARAMETROS_IMPRESSO = %1").arg(e);
        // Only type 0 has a row inserted in Base, so the passes for 1 and 2 measure queries that
        // find none of those rows.
        for (int t = 0; t < 3; ++t)
            lConsultas << QStringLiteral("select PFT.* from PARAMETROS_FRETE PF join PARAMETROS_FRETE_TRANSP PFT on "
                                         "PF.ID = PFT.FK_PARAMETROS_FRETE where PFT.TIPO = %1 and PF.FK_EMPRESA = %2")
                              .arg(t)
                              .arg(e);
    }
    // Base adds no SYS_USUARIO_MODULO rows, so the left join keeps all 300 modules and coalesce
    // gives each the permission 1.
    lConsultas << QStringLiteral("select b.ID, coalesce(a.PERMISSAO, 1) from SYS_MODULO b left join SYS_USUARIO_MODULO a "
                                 "on b.ID = a.FK_MODULO and a.FK_USUARIO = 1");
    for (auto _ : state) {
        // One transaction holds all the queries of a pass, and its start and commit are part of
        // the time.
        TAbsTransaction lTrans(&Base());
        lTrans.StartTransaction();
        int lLinhas = 0;
        for (const QString &lSQL : lConsultas) {
            // The query lives inside the loop body, so it is closed and destroyed before the
            // transaction it uses is committed.
            TAbsQuery q(&lTrans);
            q.SQL().SetText(lSQL);
            q.Open();
            for (; !q.Eof(); q.Next())
                ++lLinhas;
            q.Close();
        }
        lTrans.Commit();
        benchmark::DoNotOptimize(lLinhas);
    }
}
ZELNAR_BENCHMARK(BM_ConsultasDiretas)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

// A setting read on a loaded tree: a company found among ten and two loaded nodes.
void BM_LeituraConfiguracao(benchmark::State &state)
{
    // The library may enter this function several times, to find an iteration count and for the
    // repetitions. The statics keep one loaded tree across those calls, and the loader is declared
    // first so that it outlives the tree.
    static auto lLoader = NovoLoader();
    static TSysCfg lArvore;
    if (!lArvore.Carregado) {
        lLoader->Load(&lArvore);
        // Loads every branch now, so that the timed loop finds the nodes ready and runs no query.
        LerTudo(lArvore);
    }
    int e = 0;
    for (auto _ : state) {
        // Goes round the companies from 1 to 10: 0 gives 1, 9 gives 10 and 10 gives 1 again. The
        // result never leaves the range of existing IDs.
        e = e % kEmpresas + 1;
        benchmark::DoNotOptimize(lArvore.Empresa(e)->Fiscal()->NFe()->Ambiente);
    }
}
ZELNAR_BENCHMARK(BM_LeituraConfiguracao)->Unit(benchmark::kNanosecond)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Base();  // the installation's rows, outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    // The names must match the benchmark functions. One that did not run, for example because of a
    // filter, yields 0 here.
    const double lCarga = coletor.Tempos.value(QStringLiteral("BM_CargaCompleta"));
    const double lDiretas = coletor.Tempos.value(QStringLiteral("BM_ConsultasDiretas"));
    const double lLeitura = coletor.Tempos.value(QStringLiteral("BM_LeituraConfiguracao"));
    ZelnarBench::FiguraNoOrcamento("config_full_load_10_companies_200_order_types", lCarga, "ms", 2,
                                   "config_full_load_of_budget_100ms", 100);
    // Avoids a division by zero when either benchmark was left out. A load of 80 ms against 40 ms
    // for the direct queries prints 2.00.
    if (lCarga > 0 && lDiretas > 0)
        std::printf("ratio config_full_load_vs_same_queries_direct %.2f\n", lCarga / lDiretas);
    // This time is in nanoseconds, so the budget of 1000 is the 1 us in the figure's name.
    ZelnarBench::FiguraNoOrcamento("config_loaded_setting_read", lLeitura, "ns", 1,
                                   "config_loaded_setting_read_of_budget_1us", 1000);
    return ZelnarBench::Resultado();
}
