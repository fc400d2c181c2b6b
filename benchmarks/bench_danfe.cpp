// The DANFE from the store: a 100-item NF-e read from NOTA_FISCAL_NFE, laid out and written
// as PDF (budget 150 ms), and one document stored and read back (budget 5 ms), on an
// embedded database made by the schema.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <memory>

#include "BenchFirebird.h"
#include "NFeW_Amostras.h"
#include "TAbsDataBase.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "ZelnarCore.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"

namespace {

QByteArray Documento(int AItens)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, AItens);
    NFeW::AssinaturaFicticia(N);
    TNFeXmlWriter w(&N);
    w.GerarXml();
    return w.Document()->Xml();
}

TAbsDataBase &Base()
{
    static std::unique_ptr<TAbsDataBase> lBase = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("danfe.fdb")));
    return *lBase;
}

const QString kChave = QStringLiteral("35240311222333000181550010000010011123456780");

void Guardar(qint32 ANota, const QByteArray &AXml)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, &Base()));
    x->NotaFiscalId = ANota;
    x->XMLText = QString::fromUtf8(AXml);
    x->ChaveDeAcesso = kChave;
    x->FileToDB();
}

void BM_DanfePdf100Itens(benchmark::State &state)
{
    Guardar(1, Documento(ZelnarBench::Tamanho(100, 10)));
    TDMRel_NotaFiscalEletronicaDanfeXML m(nullptr, &Base());
    m.SetNotaFiscalID(1);
    for (auto _ : state) {
        const QString lPdf = m.GerarPDF();
        state.PauseTiming();
        QFile::remove(lPdf);
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_DanfePdf100Itens)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

void BM_XmlArmazenarELer(benchmark::State &state)
{
    const QByteArray lXml = Documento(3);
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, &Base()));
    for (auto _ : state) {
        x->NotaFiscalId = 2;
        x->XMLText = QString::fromUtf8(lXml);
        x->ChaveDeAcesso = kChave;
        x->FileToDB();
        x->NotaFiscalId = 2;
        benchmark::DoNotOptimize(x->LerXML(NfeXmlTp_EmissaoPropriaNormal).size());
    }
}
ZELNAR_BENCHMARK(BM_XmlArmazenarELer)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Base();  // the schema, outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    std::fflush(stdout);
    std::printf("\n");
    ZelnarBench::FiguraNoOrcamento("danfe_pdf_100_items", coletor.Tempos.value(QStringLiteral("BM_DanfePdf100Itens")), "ms",
                                   2, "danfe_pdf_100_items_of_budget", 150);
    ZelnarBench::FiguraNoOrcamento("xml_store_roundtrip", coletor.Tempos.value(QStringLiteral("BM_XmlArmazenarELer")), "ms",
                                   2, "xml_store_roundtrip_of_budget", 5);
    return ZelnarBench::Resultado();
}
