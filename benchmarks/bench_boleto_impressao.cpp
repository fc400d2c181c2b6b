// Boleto printing: 1,000 boletos of the standard layout into one PDF through the report
// engine (budget 6,000 ms), 1,000 through the report-free generator without pictures (budget
// 4,000 ms), and 10,000 titles into print records (budget 300 ms).
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QFile>

#include "TPZ_Sistema.h"
#include "ZelnarCore.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"
#include "boletoimpressao/uTOtr_BoletoImpressao.h"
#include "boletoimpressao/uTOtr_BoletoRegistro.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaidaPDF.h"

namespace {

// Title i is the same in every call, so the three benchmarks differ only in how many titles they
// take.
TOtr_CobBanc_TiTuloList Titulos(int n)
{
    TOtr_CobBanc_TiTuloList l;
    l.Reservar(n);
    for (int i = 0; i < n; ++i) {
        TOtr_CobBanc_TiTulo t;
        auto &c = t.Cedente();
        c.SetTipoInscricao(CobBancTi_PessoaJuridica);
        c.SetNumeroCPFCGC(QStringLiteral("12345678000195"));
        c.SetNome(QStringLiteral("Zelnar Comércio Ltda"));
        c.SetCodigoCedente(QStringLiteral("1234567"));
        // Odd titles go to bank 341 and even ones to 001. The portfolio below uses the same i % 2
        // to pair 109 with 341 and 17 with 001, so the two tests have to change together.
        c.ContaBancaria().Banco().SetCodigo(i % 2 ? QStringLiteral("341") : QStringLiteral("001"));
        c.ContaBancaria().SetCodigoAgencia(QStringLiteral("1234"));
        c.ContaBancaria().SetDigitoAgencia(QStringLiteral("5"));
        c.ContaBancaria().SetNumeroConta(QStringLiteral("12345"));
        c.ContaBancaria().SetDigitoConta(QStringLiteral("6"));
        t.Sacado().SetNumeroCPFCGC(QStringLiteral("11144477735"));
        t.Sacado().SetNome(QStringLiteral("Cliente %1").arg(i));
        t.SetCarteira(i % 2 ? QStringLiteral("109") : QStringLiteral("17"));
        t.SetNossoNumero(QString::number(1000 + i));
        t.SetNumeroDocumento(QStringLiteral("NF%1").arg(i));
        t.SetDataDocumento(EncodeDate(2027, 2, 10));
        t.SetDataProcessamento(EncodeDate(2027, 2, 10));
        t.SetDataVencimento(EncodeDate(2027, 3, 1 + i % 28));
        t.SetValorDocumento(Currency(100 + i));
        t.SetValorMoraJuros(Currency(0.5));
        // Fifty clients share the titles, 20 each when there are 1,000, while ContaID is different
        // for every title.
        t.SetClienteID(i % 50);
        t.SetContaID(i);
        // The title is moved into the list, so neither t nor the reference c into it may be used
        // after this line.
        l.Add(std::move(t));
    }
    return l;
}

void BM_BoletoPdfRelatorio1000(benchmark::State &AState)
{
    TOtr_CobBanc_TiTuloList l = Titulos(ZelnarBench::Tamanho(1000, 10));
    const QString lPdf = TPZ_Sistema::GetTempDir() + QStringLiteral("bench-boletos.pdf");
    for (auto _ : AState) {
        // The module is new in each iteration, so loading the titles and the layout is timed
        // together with generating and writing the PDF.
        TDMRel_BoletoImpressao m;
        m.CarregarTitulos(l);
        // The temporary generator lives until the end of the whole statement, so Gravar finishes
        // while it still exists.
        TRelSaidaPDF::Gravar(*TRelGerador(m.Layout(QStringLiteral("RBoleto"))).Gerar(), lPdf);
    }
    // Each iteration writes to the same path, so one removal after the loop is enough.
    QFile::remove(lPdf);
}
ZELNAR_BENCHMARK(BM_BoletoPdfRelatorio1000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_BoletoPdfSemRelatorio1000(benchmark::State &AState)
{
    TOtr_CobBanc_TiTuloList l = Titulos(ZelnarBench::Tamanho(1000, 10));
    for (auto _ : AState) {
        const QString lPdf = TOtr_BoletoImpressao::GerarArquivo(QString(), ExpRel_Pdf, l, false, 9000);
        // GerarArquivo returns the path of the file it wrote. It is deleted in each iteration with
        // the clock stopped, so the cleanup is not charged to the generator.
        AState.PauseTiming();
        QFile::remove(lPdf);
        AState.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_BoletoPdfSemRelatorio1000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_BoletoRegistro10k(benchmark::State &AState)
{
    TOtr_CobBanc_TiTuloList l = Titulos(ZelnarBench::Tamanho(10000, 100));
    // The titles are ready before the loop and only turning them into records is timed. Passing
    // the size to DoNotOptimize keeps the result in use.
    for (auto _ : AState)
        benchmark::DoNotOptimize(TOtr_BoletoRegistro::Montar(l).size());
}
// This operation is much shorter than the PDFs, so each repetition averages three iterations where
// they take one.
ZELNAR_BENCHMARK(BM_BoletoRegistro10k)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseRealTime();

}  // namespace

// The boleto component's figures (bench_boleto_componente.cpp).
void FigurasBoletoComponente(const ZelnarBench::TColetorMediana &AColetor);

int main(int argc, char **argv)
{
    // The report engine lays text out with the GUI's fonts.
    QApplication lApp(argc, argv);
    // The core is set up before the benchmarks run, as their bodies already use its types.
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    // Pictures come from no service here: none is configured.
    qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
    // The collector has to be filled by Executar before any figure is printed, since every figure
    // below reads its times from it.
    ZelnarBench::TColetorMediana lColetor;
    ZelnarBench::Executar(&lColetor);
    ZelnarBench::FiguraNoOrcamento("boleto_pdf_relatorio_1000", lColetor.Tempos.value(QStringLiteral("BM_BoletoPdfRelatorio1000")),
                                   "ms", 0, "boleto_pdf_relatorio_1000_vs_orcamento", 6000);
    ZelnarBench::FiguraNoOrcamento("boleto_pdf_sem_relatorio_1000",
                                   lColetor.Tempos.value(QStringLiteral("BM_BoletoPdfSemRelatorio1000")), "ms", 0,
                                   "boleto_pdf_sem_relatorio_1000_vs_orcamento", 4000);
    ZelnarBench::FiguraNoOrcamento("boleto_registro_10k", lColetor.Tempos.value(QStringLiteral("BM_BoletoRegistro10k")),
                                   "ms", 1, "boleto_registro_10k_vs_orcamento", 300);
    // Its benchmarks run in this same program, so their times are in the same collector.
    FigurasBoletoComponente(lColetor);
    // Asked for last, after every figure has been compared with its budget, because its value
    // becomes the exit code of the program.
    return ZelnarBench::Resultado();
}
