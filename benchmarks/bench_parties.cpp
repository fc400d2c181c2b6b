// The party register: the field and keyword searches over many parties, the
// customer screen opened and bound, a customer with three addresses loaded
// and saved, and a new company saved with all its rows.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "BenchPrograma.h"
#include "BenchTela.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "ZelnarBench.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/parameters/uTCad_CadastroCertificadoDigital.h"
#include "TestCertificates.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/empresa/TCad_Empresa.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/TCns_Cadastro.h"
#include "pessoas/TCad_Fornecedor.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "pessoas/forms/TfCfg_ParametrosPorEmpresa.h"
#include "pessoas/funcionarios/forms/TfCad_Funcionario.h"
#include "enums/TStringFiltro.h"

namespace {

// Zero until Povoar has run. Afterwards it is also the base from which fixed identifiers and
// sequence starts are derived.
int gPartes = 0;

// gPartes customers named "CLIENTE <n> <street word>", each with a billing address; customer 1 also
// has two delivery addresses. One transaction, blocks of rows per statement.
void Povoar()
{
    // The benchmarks call this before their loops, so each can run alone under a filter; the first
    // call fills the base and later ones return at once.
    if (gPartes > 0)
        return;
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("partes.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->Conectar(c);
    // 100,000 parties in a full run, 2,000 in the small one. The searches for "CLIENTE 0012" need
    // at least 1,200 to find anything.
    gPartes = ZelnarBench::Tamanho(100000, 2000);
    // Row i gets the identifier i + 10 in both tables. For i = 1 that is customer 11, "CLIENTE
    // 000001 MERCADO", with an address in LONDRINA.
    TBaseDadosPadrao::BD()->ExecuteSQL(
        nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                "  while (i <= %1) do begin\n"
                                "    insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, CHK_CLIENTE, FISICA_JURIDICA, "
                                "CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS) values (:i + 10, 'CLIENTE ' || lpad(:i, 6, '0') || "
                                "' ' || decode(mod(:i, 7), 0, 'PADARIA', 1, 'MERCADO', 2, 'OFICINA', 3, 'FARMACIA', 4, "
                                "'ACOUGUE', 5, 'LIVRARIA', 'BAZAR'), 'FANTASIA ' || :i, 1, 'S', 'J', 9, 0);\n"
                                "    insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, "
                                "BAIRRO, CIDADE, UF, CEP) values (:i + 10, :i + 10, 0, 'RUA ' || mod(:i, 500), mod(:i, 900), "
                                "'CENTRO', decode(mod(:i, 3), 0, 'CURITIBA', 1, 'LONDRINA', 'MARINGA'), 'PR', '80010000');\n"
                                "    i = i + 1;\n"
                                "  end\n"
                                "end")
                     .arg(gPartes));
    // The two delivery addresses of customer 11 take identifiers gPartes + 100 and + 101, clear of
    // the block above, which ends at gPartes + 10. With 100,000 parties they are 100100 and
    // 100101.
    for (int i = 0; i < 2; ++i)
        TBaseDadosPadrao::BD()->ExecuteSQL(
            nullptr, QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO, LOGRADOURO, "
                                    "NUMERO, BAIRRO, CIDADE, UF, CEP) values (%1, 11, 2, 'ENTREGA %1', 'RUA B', 1, 'CENTRO', "
                                    "'CURITIBA', 'PR', '80010000')")
                         .arg(gPartes + 100 + i));
    // The rows above were given fixed identifiers without using the sequences. Both are moved past
    // the highest of them, or the saves measured later could draw a key already in use.
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("alter sequence GEN_CADASTRO_ENDERECO restart with %1")
                                                    .arg(gPartes + 1000));
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("alter sequence GEN_CADASTRO_ID restart with %1")
                                                    .arg(gPartes + 1000));
}

using BenchTempo::Ms;

// The advanced box: names starting with a text, the first rows on the grid.
void BM_PartySearch(benchmark::State &state)
{
    Povoar();
    std::unique_ptr<TCns_Cliente> q(TBase::Create<TCns_Cliente>(nullptr));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Names carry the number padded to six digits, so this start matches customers 1200 to
        // 1299: 100 rows in either size.
        q->FRazao = QStringLiteral("CLIENTE 0012");
        q->FRazaoTipo = IniciaCom;
        q->Abrir();
        // SetIterationTime takes seconds, hence the division. What follows it, the check and the
        // closing, is not part of the reported time.
        state.SetIterationTime(Ms(t) / 1000);
        // A search that finds nothing would look fast, so it is reported as an error.
        if (q->DtSet()->RecordCount() == 0)
            state.SkipWithError("nothing found");
        // Closed so that the next Abrir runs the query again.
        q->Fechar();
    }
}
ZELNAR_BENCHMARK(BM_PartySearch)->Unit(benchmark::kMillisecond)->UseManualTime();

// The simple box: two keywords, scored by relevance, active parties only.
void BM_PartyKeywords(benchmark::State &state)
{
    Povoar();
    std::unique_ptr<TCns_Cliente> q(TBase::Create<TCns_Cliente>(nullptr));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Splitting the text is timed with the search. No generated name holds both words:
        // customer 1234 is an OFICINA, as 1234 mod 7 is 2, while PADARIA goes to the multiples of
        // 7.
        q->FChaveConsulta = TCns_Cadastro::SepararChaves(QStringLiteral("001234 PADARIA"));
        q->Abrir();
        state.SetIterationTime(Ms(t) / 1000);
        q->Fechar();
    }
}
ZELNAR_BENCHMARK(BM_PartyKeywords)->Unit(benchmark::kMillisecond)->UseManualTime();

// A registration screen made, bound and shown, as the menu opens it.
template <class TTela>
void AbrirTela(benchmark::State &state)
{
    // The base is filled before the screen helper gets the state, so the filling stays out of the
    // timing.
    Povoar();
    BenchTela::Abrir<TTela>(state);
}

void BM_CustomerScreenOpen(benchmark::State &state)
{
    AbrirTela<TfCad_Cliente>(state);
}
ZELNAR_BENCHMARK(BM_CustomerScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

// The per-company parameters screen made and showing company 1 (company, fiscal,
// general and print rows loaded and bound).
void BM_CompanyParametersOpen(benchmark::State &state)
{
    Povoar();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // CreateForm sets this pointer through its parameter. A new form is made in each
        // iteration, so creation counts towards the time.
        TfCfg_ParametrosPorEmpresa *f = nullptr;
        TPZ_Interface::CreateForm(f, wsNormal);
        f->CarregaEmpresa(1);
        state.SetIterationTime(Ms(t) / 1000);
        if (f->FParametroImp->DtSet()->IsEmpty())
            state.SkipWithError("company 1 has no print row");
        // Deleted after the time was taken, so destruction is not measured.
        delete f;
    }
}
ZELNAR_BENCHMARK(BM_CompanyParametersOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

// Customer 11: its billing and two delivery addresses loaded, a change, saved.
void BM_Customer3AddressesCycle(benchmark::State &state)
{
    Povoar();
    std::unique_ptr<TCad_Cliente> c(TBase::Create<TCad_Cliente>(nullptr));
    // Both address sets are created under the customer, so loading, saving and sending it covers
    // them too. They are not deleted here.
    auto *lFatura = TBase::Create<TCad_CadastroEnderecoFaturamento>(c.get());
    auto *lEntrega = TBase::Create<TCad_CadastroEnderecoEntrega>(c.get());
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Customer 11 is the first generated party, the one with the extra delivery addresses.
        c->LoadFromDBChildrens({Variant(11)});
        c->Editar();
        // The counter gives a new text each time, "VISITA 1", then "VISITA 2", so that each save
        // has a real change to write.
        c->Campo(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("VISITA %1").arg(++n));
        c->Gravar();
        c->SendToDB();
        state.SetIterationTime(Ms(t) / 1000);
        // One billing and two delivery addresses. The check shows that the children were loaded
        // with the customer.
        if (lFatura->DtSet()->RecordCount() + lEntrega->DtSet()->RecordCount() != 3)
            state.SkipWithError("not three addresses");
    }
}
ZELNAR_BENCHMARK(BM_Customer3AddressesCycle)->Unit(benchmark::kMillisecond)->UseManualTime();

// The company's print row as the per-company parameters keep it, the certificates' master.
class TImpressoBench : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    // The base class sets itself up first, then the table is described. The master's ID fills the
    // :ID parameter of the select and corresponds to FK_EMPRESA in this row, which is also its
    // primary key; a company therefore has one print row.
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        SetPrimaryKeys({QStringLiteral("FK_EMPRESA")});
        DefTabela().TableName = QStringLiteral("PARAMETROS_IMPRESSO");
        DefTabela().FieldKeyMaster = QStringLiteral("ID");
        DefTabela().FieldKeyDetail = QStringLiteral("FK_EMPRESA");
        DefTabela().SQL_Select = QStringLiteral("select * from PARAMETROS_IMPRESSO where FK_EMPRESA = :ID");
    }
};

// A new company with its billing address, fiscal row, print row and an A1 certificate from a
// PKCS#12 file (read, checked against its password and digested), all in one save.
void BM_CompanySaveFull(benchmark::State &state)
{
    Povoar();
    // Must live until the loop ends, because the certificate field holds only the path to the file
    // inside it.
    QTemporaryDir lPasta;
    const QString lPfx = lPasta.filePath(QStringLiteral("a1.pfx"));
    QFile f(lPfx);
    // If opening fails, the write is not attempted. Zero bytes written counts as a failure too.
    if (!f.open(QIODevice::WriteOnly) || f.write(TTestCertificates::Padrao().ClientePfx()) <= 0) {
        state.SkipWithError("no certificate file");
        return;
    }
    // Closing flushes the data, so that a reader opening the file by its path sees all of it.
    f.close();
    int n = 0;
    for (auto _ : state) {
        // Each iteration inserts another company, so the objects are made afresh. This happens
        // before the timer starts and is not measured.
        std::unique_ptr<TCad_Empresa> e(TBase::Create<TCad_Empresa>(nullptr));
        auto *lEndereco = TBase::Create<TCad_CadastroEnderecoFaturamento>(e.get());
        auto *lFiscal = TBase::Create<TCad_CadastroFiscal>(e.get());
        auto *lImpresso = TBase::Create<TImpressoBench>(e.get());
        // The certificate hangs under the print row, not directly under the company, which makes
        // three levels: company, print row, certificate.
        auto *lCertificado = TBase::Create<TCad_CadastroCertificadoDigital>(lImpresso);
        QElapsedTimer t;
        t.start();
        e->Incluir();
        // The counter keeps the company names apart: "EMPRESA BENCH 1 LTDA", then 2 and so on.
        e->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(QStringLiteral("EMPRESA BENCH %1 LTDA").arg(++n));
        e->Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->SetAsInteger(9);
        lEndereco->Incluir();
        lEndereco->Campo(QStringLiteral("LOGRADOURO"))->SetAsString(QStringLiteral("RUA XV"));
        lEndereco->Campo(QStringLiteral("NUMERO"))->SetAsInteger(10);
        lEndereco->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("PR"));
        lFiscal->Incluir();
        lImpresso->Incluir();
        lCertificado->Incluir();
        lCertificado->Campo(QStringLiteral("MODELO"))->SetAsInteger(1);
        lCertificado->Campo(QStringLiteral("PATH"))->SetAsString(lPfx);
        lCertificado->Campo(QStringLiteral("PASSWORD"))->SetText(TTestCertificates::Padrao().ClienteSenha());
        // Only the company is told to save and send; the rows below it go along as its children.
        e->Gravar();
        e->SendToDB();
        state.SetIterationTime(Ms(t) / 1000);
        // Compares the two ends of the chain. They agree only if the company's new key went
        // through the print row down to the certificate.
        if (lCertificado->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger() != e->Campo(QStringLiteral("ID"))->AsInteger())
            state.SkipWithError("certificate not tied to the company");
    }
}
ZELNAR_BENCHMARK(BM_CompanySaveFull)->Unit(benchmark::kMillisecond)->UseManualTime();

// One party in five is also a supplier; the supplier box finds names by their start.
void BM_SupplierSearch(benchmark::State &state)
{
    Povoar();
    // The library may call this function several times, to settle the iteration count or for
    // repetitions. The flag keeps the update of the whole table to one run.
    static bool lFornecedores = false;
    if (!lFornecedores) {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
                                           QStringLiteral("update CADASTRO set CHK_FORNECEDOR = 'S' where mod(ID, 5) = 0"));
        lFornecedores = true;
    }
    std::unique_ptr<TCns_Fornecedor> q(TBase::Create<TCns_Fornecedor>(nullptr));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Customers 1200 to 1299 have identifiers 1210 to 1309, of which 20 are multiples of 5, so
        // 20 suppliers match.
        q->FRazao = QStringLiteral("CLIENTE 0012");
        q->FRazaoTipo = IniciaCom;
        q->Abrir();
        state.SetIterationTime(Ms(t) / 1000);
        if (q->DtSet()->RecordCount() == 0)
            state.SkipWithError("nothing found");
        q->Fechar();
    }
}
ZELNAR_BENCHMARK(BM_SupplierSearch)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EmployeeScreenOpen(benchmark::State &state)
{
    AbrirTela<TfCad_Funcionario>(state);
}
ZELNAR_BENCHMARK(BM_EmployeeScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is created, which picks the platform then. It lets the
    // screens open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Certificate passwords are stored protected: a key of this run's own.
    if (qgetenv("ZELNAR_CHAVE_CREDENCIAIS").isEmpty())
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-das-credenciais-do-benchmark-0123");
    QApplication lApp(argc, argv);
    // The function passed in looks up times by benchmark name, so the names must match the
    // registered ones exactly.
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        // The 100k in the figure names holds for a full run; in the small mode the same names
        // stand for 2,000 parties.
        ZelnarBench::FiguraNoOrcamento("party_search_100k", T("BM_PartySearch"), "ms", 2, "party_search_100k_of_budget_20ms", 20);
        ZelnarBench::FiguraNoOrcamento("party_keywords_100k", T("BM_PartyKeywords"), "ms", 2,
                                       "party_keywords_100k_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("customer_screen_open", T("BM_CustomerScreenOpen"), "ms", 2,
                                       "customer_screen_open_of_budget_30ms", 30);
        ZelnarBench::FiguraNoOrcamento("company_parameters_open", T("BM_CompanyParametersOpen"), "ms", 2,
                                       "company_parameters_open_of_budget_60ms", 60);
        ZelnarBench::FiguraNoOrcamento("customer_3_addresses_cycle", T("BM_Customer3AddressesCycle"), "ms", 2,
                                       "customer_3_addresses_cycle_of_budget_10ms", 10);
        ZelnarBench::FiguraNoOrcamento("company_save_full", T("BM_CompanySaveFull"), "ms", 2,
                                       "company_save_full_of_budget_20ms", 20);
        ZelnarBench::FiguraNoOrcamento("supplier_search_100k", T("BM_SupplierSearch"), "ms", 2,
                                       "supplier_search_100k_of_budget_20ms", 20);
        ZelnarBench::FiguraNoOrcamento("employee_screen_open", T("BM_EmployeeScreenOpen"), "ms", 2,
                                       "employee_screen_open_of_budget_30ms", 30);
    });
}
