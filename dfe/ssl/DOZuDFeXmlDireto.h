#pragma once
#include <QByteArray>

#include <string>
#include <vector>

// The plain form in which the fiscal writers produce their documents, read straight
// from the bytes: signing such a document needs the canonical form of one element
// and a place to put the signature, not a tree of the whole document, whose parsing
// and re-serialising cost more than the RSA operation itself.
//
// The plain form is exactly what libxml2 writes back unchanged: the declaration
// <?xml version="1.0" encoding="UTF-8"?>, then one root element and nothing after it;
// tags as <name a="v"> and </name> (no empty-element tags, one blank before each
// attribute, double quotes, a default namespace declaration only as the first
// attribute, no prefixes); text with no line breaks or control characters and only
// &amp; &lt; &gt; as references; no comments, CDATA, processing instructions or
// DOCTYPE; valid UTF-8. Ler refuses anything else, and the caller falls back to the
// tree, which handles every document (and reports the malformed ones).
class TXmlDireto {
public:
    // Offsets are 32-bit (Ler refuses texts past 8 MB): the list stays small in cache.
    struct Elemento {
        int Inicio = 0;       // '<' of the start tag
        int FimInicio = 0;    // just after its '>'
        int InicioFim = 0;    // '<' of the end tag
        int Fim = 0;          // just after the end tag
        int Nome = 0, TamanhoNome = 0;
        int PrimeiroAtributo = 0, Atributos = 0;  // into the attribute list, xmlns not included
        int Namespace = -1;         // attribute index of the default namespace in scope, or -1
        bool DeclaraNamespace = false;
        bool AtributosEmOrdem = true;  // as C14N sorts them
        int Pai = -1;
    };

    // False when the text is not in the plain form.
    bool Ler(const QByteArray &AXml);

    // The first element named ANome in document order (the root included), or -1.
    int Localizar(const QByteArray &ANome) const;
    // Inclusive C14N 1.0 of the element, appended to ASaida.
    void Canonicalizar(int AElemento, std::string &ASaida) const;

    const std::vector<Elemento> &Elementos() const { return FElementos; }

private:
    struct Atributo {
        int Nome, TamanhoNome, Valor, TamanhoValor;
    };

    bool LerInicio(qsizetype &APos, int APai);
    bool LerTexto(qsizetype &APos) const;
    bool LerNome(qsizetype &APos, int &ATamanho) const;
    bool LerValor(qsizetype &APos, int &ATamanho) const;
    bool Utf8(qsizetype &APos) const;
    void EscreverInicio(const Elemento &AEl, bool AApice, std::string &ASaida) const;
    bool RenderizaNamespace(const Elemento &AEl) const;
    bool MesmoTexto(qsizetype A, qsizetype ATamA, qsizetype B, qsizetype ATamB) const;

    const char *FDados = nullptr;
    qsizetype FTamanho = 0;
    std::vector<Elemento> FElementos;
    std::vector<Atributo> FAtributos;   // xmlns declarations stay here too, referenced by Namespace
    mutable std::vector<int> FOrdem;
};
