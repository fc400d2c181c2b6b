// Receivables: twelve instalments generated from a payment term, the selection of
// open instalments with their late charges, and ticked rows settled in one transaction.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

#include "BenchPrograma.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TDtSetTemp.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "financeiro/TSel_ContaParcelaBaixar.h"

namespace {

// Stays 0 until PrepararBase has run; BM_SettlementSelect10k then compares the number of selected
// rows with it.
int gParcelas = 0;

// Passed as a callback to BenchPrograma::Base. The tax fixture is loaded first because the rows
// below refer to company 21 and customer 31, which are not inserted here.
void PrepararBase(TAbsDataBase *b)
{
    CarregarFixtureImpostos(b);
    DadosGerais->SetEmpresaID(21);
    // The fine of 2 percent on instalments of 100 gives the VALOR_MULTA of 2 that
    // BM_SettlementSelect10k expects, so the two change together.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, "
                                          "MULTA_PERCENTUAL, JUROS_PERCENTUAL) values (1, 'BANCO', 0, 0, 21, 2, 0.033)"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, STATUS, TIPO_CONTA) "
                                          "values (1, 'DOZE VEZES', 0, 0, 0)"));
    // Twelve rows, due at 30, 60 and so on up to 360 days, are what makes term 1 yield twelve
    // instalments.
    for (int i = 1; i <= 12; ++i)
        b->ExecuteSQL(nullptr, QStringLiteral("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (?, 1, ?)"),
                      {Variant(i), Variant(30 * i)});
    // Open instalments overdue by 1 to 90 days, one account per hundred.
    gParcelas = ZelnarBench::Tamanho(10000, 300);
    // The loop runs inside the server, sparing a round trip per row. Every hundredth pass creates
    // the account before the instalments that point to it. For i = 250 the instalment is 251, on
    // account 250 / 100 + 1 = 3 by integer division, and overdue by mod(250, 90) + 1 = 71 days. A
    // full account holds 100 instalments of 100, matching its total of 10000.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block (N integer = ?) as declare i integer = 0; begin\n"
                                          "  while (i < N) do begin\n"
                                          "    if (mod(i, 100) = 0) then\n"
                                          "      insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, "
                                          "DOCUMENTO, TOTAL_NOMINAL, SALDO) values (:i / 100 + 1, 21, 31, 1, 0, 'NF', "
                                          "10000, 10000);\n"
                                          "    insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, "
                                          "DATA_VENCIMENTO, VALOR_PARCELA, COBRANCA_TIPO) values (:i + 1, :i / 100 + 1, 1, "
                                          "'NF ' || :i, dateadd(-(mod(:i, 90) + 1) day to current_date), 100, 1);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"),
                  {Variant(gParcelas)});
}

// The entities below are created without being given a database, so each benchmark calls this
// first.
TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("financeiro.fdb"), PrepararBase);
}

// Keeps the fraction of a millisecond. Callers divide by 1000 because SetIterationTime takes
// seconds: 2,500,000 ns is 2.5 ms and is reported as 0.0025.
double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

void BM_InstalmentsGenerate12(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        std::unique_ptr<TMov_ContaReceber> c(TBase::Create<TMov_ContaReceber>(nullptr));
        auto *p = TBase::Create<TMov_ContaParcela>(c.get());
        c->Incluir();
        c->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
        c->Campo(QStringLiteral("FK_FATURA_PRAZO"))->SetAsInteger(1);
        c->Campo(QStringLiteral("TOTAL_NOMINAL"))->SetAsFloat(1200);
        c->Campo(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("NF: 1"));
        TOtr_ContaParcelaGerar g;
        g.SetMov_ContaParcela(p);
        g.SetContaCorrente(1);
        QElapsedTimer t;
        // The clock starts after the receivable is filled in, so only GeraParcelas is measured.
        t.start();
        g.GeraParcelas();
        state.SetIterationTime(Ms(t) / 1000);
        if (p->DtSet()->RecordCount() != 12)
            state.SkipWithError("twelve instalments were not generated");
        // The new receivable is abandoned without being sent to the database, so each iteration
        // starts from the same data.
        c->Cancelar();
    }
}
ZELNAR_BENCHMARK(BM_InstalmentsGenerate12)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_SettlementSelect10k(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        std::unique_ptr<TSel_CtaReceberBaixa> s(TBase::Create<TSel_CtaReceberBaixa>(nullptr));
        QElapsedTimer t;
        t.start();
        s->Abrir();
        s->CalculaJurosMultaPadrao();
        state.SetIterationTime(Ms(t) / 1000);
        // Checks both halves of the timed work: the row count for the selection, and the fine on
        // the current row for the charges.
        if (s->DtSet()->RecordCount() != gParcelas || s->DtSet()->FieldByName(QStringLiteral("VALOR_MULTA"))->AsFloat() != 2)
            state.SkipWithError("the open instalments were not selected with their charges");
    }
}
// Must stay registered ahead of BM_Settle1500: Google Benchmark runs in registration order by
// default, and instalments already settled would leave the selection short of gParcelas.
ZELNAR_BENCHMARK(BM_SettlementSelect10k)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Settle1500(benchmark::State &state)
{
    Base();
    const int lMarcar = ZelnarBench::Tamanho(1500, 60);
    for (auto _ : state) {
        std::unique_ptr<TSel_CtaReceberBaixa> s(TBase::Create<TSel_CtaReceberBaixa>(nullptr));
        s->Abrir();
        TDtSetTemp *d = s->DtSet();
        d->First();
        // MarcaDesmarca acts on the current row, so Next must follow each call. Rows settled by
        // earlier iterations are not restored, and the Eof test ends the ticking if fewer than
        // lMarcar remain.
        for (int i = 0; i < lMarcar && !d->Eof(); ++i, d->Next())
            s->MarcaDesmarca();
        // The sum is taken once the ticking is done. This call stays outside the clock, which
        // covers only ExecuteRecalculoDasContas.
        s->Execute(s->SomaValor(), 0, 0);
        QElapsedTimer t;
        t.start();
        s->ExecuteRecalculoDasContas();
        state.SetIterationTime(Ms(t) / 1000);
        // Counts the CONTA_PARCELA rows whose STATUS is 2. The count spans the whole table and
        // includes earlier iterations, 3000 after two passes of 1500, so the test is a lower bound
        // and not an equality.
        const int lBaixadas = Base()->GetLookup(Variant(2), QStringLiteral("STATUS"), QStringLiteral("CONTA_PARCELA"),
                                                QStringLiteral("count(*)"), {}, nullptr, false)
                                  .AsInteger();
        if (lBaixadas < lMarcar)
            state.SkipWithError("the ticked instalments were not settled");
    }
}
ZELNAR_BENCHMARK(BM_Settle1500)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication lApp(argc, argv);
    InicializarZelnarCore();
    // The callback asks for each time by the benchmark's function name as text, so these strings
    // must follow any renaming. The last number of each call is the budget in milliseconds,
    // repeated in the figure's name.
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        ZelnarBench::FiguraNoOrcamento("instalments_generate_12", T("BM_InstalmentsGenerate12"), "ms", 2,
                                       "instalments_generate_12_of_budget_5ms", 5);
        ZelnarBench::FiguraNoOrcamento("settlement_select_10k", T("BM_SettlementSelect10k"), "ms", 2,
                                       "settlement_select_10k_of_budget_200ms", 200);
        ZelnarBench::FiguraNoOrcamento("settle_1500", T("BM_Settle1500"), "ms", 2, "settle_1500_of_budget_500ms", 500);
    });
}
