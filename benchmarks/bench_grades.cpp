// Product grades: generating the variants of a 10 by 10 grade with their
// sub-records, and loading a grade of 100 variants for its screen (the
// editor's lists and the items grid).
#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

#include "BenchPrograma.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TOtr_ProdutoGradeItem.h"
#include "produto/TOtr_ProdutoGradeItemOutrasInfo.h"
#include "enums/TProdutoGradeExibirEstoque.h"
#include "enums/TProdutoGradeTipo.h"

namespace {

// Times the generation of a product grade's variants and the loading of a generated grade. Both
// benchmarks obtain the database through Base, which passes PrepararBase along to seed it and to
// set the size and colour counts that the results are checked against. NovaGrade then inserts a
// grade, Gerar marks its options and generates the variants, and either a count query or the
// loaded grid confirms the number. Iteration times are set by hand, which keeps setup and checks
// out of the figures.
int gTamanhos = 0;
int gCores = 0;
// Next free grade ID. The IDs of the grade's sub-records are derived from it, so it must only
// grow.
int gProximaGrade = 100;

void PrepararBase(TAbsDataBase *b)
{
    // The expected number of variants is the product of the two counts: 10 by 10 gives 100, 3 by 3
    // gives 9.
    gTamanhos = ZelnarBench::Tamanho(10, 3);
    gCores = ZelnarBench::Tamanho(10, 3);
    for (const char *s : {"insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                          "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)",
                          "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS) values (41, 'F1', 'S', 1)"})
        b->ExecuteSQL(nullptr, QString::fromUtf8(s));
    // A single block creates both lists, its parameters bound in the order T, C. The counter has
    // to return to 1 between the loops: after ten sizes it stands at 11, and with C also 10 no
    // colour would be inserted.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block (T integer = ?, C integer = ?) as declare i integer = 1; begin\n"
                                          "  while (i <= T) do begin\n"
                                          "    insert into PRODUTO_TAMANHO (ID, TAMANHO) values (:i, 'T' || :i);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "  i = 1;\n"
                                          "  while (i <= C) do begin\n"
                                          "    insert into PRODUTO_COR (ID, CODIGO, DESCRICAO) values (:i, :i, 'cor ' || :i);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"),
                  {Variant(gTamanhos), Variant(gCores)});
}

TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("grades.fdb"), PrepararBase);
}

// A new grade with two prices, a fiscal row, a tax-reform row, a supplier and a conversion.
qint32 NovaGrade()
{
    const qint32 g = gProximaGrade++;
    const QString s = QString::number(g);
    // The grade goes in before the rows that refer to it, and arg replaces every %1 in a statement
    // with its ID. The two prices use ten times that ID and the next number: grade 100 gets 1000
    // and 1001, grade 101 gets 1010 and 1011, so they do not collide. Price tables 1 and 2 and
    // supplier 41 come from PrepararBase.
    for (const QString &q :
         {QStringLiteral("insert into PRODUTO_GRADE (ID, DESCRICAO, REFERENCIA, FK_PRODUTO_UNIDADE, CUSTO) values (%1, 'GRADE %1', 'G%1', 1, 10)"),
          QStringLiteral("insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR) values (%1 * 10, %1, 1, 20)"),
          QStringLiteral("insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR) values (%1 * 10 + 1, %1, 2, 18)"),
          QStringLiteral("insert into PRODUTO_GRADE_FISCAL (ID, FK_PRODUTO_GRADE, FK_PRODUTO_FISCAL_GRUPO, ICMS_CST_INTERNO) values (%1, %1, 1, '00')"),
          QStringLiteral("insert into PRODUTO_GRADE_RTC (ID, FK_PRODUTO_GRADE, CST, CCLASSTRIB) values (%1, %1, '000', '000001')"),
          QStringLiteral("insert into PRODUTO_GRADE_FORNECEDOR (ID, FK_PRODUTO_GRADE, FK_FORNECEDOR, UUID) values (%1, %1, 41, 'F%1')"),
          QStringLiteral("insert into PRODUTO_GRADE_CONVERSAO (ID, FK_PRODUTO_GRADE, FK_PRODUTO_UNIDADE, FATOR, UUID) values (%1, %1, 1, 12, 'C%1')")})
        Base()->ExecuteSQL(nullptr, q.arg(s));
    return g;
}

// Drives the editor as a user would: loads the grade, marks the options in both lists, then
// generates. Entries with a null ID are passed over, and each remaining one is marked with a
// single call.
void Gerar(qint32 pGrade)
{
    std::unique_ptr<TOtr_ProdutoGradeItem> e(GetProdutoGradeItem(TPrgTp_Completo, nullptr, Base()));
    e->LoadFromDB(pGrade);
    for (int x : {0, 1})
        for (int i = 0; i < int(e->Lista(x).size()); ++i)
            if (!e->Lista(x)[size_t(i)].ID.IsNull())
                e->MarcaDesmarca(x, i);
    e->Execute(pGrade, true);
}

// Counts the rows stored in the database instead of asking the editor, so the check does not
// depend on the object that generated them.
int Variantes(qint32 pGrade)
{
    return Base()
        ->GetLookup(Variant(pGrade), QStringLiteral("FK_PRODUTO_GRADE"), QStringLiteral("PRODUTO_GRADE_ITEM"),
                    QStringLiteral("count(*)"), {}, nullptr, false)
        .AsInteger();
}

// Converts nanoseconds to fractional milliseconds: 2,500,000 ns gives 2.5. SetIterationTime
// expects seconds, so callers divide by 1000 again and pass 0.0025.
double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

void BM_GradeGenerate100(benchmark::State &state)
{
    // Called for its effect alone, so that the database is ready before any timer starts.
    Base();
    for (auto _ : state) {
        // A new grade per iteration keeps every run a first generation, with no variants already
        // in place.
        const qint32 g = NovaGrade();
        QElapsedTimer t;
        t.start();
        Gerar(g);
        // The clock is read here, before the count query, so the check is not measured.
        state.SetIterationTime(Ms(t) / 1000);
        if (Variantes(g) != gTamanhos * gCores)
            state.SkipWithError("the variants were not generated");
    }
}
ZELNAR_BENCHMARK(BM_GradeGenerate100)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GradeLoad100(benchmark::State &state)
{
    Base();
    // Zero means that no grade has been generated yet. Being static, the ID survives repeated
    // calls of this function, and the costly generation is done once and outside the timing.
    static qint32 lGrade = 0;
    if (lGrade == 0) {
        lGrade = NovaGrade();
        Gerar(lGrade);
    }
    for (auto _ : state) {
        // The time covers creating and loading both objects, the editor and the items grid. Their
        // destruction at the end of the iteration falls after the clock is read.
        QElapsedTimer t;
        t.start();
        std::unique_ptr<TOtr_ProdutoGradeItem> e(GetProdutoGradeItem(TPrgTp_Completo, nullptr, Base()));
        e->LoadFromDB(lGrade);
        std::unique_ptr<TOtr_ProdutoGradeItemOutrasInfo> g(
            TBase::Create<TOtr_ProdutoGradeItemOutrasInfo>(nullptr, Base()));
        g->LoadFromDB(lGrade);
        state.SetIterationTime(Ms(t) / 1000);
        if (g->DtSet()->RecordCount() != gTamanhos * gCores)
            state.SkipWithError("the grade was not loaded");
    }
}
ZELNAR_BENCHMARK(BM_GradeLoad100)->Unit(benchmark::kMillisecond)->UseManualTime();

// T gives the time of a benchmark by its function name. Each budget is in milliseconds and is also
// spelled out in the figure's name, so the two have to change together.
void Figuras(const BenchPrograma::TTempo &T)
{
    ZelnarBench::FiguraNoOrcamento("grade_generate_100", T("BM_GradeGenerate100"), "ms", 2,
                                   "grade_generate_100_of_budget_2000ms", 2000);
    ZelnarBench::FiguraNoOrcamento("grade_load_100", T("BM_GradeLoad100"), "ms", 2, "grade_load_100_of_budget_100ms",
                                   100);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication lApp(argc, argv);
    InicializarZelnarCore();
    // The stock display option is fixed for the run, since times taken under another value would
    // not be comparable.
    return BenchPrograma::Executar(&argc, argv, Figuras, [] { GSysCfg()->Geral()->GradeExibirEstoque = TPrgEE_Nao; });
}
