// The DANFE base's text and value rules for a 100-item NF-e (budget 2 ms). The DANFE from the
// store: a 100-item NF-e read from NOTA_FISCAL_NFE, laid out and written as PDF (budget 150 ms), and one document stored and read back (budget 5 ms), on an
// embedded database made by the schema. The receipts: a 30-item NFC-e read from its file and
// written as PDF on the roll (budget 40 ms) and as text (budget 2 ms), and a 30-item CF-e SAT
// receipt from the store to PDF (budget 40 ms). The DANFE of a pending 100-item invoice billed
// from an order, filled from its tables by the emission driver and written as PDF (budget
// 200 ms), and the PDFs of 10 stored invoices through the fiscal print dispatch (budget 1 s).
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QFile>
#include "TPZ_Sistema.h"

#include <cstdio>
#include <memory>

#include "BenchFirebird.h"
#include "NFeW_Amostras.h"
#include "TAbsDataBase.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "ZelnarCore.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "TNFe.h"
#include "FixtureEmissao.h"
#include "FixtureImpostos.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "emission/TDMRel_NotaFiscalEletronicaDanfe.h"
#include "emission/TOtr_ImpressaoFiscal.h"
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"
#include "danfe/TOtr_NFCeGeracaoEmTexto.h"

#include <QTemporaryDir>

namespace {

// Builds a model 55 sample with the given number of items and returns its XML. The signature is
// put on the object before GerarXml, so that it is part of what is written. The writer works on a
// pointer to N, which therefore has to outlive it.
QByteArray Documento(int AItens)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, AItens);
    NFeW::AssinaturaFicticia(N);
    TNFeXmlWriter w(&N);
    w.GerarXml();
    return w.Document()->Xml();
}

// Connects on the first call and hands out the same connection afterwards. main makes that first
// call, so the cost of setting up the database falls on no benchmark.
TAbsDataBase &Base()
{
    static std::unique_ptr<TAbsDataBase> lBase = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("danfe.fdb")));
    return *lBase;
}

// Shared by the notes stored through Guardar and by BM_XmlArmazenarELer, so it is NotaFiscalId
// that tells those documents apart.
const QString kChave = QStringLiteral("35240311222333000181550010000010011123456780");

// Stores one document under the given note. The fields have to be set before FileToDB, which
// writes them. The object has no owner, so the unique_ptr frees it.
void Guardar(qint32 ANota, const QByteArray &AXml)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, &Base()));
    x->NotaFiscalId = ANota;
    x->XMLText = QString::fromUtf8(AXml);
    x->ChaveDeAcesso = kChave;
    x->FileToDB();
}

// Every text and value rule of the DANFE base for each item of a 100-item NF-e, as the
// renderer asks them (budget 2 ms).
void BM_RegrasDeTexto100Itens(benchmark::State &state)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, ZelnarBench::Tamanho(100, 10));
    TDOZuNFeDANFERelatorio r;
    r.ImprimeXPedNItemPed = true;
    // Adds up the lengths of all the texts, so that every result is used and none of the calls can
    // be optimised away.
    qsizetype lTamanho = 0;
    for (auto _ : state) {
        // The rules that take the whole NF-e expect the item number counted from 1, while Det is
        // indexed from 0, hence i for them and i - 1 here.
        for (int i = 1; i <= N.Det.Count(); ++i) {
            const TDetCollectionItem &it = N.Det[i - 1];
            const TProd &p = it.Prod;
            lTamanho += r.ManterCodigo(p.cEAN, p.cProd).size() + r.ManterXProd(N, i).size()
                        + r.ManterUnidades(p.uCom, p.uTrib).size()
                        + r.ManterQuantidades(p.qCom.ToDouble(), p.qTrib.ToDouble()).size()
                        + r.ManterValoresUnitarios(p.vUnCom, p.vUnTrib).size()
                        + r.ManterVprod(p.vProd.ToDouble(), p.vDesc.ToDouble()).size()
                        + r.ManterCst(N.Emit.CRT, it.Imposto.ICMS.CSOSN, it.Imposto.ICMS.CST).size()
                        + r.ManterdvTotTrib(it.Imposto.vTotTrib.ToDouble()).size();
            benchmark::DoNotOptimize(r.CalcularValorLiquidoItem(N, i) + r.CalcularValorDescontoItem(N, i));
        }
        // These rules concern the document and not an item, so they run once per pass, after the
        // items.
        lTamanho += r.ManterInfAdFisco(N).size() + r.ManterInfContr(N).size() + r.ManterObsFisco(N).size()
                    + r.ManterProcreferenciado(N).size() + r.TrataDocumento(N.Emit.CNPJCPF).size();
        benchmark::DoNotOptimize(lTamanho);
    }
}
// The number of passes is fixed at 50, whatever the speed, and repeated three times. Real time is
// used, so waiting counts as well as processor work.
ZELNAR_BENCHMARK(BM_RegrasDeTexto100Itens)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->UseRealTime();

void BM_DanfePdf100Itens(benchmark::State &state)
{
    // Storing the note comes before the loop and is not timed. GerarPDF is, with everything it
    // does for note 1.
    Guardar(1, Documento(ZelnarBench::Tamanho(100, 10)));
    TDMRel_NotaFiscalEletronicaDanfeXML m(nullptr, &Base());
    m.SetNotaFiscalID(1);
    for (auto _ : state) {
        const QString lPdf = m.GerarPDF();
        // Deleting the file is not part of the work being measured. It is done on each pass so
        // that every GerarPDF starts without the previous PDF.
        state.PauseTiming();
        QFile::remove(lPdf);
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_DanfePdf100Itens)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

void BM_XmlArmazenarELer(benchmark::State &state)
{
    const QByteArray lXml = Documento(3);
    // One object serves all passes, so creating it is not timed. Each pass fills the fields again
    // and stores the same document as note 2.
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, &Base()));
    for (auto _ : state) {
        x->NotaFiscalId = 2;
        x->XMLText = QString::fromUtf8(lXml);
        x->ChaveDeAcesso = kChave;
        x->FileToDB();
        // Set again before reading, so that LerXML asks for note 2 whatever FileToDB left in the
        // field.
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
    // The supplement with the QR code goes in before GerarXml for the same reason as the
    // signature: the writer only sees what N holds at that moment.
    N.infNFeSupl.qrCode = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") + kChave
                          + QStringLiteral("|2|1|1|0123456789ABCDEF0123456789ABCDEF01234567");
    N.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    TNFeXmlWriter w(&N);
    w.GerarXml();
    const QString lArquivo = APasta.filePath(QStringLiteral("nfce.xml"));
    // The file is closed when f goes out of scope on return, so its content is complete before a
    // caller opens it. The path stays good only as long as the caller keeps APasta, which deletes
    // its folder when destroyed.
    QFile f(lArquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write(w.Document()->Xml());
    return lArquivo;
}

void BM_ReciboNFCePdf30Itens(benchmark::State &state)
{
    // Declared before the report, so the folder outlives it. It holds both the XML and the PDFs,
    // and removes whatever is left at the end.
    QTemporaryDir lPasta;
    const QString lArquivo = ArquivoNFCe(lPasta);
    TDMRel_NotaFiscalEletronicaConsumidorDanfe m;
    m.SetPathPDF(lPasta.path());
    for (auto _ : state) {
        // Inside the loop on purpose: handing over the XML file is part of the cost of a receipt,
        // so it is timed along with the PDF.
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
    // The file is written once beforehand. Each pass starts from its path and builds the whole
    // text, of which only the length is used.
    for (auto _ : state)
        benchmark::DoNotOptimize(TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(1, 3, lArquivo, 1).size());
}
ZELNAR_BENCHMARK(BM_ReciboNFCeTexto30Itens)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->UseRealTime();

// A 30-item CF-e as the SAT writes it.
QByteArray CFe(int AItens)
{
    QByteArray lItens;
    // A single arg(i) is enough, because it replaces every %1 in the text: the item number, the
    // code and the name. The amounts agree with each other: 2 x 10.50 is 21.00, 18% of that is
    // 3.78, and 0.0165 of it is 0.3465, written as 0.35.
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
    // Every item is worth 21.00, so 30 items make 630.00. The same text is used for the product
    // total, the receipt total and the payment, which keeps the three equal.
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
    // Guardar does not set the type, so this document is stored by hand. The number 4 must match
    // the one given to GerarArquivoBob8, and the key is the Id of infCFe without its CFe prefix.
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

// The program's own database on the same file: the billing and the driver work on it.
qint32 NotaPendente()
{
    // Zero means that nothing has been billed yet. Each repetition of the benchmark asks again,
    // and remembering the note keeps the fixtures from being loaded and the order from being
    // billed a second time.
    static qint32 lNota = 0;
    if (lNota != 0)
        return lNota;
    // Static because the fixture commands are given paths inside this folder, which must still
    // exist when the PDFs are made, long after this function has returned.
    static QTemporaryDir lPasta;
    // The connection has to be open already, which main sees to. The order of the steps matters:
    // the fixtures first, then the company and the decimals, then the order, and last its billing,
    // which yields the note.
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    CarregarFixtureImpostos(b);
    for (const QString &c : FixtureEmissao::Comandos(lPasta.filePath(QStringLiteral("xml/nfe")),
                                                     lPasta.filePath(QStringLiteral("xml/nfce"))))
        b->ExecuteSQL(nullptr, c);
    DadosGerais->SetEmpresaID(21);
    DadosGerais->SetCasasDecimaisIPI(2);
    QList<QPair<double, double>> lItens;
    for (int i = 0; i < ZelnarBench::Tamanho(100, 10); ++i)
        lItens.append({1, 10});
    FixtureEmissao::Pedido(b, 10, lItens);
    lNota = FixtureEmissao::Faturar(b, 10);
    return lNota;
}

void BM_DanfePendente100Itens(benchmark::State &state)
{
    TDMRel_NotaFiscalEletronicaDanfe m;
    // Billing happens here, outside the loop, so only filling and writing the DANFE is timed.
    m.NotaFiscalId = NotaPendente();
    for (auto _ : state) {
        QString lPdf;
        try {
            lPdf = m.GerarPDF();
        } catch (const std::exception &e) {
            // The message is shown in place of a time. SkipWithError does not leave a range-based
            // loop by itself, so the break is needed.
            state.SkipWithError(e.what());
            break;
        }
        state.PauseTiming();
        QFile::remove(lPdf);
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_DanfePendente100Itens)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

void BM_DanfeExportar10Notas(benchmark::State &state)
{
    // Stored once: each repetition runs this function again.
    static const QList<qint32> lNotas = [] {
        const QByteArray lXml = Documento(3);
        QList<qint32> l;
        // Ten notes, 900000 to 900009, well away from the notes 1, 2 and 4 used above. NRO_NOTA
        // gets the same value as ID, so the number in a PDF's name is right for either of them.
        for (qint32 i = 900000; i < 900010; ++i) {
            Base().ExecuteSQL(nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA, "
                                                      "MODELO_DOC_FISCAL) values (?, 1, ?, 24)"),
                              {Variant(i), Variant(i)});
            Guardar(i, lXml);
            l << i;
        }
        return l;
    }();
    for (auto _ : state) {
        // One pass exports the whole list, so the time reported is for ten invoices together.
        benchmark::DoNotOptimize(TOtr_ImpressaoFiscal::GerarPDF(lNotas, &Base()));
        state.PauseTiming();
        // The names must follow those the export gives its files, such as NotaNro_900003.pdf. The
        // folder is joined without a separator, so GetTempDir has to return one at its end.
        for (qint32 i : std::as_const(lNotas))
            QFile::remove(TPZ_Sistema::GetTempDir() + QStringLiteral("NotaNro_%1.pdf").arg(i));
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_DanfeExportar10Notas)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->UseRealTime();

}  // namespace

// Everything the benchmarks share is opened before Executar and closed after it, in the order of
// the calls: core, database, settings. A QApplication is created because drawing text with Qt
// needs a GUI application object.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Base();  // the schema, outside every timing
    {
        // Opens the same file a second time, as the program's own database, for the code that goes
        // through TBaseDadosPadrao and not through Base(). It has to follow Base(), which creates
        // the schema.
        TConexao c;
        c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("danfe.fdb"));
        c.User = QStringLiteral("SYSDBA");
        TBaseDadosPadrao::BD()->Conectar(c);
    }
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg()->Carregado = true;
    // Gathers the times by benchmark name while Executar runs. They are read only afterwards, once
    // the settings and the connection have been closed.
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    TSysCfgGlobals::FINALIZAR();
    TBaseDadosPadrao::BD()->Desconectar(true);
    // Empties the output buffer and starts a new line, so that the figures do not run on from the
    // end of the table.
    std::fflush(stdout);
    std::printf("\n");
    // The text given to Tempos must be the exact name of the benchmark function, so renaming one
    // means changing it here too. The last argument is the budget, in the same milliseconds as the
    // figure.
    ZelnarBench::FiguraNoOrcamento("danfe_pdf_100_items", coletor.Tempos.value(QStringLiteral("BM_DanfePdf100Itens")), "ms",
                                   2, "danfe_pdf_100_items_of_budget", 150);
    ZelnarBench::FiguraNoOrcamento("danfe_base_text_rules_100_items",
                                   coletor.Tempos.value(QStringLiteral("BM_RegrasDeTexto100Itens")), "ms", 3,
                                   "danfe_base_text_rules_100_items_of_budget", 2);
    ZelnarBench::FiguraNoOrcamento("xml_store_roundtrip", coletor.Tempos.value(QStringLiteral("BM_XmlArmazenarELer")), "ms",
                                   2, "xml_store_roundtrip_of_budget", 5);
    ZelnarBench::FiguraNoOrcamento("nfce_receipt_pdf_30_items", coletor.Tempos.value(QStringLiteral("BM_ReciboNFCePdf30Itens")),
                                   "ms", 2, "nfce_receipt_pdf_30_items_of_budget", 40);
    ZelnarBench::FiguraNoOrcamento("cfe_receipt_pdf_30_items", coletor.Tempos.value(QStringLiteral("BM_ExtratoCFePdf30Itens")),
                                   "ms", 2, "cfe_receipt_pdf_30_items_of_budget", 40);
    ZelnarBench::FiguraNoOrcamento("nfce_text_30_items", coletor.Tempos.value(QStringLiteral("BM_ReciboNFCeTexto30Itens")), "ms",
                                   3, "nfce_text_30_items_of_budget", 2);
    ZelnarBench::FiguraNoOrcamento("danfe_pending_100_items", coletor.Tempos.value(QStringLiteral("BM_DanfePendente100Itens")),
                                   "ms", 2, "danfe_pending_100_items_of_budget", 200);
    // The budget of 1000 ms covers the whole batch, which leaves 100 ms for each of the ten
    // invoices.
    ZelnarBench::FiguraNoOrcamento("danfe_export_10_invoices", coletor.Tempos.value(QStringLiteral("BM_DanfeExportar10Notas")),
                                   "ms", 2, "danfe_export_10_invoices_of_budget", 1000);
    return ZelnarBench::Resultado();
}
