// The Firebird layer against Firebird's own OO API on the same embedded
// database: 100,000 prepared inserts in one transaction, reading them back, and
// 10,000 single-row look-ups by key.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"
#include <firebird/Interface.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchFirebird.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "ZelnarCore.h"

using namespace Firebird;

namespace {

// The measured sizes; small ones in the one-iteration mode.
int Linhas()
{
    // Both sides of each pair and the row-count checks use this same call, so they agree in either
    // mode. The "100k" in the names refers to the full size only.
    return ZelnarBench::Tamanho(100000, 2000);
}
int Buscas()
{
    return ZelnarBench::Tamanho(10000, 200);
}

QString Caminho()
{
    return BenchFirebird::CaminhoBase(QStringLiteral("bench.fdb"));
}

TAbsDataBase &Base()
{
    // Connects on the first call and keeps that one connection until the process ends, shared by
    // all the benchmarks of our side.
    static std::unique_ptr<TAbsDataBase> lBase = BenchFirebird::ConectarBase(Caminho());
    return *lBase;
}

// Counts on across all benchmarks, so tables are BENCH_1, BENCH_2 and so on, and no two runs of
// one process ask for the same name.
int gTabela = 0;

// A fresh table per run, created outside the timing.
QString NovaTabela()
{
    const QString lNome = QStringLiteral("BENCH_%1").arg(++gTabela);
    Base().ExecuteSQL(nullptr, QStringLiteral("create table %1 (ID integer not null primary key, "
                                              "NOME varchar(60), VALOR numeric(18,2))").arg(lNome));
    return lNome;
}

// The table the reads and look-ups use, filled once.
QString TabelaCheia()
{
    // The static initialiser runs once, on the first call, whichever benchmark makes it. Callers
    // fetch the name before their timed loop, so the filling is never measured.
    static const QString lNome = [] {
        const QString n = NovaTabela();
        TAbsTransaction t(&Base());
        t.StartTransaction();
        TAbsSQL s(&t);
        s.SQL().SetText(QStringLiteral("insert into %1 (ID, NOME, VALOR) values (:ID, :NOME, :VALOR)").arg(n));
        // Ids are continuous from 1 to Linhas(), which is why each look-up by key below finds its
        // row.
        for (int i = 1; i <= Linhas(); ++i) {
            s.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            s.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Produto %1").arg(i));
            // A quarter is exact in binary and fits two decimals: row 3 stores 0.75, the same
            // value the raw insert writes as 75 at scale 2.
            s.ParamByName(QStringLiteral("VALOR")).SetAsFloat(i * 0.25);
            s.ExecSQL();
        }
        // The raw side reads through its own attachment, which sees these rows only once they are
        // committed.
        t.Commit();
        return n;
    }();
    return lNome;
}

// The raw side: one attachment of its own on the same file.
struct TRaw {
    // The declaration order is needed: Status wraps St, and St comes from Master.
    IMaster *Master = fb_get_master_interface();
    IStatus *St = Master->getStatus();
    ThrowStatusWrapper Status{St};
    IAttachment *Anexo = nullptr;

    TRaw()
    {
        Base();  // creates the file with the schema
        IUtil *util = Master->getUtilInterface();
        // The parameter block carries the user and the connection character set. Under WIN1252 a
        // character takes one byte, which the fixed text offsets and the fromLatin1 reads below
        // count on for the plain ASCII names used here.
        IXpbBuilder *dpb = util->getXpbBuilder(&Status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&Status, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&Status, isc_dpb_lc_ctype, "WIN1252");
        IProvider *prov = Master->getDispatcher();
        const QByteArray arquivo = Caminho().toLocal8Bit();
        // ThrowStatusWrapper turns an error status into an exception, so neither this call nor the
        // later ones test a return code.
        Anexo = prov->attachDatabase(&Status, arquivo.constData(), dpb->getBufferLength(&Status),
                                     dpb->getBuffer(&Status));
        dpb->dispose();
        prov->release();
    }
    ITransaction *Iniciar()
    {
        // Read committed with record versions lets a read take the latest committed version of a
        // row without waiting for a writer, and nowait makes a conflict fail at once. The reads
        // and the inserts of the raw side share this one writable transaction kind.
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
        return Anexo->startTransaction(&Status, sizeof tpb, tpb);
    }
};

TRaw &Raw()
{
    // One attachment serves all the raw benchmarks. They call Raw() before their loops, so
    // attaching is not timed.
    static TRaw lRaw;
    return lRaw;
}

void BM_Inserir100k_Nosso(benchmark::State &state)
{
    for (auto _ : state) {
        // Creating the table is a metadata change with its own cost, so the clock stops around it.
        state.PauseTiming();
        const QString tabela = NovaTabela();
        state.ResumeTiming();
        TAbsTransaction t(&Base());
        t.StartTransaction();
        TAbsSQL s(&t);
        s.SQL().SetText(QStringLiteral("insert into %1 (ID, NOME, VALOR) values (:ID, :NOME, :VALOR)").arg(tabela));
        // The parameters are looked up by name once and the references reused, so the loop
        // measures setting and executing, not 100,000 name searches.
        TAbsParam &id = s.ParamByName(QStringLiteral("ID"));
        TAbsParam &nome = s.ParamByName(QStringLiteral("NOME"));
        TAbsParam &valor = s.ParamByName(QStringLiteral("VALOR"));
        for (int i = 1; i <= Linhas(); ++i) {
            id.SetAsInteger(i);
            nome.SetAsString(QStringLiteral("Produto %1").arg(i));
            valor.SetAsFloat(i * 0.25);
            s.ExecSQL();
        }
        // The commit is inside the measured time, as it is on the raw side.
        t.Commit();
    }
}
// One iteration per run, because each needs a new empty table; the nine repetitions supply the
// samples instead.
ZELNAR_BENCHMARK(BM_Inserir100k_Nosso)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->UseRealTime();

void BM_Inserir100k_Raw(benchmark::State &state)
{
    TRaw &raw = Raw();
    for (auto _ : state) {
        state.PauseTiming();
        // The table is created through our connection, still with the clock stopped, and then
        // filled through the raw attachment.
        const QByteArray sql =
            QStringLiteral("insert into %1 (ID, NOME, VALOR) values (?, ?, ?)").arg(NovaTabela()).toLatin1();
        state.ResumeTiming();
        ITransaction *tra = raw.Iniciar();
        // A length of 0 means the SQL text ends at its null byte, and 3 is the SQL dialect.
        // Prefetching brings the metadata along with the prepare, so asking for it next costs no
        // further request.
        IStatement *stmt = raw.Anexo->prepare(&raw.Status, tra, 0, sql.constData(), 3,
                                              IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getInputMetadata(&raw.Status);
        // One buffer holds a whole input message. Its layout belongs to the server, so the offsets
        // are read from the metadata instead of being assumed.
        std::vector<unsigned char> buf(meta->getMessageLength(&raw.Status));
        const unsigned oId = meta->getOffset(&raw.Status, 0), oNome = meta->getOffset(&raw.Status, 1),
                       oValor = meta->getOffset(&raw.Status, 2);
        // Zero in the two-byte indicator means not null. The buffer is reused for each row, so
        // setting the three indicators once is enough.
        for (unsigned i = 0; i < 3; ++i)
            *reinterpret_cast<short *>(&buf[meta->getNullOffset(&raw.Status, i)]) = 0;
        for (int i = 1; i <= Linhas(); ++i) {
            *reinterpret_cast<int *>(&buf[oId]) = i;
            // A varchar is a two-byte length followed by its characters, hence the text at oNome +
            // 2. For row 7 snprintf writes "Produto 7" and returns 9, which becomes the length;
            // the null byte it adds is not counted. The longest name, "Produto 100000", has 14
            // characters, well within the 60.
            const int n = std::snprintf(reinterpret_cast<char *>(&buf[oNome + 2]), 60, "Produto %d", i);
            *reinterpret_cast<unsigned short *>(&buf[oNome]) = static_cast<unsigned short>(n);
            *reinterpret_cast<ISC_INT64 *>(&buf[oValor]) = static_cast<ISC_INT64>(i) * 25;  // scale 2
            // The last two arguments are null because an insert without a returning clause gives
            // no output row.
            stmt->execute(&raw.Status, tra, meta, buf.data(), nullptr, nullptr);
        }
        // Metadata and statement go before the transaction they were prepared in. A successful
        // free or commit also gives up the interface, so no release follows them.
        meta->release();
        stmt->free(&raw.Status);
        tra->commit(&raw.Status);
    }
}
ZELNAR_BENCHMARK(BM_Inserir100k_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->UseRealTime();

void BM_Ler100k_Nosso(benchmark::State &state)
{
    const QString tabela = TabelaCheia();
    for (auto _ : state) {
        // A transaction per iteration, so starting and committing it is part of both sides' time.
        TAbsTransactionReadOnly t(&Base());
        t.StartTransaction();
        TAbsQuery q(&t);
        // Rows are visited once and only with Next, so the query does not need to move backwards.
        q.SetUniDirectional(true);
        q.SQL().SetText(QStringLiteral("select ID, NOME, VALOR from %1").arg(tabela));
        q.Open();
        // The field references are taken once after Open and read again after each Next, following
        // the current row. Looking them up per row would add work the raw loop does not do.
        TAbsField &id = q.Field(0);
        TAbsField &nome = q.Field(1);
        TAbsField &valor = q.Field(2);
        qint64 soma = 0;
        int linhas = 0;
        while (!q.Eof()) {
            // The sum has no meaning of its own; it makes the program use each value, so the reads
            // cannot be optimised away.
            soma += id.AsInteger() + nome.AsString().size();
            benchmark::DoNotOptimize(valor.AsCurrency());
            ++linhas;
            q.Next();
        }
        q.Close();
        t.Commit();
        // A read that stopped early would look fast, so a wrong count turns the result into an
        // error.
        if (linhas != Linhas())
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(soma);
    }
}
ZELNAR_BENCHMARK(BM_Ler100k_Nosso)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

void BM_Ler100k_Raw(benchmark::State &state)
{
    TRaw &raw = Raw();
    const QByteArray sql = QStringLiteral("select ID, NOME, VALOR from %1").arg(TabelaCheia()).toLatin1();
    for (auto _ : state) {
        ITransaction *tra = raw.Iniciar();
        IStatement *stmt = raw.Anexo->prepare(&raw.Status, tra, 0, sql.constData(), 3,
                                              IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getOutputMetadata(&raw.Status);
        std::vector<unsigned char> buf(meta->getMessageLength(&raw.Status));
        const unsigned oId = meta->getOffset(&raw.Status, 0), oNome = meta->getOffset(&raw.Status, 1),
                       oValor = meta->getOffset(&raw.Status, 2);
        // The select has no parameters, so the input metadata and buffer are null; meta describes
        // the rows coming out.
        IResultSet *rs = stmt->openCursor(&raw.Status, tra, nullptr, nullptr, meta, 0);
        qint64 soma = 0;
        int linhas = 0;
        // RESULT_OK means a row was placed in buf; the end of the data returns another code and
        // ends the loop. Each fetch overwrites the same buffer, so values must be used before the
        // next one.
        while (rs->fetchNext(&raw.Status, buf.data()) == IStatus::RESULT_OK) {
            // The same work a caller of the raw API does to use the values.
            const QString nome = QString::fromLatin1(reinterpret_cast<const char *>(&buf[oNome + 2]),
                                                     *reinterpret_cast<unsigned short *>(&buf[oNome]));
            soma += *reinterpret_cast<int *>(&buf[oId]) + nome.size();
            benchmark::DoNotOptimize(*reinterpret_cast<ISC_INT64 *>(&buf[oValor]));
            ++linhas;
        }
        // Closed before the statement and the transaction it depends on.
        rs->close(&raw.Status);
        meta->release();
        stmt->free(&raw.Status);
        tra->commit(&raw.Status);
        if (linhas != Linhas())
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(soma);
    }
}
ZELNAR_BENCHMARK(BM_Ler100k_Raw)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

void BM_Buscar10k_Nosso(benchmark::State &state)
{
    const QString tabela = TabelaCheia();
    for (auto _ : state) {
        TAbsTransactionReadOnly t(&Base());
        t.StartTransaction();
        // A query keeps its preparation across Close; a TAbsSQL prepares again.
        TAbsQuery s(&t);
        s.SQL().SetText(QStringLiteral("select NOME from %1 where ID = :ID").arg(tabela));
        TAbsParam &id = s.ParamByName(QStringLiteral("ID"));
        qint64 soma = 0;
        for (int i = 0; i < Buscas(); ++i) {
            // The step jumps through the table instead of walking it in order: with 100,000 rows,
            // i = 1 asks for id 7920 and i = 13 for 2948. 7919 is prime and divides neither table
            // size, so no id repeats within a run, and the largest product, about 79 million, fits
            // an int.
            id.SetAsInteger(1 + (i * 7919) % Linhas());
            s.Open();
            soma += s.Field(0).AsString().size();
            // Closing ends this result so that the next pass can set a new key and open again.
            s.Close();
        }
        t.Commit();
        benchmark::DoNotOptimize(soma);
    }
}
ZELNAR_BENCHMARK(BM_Buscar10k_Nosso)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

void BM_Buscar10k_Raw(benchmark::State &state)
{
    TRaw &raw = Raw();
    const QByteArray sql = QStringLiteral("select NOME from %1 where ID = ?").arg(TabelaCheia()).toLatin1();
    for (auto _ : state) {
        ITransaction *tra = raw.Iniciar();
        IStatement *stmt = raw.Anexo->prepare(&raw.Status, tra, 0, sql.constData(), 3,
                                              IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *entrada = stmt->getInputMetadata(&raw.Status);
        IMessageMetadata *saida = stmt->getOutputMetadata(&raw.Status);
        // The key goes in through one message and the name comes out through another, each with
        // its own layout and offsets.
        std::vector<unsigned char> bufIn(entrada->getMessageLength(&raw.Status));
        std::vector<unsigned char> bufOut(saida->getMessageLength(&raw.Status));
        const unsigned oId = entrada->getOffset(&raw.Status, 0);
        *reinterpret_cast<short *>(&bufIn[entrada->getNullOffset(&raw.Status, 0)]) = 0;
        const unsigned oNome = saida->getOffset(&raw.Status, 0);
        qint64 soma = 0;
        for (int i = 0; i < Buscas(); ++i) {
            *reinterpret_cast<int *>(&bufIn[oId]) = 1 + (i * 7919) % Linhas();
            IResultSet *rs = stmt->openCursor(&raw.Status, tra, entrada, bufIn.data(), saida, 0);
            // ID is the primary key, so a single fetch gives the only row there can be.
            if (rs->fetchNext(&raw.Status, bufOut.data()) == IStatus::RESULT_OK) {
                const QString nome = QString::fromLatin1(reinterpret_cast<const char *>(&bufOut[oNome + 2]),
                                                         *reinterpret_cast<unsigned short *>(&bufOut[oNome]));
                soma += nome.size();
            }
            // A statement can have just one open cursor, so this one must close before the next
            // openCursor.
            rs->close(&raw.Status);
        }
        entrada->release();
        saida->release();
        stmt->free(&raw.Status);
        tra->commit(&raw.Status);
        benchmark::DoNotOptimize(soma);
    }
}
ZELNAR_BENCHMARK(BM_Buscar10k_Raw)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

// The cached look-up of the screens, for the record (no raw counterpart).
void BM_GetLookup10k_Cache(benchmark::State &state)
{
    const QString tabela = TabelaCheia();
    for (auto _ : state) {
        qint64 soma = 0;
        // Only ids 1 to 100 are asked for, so 10,000 calls go over the same hundred rows and
        // measure mostly repeated look-ups.
        for (int i = 0; i < Buscas(); ++i)
            soma += Base().GetLookup(1 + (i % 100), QStringLiteral("ID"), tabela, QStringLiteral("NOME")).AsString().size();
        benchmark::DoNotOptimize(soma);
    }
}
ZELNAR_BENCHMARK(BM_GetLookup10k_Cache)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();


}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    // Our side and the raw side of each ratio run their repetitions interleaved at random:
    // run one after the other, the first side took the database file's growth and any busy
    // spell of a shared machine, and the ratio swung between 0.9 and 1.9 with the order
    // alone. A flag given on the command line still wins.
    std::vector<char *> lArgumentos(argv, argv + argc);
    // A writable array and not a literal, because argv entries are char pointers; static, so it
    // stays valid if the library keeps the pointer.
    static char lIntercalar[] = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name and before the user's flags, as the last occurrence of a
    // flag is the one that counts.
    lArgumentos.insert(lArgumentos.begin() + 1, lIntercalar);
    // Counted before the null pointer is added, since argc leaves out the terminator that argv
    // must end with.
    int lQuantidade = int(lArgumentos.size());
    lArgumentos.push_back(nullptr);
    ZelnarBench::Inicializar(&lQuantidade, lArgumentos.data());
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    // The names must match the registered functions exactly. A mistyped one raises no error; its
    // lines are simply not printed.
    const struct {
        const char *nome, *nosso, *raw;
    } kPares[] = {
        {"insert_100k_prepared", "BM_Inserir100k_Nosso", "BM_Inserir100k_Raw"},
        {"select_100k", "BM_Ler100k_Nosso", "BM_Ler100k_Raw"},
        {"lookup_10k_by_key", "BM_Buscar10k_Nosso", "BM_Buscar10k_Raw"},
    };
    for (const auto &p : kPares) {
        // value() gives 0 for a benchmark that did not run, for instance one filtered out on the
        // command line, so the tests below drop its lines and avoid dividing by zero.
        const double nosso = coletor.Tempos.value(QString::fromLatin1(p.nosso));
        const double raw = coletor.Tempos.value(QString::fromLatin1(p.raw));
        if (nosso > 0)
            std::printf("figure %s %.1f ms\n", p.nome, nosso);
        // Ours over raw, so 300 ms against 200 ms prints 1.50, and 1.00 would mean the layer adds
        // nothing.
        if (nosso > 0 && raw > 0)
            std::printf("ratio %s %.2f\n", p.nome, nosso / raw);
        // The same ratio on processor time, which leaves out waiting for the disk and so shows the
        // layer's own work more clearly.
        const double nossoCPU = coletor.TemposCPU.value(QString::fromLatin1(p.nosso));
        const double rawCPU = coletor.TemposCPU.value(QString::fromLatin1(p.raw));
        if (nossoCPU > 0 && rawCPU > 0)
            std::printf("ratio %s_cpu %.2f\n", p.nome, nossoCPU / rawCPU);
    }
    const double lookup = coletor.Tempos.value(QStringLiteral("BM_GetLookup10k_Cache"));
    if (lookup > 0)
        std::printf("figure getlookup_10k_cached %.1f ms\n", lookup);
    return ZelnarBench::Resultado();
}
