// The permission tree of a user over a module table of 500 modules: built from
// the loaded rows, sub-permissions included, as the permission screens do on
// every filter change.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "BenchAdmin.h"
#include "BenchFirebird.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "login/TCad_Usuario.h"
#include "login/TCad_UsuarioModulo.h"
#include "login/uTDMRel_UsuarioCartaoCodigo.h"
#include "login/uTOtr_UsuarioCracha.h"
#include "login/uTOtr_CopiaPermissoes.h"
#include "login/uTOtr_Permissoes.h"

namespace {

// Usuario is owned here; Modulos is a plain pointer to an object created with Usuario as its
// owner, and nothing in this source deletes it.
struct TCenarioArvore {
    std::unique_ptr<TCad_Usuario> Usuario;
    TCad_UsuarioModulo *Modulos = nullptr;
};

TCenarioArvore &CenarioArvore()
{
    static TCenarioArvore c;
    // Usuario doubles as the built mark: the rows are written on the first call only, and later
    // calls from either benchmark get the same objects.
    if (c.Usuario)
        return c;
    TConexao lConexao;
    lConexao.Alias = BenchFirebird::CaminhoBase(QStringLiteral("admin.fdb"));
    lConexao.User = QStringLiteral("SYSDBA");
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // The main connects the database the other sources share.
    if (!b->Connected())
        b->Conectar(lConexao);
    b->ExecuteSQL(nullptr, QStringLiteral("delete from SYS_MODULO"));
    const int lModulos = ZelnarBench::Tamanho(500, 20);
    // Module 10, for example, gets TIPO 1, GRUPO 0, SUBGRUPO 10 and a reference to TfModulo9;
    // module 11 gets an empty reference.
    for (int i = 1; i <= lModulos; ++i)
        // Every tenth module is also shown under the module before it.
        b->ExecuteSQL(nullptr,
                      QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                                     "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS) values (:ID, :M, :D, :T, :G, :S, "
                                     "'[0][4]', :PM, :R)"),
                      {Variant(i), Variant(QStringLiteral("TfModulo%1").arg(i)), Variant(QStringLiteral("Módulo %1").arg(i)),
                       Variant(i % 3), Variant(i % 10), Variant(i % 14), Variant(i % 7),
                       Variant(i % 10 == 0 ? QStringLiteral("TfModulo%1").arg(i - 1) : QString())});
    // The user row goes in before the permission update and the two loads, which all work on ID
    // 900.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (900, 'BENCH', 0, 0)"));
    TOtr_AtualizaUsuarioModulos().Execute(900);
    c.Usuario.reset(TBase::Create<TCad_Usuario>(nullptr));
    c.Modulos = TBase::Create<TCad_UsuarioModulo>(c.Usuario.get());
    c.Usuario->LoadFromDB({Variant(900)});
    c.Modulos->LoadFromDB({Variant(900)});
    return c;
}

void BM_ArvorePermissoes500(benchmark::State &AState)
{
    TCenarioArvore &c = CenarioArvore();
    TOtr_Permissoes lOp;
    TArvorePermissoes lArvore;
    for (auto _ : AState) {
        // Only this call is timed: the rows were loaded by CenarioArvore, and the same tree object
        // is passed on each iteration.
        lOp.CarregarTreeList(lArvore, c.Modulos, QString(), 65);
        benchmark::DoNotOptimize(lArvore.Raizes().size());
    }
}
ZELNAR_BENCHMARK(BM_ArvorePermissoes500)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The badge sheet of 100 active users written as a PDF, photos and barcodes included.
void BM_Crachas100Pdf(benchmark::State &AState)
{
    // Called for its effects alone: the open connection and user 900, who counts towards the 100.
    CenarioArvore();
    // Google Benchmark enters this function again for each repetition and while it settles the
    // iteration count; without the flag the same IDs would be inserted again.
    static bool lUsuarios = false;
    if (!lUsuarios) {
        // With ADMIN and the tree's user: 100 active users.
        for (int i = 0; i < 98; ++i)
            TBaseDadosPadrao::BD()->ExecuteSQL(
                nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (:ID, :NOME, 0, 0)"),
                {Variant(1000 + i), Variant(QStringLiteral("OPERADOR %1").arg(i))});
        lUsuarios = true;
    }
    // Removed with its contents when the function returns, after the timed loop.
    QTemporaryDir lPasta;
    TDMRel_UsuarioCartaoCodigo m;
    // Codes are keyed by user ID, 1000 to 1097, and made before the loop so that their generation
    // is not timed.
    for (int i = 0; i < 98; ++i)
        m.CodigosValidacao()[1000 + i] = TOtr_UsuarioCracha::NovoCodigo();
    for (auto _ : AState)
        benchmark::DoNotOptimize(m.GerarArquivoTodos(lPasta.path()));
}
ZELNAR_BENCHMARK(BM_Crachas100Pdf)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The lambda receives the times once the benchmarks have run. One that was filtered out reads as 0
// and prints nothing; 250 ms against the 500 ms budget prints a ratio of 0.500.
const BenchAdmin::TRegistrarFiguras kFiguras([](const QMap<QString, double> &ATempos) {
    ZelnarBench::FiguraNoOrcamento("admin_badges_100_pdf", ATempos.value(QStringLiteral("BM_Crachas100Pdf")), "ms", 2,
                                   "admin_badges_100_pdf_vs_budget", 500);
    ZelnarBench::FiguraNoOrcamento("admin_permission_tree_500_modules", ATempos.value(QStringLiteral("BM_ArvorePermissoes500")),
                                   "ms", 2, "admin_permission_tree_500_modules_vs_budget", 100);
});

}  // namespace
