// Fiscal XML: parse, walk and write back an NF-e of 100 items, and the typed field writer.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <cstring>
#include <cstdio>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlWriter.h"
#include "ZelnarCore.h"

namespace {

// Builds the input in memory so that the benchmark needs no file. The amounts agree with one
// another: 2 units at 10.50 make 21.00 per item, 18% of that is 3.78, and a hundred items give the
// totals 2100.00 and 378.00.
QByteArray NFeDeCemItens()
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                   "<NFe><infNFe Id=\"NFe35240311222333000181550010000000011000000010\" versao=\"4.00\"><ide><cUF>35</cUF>"
                   "<cNF>00000001</cNF><natOp>Venda de mercadoria</natOp><mod>55</mod><serie>1</serie><nNF>1</nNF>"
                   "<dhEmi>2024-03-05T14:07:09-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
                   "<tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe></ide>"
                   "<emit><CNPJ>11222333000181</CNPJ><xNome>Padaria São João Ltda</xNome><enderEmit><xLgr>Rua A</xLgr>"
                   "<nro>1</nro><xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>São Paulo</xMun><UF>SP</UF></enderEmit>"
                   "<IE>110042490114</IE><CRT>3</CRT></emit><dest><CPF>11144477735</CPF><xNome>Consumidor</xNome></dest>";
    for (int i = 1; i <= 100; ++i) {
        // Item 1 gets code 1001 and item 100 gets 1100. The accented letters and the &amp; in the
        // description make the parser and the serialiser handle multi-byte text and an escaped
        // character in each item.
        x += "<det nItem=\"" + QByteArray::number(i) + "\"><prod><cProd>" + QByteArray::number(1000 + i) +
             "</cProd><cEAN>SEM GTIN</cEAN><xProd>Produto de teste número " + QByteArray::number(i) +
             " &amp; cia</xProd><NCM>19059090</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
             "<vUnCom>10.5000000000</vUnCom><vProd>21.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib>"
             "<qTrib>2.0000</qTrib><vUnTrib>10.5000000000</vUnTrib><indTot>1</indTot></prod><imposto><vTotTrib>3.15</vTotTrib>"
             "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.00</pICMS>"
             "<vICMS>3.78</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>21.00</vBC><pPIS>1.65</pPIS>"
             "<vPIS>0.35</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>21.00</vBC><pCOFINS>7.60</pCOFINS>"
             "<vCOFINS>1.60</vCOFINS></COFINSAliq></COFINS></imposto></det>";
    }
    x += "<total><ICMSTot><vBC>2100.00</vBC><vICMS>378.00</vICMS><vProd>2100.00</vProd><vNF>2100.00</vNF></ICMSTot></total>"
         "<transp><modFrete>9</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>2100.00</vPag></detPag></pag>"
         "</infNFe></NFe></nfeProc>";
    return x;
}

// The least a writer needs to be instantiated. GerarXml builds nothing because the benchmark
// creates and appends the nodes itself.
class TEscritor : public TDOZuXmlWriter {
public:
    TDOZuXmlWriterOptions *CreateOptions() override { return new TDOZuXmlWriterOptions(); }
    bool GerarXml() override { return true; }
};

const QByteArray &Documento()
{
    // Built on the first call and then shared, so our reader and the libxml2 reference parse
    // exactly the same bytes.
    static const QByteArray doc = NFeDeCemItens();
    return doc;
}

// Parse, read every item's fields by type as a reader does, and serialise the tree again.
void BM_NFe100_LerPercorrerGravar(benchmark::State &state)
{
    double soma = 0;
    for (auto _ : state) {
        // A new document per pass, so building the tree and freeing it are both part of the
        // measured time.
        TDOZuXmlDocument doc;
        doc.LoadFromXml(Documento());
        // Root is nfeProc, and the path goes down through NFe to infNFe. The elements carry the
        // default namespace of the root, and the AnyNs searches match by local name without having
        // to state it. The results are used without a null test because the generated text always
        // has these elements.
        const TDOZuXmlNode *infNFe = doc.Root()->Childrens().FindAnyNs(QStringLiteral("NFe"))->Childrens().FindAnyNs(QStringLiteral("infNFe"));
        for (const TDOZuXmlNode *det : infNFe->Childrens().FindAllAnyNs(QStringLiteral("det"))) {
            const TDOZuXmlNode *prod = det->Childrens().FindAnyNs(QStringLiteral("prod"));
            // The type code selects how the text is converted, here two decimals for the value and
            // four for the quantity. Each pass adds 100 * (21 + 2) = 2300 to the sum, which exists
            // to keep the conversions from being optimised away.
            soma += ConteudoNoTipado(prod->Childrens().FindAnyNs(QStringLiteral("vProd")), tcDe2).AsDouble();
            soma += ConteudoNoTipado(prod->Childrens().FindAnyNs(QStringLiteral("qCom")), tcDe4).AsDouble();
            (void)ConteudoNoTipado(prod->Childrens().FindAnyNs(QStringLiteral("xProd")), tcStr);
            (void)ConteudoNoTipado(prod->Childrens().FindAnyNs(QStringLiteral("CFOP")), tcInt);
        }
        benchmark::DoNotOptimize(doc.Xml());
    }
    benchmark::DoNotOptimize(soma);
    // Counts the input size alone, so the reported rate is per byte of source document though each
    // pass also writes one.
    state.SetBytesProcessed(int64_t(state.iterations()) * Documento().size());
}
ZELNAR_BENCHMARK(BM_NFe100_LerPercorrerGravar)->Unit(benchmark::kMicrosecond);

// The same document read and written by libxml2 alone, with the parse options and save
// flags the model uses (an indented dump costs more than a flat one): the floor we add to.
void BM_NFe100_ReferenciaLibXml2(benchmark::State &state)
{
    // Read once, before the loop, from a temporary document; only the plain number is kept, so
    // nothing depends on that object afterwards.
    const int salvar = TDOZuXmlDocument().SaveOptions().Value();
    for (auto _ : state) {
        xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
        xmlDocPtr d = xmlCtxtReadMemory(ctxt, Documento().constData(), int(Documento().size()), nullptr, nullptr,
                                        OpcoesLeituraXml());
        // The parsed document does not depend on the parser context, which can be freed as soon as
        // the read returns.
        xmlFreeParserCtxt(ctxt);
        xmlBufferPtr buf = xmlBufferCreate();
        xmlSaveCtxtPtr sc = xmlSaveToBuffer(buf, "UTF-8", salvar);
        xmlSaveDoc(sc, d);
        // Closing flushes what the save context still holds, so it must come before the buffer is
        // read; otherwise the output could be short.
        xmlSaveClose(sc);
        // Copied into a QByteArray because the text belongs to buf, which is freed on the next
        // line. The document is a separate allocation and has its own free.
        benchmark::DoNotOptimize(QByteArray(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf)));
        xmlBufferFree(buf);
        xmlFreeDoc(d);
    }
}
ZELNAR_BENCHMARK(BM_NFe100_ReferenciaLibXml2)->Unit(benchmark::kMicrosecond);

// Typed writing: 10,000 fields of the common kinds through AddNode, appended and serialised.
void BM_Escrita10000Campos(benchmark::State &state)
{
    // Made once outside the loop, so only its formatting is measured and not its construction.
    const Variant dataHora = Variant::FromDate(45356 + 0.5);
    for (auto _ : state) {
        TEscritor w;
        TDOZuXmlNode *raiz = w.CreateElement(QStringLiteral("NFe"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
        // The root is attached first, and each det is then appended to a tree that already belongs
        // to the document.
        w.Document()->SetRoot(raiz);
        // 2,000 groups of five fields give the 10,000 that SetItemsProcessed reports below; adding
        // a field here means changing that number too.
        for (int i = 0; i < 2000; ++i) {
            TDOZuXmlNode *det = w.CreateElement(QStringLiteral("det"));
            raiz->AppendChild(det);
            det->AppendChild(w.AddNode(tcStr, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1, QStringLiteral("Produto de teste à venda")));
            det->AppendChild(w.AddNode(tcInt, QStringLiteral("I08"), QStringLiteral("CFOP"), 4, 4, 1, 5102));
            det->AppendChild(w.AddNode(tcDe4, QStringLiteral("I10"), QStringLiteral("qCom"), 1, 15, 1, 2.0));
            // The value changes with each item, from 21 up to 2020, so the number formatting does
            // not see one constant throughout.
            det->AppendChild(w.AddNode(tcDe2, QStringLiteral("I11"), QStringLiteral("vProd"), 1, 15, 1, 21.0 + i));
            det->AppendChild(w.AddNode(tcDatHor, QStringLiteral("B09"), QStringLiteral("dhEmi"), 19, 19, 1, dataHora));
        }
        benchmark::DoNotOptimize(w.Document()->Xml());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 10000);
}
ZELNAR_BENCHMARK(BM_Escrita10000Campos)->Unit(benchmark::kMillisecond);

// Prints the usual console report and also keeps one time per benchmark, for main to read once all
// have run.
class TColetor : public ZelnarBench::TRelatorConsole {
public:
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        // With repetitions the median stands for the benchmark; otherwise the single run does.
        for (const Run &r : ARuns) {
            QString nome = QString::fromStdString(r.benchmark_name());
            // Without repetitions this single run is the result. With them each run overwrites the
            // one before until the median arrives, and from then on Medianas keeps a later plain
            // run from replacing it.
            if (r.run_type == Run::RT_Iteration && !Medianas.contains(nome))
                Tempos[nome] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                // The library adds the aggregate's name to the benchmark's, so "BM_X_median" is
                // cut back to "BM_X" and lands on the same key as the plain runs.
                nome.chop(int(std::strlen("_median")));
                Medianas.insert(nome);
                Tempos[nome] = r.GetAdjustedRealTime();
            }
        }
        // Hands the runs on to the console reporter; without this call the results would be
        // collected but not printed.
        ConsoleReporter::ReportRuns(ARuns);
    }
    QMap<QString, double> Tempos;   // in each benchmark's own unit
    QSet<QString> Medianas;
};

} // namespace

// bench_dfe_nfe_ws.cpp
void ImprimirFigurasNFeWS();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    // A benchmark left out by a filter gives 0 here, and the tests below then skip its line.
    const double nosso = coletor.Tempos.value(QStringLiteral("BM_NFe100_LerPercorrerGravar"));
    const double referencia = coletor.Tempos.value(QStringLiteral("BM_NFe100_ReferenciaLibXml2"));
    const double escrita = coletor.Tempos.value(QStringLiteral("BM_Escrita10000Campos"));
    if (nosso > 0)
        std::printf("figure nfe100_parse_walk_write %.1f us\n", nosso);
    if (escrita > 0)
        std::printf("figure typed_write_10000_fields %.2f ms\n", escrita);
    // Both times are in microseconds, so the quotient needs no conversion. Our side also includes
    // the walk over the items, which the libxml2 side does not do, so the ratio covers more than
    // parsing and writing.
    if (nosso > 0 && referencia > 0)
        std::printf("ratio nfe100_parse_write_vs_libxml2 %.2f\n", nosso / referencia);
    // Called after the run has ended, so its figures follow the ones printed above.
    ImprimirFigurasNFeWS();
    return ZelnarBench::Resultado();
}
