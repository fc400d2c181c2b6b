// The boleto component's print forms: 500 Banco do Brasil titles of the standard layout into
// one PDF (budget 3,000 ms), 600 titles of the carnê, 200 pages (budget 2,500 ms), and the
// default instruction texts of 100,000 titles (budget 400 ms).
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QFile>

#include "TPZ_Sistema.h"
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"

namespace {

// Builds a component of n titles that differ in number, document, due date, value and payer name.
// The component owns the titles: CriarTituloNaLista puts each one in its list and the loop only
// fills it in.
std::unique_ptr<TDOZuBoleto> Componente(int n)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Banco().SetTipoCobranca(cobBancoDoBrasil);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Zelnar Comércio Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("12345678000195"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("567890"));
    c.SetContaDigito(QStringLiteral("1"));
    c.SetConvenio(QStringLiteral("1234567"));
    for (int i = 0; i < n; ++i) {
        TDOZuTitulo &t = *b->CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QString::number(1000 + i));
        t.SetNumeroDocumento(QStringLiteral("NF%1").arg(i));
        // The remainder keeps the day between 1 and 28, a valid date in any month. The discount
        // date of 28 February falls before every due date and the protest date of 1 April after
        // them all.
        t.SetVencimento(EncodeDate(2027, 3, 1 + i % 28));
        t.SetDataDocumento(EncodeDate(2027, 2, 10));
        t.SetValorDocumento(Currency(100 + i));
        // Each title has interest, a fine, a protest date and a discount, so none takes a shorter
        // path for lacking one of them.
        t.SetValorMoraJuros(0.5);
        t.SetCodigoMoraJuros(cjValorDia);
        t.SetPercentualMulta(2);
        t.SetDataProtesto(EncodeDate(2027, 4, 1));
        t.SetTipoDesconto(tdPercentualAteDataInformada);
        t.SetValorDesconto(5);
        t.SetDataDesconto(EncodeDate(2027, 2, 28));
        t.Sacado().SetNomeSacado(QStringLiteral("Cliente %1").arg(i));
        t.Sacado().SetCNPJCPF(QStringLiteral("11144477735"));
        t.Sacado().SetCidade(QStringLiteral("Curitiba"));
    }
    return b;
}

void PdfDoLayout(benchmark::State &AState, TDOZuBolLayOut ALayOut, int ATitulos)
{
    auto b = Componente(ATitulos);
    // Declared after the component, so it is destroyed first and the raw pointer it receives never
    // outlives what it points to.
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(b.get());
    fc.SetLayOut(ALayOut);
    fc.SetNomeArquivo(TPZ_Sistema::GetTempDir() + QStringLiteral("bench-componente.pdf"));
    // Titles and printer are set up before the loop, so only the PDF and its removal are timed.
    // GerarPDF is called on the component and returns the path, which is deleted at once because
    // every iteration writes the same name.
    for (auto _ : AState)
        QFile::remove(b->GerarPDF());
}

void BM_BoletoComponentePdf500(benchmark::State &AState) { PdfDoLayout(AState, lPadrao, ZelnarBench::Tamanho(500, 5)); }
// One iteration in each of three repetitions, timed by the wall clock, so waiting for the disk
// counts too.
ZELNAR_BENCHMARK(BM_BoletoComponentePdf500)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_BoletoComponenteCarne600(benchmark::State &AState) { PdfDoLayout(AState, lCarne, ZelnarBench::Tamanho(600, 6)); }
ZELNAR_BENCHMARK(BM_BoletoComponenteCarne600)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_BoletoMensagens100k(benchmark::State &AState)
{
    // A hundred titles are enough, as the loop goes round them: 100,000 calls visit each one 1,000
    // times. This number and the i % 100 below must agree, or the index would run past the list.
    auto b = Componente(100);
    const int n = ZelnarBench::Tamanho(100000, 1000);
    for (auto _ : AState) {
        for (int i = 0; i < n; ++i) {
            // A new list for each title keeps the texts from adding up across calls.
            TStringList l;
            b->AdicionarMensagensPadroes(*b->ListadeBoletos().GetObject(i % 100), l);
            benchmark::DoNotOptimize(l.Count());
        }
    }
}
ZELNAR_BENCHMARK(BM_BoletoMensagens100k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

void FigurasBoletoComponente(const ZelnarBench::TColetorMediana &AColetor)
{
    // The times are looked up by benchmark name, and value() gives 0 for a name it lacks. A
    // renamed benchmark must be renamed here too, or its figure would read as 0 ms.
    ZelnarBench::FiguraNoOrcamento("boleto_componente_pdf_500", AColetor.Tempos.value(QStringLiteral("BM_BoletoComponentePdf500")),
                                   "ms", 0, "boleto_componente_pdf_500_vs_orcamento", 3000);
    ZelnarBench::FiguraNoOrcamento("boleto_componente_carne_600",
                                   AColetor.Tempos.value(QStringLiteral("BM_BoletoComponenteCarne600")), "ms", 0,
                                   "boleto_componente_carne_600_vs_orcamento", 2500);
    ZelnarBench::FiguraNoOrcamento("boleto_mensagens_100k", AColetor.Tempos.value(QStringLiteral("BM_BoletoMensagens100k")),
                                   "ms", 0, "boleto_mensagens_100k_vs_orcamento", 400);
}
