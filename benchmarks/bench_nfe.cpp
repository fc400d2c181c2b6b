// Writing an NF-e: the whole document of 100 items, from the model to serialised bytes.
// After the table the program prints "figure nfe_write_100_items <us> us" and, against
// libxml2 building and serialising a document of the same shape in the same run,
// "ratio nfe_write_vs_libxml2 <ours / reference>" so that readers can judge the machine.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"
#include <cstdio>
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include "NFeW_Amostras.h"
#include "TNFeXmlWriter.h"
#include "ZelnarCore.h"

namespace {

// Both times are in microseconds, filled in by TColetor and read by main after the run. Zero means
// the benchmark did not run.
double GMicrossegundos = 0;
double GReferencia = 0;

void BM_NFe100Itens_Escrever(benchmark::State &state)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, 100);
    // The writer keeps a pointer to N, so N must outlive it. One writer is reused, and each
    // GerarXml call writes the document again.
    TNFeXmlWriter w(&N);
    size_t bytes = 0;
    for (auto _ : state) {
        w.GerarXml();
        const QByteArray xml = w.Document()->Xml();
        bytes = size_t(xml.size());
        benchmark::DoNotOptimize(xml.constData());
    }
    // The size from the last iteration, shown in the table so that it can be compared with the
    // reference's.
    state.counters["bytes"] = double(bytes);
}
ZELNAR_BENCHMARK(BM_NFe100Itens_Escrever)->Unit(benchmark::kMicrosecond);

// The shape of the written document as a flat list of steps, taken once from the writer's
// own output: the reference then does only libxml2's share of the work.
struct TPasso {
    // Fechar carries no name: it only tells the builder to go back to the parent element.
    enum Tipo { Abrir, Fechar } tipo;
    std::string nome;
    std::string texto;                 // the element's text, when it holds one
    std::vector<std::pair<std::string, std::string>> atributos;
    std::string ns;                    // a default namespace declared on the element
};

// Walks ANo and its following siblings, depth first. For <a><b>1</b></a> it appends Abrir a, Abrir
// b with text 1, Fechar, Fechar.
void Percorrer(xmlNodePtr ANo, std::vector<TPasso> &APassos)
{
    for (xmlNodePtr n = ANo; n != nullptr; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        TPasso p{TPasso::Abrir, reinterpret_cast<const char *>(n->name), {}, {}, {}};
        // libxml2 keeps namespace declarations apart from the attributes, so the loop over
        // properties would not find them.
        if (n->nsDef != nullptr && n->nsDef->href != nullptr)
            p.ns = reinterpret_cast<const char *>(n->nsDef->href);
        for (xmlAttrPtr a = n->properties; a != nullptr; a = a->next) {
            // The returned string is allocated by libxml2 and may be null for an empty value; it
            // is copied before being freed.
            xmlChar *v = xmlNodeListGetString(n->doc, a->children, 1);
            p.atributos.emplace_back(reinterpret_cast<const char *>(a->name), v ? reinterpret_cast<const char *>(v) : "");
            xmlFree(v);
        }
        if (n->children != nullptr && n->children->type == XML_TEXT_NODE && n->children->next == nullptr)
            p.texto = reinterpret_cast<const char *>(n->children->content);
        // Worked out before p is moved into the list. It is also true for an empty element, where
        // the recursion gets a null pointer and adds nothing.
        const bool comFilhos = p.texto.empty();
        APassos.push_back(std::move(p));
        if (comFilhos)
            Percorrer(n->children, APassos);
        APassos.push_back(TPasso{TPasso::Fechar, {}, {}, {}, {}});
    }
}

void BM_Referencia_LibXml2(benchmark::State &state)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, 100);
    TNFeXmlWriter w(&N);
    w.GerarXml();
    const QByteArray modelo = w.Document()->Xml();
    xmlDocPtr lido = xmlReadMemory(modelo.constData(), int(modelo.size()), nullptr, nullptr, XML_PARSE_NONET);
    // Parsing and walking happen once, before the timed loop. The steps own copies of their
    // strings, so the parsed document can be freed.
    std::vector<TPasso> passos;
    Percorrer(xmlDocGetRootElement(lido), passos);
    xmlFreeDoc(lido);
    const auto X = [](const std::string &s) { return reinterpret_cast<const xmlChar *>(s.c_str()); };

    size_t bytes = 0;
    for (auto _ : state) {
        xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
        xmlNodePtr atual = nullptr;
        for (const TPasso &p : passos) {
            if (p.tipo == TPasso::Fechar) {
                // The root's parent is the document node, not an element, so closing the root
                // leaves atual where it is.
                atual = atual->parent && atual->parent->type == XML_ELEMENT_NODE ? atual->parent : atual;
                continue;
            }
            xmlNodePtr no = nullptr;
            if (atual == nullptr) {
                no = xmlNewDocNode(doc, nullptr, X(p.nome), nullptr);
                xmlDocSetRootElement(doc, no);
            } else {
                // xmlNewTextChild escapes characters such as & in the text, and with a null
                // namespace the child takes over its parent's.
                no = xmlNewTextChild(atual, nullptr, X(p.nome), p.texto.empty() ? nullptr : X(p.texto));
            }
            // A null prefix declares the default namespace. It must be set before children are
            // added, or they would not inherit it.
            if (!p.ns.empty())
                xmlSetNs(no, xmlNewNs(no, X(p.ns), nullptr));
            for (const auto &a : p.atributos)
                xmlNewProp(no, X(a.first), X(a.second));
            atual = no;
        }
        xmlBufferPtr buf = xmlBufferCreate();
        xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_NO_EMPTY);
        xmlSaveDoc(ctx, doc);
        // Closing the context flushes the output, so the buffer can be read only after this. The
        // bytes are then copied before the buffer is freed.
        xmlSaveClose(ctx);
        const QByteArray xml(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
        xmlBufferFree(buf);
        xmlFreeDoc(doc);
        bytes = size_t(xml.size());
        benchmark::DoNotOptimize(xml.constData());
    }
    state.counters["bytes"] = double(bytes);
}
ZELNAR_BENCHMARK(BM_Referencia_LibXml2)->Unit(benchmark::kMicrosecond);

class TColetor : public ZelnarBench::TRelatorConsole {
public:
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        // With repetitions the median stands for the row; a single run stands for itself.
        for (const Run &r : ARuns) {
            // With repetitions the same name arrives as single runs and as aggregates; of the
            // aggregates only the median is of use.
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !mediana)
                continue;
            // A single run is taken only while no median has been seen. Runs of 410, 400 and 430
            // followed by the median 410 leave 410. The value is in the unit the benchmark was
            // registered with, so both must stay in microseconds.
            if (r.run_name.function_name == "BM_NFe100Itens_Escrever" && (mediana || !FMediana[0]))
                GMicrossegundos = r.GetAdjustedRealTime(), FMediana[0] = mediana;
            else if (r.run_name.function_name == "BM_Referencia_LibXml2" && (mediana || !FMediana[1]))
                GReferencia = r.GetAdjustedRealTime(), FMediana[1] = mediana;
        }
        ConsoleReporter::ReportRuns(ARuns);
    }

private:
    bool FMediana[2] = {false, false};
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    if (GMicrossegundos > 0)
        std::printf("figure nfe_write_100_items %.1f us\n", GMicrossegundos);
    // Needs both benchmarks, so a filtered run prints no ratio. 500 us against 400 us prints 1.25:
    // above 1 the writer is slower than libxml2.
    if (GMicrossegundos > 0 && GReferencia > 0)
        std::printf("ratio nfe_write_vs_libxml2 %.4g\n", GMicrossegundos / GReferencia);
    return ZelnarBench::Resultado();
}
