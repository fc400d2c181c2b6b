// A registration screen of the size the business screens reach, built from its
// description: 60 bound controls on four pages (the main page, two sub-pages
// and a page of items), two lookup edits, two coded combos and a detail grid
// of 200 rows. Opened with a record, and switched to another record.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <deque>
#include <vector>

#include "BenchCadastro.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

namespace {

// The number fixes both the C01 to C53 columns created in GarantirTabelas and the edits bound to
// them in Linhas. Keep it at 30 or more, because the inserted records fill C30 by name.
constexpr int kEdits = 53;  // with the lookups, their texts, the combos and the grid: 60 bound controls

int Itens()
{
    // Item ids are built as record id * 100000 + i, so the count must stay at or below 100000 or
    // the items of record 1 would run into those of record 2.
    return ZelnarBench::Tamanho(200, 20);
}

class TCad_BenchTela : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("BENCH_TELA");
        DefTabela().Generator = QStringLiteral("GEN_BENCH_TELA");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        // LKP_A and LKP_B are aliases that AddLookup and the CampoTexto of the lookup rows repeat,
        // so rename them together. The left joins keep the record even when FK_A or FK_B is null
        // or has no match.
        DefTabela().SQL_Select = QStringLiteral(
            "select T.*, A.NOME as LKP_A, B.NOME as LKP_B from BENCH_TELA T left join BENCH_A A on A.ID = T.FK_A "
            "left join BENCH_A B on B.ID = T.FK_B where T.ID = :ID");
        AddLookup(QStringLiteral("BENCH_A"), QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("FK_A"),
                  QStringLiteral("LKP_A"), ftString, 40);
        AddLookup(QStringLiteral("BENCH_A"), QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("FK_B"),
                  QStringLiteral("LKP_B"), ftString, 40);
    }
};

class TCad_BenchItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("BENCH_TELA_ITEM");
        DefTabela().Generator = QStringLiteral("GEN_BENCH_TELA");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        // The master's ID pairs with FK_BENCH_TELA here. In the select below, :ID is therefore the
        // key of the parent record, not that of an item.
        DefTabela().FieldKeyMaster = QStringLiteral("ID");
        DefTabela().FieldKeyDetail = QStringLiteral("FK_BENCH_TELA");
        DefTabela().SQL_Select = QStringLiteral("select * from BENCH_TELA_ITEM where FK_BENCH_TELA = :ID order by ID");
    }
};

class TCns_BenchTela : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    qint32 FId = 0;
    QString FTexto;
    QString RetornaSQL() override
    {
        // FId 0 means no restriction and lists every record; FId 2 appends "where ID = 2".
        return QStringLiteral("select ID, C01 from BENCH_TELA") + (FId ? QStringLiteral(" where ID = %1").arg(FId) : QString());
    }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override
    {
        FId = 0;
        FTexto.clear();
    }
};

enum class TSituacaoBench { Indefinido, Ativo, Inativo };
// The codes are text, while ST_A and ST_B are smallint columns. The test records store 1 and 2
// there, the codes of Ativo and Inativo.
constexpr TCodigoTexto<TSituacaoBench> kSituacao[] = {
    {"0", TSituacaoBench::Indefinido, "Indefinido"}, {"1", TSituacaoBench::Ativo, "Ativo"}, {"2", TSituacaoBench::Inativo, "Inativo"}};
constexpr TColunaTela kColunasItens[] = {{.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 220},
                                         {.Campo = "QTDE", .Titulo = "Qtde", .Largura = 80}};
constexpr TColunaTela kColunas[] = {{.Campo = "ID", .Titulo = "Código", .Largura = 70},
                                    {.Campo = "C01", .Titulo = "Nome", .Largura = 300}};

// The rows, written once: 53 edits over the main page and both sub-pages, the
// lookups and combos on the sub-pages, the grid on its own page.
std::span<const TControleTela> Linhas()
{
    // The rows keep bare pointers into these byte arrays, so the arrays must outlive them: the
    // container is static, and a deque does not move its elements when it grows at the end.
    static std::deque<QByteArray> lNomes;
    static std::vector<TControleTela> lLinhas;
    // The first call fills the vector and later calls return the same rows. Callers hold a span
    // over its storage, so nothing may be added once it has been returned.
    if (!lLinhas.empty())
        return lLinhas;
    const auto Nome = [](const QString &n) { return lNomes.emplace_back(n.toUtf8()).constData(); };
    lLinhas.push_back({.Nome = "TabSht_Dados1", .Caption = "Dados 1", .Tipo = TTipoControle::Pagina,
                       .Pagina = "TabSht_Principal"});
    lLinhas.push_back({.Nome = "TabSht_Dados2", .Caption = "Dados 2", .Tipo = TTipoControle::Pagina,
                       .Pagina = "TabSht_Principal"});
    lLinhas.push_back({.Nome = "TabSht_Itens", .Caption = "Itens", .Tipo = TTipoControle::Pagina});
    const char *const kPaginas[] = {"TabSht_Principal", "TabSht_Dados1", "TabSht_Dados2"};
    for (int i = 1; i <= kEdits; ++i) {
        // Two digits padded with zero, so 1 gives C01. The create table statement formats its
        // columns the same way, and the two must agree.
        const QString c = QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        // i % 3 deals the edits out in turn: C01 to Dados1, C02 to Dados2, C03 to the main page,
        // which ends with 17 edits against 18 on each sub-page. Numbers on one page step by 3, so
        // their parity alternates and MesmaLinha is set on every second edit of each page.
        lLinhas.push_back({.Nome = Nome(QStringLiteral("DBEd_") + c), .Caption = Nome(QStringLiteral("Campo ") + c),
                           .Campo = Nome(c), .Tamanho = 40, .Caixa = ecUpperCase, .Pagina = kPaginas[i % 3],
                           .MesmaLinha = i % 2 == 0});
    }
    for (const char *p : {"A", "B"}) {
        // Pesquisa must match the name declared at the end of GarantirTabelas, and CampoTexto an
        // alias of the joined select. A goes on the first sub-page and B on the second.
        lLinhas.push_back({.Nome = Nome(QStringLiteral("DBBtnEd_%1").arg(QLatin1String(p))), .Caption = "Código",
                           .Campo = Nome(QStringLiteral("FK_%1").arg(QLatin1String(p))), .Tipo = TTipoControle::BotaoEdit,
                           .Tamanho = 6, .Pagina = *p == 'A' ? "TabSht_Dados1" : "TabSht_Dados2", .Pesquisa = "BenchA",
                           .NomeTexto = Nome(QStringLiteral("DBLbl_%1").arg(QLatin1String(p))),
                           .CampoTexto = Nome(QStringLiteral("LKP_%1").arg(QLatin1String(p)))});
        lLinhas.push_back({.Nome = Nome(QStringLiteral("DBCmbBox_%1").arg(QLatin1String(p))), .Caption = "Situação",
                           .Campo = Nome(QStringLiteral("ST_%1").arg(QLatin1String(p))), .Tipo = TTipoControle::Combo,
                           .Pagina = *p == 'A' ? "TabSht_Dados1" : "TabSht_Dados2", .Itens = ItensDaTabela<kSituacao>});
    }
    // Fonte is matched by name with the source that the form's constructor adds, so both must say
    // FItens.
    lLinhas.push_back({.Nome = "DBGrd_Itens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FItens",
                       .Pagina = "TabSht_Itens", .Colunas = kColunasItens});
    return lLinhas;
}

const TDescricaoTela &Descricao()
{
    // Built on the first call and kept until exit, so only the first form opened pays for it.
    // Controles and Colunas refer to storage that is static as well.
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Medida"),
        .NomeForm = QStringLiteral("fCad_BenchTela"),
        .ComExcluir = false,
        .Controles = Linhas(),
        .Colunas = kColunas,
    };
    return d;
}

class TfCad_BenchTela : public TfCad_CadastroPadraoDe<TCad_BenchTela, TCns_BenchTela> {
public:
    explicit TfCad_BenchTela(TComponent *AOwner)
        : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_BenchTela::FId, .PorTexto = &TCns_BenchTela::FTexto})
    {
        // The body runs after the base constructor and relies on FCadastro being set by then,
        // since the item object is created on it.
        AdicionarFonte(QStringLiteral("FItens"), TBase::Create<TCad_BenchItem>(FCadastro));
    }
};

void GarantirTabelas()
{
    // Set at the very end, after every statement has run. Later calls return at once, as a second
    // create table with the same name would fail.
    static bool lProntas = false;
    if (lProntas)
        return;
    BenchCadastro::GarantirBase();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    QString lColunas;
    // Each piece starts with a comma because the text is placed straight after the primary key
    // column: ", C01 varchar(40), C02 varchar(40)" and so on.
    for (int i = 1; i <= kEdits; ++i)
        lColunas += QStringLiteral(", C%1 varchar(40)").arg(i, 2, 10, QLatin1Char('0'));
    for (const QString &s : {QStringLiteral("create table BENCH_A (ID integer not null primary key, NOME varchar(40))"),
                             QStringLiteral("create table BENCH_TELA (ID integer not null primary key%1, FK_A integer, "
                                            "FK_B integer, ST_A smallint, ST_B smallint)")
                                 .arg(lColunas),
                             QStringLiteral("create table BENCH_TELA_ITEM (ID integer not null primary key, "
                                            "FK_BENCH_TELA integer, DESCRICAO varchar(40), QTDE integer)"),
                             QStringLiteral("create sequence GEN_BENCH_TELA")})
        b->ExecuteSQL(nullptr, s);
    b->ExecuteSQL(nullptr, QStringLiteral("insert into BENCH_A values (1, 'PRIMEIRO')"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into BENCH_A values (2, 'SEGUNDO')"));
    for (int lId = 1; lId <= 2; ++lId) {
        // arg replaces both places of %1, so record 1 gets ID 1 and the name REGISTRO 1. FK_A 1
        // and FK_B 2 make the joins return PRIMEIRO and SEGUNDO; the edit columns not listed stay
        // null.
        b->ExecuteSQL(nullptr, QStringLiteral("insert into BENCH_TELA (ID, C01, C02, C30, FK_A, FK_B, ST_A, ST_B) "
                                              "values (%1, 'REGISTRO %1', 'B', 'C', 1, 2, 1, 2)")
                                   .arg(lId));
        // One block inserts all the items on the server instead of one statement per row. With 200
        // items, record 1 gets ids 100000 to 100199 and record 2 gets 200000 to 200199. The values
        // are positional, so they follow the column order of the create table.
        b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 0; begin "
                                              "while (i < %1) do begin "
                                              "insert into BENCH_TELA_ITEM values (%2 * 100000 + :i, %2, 'ITEM ' || :i, :i); "
                                              "i = i + 1; end end")
                                   .arg(Itens())
                                   .arg(lId));
    }
    TPesquisasNomeadas::Catalogo().Declarar(QStringLiteral("BenchA"), [] { return Variant(); });
    lProntas = true;
}

// Created, bound, and showing record 1 with its items.
double Abrir()
{
    // Called before the clock starts, so creating and filling the tables stays out of the first
    // measurement.
    GarantirTabelas();
    QElapsedTimer t;
    t.start();
    TfCad_BenchTela *lTela = nullptr;
    TPZ_Interface::CreateForm(lTela, wsNormal);
    lTela->getRegistro(1, Variant());
    // Runs the events queued by creating and loading the form, such as layout and painting.
    // Without it that work would fall outside the measured time.
    QApplication::processEvents();
    // Read before the delete, so tearing the form down is not counted. Nanoseconds over 1e6 give
    // milliseconds.
    const double lMs = t.nsecsElapsed() / 1e6;
    delete lTela;
    return lMs;
}

// The screen on record 1, then on record 2, and back: each switch timed.
std::vector<double> Trocas(int pVezes)
{
    GarantirTabelas();
    TfCad_BenchTela *lTela = nullptr;
    TPZ_Interface::CreateForm(lTela, wsNormal);
    // Loaded outside the timing, so the first timed call already replaces a record on a form that
    // is set up.
    lTela->getRegistro(1, Variant());
    QApplication::processEvents();
    std::vector<double> lTempos;
    for (int i = 0; i < pVezes; ++i) {
        QElapsedTimer t;
        t.start();
        // i = 0 gives record 2, i = 1 record 1, i = 2 record 2 again, so each pass really changes
        // the record shown.
        lTela->getRegistro(2 - i % 2, Variant());
        QApplication::processEvents();
        lTempos.push_back(t.nsecsElapsed() / 1e6);
    }
    delete lTela;
    return lTempos;
}

void BM_TelaDescritaAbrir(benchmark::State &state)
{
    // SetIterationTime takes seconds and Abrir returns milliseconds, hence the division: 30 ms is
    // passed as 0.03.
    for (auto _ : state)
        state.SetIterationTime(Abrir() / 1000);
}
// UseManualTime makes the reported time the one set in the loop, which leaves out the table setup
// and the form's destruction.
ZELNAR_BENCHMARK(BM_TelaDescritaAbrir)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_TelaDescritaTrocarRegistro(benchmark::State &state)
{
    // Each iteration builds a new form and times a single switch, from record 1 to record 2.
    // front() needs at least one time, so the argument cannot be 0.
    for (auto _ : state)
        state.SetIterationTime(Trocas(1).front() / 1000);
}
ZELNAR_BENCHMARK(BM_TelaDescritaTrocarRegistro)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

void BenchCadastro::FigurasTelaDescrita()
{
    using BenchCadastro::Mediana;
    Abrir();  // fonts, styles and the tables' definitions load once
    std::vector<double> lAbrir;
    // The median of 15 openings keeps one slow run from moving the figure; the reduced mode takes
    // a single one.
    for (int i = 0, n = ZelnarBench::Tamanho(15, 1); i < n; ++i)
        lAbrir.push_back(Abrir());
    // The budget appears both as a number and inside the figure's name, here and in the call
    // below, so change the two together.
    ZelnarBench::FiguraNoOrcamento("registration_screen_60_controls_open", Mediana(lAbrir), "ms", 2,
                                   "registration_screen_60_controls_open_of_budget_30ms", 30);
    // All 21 switches happen on one form: 11 to record 2 and 10 back to record 1.
    ZelnarBench::FiguraNoOrcamento("registration_screen_record_switch", Mediana(Trocas(ZelnarBench::Tamanho(21, 1))),
                                   "ms", 2, "registration_screen_record_switch_of_budget_5ms", 5);
}
