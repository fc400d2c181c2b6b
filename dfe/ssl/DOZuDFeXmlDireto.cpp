/*
 * Reads an XML text in one forward pass into two flat lists, elements and attributes, that hold
 * offsets into the caller's bytes instead of copies, and writes the C14N form of one element from
 * them. Ler drives the pass with a stack of open elements, while the tag, name, value, text and
 * UTF-8 scanners advance a common position and return false on input outside the accepted form.
 * Canonicalizar then copies the source in long runs and rebuilds just the start tags that may
 * differ. A successful Ler must come first, and its bytes must stay alive and unchanged while the
 * object is used.
 */
#include "DOZuDFeXmlDireto.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr char kDeclaracao[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr qsizetype kTamanhoMaximo = 8 * 1024 * 1024;
constexpr size_t kProfundidadeMaxima = 200;
constexpr int kNomeMaximo = 1000;

// What each byte is to the scanner, looked up once per byte. Names are ASCII only:
// anything else leaves the document to the tree.
struct TabelaClasses {
    bool inicioNome[256];
    bool parteNome[256];
    bool paraTexto[256];  // ends a run of plain text
    bool paraValor[256];  // ends a run of an attribute value
    constexpr TabelaClasses() : inicioNome(), parteNome(), paraTexto(), paraValor()
    {
        for (int i = 0; i < 256; ++i) {
            const bool letra = (i >= 'A' && i <= 'Z') || (i >= 'a' && i <= 'z') || i == '_';
            const bool resto = (i >= '0' && i <= '9') || i == '.' || i == '-';
            const bool especial = i < 0x20 || i >= 0x80 || i == '<' || i == '>' || i == '&';
            inicioNome[i] = letra;
            parteNome[i] = letra || resto;
            // A tab stays as it is in text, but in an attribute value the parser would turn it
            // into a space, so there it ends the run and LerValor refuses it.
            paraTexto[i] = especial && i != '\t';
            paraValor[i] = especial || i == '"';
        }
    }
};
constexpr TabelaClasses kClasses;

bool InicioNome(unsigned char c)
{
    return kClasses.inicioNome[c];
}

bool ParteNome(unsigned char c)
{
    return kClasses.parteNome[c];
}

}  // namespace

// After a false return the lists may be partly filled, so their contents count only when this
// returns true.
bool TXmlDireto::Ler(const QByteArray &AXml)
{
    FDados = AXml.constData();
    FTamanho = AXml.size();
    FElementos.clear();
    FAtributos.clear();
    // Within libxml2's limits without XML_PARSE_HUGE (10 MB of text, 256 levels,
    // long names): a document the tree would refuse is left to the tree.
    if (FTamanho > kTamanhoMaximo || !AXml.startsWith(kDeclaracao))
        return false;
    // Fiscal documents have about one element per 20 to 40 bytes.
    FElementos.reserve(size_t(FTamanho / 16));
    FAtributos.reserve(size_t(FTamanho / 256));
    // sizeof counts the terminating NUL: the declaration has 38 characters, sizeof gives 39, and
    // the root must start at offset 38.
    qsizetype p = qsizetype(sizeof kDeclaracao) - 1;
    if (p >= FTamanho || FDados[p] != '<' || !LerInicio(p, -1))
        return false;
    // Holds indexes rather than pointers, because FElementos may move its storage as it grows.
    // Entry 0 is the root just read.
    std::vector<int> pilha{0};
    while (!pilha.empty()) {
        // LerTexto also returns true at the end of the input, so the length test is what refuses a
        // document whose elements are still open.
        if (!LerTexto(p) || p + 1 >= FTamanho)
            return false;
        if (FDados[p + 1] != '/') {
            // Tested before the push, so at most 200 elements are open at once, the root included.
            if (pilha.size() >= kProfundidadeMaxima || !LerInicio(p, pilha.back()))
                return false;
            pilha.push_back(int(FElementos.size()) - 1);
            continue;
        }
        Elemento &el = FElementos[size_t(pilha.back())];
        // The end tag must name the open element, followed at once by '>'.
        const qsizetype nome = p + 2;
        const qsizetype fecho = nome + el.TamanhoNome;
        // The bound on fecho comes first: the name lies wholly before it, so the comparison stays
        // inside the text. For "</ab>" at p, the name starts at p + 2 and '>' must be at p + 4.
        if (fecho >= FTamanho || FDados[fecho] != '>' || !MesmoTexto(nome, el.TamanhoNome, el.Nome, el.TamanhoNome))
            return false;
        el.InicioFim = int(p);
        p = fecho + 1;
        el.Fim = int(p);
        pilha.pop_back();
    }
    // Nothing after the root: libxml2 would not write it back as it was.
    return p == FTamanho;
}

// Expects APos on '<' and leaves it just after '>'. Elements are appended as their tags open, so
// the list is in document order and a parent precedes its descendants. The reference el stays
// valid because nothing else is added to FElementos here.
bool TXmlDireto::LerInicio(qsizetype &APos, int APai)
{
    FElementos.emplace_back();
    Elemento &el = FElementos.back();
    el.Inicio = int(APos++);
    el.Pai = APai;
    el.Nome = int(APos);
    if (!LerNome(APos, el.TamanhoNome))
        return false;
    el.Namespace = APai >= 0 ? FElementos[size_t(APai)].Namespace : -1;
    el.PrimeiroAtributo = int(FAtributos.size());
    for (bool primeiro = true;; primeiro = false) {
        if (APos >= FTamanho)
            return false;
        if (FDados[APos] == '>') {
            ++APos;
            break;
        }
        // Exactly one blank may precede a name. The '/' of an empty-element tag stops here, and a
        // second blank or a blank before '>' fails in LerNome.
        if (FDados[APos] != ' ')
            return false;
        Atributo a{};
        a.Nome = int(++APos);
        if (!LerNome(APos, a.TamanhoNome) || APos + 1 >= FTamanho || FDados[APos] != '=' || FDados[APos + 1] != '"')
            return false;
        APos += 2;
        a.Valor = int(APos);
        if (!LerValor(APos, a.TamanhoValor))
            return false;
        // A prefixed declaration such as xmlns:p does not get this far: ':' is not a name byte, so
        // the test for '=' has already failed.
        if (a.TamanhoNome == 5 && std::memcmp(FDados + a.Nome, "xmlns", 5) == 0) {
            // libxml2 writes the declaration before the attributes.
            if (!primeiro || a.TamanhoValor == 0)
                return false;
            el.DeclaraNamespace = true;
            el.Namespace = int(FAtributos.size());
            FAtributos.push_back(a);
            // Moves the start past the declaration, which keeps xmlns out of the duplicate check,
            // the order check and the sort.
            el.PrimeiroAtributo = int(FAtributos.size());
            continue;
        }
        for (int i = el.PrimeiroAtributo; i < int(FAtributos.size()); ++i)
            if (MesmoTexto(FAtributos[size_t(i)].Nome, FAtributos[size_t(i)].TamanhoNome, a.Nome, a.TamanhoNome))
                return false;  // a repeated attribute is not XML
        if (el.Atributos > 0) {
            const Atributo &anterior = FAtributos.back();
            // C14N sorts attributes without a namespace by name, in byte order. With versao before
            // Id the flag turns false, since 'I' (0x49) sorts before 'v' (0x76).
            el.AtributosEmOrdem = el.AtributosEmOrdem &&
                                  std::string_view(FDados + anterior.Nome, size_t(anterior.TamanhoNome)) <
                                      std::string_view(FDados + a.Nome, size_t(a.TamanhoNome));
        }
        FAtributos.push_back(a);
        ++el.Atributos;
    }
    el.FimInicio = int(APos);
    return true;
}

bool TXmlDireto::LerNome(qsizetype &APos, int &ATamanho) const
{
    const qsizetype inicio = APos;
    if (APos >= FTamanho || !InicioNome(static_cast<unsigned char>(FDados[APos])))
        return false;
    while (APos < FTamanho && ParteNome(static_cast<unsigned char>(FDados[APos])))
        ++APos;
    ATamanho = int(APos - inicio);
    return ATamanho <= kNomeMaximo;
}

// Starts just after the opening quote and ends just after the closing one; ATamanho counts
// neither. An empty value gives 0.
bool TXmlDireto::LerValor(qsizetype &APos, int &ATamanho) const
{
    const qsizetype inicio = APos;
    while (APos < FTamanho) {
        if (!kClasses.paraValor[static_cast<unsigned char>(FDados[APos])]) {
            ++APos;
            continue;
        }
        const auto c = static_cast<unsigned char>(FDados[APos]);
        if (c == '"') {
            ATamanho = int(APos - inicio);
            ++APos;
            return true;
        }
        if (c >= 0x80) {
            if (!Utf8(APos))
                return false;
            continue;
        }
        // Written back escaped, or normalised by the parser: not the plain form.
        if (c < 0x20 || c == '<' || c == '>' || c == '&')
            return false;
        ++APos;
    }
    return false;
}

bool TXmlDireto::LerTexto(qsizetype &APos) const
{
    while (APos < FTamanho) {
        if (!kClasses.paraTexto[static_cast<unsigned char>(FDados[APos])]) {
            ++APos;
            continue;
        }
        const auto c = static_cast<unsigned char>(FDados[APos]);
        if (c == '<')
            return true;
        if (c >= 0x80) {
            if (!Utf8(APos))
                return false;
            continue;
        }
        if (c == '&') {
            // The view is cut at the end of the input, so a reference broken off there matches
            // nothing and is refused. The steps below include the '&': 5 bytes for "&amp;", 4 for
            // "&lt;".
            const std::string_view resto(FDados + APos + 1, size_t(std::min<qsizetype>(4, FTamanho - APos - 1)));
            if (resto.substr(0, 4) == "amp;")
                APos += 5;
            else if (resto.substr(0, 3) == "lt;" || resto.substr(0, 3) == "gt;")
                APos += 4;
            else
                return false;
            continue;
        }
        return false;  // '>' or a control character
    }
    return true;
}

// One UTF-8 sequence that XML accepts: no overlong forms, surrogates, U+FFFE/U+FFFF
// or code points past U+10FFFF.
bool TXmlDireto::Utf8(qsizetype &APos) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(FDados + APos);
    const qsizetype resta = FTamanho - APos;
    // Checks that byte i exists before reading it, so a sequence cut off by the end of the input
    // fails.
    const auto cont = [&](int i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < resta && s[i] >= lo && s[i] <= hi;
    };
    // Stays 0 for leads that match no branch (stray continuation bytes, C0, C1, F5 and up), and
    // APos then does not move. The narrowed second bytes do the rest: E0 80 would be overlong, ED
    // A0 starts a surrogate, F4 90 is past U+10FFFF. ED must be tested before the E1 to EE range,
    // which contains it.
    int n = 0;
    if (s[0] >= 0xC2 && s[0] <= 0xDF)
        n = cont(1) ? 2 : 0;
    else if (s[0] == 0xE0)
        n = cont(1, 0xA0) && cont(2) ? 3 : 0;
    else if (s[0] == 0xED)
        n = cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    else if (s[0] == 0xEF)
        n = cont(1) && cont(2) && !(s[1] == 0xBF && s[2] >= 0xBE) ? 3 : 0;
    else if (s[0] >= 0xE1 && s[0] <= 0xEE)
        n = cont(1) && cont(2) ? 3 : 0;
    else if (s[0] == 0xF0)
        n = cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    else if (s[0] >= 0xF1 && s[0] <= 0xF3)
        n = cont(1) && cont(2) && cont(3) ? 4 : 0;
    else if (s[0] == 0xF4)
        n = cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    APos += n;
    return n > 0;
}

bool TXmlDireto::MesmoTexto(qsizetype A, qsizetype ATamA, qsizetype B, qsizetype ATamB) const
{
    return ATamA == ATamB && std::memcmp(FDados + A, FDados + B, size_t(ATamA)) == 0;
}

int TXmlDireto::Localizar(const QByteArray &ANome) const
{
    for (size_t i = 0; i < FElementos.size(); ++i) {
        const Elemento &el = FElementos[i];
        if (el.TamanhoNome == ANome.size() && std::memcmp(FDados + el.Nome, ANome.constData(), size_t(el.TamanhoNome)) == 0)
            return int(i);
    }
    return -1;
}

void TXmlDireto::Canonicalizar(int AElemento, std::string &ASaida) const
{
    const Elemento &apice = FElementos[size_t(AElemento)];
    // The extra 256 bytes leave room for an inherited xmlns that the apex's own source text does
    // not contain.
    ASaida.reserve(ASaida.size() + size_t(apice.Fim - apice.Inicio) + 256);
    EscreverInicio(apice, true, ASaida);
    // Text and end tags are already canonical in the plain form; start tags are
    // rewritten (attributes in order, namespace declarations as C14N renders them).
    qsizetype cursor = apice.FimInicio;
    // Descendants follow the apex directly in the list, so the first element starting at or past
    // its end tag ends the loop.
    for (size_t i = size_t(AElemento) + 1; i < FElementos.size() && FElementos[i].Inicio < apice.InicioFim; ++i) {
        const Elemento &el = FElementos[i];
        // Most start tags are canonical already and stay in the copied run.
        if (el.AtributosEmOrdem && el.DeclaraNamespace == RenderizaNamespace(el))
            continue;
        // Copies everything since the last rewritten tag, then skips the original start tag by
        // moving the cursor behind it.
        ASaida.append(FDados + cursor, size_t(el.Inicio - cursor));
        EscreverInicio(el, false, ASaida);
        cursor = el.FimInicio;
    }
    ASaida.append(FDados + cursor, size_t(apice.Fim - cursor));
}

// Below the apex, a declaration is rendered only where it changes what the parent rendered.
bool TXmlDireto::RenderizaNamespace(const Elemento &AEl) const
{
    if (!AEl.DeclaraNamespace)
        return false;
    // Pai is valid here because the root is only ever written as the apex, which does not call
    // this. Comparing with the source parent is enough, as a dropped declaration has the same
    // value as the one in force: in <a xmlns="u"><b xmlns="u">, b loses its copy.
    const int pai = FElementos[size_t(AEl.Pai)].Namespace;
    const Atributo &ns = FAtributos[size_t(AEl.Namespace)];
    return pai < 0 ||
           !MesmoTexto(FAtributos[size_t(pai)].Valor, FAtributos[size_t(pai)].TamanhoValor, ns.Valor, ns.TamanhoValor);
}

void TXmlDireto::EscreverInicio(const Elemento &AEl, bool AApice, std::string &ASaida) const
{
    ASaida += '<';
    ASaida.append(FDados + AEl.Nome, size_t(AEl.TamanhoNome));
    // The apex takes the namespace in scope even when an ancestor declared it: infNFe inside <NFe
    // xmlns="u"> is written with xmlns="u".
    if (AApice ? AEl.Namespace >= 0 : RenderizaNamespace(AEl)) {
        const Atributo &ns = FAtributos[size_t(AEl.Namespace)];
        ASaida += " xmlns=\"";
        ASaida.append(FDados + ns.Valor, size_t(ns.TamanhoValor));
        ASaida += '"';
    }
    // A buffer reused across calls to avoid an allocation per tag. It is changed in a const
    // method, so one object must not canonicalise in two threads at once.
    FOrdem.clear();
    for (int i = 0; i < AEl.Atributos; ++i)
        FOrdem.push_back(AEl.PrimeiroAtributo + i);
    if (FOrdem.size() > 1)
        std::sort(FOrdem.begin(), FOrdem.end(), [&](int a, int b) {
            const Atributo &x = FAtributos[size_t(a)];
            const Atributo &y = FAtributos[size_t(b)];
            return std::string_view(FDados + x.Nome, size_t(x.TamanhoNome)) <
                   std::string_view(FDados + y.Nome, size_t(y.TamanhoNome));
        });
    for (int i : FOrdem) {
        const Atributo &a = FAtributos[size_t(i)];
        ASaida += ' ';
        ASaida.append(FDados + a.Nome, size_t(a.TamanhoNome));
        ASaida += "=\"";
        // Copied without escaping, since LerValor has already refused the characters that C14N
        // would escape.
        ASaida.append(FDados + a.Valor, size_t(a.TamanhoValor));
        ASaida += '"';
    }
    ASaida += '>';
}
