// The DANFE from the store: a 100-item NF-e read from NOTA_FISCAL_NFE, laid out and written
// as PDF (budget 150 ms), and one document stored and read back (budget 5 ms), on an
// embedded database made by the schema. The receipts: a 30-item NFC-e read from its file and
// written as PDF on the roll (budget 40 ms) and as text (budget 2 ms), and a 30-item CF-e SAT
// receipt from the store to PDF (budget 40 ms).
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
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"
#include "danfe/TOtr_NFCeGeracaoEmTexto.h"

#include <QTemporaryDir>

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

// A 30-item NFC-e written to a file of the run's own folder.
QString ArquivoNFCe(QTemporaryDir &APasta)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65, 30);
    NFeW::AssinaturaFicticia(N);
    N.infNFeSupl.qrCode = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") + kChave
                          + QStringLiteral("|2|1|1|0123456789ABCDEF0123456789ABCDEF01234567");
    N.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    TNFeXmlWriter w(&N);
    w.GerarXml();
    const QString lArquivo = APasta.filePath(QStringLiteral("nfce.xml"));
    QFile f(lArquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write(w.Document()->Xml());
    return lArquivo;
}

void BM_ReciboNFCePdf30Itens(benchmark::State &state)
{
    QTemporaryDir lPasta;
    const QString lArquivo = ArquivoNFCe(lPasta);
    TDMRel_NotaFiscalEletronicaConsumidorDanfe m;
    m.PastaPDF = lPasta.path();
    for (auto _ : state) {
        m.setXMLFile(1, 3, lArquivo, 1);
        const QString lPdf = m.GerarPDF();
        state.PauseTiming();
        QFile::remove(lPdf);
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_ReciboNFCePdf30Itens)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

void BM_ReciboNFCeTexto30Itens(benchmark::State &state)
{
    QTemporaryDir lPasta;
    const QString lArquivo = ArquivoNFCe(lPasta);
    for (auto _ : state)
        benchmark::DoNotOptimize(TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(1, 3, lArquivo, 1).size());
}
ZELNAR_BENCHMARK(BM_ReciboNFCeTexto30Itens)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->UseRealTime();

// A 30-item CF-e as the SAT writes it.
QByteArray CFe(int AItens)
{
    QByteArray lItens;
    for (int i = 1; i <= AItens; ++i)
        lItens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%1</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO DE TESTE %1</xProd>"
                                 "<NCM>22021000</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>10.50</vUnCom>"
                                 "<vProd>21.00</vProd><indRegra>A</indRegra><vItem>21.00</vItem></prod><imposto>"
                                 "<vItem12741>6.30</vItem12741><ICMS><ICMS00><Orig>0</Orig><CST>00</CST><pICMS>18.00</pICMS>"
                                 "<vICMS>3.78</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>21.00</vBC>"
                                 "<pPIS>0.0165</pPIS><vPIS>0.35</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST>"
                                 "<vBC>21.00</vBC><pCOFINS>0.0760</pCOFINS><vCOFINS>1.60</vCOFINS></COFINSAliq></COFINS>"
                                 "</imposto></det>")
                      .arg(i)
                      .toUtf8();
    const QString lTotal = QString::number(21.0 * AItens, 'f', 2);
    return "<CFe><infCFe Id=\"CFe35240311222333000181599000040190001011234563\" versao=\"0.08\"><ide><cUF>35</cUF>"
           "<cNF>123456</cNF><mod>59</mod><nserieSAT>900004019</nserieSAT><nCFe>000101</nCFe><dEmi>20240305</dEmi>"
           "<hEmi>143015</hEmi><tpAmb>1</tpAmb><assinaturaQRCODE>QUJDREVGR0g=</assinaturaQRCODE><numeroCaixa>001"
           "</numeroCaixa></ide><emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA EXEMPLO LTDA</xNome><enderEmit><xLgr>RUA"
           "</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><xMun>SAO PAULO</xMun></enderEmit><IE>111111111111</IE></emit><dest/>"
           + lItens + "<total><ICMSTot><vProd>" + lTotal.toUtf8() + "</vProd></ICMSTot><vCFe>" + lTotal.toUtf8()
           + "</vCFe></total><pgto><MP><cMP>01</cMP><vMP>" + lTotal.toUtf8() + "</vMP></MP></pgto></infCFe></CFe>";
}

void BM_ExtratoCFePdf30Itens(benchmark::State &state)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, &Base()));
    x->NotaFiscalId = 4;
    x->XMLTipo = NfeXmlTp_SATEmissaoPropria;
    x->XMLText = QString::fromUtf8(CFe(30));
    x->ChaveDeAcesso = QStringLiteral("35240311222333000181599000040190001011234563");
    x->FileToDB();
    QTemporaryDir lPasta;
    TDMRel_SatLayoutCupomFiscal m(nullptr, &Base());
    for (auto _ : state) {
        const QString lPdf = m.GerarArquivoBob8(4, lPasta.path());
        state.PauseTiming();
        QFile::remove(lPdf);
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_ExtratoCFePdf30Itens)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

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
    ZelnarBench::FiguraNoOrcamento("nfce_receipt_pdf_30_items", coletor.Tempos.value(QStringLiteral("BM_ReciboNFCePdf30Itens")),
                                   "ms", 2, "nfce_receipt_pdf_30_items_of_budget", 40);
    ZelnarBench::FiguraNoOrcamento("cfe_receipt_pdf_30_items", coletor.Tempos.value(QStringLiteral("BM_ExtratoCFePdf30Itens")),
                                   "ms", 2, "cfe_receipt_pdf_30_items_of_budget", 40);
    ZelnarBench::FiguraNoOrcamento("nfce_text_30_items", coletor.Tempos.value(QStringLiteral("BM_ReciboNFCeTexto30Itens")), "ms",
                                   3, "nfce_text_30_items_of_budget", 2);
    return ZelnarBench::Resultado();
}
