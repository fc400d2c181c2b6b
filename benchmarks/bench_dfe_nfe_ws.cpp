// The NF-e emission road: sign, validate and authorise 100 NF-e of 20 items each, one lot
// per document, against the fake SEFAZ on one reused connection. The figure is per
// document, with the fake's own handling time taken out.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "NFeWS_Ambiente.h"

namespace {

// One value per repetition; the medians stand, so one pause of a shared host does not.
std::vector<double> GMsPorDocumento;
std::vector<double> GMsFakePorDocumento;

double Mediana(std::vector<double> AValores)
{
    std::sort(AValores.begin(), AValores.end());
    const size_t n = AValores.size();
    return n % 2 ? AValores[n / 2] : (AValores[n / 2 - 1] + AValores[n / 2]) / 2;
}

void BM_NFe_AssinarValidarEnviar100(benchmark::State &state)
{
    // Checks of the fake off: what is measured is the component; the tests check the requests.
    NFeWS::TAmbiente a(moNFe, false);
    a.NFe->Configuracoes().Arquivos().SetSalvar(false);
    a.NFe->Configuracoes().Geral().SetSalvar(false);
    int numero = 1;
    double total = 0;
    qint64 fakeTotal = 0;
    int documentos = 0;
    for (auto _ : state) {
        const qint64 fakeAntes = a.Fake.TempoProprioNs();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 100; ++i) {
            a.NFe->NotasFiscais().Clear();
            NFeWS::Preencher(a.NFe->NotasFiscais().Add().NFe(), numero++, 20);
            a.NFe->Enviar(QString::number(numero), false, true);
        }
        total += double(t.nsecsElapsed());
        fakeTotal += a.Fake.TempoProprioNs() - fakeAntes;
        documentos += 100;
    }
    const double msPorDocumento = (total - double(fakeTotal)) / documentos / 1e6;
    const double msFake = double(fakeTotal) / documentos / 1e6;
    GMsPorDocumento.push_back(msPorDocumento);
    GMsFakePorDocumento.push_back(msFake);
    state.counters["ms_por_documento"] = msPorDocumento;
    state.counters["ms_fake_por_documento"] = msFake;
}
ZELNAR_BENCHMARK(BM_NFe_AssinarValidarEnviar100)->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

void ImprimirFigurasNFeWS()
{
    if (GMsPorDocumento.empty())
        return;
    const double msPorDocumento = Mediana(GMsPorDocumento);
    std::printf("figure nfe_sign_validate_send_per_document %.2f ms\n", msPorDocumento);
    std::printf("figure nfe_fake_sefaz_per_document %.2f ms\n", Mediana(GMsFakePorDocumento));
    // Against the target of 5 ms per document on top of the fake.
    std::printf("ratio nfe_sign_validate_send_vs_5ms_target %.2f\n", msPorDocumento / 5.0);
}
