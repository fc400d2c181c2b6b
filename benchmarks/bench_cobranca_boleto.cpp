// Boleto generation: one batch of 1,000 ticked instalments with its items, the instalments'
// boleto data, the nosso números and the remittance file (printing off), and the instalment
// list over 10,000 open boletos, and 100 boletos printed to PDF through the shipped dynamic layout.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "BenchPrograma.h"
#include "TAbsDataBase.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "ZelnarBench.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "BenchTitulosProprio.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTOtr_ImpressaoBoletoDinamico.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"

// The program's database, prepared by bench_cobranca.cpp.
TAbsDataBase *BaseBenchCobranca();

namespace {

// Printing is not what is measured.
class TSemImpressao : public TOtr_CobBanc_ImpressoraBoleto {
public:
    // Each override has an empty body or returns an empty QString, so a batch that reaches this
    // printer writes no report and adds almost nothing to the measured time. A new pure virtual
    // method in the base class needs a body here too, or make_shared can no longer build the
    // class.
    void Imprimir(TOtr_CobBanc_TiTuloList &, bool, bool, qint32, bool, const QString &, const QString &) override {}
    QString ImprimirWEB(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, bool, qint32) override
    {
        return {};
    }
    QString SalvarArquivo(TOtr_CobBanc_TiTuloList &, bool, bool, qint32, bool, const QString &, const QString &) override
    {
        return {};
    }
    QString GerarArquivo(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override { return {}; }
    QString GerarArquivoSemRelatorio(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override
    {
        return {};
    }
};

// The directory is made on the first call and removed with its contents when the static is
// destroyed at program exit. BaseBoleto stores its path as the remittance directory, so it has to
// outlive every batch.
QTemporaryDir &Pasta()
{
    static QTemporaryDir lPasta;
    return lPasta;
}

// Bank accounts 11 (the batch's 1,000 instalments, account 11) and 12 (10,000, account 12)
// of Itaú, each with its principal configuration.
qint32 gConfig[2] = {};

// Every benchmark here calls this first. The first call fills the tables and gConfig, and later
// calls only hand back the same database, so the fixed IDs below are inserted once.
TAbsDataBase *BaseBoleto()
{
    TAbsDataBase *b = BaseBenchCobranca();
    static bool lPronta = false;
    if (lPronta)
        return b;
    lPronta = true;
    TOtr_CobBanc_ImpressoraBoleto::Registrar(std::make_shared<TSemImpressao>());
    const auto x = [b](const QString &s) { b->ExecuteSQL(nullptr, s); };
    x(QStringLiteral("update or insert into BANCO (ID, DESCRICAO) values (341, 'ITAU') matching (ID)"));
    // Company 21 and customer 31 must already be in CADASTRO, because an update that matches no
    // row changes nothing and raises no error.
    x(QStringLiteral("update CADASTRO set CNPJ_CPF = '11.222.333/0001-81' where ID = 21"));
    x(QStringLiteral("update CADASTRO set CNPJ_CPF = '111.444.777-35', FISICA_JURIDICA = 'F' where ID = 31"));
    // With no where clause, every address in the database gets these values, whichever company or
    // customer it belongs to.
    x(QStringLiteral("update CADASTRO_ENDERECO set LOGRADOURO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', "
                     "CIDADE = 'SAO PAULO', CEP = '01001000'"));
    for (int i = 0; i < 2; ++i) {
        // Pass 0 gives account 11 and pass 1 gives account 12. BM_BoletoSelecao10k repeats the
        // call Tamanho(10000, 50) to check its row count, so the two calls must change together.
        const int cc = 11 + i, n = i == 0 ? ZelnarBench::Tamanho(1000, 20) : ZelnarBench::Tamanho(10000, 50);
        x(QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, "
                         "AGENCIA, NUMERO, DIGITO_NUMERO) values (%1, 'ITAU %1', 0, 0, 21, 341, '1234', '12345', '6')")
              .arg(cc));
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
        c->Incluir();
        c->Campo(QStringLiteral("FK_CONTA_CORRENTE"))->SetAsInteger(cc);
        c->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("PRINCIPAL"));
        c->Campo(QStringLiteral("CODIGO_CEDENTE"))->SetAsString(QStringLiteral("123"));
        c->Campo(QStringLiteral("CARTEIRA"))->SetAsString(QStringLiteral("109"));
        c->Campo(QStringLiteral("PRINCIPAL"))->SetAsString(QStringLiteral("S"));
        c->Campo(QStringLiteral("CNAB_LAYOUT"))->SetAsInteger(0);
        c->Campo(QStringLiteral("REMESSA_DIRETORIO"))->SetAsString(Pasta().path());
        c->Gravar();
        c->SendToDB();
        // The ID is read only after the record is saved and sent to the database. Selecao needs it
        // to name the configuration of the account.
        gConfig[i] = c->Campo(QStringLiteral("ID"))->AsInteger();
        x(QStringLiteral("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, ORIGEM, DATA_EMISSAO, DOCUMENTO) "
                         "values (%1, 21, 31, 0, current_date, 'DOC%1')")
              .arg(cc));
        // One statement makes the server insert all n rows, instead of one round trip for each
        // row. IDs are the account times 100000 plus i, so account 11 takes 1100001 to 1101000 at
        // full size and account 12 starts at 1200001. The ranges stay apart while n is at most
        // 100000.
        x(QStringLiteral("execute block as declare i integer = 1; begin\n"
                         "  while (i <= %2) do begin\n"
                         "    insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, STATUS, COBRANCA_TIPO, "
                         "CNAB_STATUS, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, VALOR_PAGO) values "
                         "(%1 * 100000 + :i, %1, %1, 0, 1, 0, 'P' || :i, current_date + 30, 100, 0);\n"
                         "    i = i + 1;\n"
                         "  end\n"
                         "end")
              .arg(cc)
              .arg(n));
    }
    return b;
}

// Gives milliseconds with their fraction. SetIterationTime takes seconds, so callers divide by
// 1000 again: 250,000,000 ns become 250 ms and then 0.25 s.
double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// Index 0 selects account 11 and index 1 account 12, in step with the loop in BaseBoleto. Call it
// after BaseBoleto, since gConfig holds zeros until then. The list is not opened here, so each
// caller decides whether Abrir falls inside its timing.
std::unique_ptr<TSel_CtaReceberGerarBoleto> Selecao(int i)
{
    std::unique_ptr<TSel_CtaReceberGerarBoleto> s(TBase::Create<TSel_CtaReceberGerarBoleto>(nullptr));
    s->FConfigID = gConfig[i];
    s->FContaCorrente = 11 + i;
    s->Empresa = 21;
    s->FExibirAviso = false;
    return s;
}

void BM_BoletoLote1000(benchmark::State &state)
{
    BaseBoleto();
    for (auto _ : state) {
        auto s = Selecao(0);
        s->Abrir();
        s->MarcaDesmarcaTodos(true);
        // The count is taken before Execute, to be compared with the titles the batch produced.
        const int n = s->SelecionadoCount();
        QElapsedTimer c;
        c.start();
        s->Execute(false);
        state.SetIterationTime(Ms(c) / 1000);
        // Without the test for zero, an empty selection would match an empty title list and pass
        // as a very fast batch.
        if (n == 0 || s->CobBancaria().Titulos().Count() != n)
            state.SkipWithError("the batch did not take every instalment");
    }
}
// With manual time the library reports only what SetIterationTime received, so creating, opening
// and ticking the selection are left out.
ZELNAR_BENCHMARK(BM_BoletoLote1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_BoletoSelecao10k(benchmark::State &state)
{
    BaseBoleto();
    auto s = Selecao(1);
    for (auto _ : state) {
        s->FContaCorrente = 12;
        s->Empresa = 21;
        // The clock covers Abrir alone; the row count is checked after it has been read.
        QElapsedTimer c;
        c.start();
        s->Abrir();
        state.SetIterationTime(Ms(c) / 1000);
        if (s->DtSet()->RecordCount() != ZelnarBench::Tamanho(10000, 50))
            state.SkipWithError("the list is not whole");
    }
}
ZELNAR_BENCHMARK(BM_BoletoSelecao10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Bank account 13 of Itaú prints through the shipped dynamic layout; its titles are built
// here, as the controller hands them over.
void BM_BoletoDinamico100(benchmark::State &state)
{
    TAbsDataBase *b = BaseBoleto();
    // This benchmark has a flag of its own, apart from the one in BaseBoleto, because the layout
    // and the row with the fixed ID -13 are needed only here and may be inserted just once.
    static bool lPronta = false;
    if (!lPronta) {
        lPronta = true;
        const qint32 lLayout = TOtr_ImpressaoBoletoDinamico::GarantirLayoutPadrao(b);
        b->ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE_BOLETO (ID, FK_CONTA_CORRENTE, DESCRICAO, "
                                              "PRINCIPAL, STATUS, MODELO_IMPRESSAO, FK_LAYOUT_DINAMICO) values "
                                              "(-13, 13, 'DINAMICO', 'S', 0, 2, %1)")
                                   .arg(lLayout));
    }
    const int n = ZelnarBench::Tamanho(100, 5);
    TOtr_CobBanc_TiTuloList lTitulos;
    // The titles are built once, before the timed loop. Title i is instalment i of n and is worth
    // 100 + i, so the first is 101 and the hundredth 200.
    for (int i = 1; i <= n; ++i) {
        TOtr_CobBanc_TiTulo t;
        PreencherPartesBench(t, i, "341", "1234", "12345", "6");
        t.Cedente().SetCodigoCedente(QStringLiteral("123"));
        // Must match the FK_CONTA_CORRENTE of the row inserted above, which ties account 13 to the
        // dynamic layout.
        t.SetIDContaCorrenteSistema(13);
        t.SetSeuNumero(QString::number(1300000 + i));
        t.SetNossoNumero(QString::number(i));
        t.SetCarteira(QStringLiteral("109"));
        t.SetNumeroDocumento(QStringLiteral("DOC %1").arg(i));
        t.SetDataDocumento(Date());
        t.SetDataProcessamento(Date());
        t.SetDataVencimento(Date() + 30);
        t.SetValorDocumento(Currency(100 + i));
        t.SetQuantidadeParcela(n);
        t.SetNroParcela(i);
        lTitulos.Add(std::move(t));
    }
    for (auto _ : state) {
        // The object is used directly, not through the registered printer, so the PDF is really
        // produced although BaseBoleto has switched printing off.
        std::unique_ptr<TOtr_ImpressaoBoletoDinamico> d(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
        QElapsedTimer c;
        c.start();
        const QString lArquivo = d->GerarBoletos(lTitulos, true, 0, false, QString(), QString());
        state.SetIterationTime(Ms(c) / 1000);
        // QFile reports size 0 for a file that does not exist as well, so this one test catches
        // both a missing and an empty PDF.
        if (QFile(lArquivo).size() == 0)
            state.SkipWithError("no PDF");
        QFile::remove(lArquivo);
    }
}
ZELNAR_BENCHMARK(BM_BoletoDinamico100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

// T is asked by benchmark function name, so renaming a function means changing its string here.
// Each budget, in milliseconds, also appears in the name of its figure, and the two must be kept
// equal.
void FigurasBoleto(const BenchPrograma::TTempo &T)
{
    ZelnarBench::FiguraNoOrcamento("boleto_lote_1000", T("BM_BoletoLote1000"), "ms", 1,
                                   "boleto_lote_1000_of_budget_5000ms", 5000);
    ZelnarBench::FiguraNoOrcamento("boleto_selecao_10k", T("BM_BoletoSelecao10k"), "ms", 1,
                                   "boleto_selecao_10k_of_budget_600ms", 600);
    ZelnarBench::FiguraNoOrcamento("boleto_dinamico_100", T("BM_BoletoDinamico100"), "ms", 1,
                                   "boleto_dinamico_100_of_budget_1500ms", 1500);
}
