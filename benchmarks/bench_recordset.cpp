// Record-set engine: sort and Locate over 100,000 rows of ten columns, and the
// memory the rows take against the size of their raw values.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"
#include <chrono>
#include <cstdio>
#include <iterator>
#include <vector>
#include <memory>

#include <QFile>
#include <malloc.h>
#include <QTemporaryDir>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsLoader.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "ZelnarCore.h"

namespace {
// The measured sizes; small ones in the one-iteration mode.
int Linhas()
{
    return ZelnarBench::Tamanho(100000, 5000);
}

// The row set that the sort and Locate figures share. bytesBrutos grows with each posted row, so
// the two agree only while nothing else adds or removes rows.
struct Dados {
    TAbsMemDataSet ds;
    // The divisor of the memory ratio in main. Row 0, with 18 characters of name and 8 of city,
    // adds 69. Counting characters as bytes holds because the text is plain ASCII.
    qint64 bytesBrutos = 0;
    Dados()
    {
        ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("CODIGO"), ftLargeint);
        ds.FieldDefs().Add(QStringLiteral("NOME"), ftString, 60);
        ds.FieldDefs().Add(QStringLiteral("CIDADE"), ftString, 40);
        ds.FieldDefs().Add(QStringLiteral("UF"), ftString, 2);
        ds.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        ds.FieldDefs().Add(QStringLiteral("DESCONTO"), ftBCD, 2);
        ds.FieldDefs().Add(QStringLiteral("EMISSAO"), ftDate);
        ds.FieldDefs().Add(QStringLiteral("ATIVO"), ftBoolean);
        ds.FieldDefs().Add(QStringLiteral("QTDE"), ftInteger);
        ds.CreateDataSet();
        ds.DisableControls();
        TFields &f = ds.Fields();
        for (int i = 0; i < Linhas(); ++i) {
            // 7919 shares no factor with 100,000 or 5,000, so each row gets its own number in
            // scattered order: with 100,000 rows, row 1 gets 7919 and row 13 gets 2947. The
            // searches by NOME count on every number below the row count being present.
            const QString nome = QStringLiteral("CLIENTE %1 DA SILVA").arg((i * 7919) % Linhas());
            const QString cidade = QStringLiteral("CIDADE %1").arg(i % 500);
            ds.Append();
            f[0]->SetAsInteger(i);
            f[1]->SetAsLargeInt(1000000000LL + i);
            f[2]->SetAsString(nome);
            f[3]->SetAsString(cidade);
            // The same value in every row, so the order "UF;NOME" is decided by NOME alone.
            f[4]->SetAsString(QStringLiteral("SP"));
            f[5]->SetAsFloat(i * 1.5);
            f[6]->SetAsFloat((i % 100) / 10.0);
            f[7]->SetAsDateTime(45000 + i % 365);
            f[8]->SetAsBoolean(i % 2 == 0);
            // QTDE is the ID modulo 1000; searches on "QTDE;ID" must ask for pairs that keep this
            // relation.
            f[9]->SetAsInteger(i % 1000);
            ds.Post();
            // Raw values: 4 + 8 + text bytes + 8 + 8 + 8 + 1 + 4.
            bytesBrutos += 4 + 8 + nome.size() + cidade.size() + 2 + 8 + 8 + 8 + 1 + 4;
        }
        ds.EnableControls();
    }
};

Dados &Base()
{
    // Filled at the first call, which the benchmarks make before their loops so that it is not
    // timed. They share this one row set, so each leaves it without an order.
    static Dados d;
    return d;
}

// Two-field orders of different kinds: equal leading text, text then descending
// float, long text then integer, descending date then integer.
const char *const kIndices[] = {"UF;NOME", "CIDADE;VALOR:D", "NOME;ID", "EMISSAO:D;QTDE", "ATIVO;CIDADE:N"};

void BM_SortDoisCampos(benchmark::State &state)
{
    TAbsMemDataSet &ds = Base().ds;
    const QString indice = QString::fromLatin1(kIndices[state.range(0)]);
    state.SetLabel(kIndices[state.range(0)]);
    for (auto _ : state) {
        // Only this assignment is timed. The order is cleared with the clock paused, so that the
        // next round has to sort again.
        ds.SetIndexFieldNames(indice);
        state.PauseTiming();
        ds.SetIndexFieldNames(QString());
        state.ResumeTiming();
    }
}
// DenseRange includes both ends, hence the minus one: five orders give arguments 0 to 4, and a new
// entry in kIndices is measured without a change here.
ZELNAR_BENCHMARK(BM_SortDoisCampos)->DenseRange(0, int(std::size(kIndices)) - 1)->Unit(benchmark::kMillisecond);

void BM_LocateSemIndice(benchmark::State &state)
{
    TAbsMemDataSet &ds = Base().ds;
    ds.SetIndexFieldNames(QString());
    int i = 0;
    // The braces evaluate left to right, so both values use the same i. With 100,000 rows, i = 5
    // asks for QTDE 5 and ID 90005, a pair that exists because 90005 modulo 1000 is 5, and that
    // lies in the last tenth of the rows.
    for (auto _ : state)
        benchmark::DoNotOptimize(ds.Locate(QStringLiteral("QTDE;ID"), VarArrayOf({(i % 1000), 90000 + (i++ % 1000)})));
}
ZELNAR_BENCHMARK(BM_LocateSemIndice)->Unit(benchmark::kMicrosecond);

void BM_LocateComIndice(benchmark::State &state)
{
    TAbsMemDataSet &ds = Base().ds;
    // The order is set once, outside the loop, so the sort does not count as search time.
    ds.SetIndexFieldNames(QStringLiteral("NOME"));
    int i = 0;
    // The modulo keeps the number among the names that exist. Building the name is part of the
    // measured time.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ds.Locate(QStringLiteral("NOME"), QStringLiteral("CLIENTE %1 DA SILVA").arg((i++ * 31) % Linhas())));
    ds.SetIndexFieldNames(QString());
}
ZELNAR_BENCHMARK(BM_LocateComIndice)->Unit(benchmark::kMicrosecond);

// Mean milliseconds per call, from one clock span over all the calls. vezes must be above zero,
// since it is the divisor.
double Medir(const std::function<void()> &f, int vezes)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < vezes; ++i)
        f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / vezes;
}
}  // namespace

// Loading from Firebird into a TAbsMemDataSet against the raw fetch of the same
// rows, and sending 10,000 changed rows back through a TAbsDtSet.
namespace carga_firebird {

int LinhasCarga()
{
    return ZelnarBench::Tamanho(100000, 5000);
}
int LinhasEnvio()
{
    // Must not exceed LinhasCarga: IDs start at 1, so "ID <= 10000" returns 10,000 rows only if
    // the table holds that many.
    return ZelnarBench::Tamanho(10000, 500);
}
const QString kSelect = QStringLiteral("select * from BENCH order by ID");

// A temporary embedded database with 100,000 rows of ten columns, built once.
struct BaseBench {
    // Declared before Base and so destroyed after it: the database object goes first, then the
    // directory that holds its file.
    QTemporaryDir Pasta;
    std::unique_ptr<TAbsDataBase> Base;
    BaseBench()
    {
        if (!DadosGerais)
            InicializarZelnarCore();
        TConexao c;
        c.Alias = Pasta.filePath(QStringLiteral("bench.fdb"));
        c.User = QStringLiteral("SYSDBA");
        Base = std::make_unique<TAbsDataBase>();
        Base->Conectar(c);
        Base->ExecuteSQL(nullptr, QStringLiteral(
            "create table BENCH (ID integer not null primary key, NOME varchar(40), VALOR numeric(18,2), "
            "QTDE numeric(18,4), DATA date, CRIADO timestamp, CODIGO bigint, TAXA double precision, "
            "ATIVO char(1), OBS varchar(60))"));
        // One statement fills the table, with the loop run by the engine instead of one call a
        // row. CODIGO reaches 100,000,300,000 at ID 100,000, which needs the bigint column.
        Base->ExecuteSQL(nullptr, QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= %1) do begin "
            "insert into BENCH values (:i, 'Cliente ' || :i, :i * 1.25, :i / 3.0, "
            "dateadd(mod(:i, 3000) day to date '2020-01-01'), current_timestamp, :i * 1000003, :i / 7.0, 'S', "
            "'Observacao do registro ' || :i); i = i + 1; end end").arg(LinhasCarga()));
    }
    static BaseBench &Instancia()
    {
        static BaseBench lBase;
        return lBase;
    }
};

// Resident memory in bytes, from the second number of statm, which counts pages: 1200 pages give
// 4,915,200. It takes a page as 4096 bytes and returns 0 if the file cannot be opened.
qint64 RssAtual()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> l = f.readAll().split(' ');
    return l.size() > 1 ? l[1].toLongLong() * 4096 : 0;
}

// The reference: the same rows fetched and decoded by the statement alone.
// Returns the size of the raw values (text as one byte a character, 8 bytes otherwise).
qint64 FetchBruto()
{
    TAbsTransaction t(BaseBench::Instancia().Base.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SetUniDirectional(true);
    q.SQL().SetText(kSelect);
    q.Open();
    qint64 lBytes = 0;
    for (; !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldCount(); ++i) {
            const Variant v = q.Field(i).AsVariant();
            lBytes += VarIsStr(v) ? v.AsString().size() : 8;
        }
    q.Close();
    t.Commit();
    return lBytes;
}

void Carregar(TAbsMemDataSet &pDtSet, bool pPorLinha = false)
{
    if (pPorLinha)
        pDtSet.AfterPost = [](TDataSet *) {};  // a row watcher: Append/Post for every row

    TAbsTransaction t(BaseBench::Instancia().Base.get());
    TAbsLoader::LoadToDtSet(kSelect, &pDtSet, &t);
}

// Trans stands before DtSet because the table definition holds its address, so it is destroyed
// after the data set.
struct Envio {
    TAbsTransaction Trans{BaseBench::Instancia().Base.get()};
    TAbsDtSet DtSet;
    int Rodada = 0;
    Envio()
    {
        TAbsDefTabela def;
        def.TableName = QStringLiteral("BENCH");
        def.DataBase = BaseBench::Instancia().Base.get();
        def.Transaction = &Trans;
        def.SQL_Select = QStringLiteral("select * from BENCH where ID <= ? order by ID");
        def.PrimaryKeys = {QStringLiteral("ID")};
        def.SQL_Update = QStringLiteral("update BENCH set VALOR = :VALOR, OBS = :OBS where ID = :ID");
        DtSet.CreateDataSet(def);
        DtSet.LoadOfDB({Variant(LinhasEnvio())});
    }
    void Alterar()
    {
        // A new number each round makes the values differ from those of the round before: round 1
        // writes 1 and "Alterado 1", round 2 writes 2 and "Alterado 2".
        ++Rodada;
        DtSet.DisableControls();
        TField *lValor = DtSet.FieldByName(QStringLiteral("VALOR"));
        TField *lObs = DtSet.FieldByName(QStringLiteral("OBS"));
        for (DtSet.First(); !DtSet.Eof(); DtSet.Next()) {
            DtSet.Edit();
            lValor->SetAsFloat(Rodada);
            lObs->SetAsString(QStringLiteral("Alterado %1").arg(Rodada));
            DtSet.Post();
        }
        DtSet.EnableControls();
    }
};

void BM_FirebirdFetchBruto(benchmark::State &state)
{
    // Builds the database before the loop if no earlier call did, so that its creation is not
    // timed.
    BaseBench::Instancia();
    for (auto _ : state)
        benchmark::DoNotOptimize(FetchBruto());
}
ZELNAR_BENCHMARK(BM_FirebirdFetchBruto)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CargaFirebirdTAbsMemDataSet(benchmark::State &state)
{
    BaseBench::Instancia();
    for (auto _ : state) {
        // A new data set each round, so every load starts empty. It is destroyed inside the loop,
        // so freeing the rows is timed too.
        TAbsMemDataSet d;
        Carregar(d);
        if (d.RecordCount() != LinhasCarga())
            state.SkipWithError("rows missing");
    }
}
ZELNAR_BENCHMARK(BM_CargaFirebirdTAbsMemDataSet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CargaFirebirdPorLinha(benchmark::State &state)
{
    BaseBench::Instancia();
    for (auto _ : state) {
        TAbsMemDataSet d;
        Carregar(d, true);
        if (d.RecordCount() != LinhasCarga())
            state.SkipWithError("rows missing");
    }
}
ZELNAR_BENCHMARK(BM_CargaFirebirdPorLinha)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SendToDB10000Alteradas(benchmark::State &state)
{
    Envio e;
    for (auto _ : state) {
        // Each send needs rows changed since the last one; they are edited with the clock paused,
        // so only SendToDB is measured.
        state.PauseTiming();
        e.Alterar();
        state.ResumeTiming();
        e.DtSet.SendToDB();
    }
}
ZELNAR_BENCHMARK(BM_SendToDB10000Alteradas)->Unit(benchmark::kMillisecond)->Iterations(3);

void ImprimirNumeros()
{
    const qint64 lBrutos = FetchBruto();
    // Interleaved, after a warm-up, so that neither path pays for the other's first touch of memory.
    { TAbsMemDataSet d; Carregar(d); }
    double lFetch = 0, lCarga = 0, lCargaPorLinha = 0;
    const int lVezes = ZelnarBench::Tamanho(3, 1);
    for (int i = 0; i < lVezes; ++i) {
        // Each run adds its share of the mean, so the three sums are already averages when the
        // loop ends.
        lFetch += Medir([] { FetchBruto(); }, 1) / lVezes;
        lCarga += Medir([] { TAbsMemDataSet d; Carregar(d); }, 1) / lVezes;
        lCargaPorLinha += Medir([] { TAbsMemDataSet d; Carregar(d, true); }, 1) / lVezes;
    }
    qint64 lMemoria = 0;
    {
        // Freed pages go back first, or the load would reuse them and add nothing.
        malloc_trim(0);
        // The second reading is taken while d is still alive, so the difference includes its rows.
        const qint64 lAntes = RssAtual();
        TAbsMemDataSet d;
        Carregar(d);
        lMemoria = RssAtual() - lAntes;
    }
    Envio e;
    e.Alterar();
    const double lEnvio = Medir([&] { e.DtSet.SendToDB(); }, 1);
    std::printf("figure firebird_fetch_100k %.1f ms\n", lFetch);
    std::printf("figure firebird_load_100k %.1f ms\n", lCarga);
    std::printf("figure firebird_load_100k_per_row_path %.1f ms\n", lCargaPorLinha);
    std::printf("ratio firebird_load_vs_raw_fetch %.2f\n", lCarga / lFetch);
    std::printf("figure firebird_load_rss_added %.1f MB\n", lMemoria / 1048576.0);
    std::printf("ratio firebird_load_rss_vs_raw_values %.2f\n", double(lMemoria) / double(lBrutos));
    std::printf("figure send_10k_changed_rows %.1f ms\n", lEnvio);
}

}  // namespace carga_firebird

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ZelnarBench::Inicializar(&argc, argv);
    ZelnarBench::Executar();
    Dados &d = Base();
    TAbsMemDataSet &ds = d.ds;
    std::vector<double> sorts;
    for (const char *indice : kIndices) {
        double total = 0;
        const int lVezes = ZelnarBench::Tamanho(5, 1);
        for (int i = 0; i < lVezes; ++i) {
            // Clearing the order stays outside Medir, so the total holds the sorts alone.
            total += Medir([&] { ds.SetIndexFieldNames(QString::fromLatin1(indice)); }, 1);
            ds.SetIndexFieldNames(QString());
        }
        sorts.push_back(total / lVezes);
    }
    ds.SetIndexFieldNames(QStringLiteral("NOME"));
    // Number 4242 is below both row counts, 100,000 and 5,000, so the name exists at either size.
    const double comIndice = Medir([&] { ds.Locate(QStringLiteral("NOME"), QStringLiteral("CLIENTE 4242 DA SILVA")); }, ZelnarBench::Tamanho(1000, 10));
    ds.SetIndexFieldNames(QString());
    // The last row in either size: ID 99999 and ID 4999 both have QTDE 999, so a scan from the top
    // passes every other row first.
    const double semIndice = Medir([&] { ds.Locate(QStringLiteral("QTDE;ID"), VarArrayOf({999, Linhas() - 1})); }, ZelnarBench::Tamanho(20, 2));
    // sorts follows the order of kIndices, so one index serves both. The separators are replaced
    // for the figure's name: "CIDADE;VALOR:D" becomes "CIDADE_VALOR-D".
    for (size_t i = 0; i < sorts.size(); ++i)
        std::printf("figure sort_100k_%s %.2f ms\n",
                    QString::fromLatin1(kIndices[i]).replace(QLatin1Char(';'), QLatin1Char('_'))
                        .replace(QLatin1Char(':'), QLatin1Char('-')).toLatin1().constData(), sorts[i]);
    std::printf("figure locate_indexed %.4f ms\n", comIndice);
    std::printf("figure locate_scan %.4f ms\n", semIndice);
    std::printf("figure rows_memory %.1f MB\n", ds.MemoriaRegistros() / 1048576.0);
    std::printf("ratio rows_memory_vs_raw_values %.2f\n", double(ds.MemoriaRegistros()) / double(d.bytesBrutos));
    std::printf("ratio locate_indexed_vs_scan %.5f\n", comIndice / semIndice);
    carga_firebird::ImprimirNumeros();
    benchmark::Shutdown();
    return ZelnarBench::Resultado();
}
