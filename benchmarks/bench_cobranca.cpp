// Boleto settings and records: full settings documents written and read back, the
// configuration loader over a batch, and bank answers logged per instalment.
#include <QGuiApplication>
#include <QElapsedTimer>

#include <memory>

#include "BenchPrograma.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "cobranca/uTCad_CNABLote.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTCfg_XMLconfiguracao.h"
#include "cobranca/uTCns_ContaCorrenteConfigLoader.h"
#include "cobranca/uTOtr_ContaBoletoRetornoLog.h"

namespace {

// Measures boleto settings and return logging against a database prepared with one account, one
// batch and 1,000 instalments. PrepararBase creates these records and leaves the batch's ID in
// gLote, so a benchmark has to call Base() before it reads gLote. Each benchmark times its inner
// loop by hand and then checks the outcome outside the timed part. The main function sets the
// environment, runs the benchmarks and compares their times with fixed budgets, followed by the
// figures of two other benchmark sets.
qint32 gLote = 0;

void PrepararBase(TAbsDataBase *b)
{
    CarregarFixtureImpostos(b);
    // Update or insert, so it also works when the fixture already contains bank 341.
    b->ExecuteSQL(nullptr, QStringLiteral("update or insert into BANCO (ID, DESCRICAO) values (341, 'ITAU') matching (ID)"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, "
                                          "FK_BANCO, MULTA_PERCENTUAL, JUROS_PERCENTUAL) values (1, 'ITAU', 0, 0, 21, "
                                          "341, 2, 0.033)"));
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
    // The record is opened with Incluir, filled, closed with Gravar and then stored with SendToDB.
    // The loader below looks it up by ID, so it must be stored first.
    c->Incluir();
    c->Campo(QStringLiteral("FK_CONTA_CORRENTE"))->SetAsInteger(1);
    c->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("ITAU"));
    c->Campo(QStringLiteral("CODIGO_CEDENTE"))->SetAsString(QStringLiteral("12345"));
    c->Campo(QStringLiteral("CARTEIRA"))->SetAsString(QStringLiteral("109"));
    c->Campo(QStringLiteral("REMESSA_DIRETORIO"))->SetAsString(QStringLiteral("/boletos/remessa"));
    c->Campo(QStringLiteral("FVIRTUAL_DIAS_PARA_BAIXA"))->SetAsInteger(30);
    // The secret is set through its own method, not through Campo. BM_ConfigXml10k expects this
    // exact text back after its round trip.
    c->DefinirSegredo(QStringLiteral("WS_CLIENT_SECRET"), QStringLiteral("segredo-do-cliente"));
    c->Gravar();
    c->SendToDB();
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> l(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    l->PopularDtSet(TLcCfg_ContaCorrente, c->Campo(QStringLiteral("ID"))->AsInteger());
    std::unique_ptr<TCad_CNABLote> t(TBase::Create<TCad_CNABLote>(nullptr));
    t->Incluir();
    t->Campo(QStringLiteral("FK_CONTA_CORRENTE"))->SetAsInteger(1);
    t->Campo(QStringLiteral("FK_CONTA_CORRENTE_BOLETO"))->SetAsVariant(c->Campo(QStringLiteral("ID"))->AsVariant());
    // Copies the account's settings from the loader into the batch, which is why the benchmarks
    // can look for portfolio 109 and the remittance directory there.
    t->PreencherConfigGeral(l->DtSet());
    t->Gravar();
    t->SendToDB();
    // Taken after the batch is stored; the benchmarks load the batch by this ID.
    gLote = t->Campo(QStringLiteral("ID"))->AsInteger();
    b->ExecuteSQL(nullptr, QStringLiteral("insert into CONTA (ID, FK_EMPRESA) values (1, 21)"));
    // Creates instalments 1 to 1000 in a single statement. BM_RetornoLog1000 uses the IDs from 1
    // to n, so a larger n there needs more rows here.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                          "  while (i <= 1000) do begin\n"
                                          "    insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE) values (:i, 1, 1);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"));
}

TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("cobranca.fdb"), PrepararBase);
}

double Ms(const QElapsedTimer &t)
{
    // Dividing by a floating-point number keeps the fraction: 1,500,000 ns gives 1.5 ms.
    return t.nsecsElapsed() / 1e6;
}

// A batch's full settings document (about 3 KB) written and read back.
void BM_ConfigXml10k(benchmark::State &state)
{
    Base();
    const int n = ZelnarBench::Tamanho(10000, 50);
    std::unique_ptr<TCad_CNABLote> t(TBase::Create<TCad_CNABLote>(nullptr));
    t->LoadFromDB({Variant(gLote)});
    // The round trip changes the record's fields, so it runs in edit mode; Cancelar at the end
    // drops the changes and the stored batch stays as it was.
    t->Editar();
    for (auto _ : state) {
        QElapsedTimer c;
        c.start();
        for (int i = 0; i < n; ++i) {
            // Saving comes first, so that loading reads the document just written.
            t->Configuracao()->SaveXML();
            t->Configuracao()->LoadXML();
        }
        // SetIterationTime expects seconds, hence the division of the milliseconds by 1000.
        state.SetIterationTime(Ms(c) / 1000);
        // Both values were set in PrepararBase. The check comes after the time is taken, so it
        // costs the figure nothing.
        if (t->Campo(QStringLiteral("FVIRTUAL_CARTEIRA"))->AsString() != QLatin1String("109") ||
            t->Campo(QStringLiteral("FVIRTUAL_WS_CLIENT_SECRET"))->AsString() != QLatin1String("segredo-do-cliente"))
            state.SkipWithError("the document did not come back");
    }
    t->Cancelar();
}
// One iteration is enough because the repetitions are in the loop over n; the reported time covers
// all of them.
ZELNAR_BENCHMARK(BM_ConfigXml10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ConfigLoader1000(benchmark::State &state)
{
    Base();
    const int n = ZelnarBench::Tamanho(1000, 20);
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> l(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    for (auto _ : state) {
        QElapsedTimer c;
        c.start();
        // One loader is filled again and again with the same batch, so creating the loader is not
        // part of the time.
        for (int i = 0; i < n; ++i)
            l->PopularDtSet(TLcCfg_Lote, gLote);
        state.SetIterationTime(Ms(c) / 1000);
        if (l->Campo(QStringLiteral("REMESSA_DIRETORIO"))->AsString() != QLatin1String("/boletos/remessa"))
            state.SkipWithError("the batch's settings were not loaded");
    }
}
ZELNAR_BENCHMARK(BM_ConfigLoader1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// 1,000 answers with two occurrences each, in one transaction.
void BM_RetornoLog1000(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    const int n = ZelnarBench::Tamanho(1000, 20);
    // Gives each iteration its own file number and date, so its answers differ from those of the
    // one before: the first has file 1 and 2 January 2026.
    int lRodada = 0;
    for (auto _ : state) {
        ++lRodada;
        // Declared before the logger that uses it, so the logger is destroyed first.
        std::unique_ptr<TAbsTransaction> t(b->GetNewAbsTransaction());
        std::unique_ptr<TOtr_ContaBoletoRetornoLog> r(TBase::Create<TOtr_ContaBoletoRetornoLog>(t.get()));
        QElapsedTimer c;
        c.start();
        t->StartTransaction();
        for (int i = 1; i <= n; ++i) {
            // The logger is reused, and all its inputs are set anew before each ExecuteTitulo.
            r->Banco = 237;
            r->ParcelaID = i;
            r->LoteID = gLote;
            r->RetornoNro = 2;
            r->Documento = QStringLiteral("NF %1").arg(i);
            // Two occurrence codes of two digits in one string: 02 and 14.
            r->Ocorrencia = QStringLiteral("0214");
            r->ArquivoNro = lRodada;
            r->DataOcorrencia = QDate(2026, 1, 1).addDays(lRodada);
            r->ExecuteTitulo();
        }
        // The commit falls inside the timed part, so the figure includes making the whole batch
        // permanent.
        t->Commit();
        state.SetIterationTime(Ms(c) / 1000);
        // Successes and errors together must account for all n answers.
        if (r->FSucesso + r->FErros != n)
            state.SkipWithError("the answers were not logged");
    }
}
ZELNAR_BENCHMARK(BM_RetornoLog1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

// The database of every benchmark of this program, whichever runs first.
TAbsDataBase *BaseBenchCobranca()
{
    return Base();
}

// The figures of boleto generation (bench_cobranca_boleto.cpp).
void FigurasBoleto(const BenchPrograma::TTempo &T);
// The figures of the web-service road (bench_cobranca_ws.cpp).
void FigurasBoletoWs(const BenchPrograma::TTempo &T);

int main(int argc, char **argv)
{
    // The dynamic boleto layout's PDF lays text out with the GUI's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform when the application object is created, so the variable above has to
    // be set before this line. A value already in the environment is respected.
    QGuiApplication lApp(argc, argv);
    InicializarZelnarCore();
    // The credentials key of a benchmark run, as the tests use: an installation sets its own.
    if (qEnvironmentVariableIsEmpty("ZELNAR_CHAVE_CREDENCIAIS"))
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-do-benchmark-0123456789");
    // T gives the time of a benchmark by its name, so the strings below must match the function
    // names.
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        // The budget appears twice, as the number 800 and inside the figure's name; the two must
        // be changed together, as in the calls below.
        ZelnarBench::FiguraNoOrcamento("boleto_config_xml_10k", T("BM_ConfigXml10k"), "ms", 1,
                                       "boleto_config_xml_10k_of_budget_800ms", 800);
        ZelnarBench::FiguraNoOrcamento("boleto_config_loader_1000", T("BM_ConfigLoader1000"), "ms", 1,
                                       "boleto_config_loader_1000_of_budget_2500ms", 2500);
        ZelnarBench::FiguraNoOrcamento("boleto_retorno_log_1000", T("BM_RetornoLog1000"), "ms", 1,
                                       "boleto_retorno_log_1000_of_budget_1500ms", 1500);
        FigurasBoleto(T);
        FigurasBoletoWs(T);
    });
}
