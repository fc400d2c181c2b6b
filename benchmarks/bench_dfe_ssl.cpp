// Signing and schema validation of fiscal documents against the RSA-2048 operation
// they cannot avoid.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <cstdio>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include "AssinaturaTeste.h"
#include "DOZuDFeXmlDireto.h"
#include "ZelnarCore.h"

namespace {

// Times the signing and schema validation of an NF-e, together with two yardsticks taken in the
// same run: a bare RSA-2048 signature and plain libxml2 work on the same kind of input. Small
// builders make the documents, and the signing and validating benchmarks share one façade, so the
// certificate is set up once. Setup stays ahead of the timed loops. main runs the benchmarks
// through a collector, then looks the medians up by benchmark name and prints figures and ratios,
// leaving out those without a positive time.
const QString kSchemaNFe = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/nfe_v4.00.xsd");

QByteArray NFeMinima()
{
    QFile f(QStringLiteral(ZELNAR_SOURCE_DIR "/dfe/tests/data/ssl/nfe-35-minima.xml"));
    f.open(QIODevice::ReadOnly);
    return f.readAll().trimmed();
}

// The one-item fixture with its item repeated up to AItens.
QByteArray NFeComItens(int AItens)
{
    QByteArray xml = NFeMinima();
    const int ini = xml.indexOf("<det nItem=\"1\">");
    // The 6 is the length of the closing tag, so the slice from ini to fim takes in one whole
    // item, both tags included.
    const int fim = xml.indexOf("</det>") + 6;
    const QByteArray det = xml.mid(ini, fim - ini);
    QByteArray dets;
    for (int i = 1; i <= AItens; ++i) {
        QByteArray d = det;
        // Item 1 comes out unchanged and the others differ from it in the number alone. Totals
        // elsewhere in the fixture are not recomputed, so the result suits signing and schema
        // checks, not arithmetic ones.
        d.replace("nItem=\"1\"", "nItem=\"" + QByteArray::number(i) + "\"");
        dets += d;
    }
    return xml.left(ini) + dets + xml.mid(fim);
}

// About 20 KB of a generic document signed as a whole element.
QByteArray Documento20KB()
{
    QByteArray corpo;
    // The size is tested before each append, so the body ends at or just past 20000 bytes. With
    // one-, two- and three-digit numbers an item takes 57, 59 or 61 bytes, which gives 332 items
    // and 20032 bytes.
    for (int i = 0; corpo.size() < 20000; ++i)
        corpo += "<item n=\"" + QByteArray::number(i) + "\"><desc>Produto de teste numero " +
                 QByteArray::number(i) + "</desc></item>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><doc xmlns=\"urn:zelnar:teste\"><infDoc Id=\"D1\">" + corpo +
           "</infDoc></doc>";
}

TFachadaTeste &Fachada()
{
    // Built on the first call and kept until the program ends, so whichever benchmark a filter
    // selects first pays for the construction, before its loop.
    static TFachadaTeste f(TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha);
    return f;
}

void BM_RSA2048Assinatura(benchmark::State &state)
{
    auto &f = Fachada();
    // Loading the certificate here keeps that cost out of the timed loop, which should show the
    // hash and the RSA operation alone.
    f.Crypt().CarregarCertificadoSeNecessario();
    const QByteArray dados(600, 'x');  // about a canonical SignedInfo
    for (auto _ : state) {
        // A new buffer for each pass, because reading leaves the position at the end and a second
        // pass over the same one would find no data.
        QBuffer b;
        b.setData(dados);
        b.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.Crypt().CalcHash(&b, dgstSHA1, true));
    }
}
ZELNAR_BENCHMARK(BM_RSA2048Assinatura)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Assinar20KB(benchmark::State &state)
{
    auto &f = Fachada();
    const QByteArray doc = Documento20KB();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.XmlSign().Assinar(doc, "doc", "infDoc", "", "", "", "", ""));
}
ZELNAR_BENCHMARK(BM_Assinar20KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AssinarNFe100Itens(benchmark::State &state)
{
    auto &f = Fachada();
    const QByteArray nfe = NFeComItens(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.XmlSign().Assinar(nfe, "NFe", "infNFe", "", "", "", "", ""));
}
ZELNAR_BENCHMARK(BM_AssinarNFe100Itens)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ValidarNFe100Itens(benchmark::State &state)
{
    auto &f = Fachada();
    // The document is signed before the loop, so the measured time covers validation only.
    const QByteArray nfe = f.XmlSign().Assinar(NFeComItens(100), "NFe", "infNFe", "", "", "", "", "");
    QString msg;
    // A document that fails could be rejected early and give a flattering time, so one passing
    // validation is required first; its message becomes the reason for the skip.
    if (!f.XmlSign().Validar(nfe, kSchemaNFe, msg)) {
        state.SkipWithError(msg.toStdString().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(f.XmlSign().Validar(nfe, kSchemaNFe, msg));
}
ZELNAR_BENCHMARK(BM_ValidarNFe100Itens)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of signing that is ours: reading the plain form and canonicalising the
// signed element, without the digest and the RSA operation.
void BM_CanonicalizarDiretoNFe100Itens(benchmark::State &state)
{
    const QByteArray nfe = NFeComItens(100).replace("\n", "");
    TXmlDireto xml;
    std::string saida;
    for (auto _ : state) {
        // Emptied for each pass so that they all start alike; the string normally keeps its
        // capacity, so later passes need not grow it again.
        saida.clear();
        // Reading is part of the measured work. If the reader refuses the document there is
        // nothing to canonicalise, and the benchmark ends with an error instead of a figure.
        if (!xml.Ler(nfe)) {
            state.SkipWithError("not in the plain form");
            return;
        }
        xml.Canonicalizar(xml.Localizar("infNFe"), saida);
        benchmark::DoNotOptimize(saida.data());
    }
}
ZELNAR_BENCHMARK(BM_CanonicalizarDiretoNFe100Itens)->Unit(benchmark::kMicrosecond);

// References: the libxml2 work signing and validating cannot avoid, timed in the
// same run, so a target missed because of the library itself shows as such.
void LerESalvar(benchmark::State &state, const QByteArray &nfe)
{
    for (auto _ : state) {
        // With no encoding passed in, libxml2 takes it from the document itself, and
        // XML_PARSE_NONET keeps the parser off the network.
        xmlDocPtr doc = xmlReadMemory(nfe.constData(), int(nfe.size()), nullptr, nullptr, XML_PARSE_NONET);
        xmlChar *saida = nullptr;
        int tamanho = 0;
        xmlDocDumpMemory(doc, &saida, &tamanho);
        benchmark::DoNotOptimize(tamanho);
        // The dump allocates the buffer and leaves it to the caller. It and the tree are separate
        // allocations, so both are released in each pass.
        xmlFree(saida);
        xmlFreeDoc(doc);
    }
}
void BM_LibXml2LerESalvar20KB(benchmark::State &state) { LerESalvar(state, Documento20KB()); }
ZELNAR_BENCHMARK(BM_LibXml2LerESalvar20KB)->Unit(benchmark::kMicrosecond);

void BM_LibXml2LerESalvarNFe100Itens(benchmark::State &state) { LerESalvar(state, NFeComItens(100)); }
ZELNAR_BENCHMARK(BM_LibXml2LerESalvarNFe100Itens)->Unit(benchmark::kMicrosecond);

void BM_LibXml2C14NNFe100Itens(benchmark::State &state)
{
    const QByteArray nfe = NFeComItens(100);
    xmlDocPtr doc = xmlReadMemory(nfe.constData(), int(nfe.size()), nullptr, nullptr, XML_PARSE_NONET);
    for (auto _ : state) {
        xmlChar *saida = nullptr;
        // A null node set means the whole document, so this covers slightly more than the infNFe
        // element. The 0 leaves comments out, and the buffer is again the caller's to free.
        benchmark::DoNotOptimize(xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &saida));
        xmlFree(saida);
    }
    xmlFreeDoc(doc);
}
ZELNAR_BENCHMARK(BM_LibXml2C14NNFe100Itens)->Unit(benchmark::kMicrosecond);

void BM_LibXml2ValidarNFe100Itens(benchmark::State &state)
{
    auto &f = Fachada();
    const QByteArray nfe = f.XmlSign().Assinar(NFeComItens(100), "NFe", "infNFe", "", "", "", "", "");
    QString msg;
    f.XmlSign().Validar(nfe, kSchemaNFe, msg);  // sets the schema folder up as the signer does
    xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(kSchemaNFe.toUtf8().constData());
    // The parsed schema does not need its parser context afterwards, so the context is freed at
    // once while the schema serves the whole loop.
    xmlSchemaPtr schema = pctx ? xmlSchemaParse(pctx) : nullptr;
    if (pctx)
        xmlSchemaFreeParserCtxt(pctx);
    if (!schema) {
        state.SkipWithError("schema");
        return;
    }
    // Parsing is inside the loop because Validar also starts from bytes; otherwise the ratio
    // printed by main would not compare like with like. The validation context belongs to one
    // pass, the compiled schema to all of them.
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(nfe.constData(), int(nfe.size()), nullptr, nullptr, XML_PARSE_NONET);
        xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
        benchmark::DoNotOptimize(xmlSchemaValidateDoc(vctx, doc));
        xmlSchemaFreeValidCtxt(vctx);
        xmlFreeDoc(doc);
    }
    xmlSchemaFree(schema);
}
ZELNAR_BENCHMARK(BM_LibXml2ValidarNFe100Itens)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    // The median of the repetitions: a machine shared with builds makes single runs of the
    // reference and of signing drift apart.
    ZelnarBench::TColetorMediana coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    // These names must match the registered functions exactly: an unknown one yields no time, and
    // its lines vanish from the output without an error. The values are in microseconds because
    // each benchmark is registered with that unit.
    const double rsa = coletor.Tempos.value(QStringLiteral("BM_RSA2048Assinatura"));
    const double doc20 = coletor.Tempos.value(QStringLiteral("BM_Assinar20KB"));
    const double nfe100 = coletor.Tempos.value(QStringLiteral("BM_AssinarNFe100Itens"));
    const double validar = coletor.Tempos.value(QStringLiteral("BM_ValidarNFe100Itens"));
    if (rsa > 0)
        std::printf("figure rsa2048_sign %.1f us\n", rsa);
    if (doc20 > 0)
        std::printf("figure sign_20kb %.1f us\n", doc20);
    if (nfe100 > 0)
        std::printf("figure sign_nfe_100_items %.1f us\n", nfe100);
    if (validar > 0)
        std::printf("figure validate_nfe_100_items %.1f us\n", validar);
    const double lerSalvar = coletor.Tempos.value(QStringLiteral("BM_LibXml2LerESalvarNFe100Itens"));
    const double c14n = coletor.Tempos.value(QStringLiteral("BM_LibXml2C14NNFe100Itens"));
    const double validarLib = coletor.Tempos.value(QStringLiteral("BM_LibXml2ValidarNFe100Itens"));
    const double lerSalvar20 = coletor.Tempos.value(QStringLiteral("BM_LibXml2LerESalvar20KB"));
    if (lerSalvar20 > 0)
        std::printf("figure libxml2_parse_and_save_20kb %.1f us\n", lerSalvar20);
    // Both times must be present before dividing. For example, 500 us of libxml2 work against 1000
    // us for RSA prints 0.50.
    if (rsa > 0 && lerSalvar20 > 0)
        std::printf("ratio libxml2_parse_and_save_20kb_vs_rsa2048 %.2f\n", lerSalvar20 / rsa);
    if (lerSalvar > 0)
        std::printf("figure libxml2_parse_and_save_nfe_100_items %.1f us\n", lerSalvar);
    if (c14n > 0)
        std::printf("figure libxml2_c14n_nfe_100_items %.1f us\n", c14n);
    if (validarLib > 0)
        std::printf("figure libxml2_parse_and_validate_nfe_100_items %.1f us\n", validarLib);
    if (rsa > 0 && lerSalvar > 0)
        std::printf("ratio libxml2_parse_and_save_nfe_100_items_vs_rsa2048 %.2f\n", lerSalvar / rsa);
    // Here the divisor is the bare library, not RSA: 1200 us against 1000 us prints 1.20, a fifth
    // on top of libxml2 itself.
    if (validar > 0 && validarLib > 0)
        std::printf("ratio validate_nfe_100_items_vs_bare_libxml2 %.2f\n", validar / validarLib);
    if (rsa > 0 && doc20 > 0)
        std::printf("ratio sign_20kb_vs_rsa2048 %.2f\n", doc20 / rsa);
    if (rsa > 0 && nfe100 > 0)
        std::printf("ratio sign_nfe_100_items_vs_rsa2048 %.2f\n", nfe100 / rsa);
    return ZelnarBench::Resultado();
}
