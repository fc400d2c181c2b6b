// The GNRE component: a batch of 50 layout 2.00 guides written, sent over TLS with the client
// certificate to the fake GNRE service on loopback, its receipt read, the result polled (waits
// injected to 0) and its 50 returned guides read; and 10,000 guides written and read back in
// each layout.
#include <QApplication>

#include "GNREAmbiente.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "dfe/gnre/TGuiasRetorno.h"

using namespace GNRETeste;

namespace {

// Two benchmarks time the GNRE component: one sends a batch to a local fake and reads its guides
// back, the other writes and re-reads one guide many times per layout. Each registers itself with
// ZELNAR_BENCHMARK, and main runs whatever the program has registered, then looks the collected
// times up by function name and passes each on with its budget. The object under test lives
// outside the timed loop, so its lists must be emptied on every pass.
void BM_GnreLote50Envio(benchmark::State &state)
{
    const int guias = ZelnarBench::Tamanho(50, 5);
    TAmbiente a(ve200);
    a.GNRE->Configuracoes().Arquivos().SetSalvar(false);
    // Every municipality code gets an empty name through this hook, so no name lookup enters the
    // measured time.
    TGuiasRetorno::NomeMunicipio() = [](int) { return QString(); };
    for (auto _ : state) {
        // Without clearing both lists, guides of the previous pass would add to this one: 50
        // expected, 100 found, and the count check below would fail.
        a.GNRE->Guias().Clear();
        a.GNRE->GuiasRetorno().Clear();
        for (int i = 1; i <= guias; ++i)
            a.Nova(TTipoGuia(i % 3), i);
        a.GNRE->Enviar();
        const TTResultLote_GNRE &r = a.GNRE->WebServices().Retorno().GNRERetorno();
        for (const TGuiaCollectionItem &g : r.resGuia)
            a.GNRE->GuiasRetorno().LoadFromString(g.XML);
        // SkipWithError only records the failure and does not leave the loop, hence the break.
        if (a.GNRE->GuiasRetorno().Count() != guias) {
            state.SkipWithError("returned guides missing");
            break;
        }
    }
    if (!a.Fake.Problemas().isEmpty())
        state.SkipWithError(a.Fake.Problemas().first().toStdString().c_str());
}
ZELNAR_BENCHMARK(BM_GnreLote50Envio)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_GnreGuiasXml10k(benchmark::State &state)
{
    const int guias = ZelnarBench::Tamanho(10000, 100);
    TGNRE g;
    Preencher(g, FCP);
    for (auto _ : state) {
        // One iteration covers both layouts, so with 10,000 guides the reported time is that of
        // 20,000 writes and reads.
        for (TVersaoGNRE v : {ve100, ve200}) {
            TGNREW w(g);
            w.Versao = v;
            for (int i = 0; i < guias; ++i) {
                w.GerarXml();
                // The target and its reader are new for each guide, so no field survives from an
                // earlier read; the writer is reused.
                TGNRE lida;
                TGNRER r(lida);
                r.Leitor().Arquivo = w.Gerador().ArquivoFormatoXML;
                r.LerXml();
                benchmark::DoNotOptimize(lida.c02_receita);
            }
        }
    }
}
ZELNAR_BENCHMARK(BM_GnreGuiasXml10k)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    ZelnarBench::TColetorMediana coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    // A name absent from Tempos gives the container's default value, not an error, so these
    // strings must match the benchmark functions.
    const auto T = [&coletor](const char *ANome) { return coletor.Tempos.value(QLatin1String(ANome)); };
    ZelnarBench::FiguraNoOrcamento("gnre_lote_50_envio", T("BM_GnreLote50Envio"), "ms", 1,
                                   "gnre_lote_50_envio_of_budget_500ms", 500);
    ZelnarBench::FiguraNoOrcamento("gnre_guias_xml_10k", T("BM_GnreGuiasXml10k"), "ms", 1,
                                   "gnre_guias_xml_10k_of_budget_1500ms", 1500);
    // The invoice's guide (bench_gnre_guias.cpp).
    ZelnarBench::FiguraNoOrcamento("gnre_guia_nota_ponta_a_ponta", T("BM_GnreGuiaNotaPontaAPonta"), "ms", 1,
                                   "gnre_guia_nota_ponta_a_ponta_of_budget_400ms", 400);
    ZelnarBench::FiguraNoOrcamento("gnre_guia_pdf_100", T("BM_GnreGuiaPdf100"), "ms", 1,
                                   "gnre_guia_pdf_100_of_budget_2000ms", 2000);
    return ZelnarBench::Resultado();
}
