#include "DOZuDFeXmlSignLibXml2.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <libxml/c14n.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DOZuDFeUtil.h"
#include "DOZuDFeXmlDireto.h"
#include "DOZuXmlDocument.h"
#include "EDOZuDFeException.h"

namespace {

const char *const kDSigNs = "http://www.w3.org/2000/09/xmldsig#";

// No external DTD, no network, errors kept in the library rather than printed.
constexpr int kOpcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct LiberaDoc { void operator()(xmlDoc *d) const { xmlFreeDoc(d); } };
using DocPtr = std::unique_ptr<xmlDoc, LiberaDoc>;

const xmlChar *X(const char *s) { return reinterpret_cast<const xmlChar *>(s); }

QString DescricaoErroLibXml(const QString &AMsg);

// A document with a DOCTYPE is refused like everywhere fiscal XML is read; AErro says why
// a document did not come.
DocPtr LerDoc(const QByteArray &AXml, QString &AErro)
{
    xmlResetLastError();
    QString erro;
    DocPtr doc(LerDocumentoXml(AXml, kOpcoes, erro));
    if (doc)
        AErro.clear();
    else if (erro == MensagemDoctypeRecusado())
        AErro = erro;
    else
        AErro = DescricaoErroLibXml(QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\""));
    return doc;
}

QString DescricaoErroLibXml(const QString &AMsg)
{
    const xmlError *e = xmlGetLastError();
    if (!e || e->code == XML_ERR_OK)
        return AMsg;
    QString r = AMsg + QStringLiteral(" --> ") + QString::number(e->code);
    if (e->message)
        r += QStringLiteral(" - ") + QString::fromUtf8(e->message);
    return r;
}

QString NomeLocal(const QString &ANome)
{
    const int p = ANome.indexOf(QLatin1Char(':'));
    return p < 0 ? ANome : ANome.mid(p + 1);
}

bool NoConfere(xmlNode *ANo, const QByteArray &ANome, const QByteArray &ANamespace)
{
    if (!ANo || ANo->type != XML_ELEMENT_NODE || ANome != reinterpret_cast<const char *>(ANo->name))
        return false;
    if (ANamespace.isEmpty())
        return true;
    return ANo->ns && ANo->ns->href && ANamespace == reinterpret_cast<const char *>(ANo->ns->href);
}

xmlNode *LocalizarNo(xmlNode *AInicio, const QString &ANome)
{
    const QByteArray nome = ANome.trimmed().toUtf8();
    if (nome.isEmpty() || NoConfere(AInicio, nome, QByteArray()))
        return AInicio;
    // Depth-first in document order, without recursion: deep documents cannot exhaust the stack.
    xmlNode *n = AInicio ? AInicio->children : nullptr;
    while (n) {
        if (NoConfere(n, nome, QByteArray()))
            return n;
        if (n->children && n->type == XML_ELEMENT_NODE) {
            n = n->children;
            continue;
        }
        while (n && !n->next) {
            n = n->parent;
            if (n == AInicio)
                return nullptr;
        }
        if (n)
            n = n->next;
    }
    return nullptr;
}

xmlNode *PrimeiroFilho(xmlNode *APai, const char *ANome)
{
    xmlNode *n = LocalizarNo(APai, QString::fromLatin1(ANome));
    return n == APai ? nullptr : n;
}

// The one child element of that name; none when there is none or more than one.
xmlNode *FilhoUnico(xmlNode *APai, const char *ANome, const char *ANamespace)
{
    xmlNode *achado = nullptr;
    for (xmlNode *n = APai ? APai->children : nullptr; n; n = n->next) {
        if (!NoConfere(n, ANome, ANamespace))
            continue;
        if (achado)
            return nullptr;
        achado = n;
    }
    return achado;
}

// The signed element where the readers take it, named, never found by position.
// A path from the root ("NFe/infNFe": a root NFe and its one child infNFe) names each step; a
// plain name ("infEvento") is the document's one element of that name, a child or a grandchild
// of the root (nfeProc/NFe/infNFe, procEventoNFe/evento/infEvento). A second element of the
// name anywhere (a wrapper ahead of the real one, a lot of several documents) leaves none:
// which of them a reader takes is no longer certain.
xmlNode *ElementoLidoPelosLeitores(xmlNode *ARaiz, const QString &AElemento)
{
    const QStringList passos = AElemento.trimmed().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!ARaiz || passos.isEmpty())
        return nullptr;
    if (passos.size() > 1) {
        if (!NoConfere(ARaiz, NomeLocal(passos.first()).toUtf8(), QByteArray()))
            return nullptr;
        xmlNode *n = ARaiz;
        for (qsizetype i = 1; n && i < passos.size(); ++i)
            n = FilhoUnico(n, NomeLocal(passos.at(i)).toUtf8().constData(), nullptr);
        return n;
    }
    const QByteArray local = NomeLocal(passos.first()).toUtf8();
    xmlNode *achado = nullptr;
    // Depth-first in document order, without recursion.
    for (xmlNode *n = ARaiz; n;) {
        if (NoConfere(n, local, QByteArray())) {
            if (achado)
                return nullptr;
            achado = n;
        }
        if (n->children && n->type == XML_ELEMENT_NODE) {
            n = n->children;
            continue;
        }
        while (n && n != ARaiz && !n->next)
            n = n->parent;
        n = (n && n != ARaiz) ? n->next : nullptr;
    }
    if (!achado || achado == ARaiz)
        return nullptr;
    xmlNode *pai = achado->parent;
    return pai == ARaiz || (pai && pai->parent == ARaiz) ? achado : nullptr;
}

QString AtributoTexto(xmlNode *ANo, const char *ANome)
{
    xmlChar *v = xmlGetNoNsProp(ANo, X(ANome));
    const QString r = v ? QString::fromUtf8(reinterpret_cast<const char *>(v)) : QString();
    xmlFree(v);
    return r;
}

QByteArray ConteudoDe(xmlNode *ANo)
{
    if (!ANo)
        return {};
    xmlChar *v = xmlNodeGetContent(ANo);
    const QByteArray r = v ? QByteArray(reinterpret_cast<const char *>(v)).trimmed() : QByteArray();
    xmlFree(v);
    return r;
}

// The element whose Id attribute is AId; none when no element or several carry it.
xmlNode *ElementoPorId(xmlDoc *ADoc, const QByteArray &AId)
{
    xmlNode *achado = nullptr;
    int quantos = 0;
    xmlNode *raiz = xmlDocGetRootElement(ADoc);
    // Depth-first in document order, without recursion.
    for (xmlNode *n = raiz; n;) {
        if (n->type == XML_ELEMENT_NODE) {
            for (xmlAttr *a = n->properties; a; a = a->next) {
                if (a->ns || qstrcmp(reinterpret_cast<const char *>(a->name), "Id") != 0)
                    continue;
                xmlChar *v = xmlNodeListGetString(ADoc, a->children, 1);
                if (v && AId == reinterpret_cast<const char *>(v)) {
                    achado = n;
                    ++quantos;
                }
                xmlFree(v);
            }
        }
        if (n->children && n->type == XML_ELEMENT_NODE) {
            n = n->children;
            continue;
        }
        while (n && n != raiz && !n->next)
            n = n->parent;
        n = (n && n != raiz) ? n->next : nullptr;
    }
    return quantos == 1 ? achado : nullptr;
}

QByteArray RemoverDeclaracao(const QByteArray &AXml)
{
    const int i = AXml.indexOf("<?");
    if (i < 0)
        return AXml;
    const int f = AXml.indexOf("?>", i);
    if (f < 0)
        return AXml;
    return AXml.left(i) + AXml.mid(f + 2);
}

bool DeclaraUTF8(const QByteArray &AXml)
{
    const QByteArray inicio = AXml.left(50).toLower();
    const int p = inicio.indexOf("encoding");
    return p >= 0 && inicio.indexOf("utf-8", p) >= 0;
}

// ---- inclusive C14N 1.0 of an element subtree, written straight from the DOM: the
// signed element is nearly the whole document, and copying it into a new document
// for libxml2's canonicaliser cost more than the canonicalisation. Anything this
// writer does not handle (entity references, namespaces not declared in the tree)
// makes it give up, and libxml2 does the work instead.
class TC14NSubarvore {
public:
    explicit TC14NSubarvore(std::string &ASaida) : FSaida(ASaida) {}

    bool Executar(xmlDoc *ADoc, xmlNode *AApice)
    {
        // xml:lang, xml:space... of the ancestors belong to the apex unless it has its own
        // (the nearest ancestor wins).
        FHerdados.clear();
        for (xmlNode *a = AApice->parent; a && a->type == XML_ELEMENT_NODE; a = a->parent)
            for (xmlAttr *at = a->properties; at; at = at->next) {
                if (!EhXml(at))
                    continue;
                bool presente = false;
                for (xmlAttr *p = AApice->properties; p && !presente; p = p->next)
                    presente = EhXml(p) && std::strcmp(Txt(p->name), Txt(at->name)) == 0;
                for (xmlAttr *h : FHerdados)
                    presente = presente || std::strcmp(Txt(h->name), Txt(at->name)) == 0;
                if (!presente)
                    FHerdados.push_back(at);
            }
        // The apex carries every namespace in scope where it sits.
        std::vector<xmlNs *> emEscopo;
        if (xmlNsPtr *lista = xmlGetNsList(ADoc, AApice)) {
            for (xmlNsPtr *ns = lista; *ns; ++ns)
                emEscopo.push_back(*ns);
            xmlFree(lista);
        }
        return Elemento(AApice, &emEscopo);
    }

private:
    struct NsRenderizado {
        const char *Prefixo;  // "" for the default namespace
        const char *Href;
    };

    static const char *Txt(const xmlChar *s) { return s ? reinterpret_cast<const char *>(s) : ""; }
    static bool EhXml(const xmlAttr *AAt)
    {
        return AAt->ns && AAt->ns->prefix && std::strcmp(Txt(AAt->ns->prefix), "xml") == 0;
    }

    const char *HrefRenderizado(const char *APrefixo) const
    {
        for (auto it = FPilha.rbegin(); it != FPilha.rend(); ++it)
            if (std::strcmp(it->Prefixo, APrefixo) == 0)
                return it->Href;
        return nullptr;
    }

    void Escapar(const xmlChar *ATexto, bool AAtributo)
    {
        const char *p = Txt(ATexto);
        const char *inicio = p;
        for (; *p; ++p) {
            const char *troca = nullptr;
            switch (*p) {
            case '&': troca = "&amp;"; break;
            case '<': troca = "&lt;"; break;
            case '>': troca = AAtributo ? nullptr : "&gt;"; break;
            case '"': troca = AAtributo ? "&quot;" : nullptr; break;
            case '\t': troca = AAtributo ? "&#x9;" : nullptr; break;
            case '\n': troca = AAtributo ? "&#xA;" : nullptr; break;
            case '\r': troca = "&#xD;"; break;
            default: break;
            }
            if (troca) {
                FSaida.append(inicio, p - inicio);
                FSaida += troca;
                inicio = p + 1;
            }
        }
        FSaida.append(inicio, p - inicio);
    }

    void Nome(const xmlNs *ANs, const xmlChar *ANome)
    {
        if (ANs && ANs->prefix) {
            FSaida += Txt(ANs->prefix);
            FSaida += ':';
        }
        FSaida += Txt(ANome);
    }

    // ANsApice: the namespaces in scope at the apex; null below it, where only the
    // declarations that change what the output parent rendered are written. Recursive:
    // the parser refuses documents nested deeper than a few hundred levels.
    bool Elemento(xmlNode *AEl, const std::vector<xmlNs *> *ANsApice)
    {
        const size_t base = FPilha.size();
        std::vector<NsRenderizado> novos;
        const auto considerar = [&](const xmlNs *ns) {
            const char *prefixo = Txt(ns->prefix);
            const char *href = Txt(ns->href);
            if (std::strcmp(prefixo, "xml") == 0)
                return;
            const char *atual = HrefRenderizado(prefixo);
            if (*prefixo == 0 && *href == 0) {
                if (!atual || *atual == 0)
                    return;  // xmlns="" only undoes a rendered default
            } else if (atual && std::strcmp(atual, href) == 0) {
                return;
            }
            for (auto &n : novos)
                if (std::strcmp(n.Prefixo, prefixo) == 0)
                    return;
            novos.push_back({prefixo, href});
        };
        if (ANsApice) {
            for (const xmlNs *ns : *ANsApice)
                considerar(ns);
        } else {
            for (const xmlNs *ns = AEl->nsDef; ns; ns = ns->next)
                considerar(ns);
        }
        std::sort(novos.begin(), novos.end(),
                  [](const NsRenderizado &a, const NsRenderizado &b) { return std::strcmp(a.Prefixo, b.Prefixo) < 0; });
        FPilha.insert(FPilha.end(), novos.begin(), novos.end());

        // Every namespace used here must be the one rendered, or the fast path is wrong.
        const auto confere = [&](const xmlNs *ns, bool AAtributo) {
            if (!ns)
                return AAtributo || !HrefRenderizado("") || *HrefRenderizado("") == 0;
            if (ns->prefix && std::strcmp(Txt(ns->prefix), "xml") == 0)
                return AAtributo;
            const char *h = HrefRenderizado(Txt(ns->prefix));
            return h && std::strcmp(h, Txt(ns->href)) == 0;
        };
        if (!confere(AEl->ns, false))
            return false;

        FSaida += '<';
        Nome(AEl->ns, AEl->name);
        for (const auto &n : novos) {
            FSaida += " xmlns";
            if (*n.Prefixo) {
                FSaida += ':';
                FSaida += n.Prefixo;
            }
            FSaida += "=\"";
            Escapar(reinterpret_cast<const xmlChar *>(n.Href), true);
            FSaida += '"';
        }

        FAtributos.clear();
        for (xmlAttr *at = AEl->properties; at; at = at->next) {
            if (!confere(at->ns, true))
                return false;
            if (at->children && (at->children->type != XML_TEXT_NODE || at->children->next))
                return false;  // entity references inside the value
            FAtributos.push_back(at);
        }
        if (ANsApice) {
            for (xmlAttr *at : FHerdados) {
                if (at->children && (at->children->type != XML_TEXT_NODE || at->children->next))
                    return false;
                FAtributos.push_back(at);
            }
        }
        std::sort(FAtributos.begin(), FAtributos.end(), [](const xmlAttr *a, const xmlAttr *b) {
            const int c = std::strcmp(a->ns ? Txt(a->ns->href) : "", b->ns ? Txt(b->ns->href) : "");
            return c != 0 ? c < 0 : std::strcmp(Txt(a->name), Txt(b->name)) < 0;
        });
        for (const xmlAttr *at : FAtributos) {
            FSaida += ' ';
            Nome(at->ns, at->name);
            FSaida += "=\"";
            if (at->children)
                Escapar(at->children->content, true);
            FSaida += '"';
        }
        FSaida += '>';

        for (xmlNode *f = AEl->children; f; f = f->next) {
            switch (f->type) {
            case XML_ELEMENT_NODE:
                if (!Elemento(f, nullptr))
                    return false;
                break;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                Escapar(f->content, false);
                break;
            case XML_COMMENT_NODE:
                break;
            case XML_PI_NODE:
                FSaida += "<?";
                FSaida += Txt(f->name);
                if (f->content && *f->content) {
                    FSaida += ' ';
                    FSaida += Txt(f->content);
                }
                FSaida += "?>";
                break;
            default:
                return false;
            }
        }
        FSaida += "</";
        Nome(AEl->ns, AEl->name);
        FSaida += '>';
        FPilha.resize(base);
        return true;
    }

    std::string &FSaida;
    std::vector<NsRenderizado> FPilha;
    std::vector<xmlAttr *> FAtributos;
    std::vector<xmlAttr *> FHerdados;
};

// Copies the text without CR and LF. Serialised documents have only a few of them, so
// the copy goes in memchr-sized runs rather than byte by byte.
QByteArray SemQuebrasDeLinha(const char *ATexto, int ATamanho);

QByteArray SemQuebrasDeLinha(const QByteArray &ATexto)
{
    // Most documents have none: the text is shared, not copied.
    if (!ATexto.contains('\n') && !ATexto.contains('\r'))
        return ATexto;
    return SemQuebrasDeLinha(ATexto.constData(), int(ATexto.size()));
}

QByteArray SemQuebrasDeLinha(const char *ATexto, int ATamanho)
{
    QByteArray r(ATamanho, Qt::Uninitialized);
    char *o = r.data();
    const char *p = ATexto;
    const char *const fim = ATexto + ATamanho;
    const auto proximo = [&](char c) {
        const void *q = std::memchr(p, c, size_t(fim - p));
        return q ? static_cast<const char *>(q) : fim;
    };
    const char *lf = proximo('\n');
    const char *cr = proximo('\r');
    while (p < fim) {
        const char *q = std::min(lf, cr);
        std::memcpy(o, p, size_t(q - p));
        o += q - p;
        p = q < fim ? q + 1 : fim;
        if (lf < p)
            lf = proximo('\n');
        if (cr < p)
            cr = proximo('\r');
    }
    r.resize(o - r.constData());
    return r;
}

// ExtrairURIDoElemento over the bytes as Latin-1, as it always read them, without
// widening the whole document to UTF-16 first.
QString URIDoElemento(const QByteArray &AXml, const QString &AElemento, const QString &AIdAttr)
{
    const auto latin1 = [](const QString &s, QByteArray &r) {
        for (QChar c : s)
            if (c.unicode() > 0xFF)
                return false;  // no Latin-1 byte can match it
        r = s.toLatin1();
        return true;
    };
    QByteArray elemento, attr;
    if (!latin1(AElemento, elemento) || !latin1(AIdAttr, attr))
        return QString();
    qsizetype inicio = 0;
    if (!elemento.isEmpty()) {
        inicio = AXml.indexOf('<' + elemento);
        if (inicio < 0)
            return QString();
    }
    const qsizetype p = AXml.indexOf(attr + '=', inicio);
    if (p < 0)
        return QString();
    const qsizetype aspas1 = AXml.indexOf('"', p + 2);
    if (aspas1 < 0)
        throw EDOZuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const qsizetype aspas2 = AXml.indexOf('"', aspas1 + 1);
    if (aspas2 < 0)
        throw EDOZuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return QString::fromLatin1(AXml.mid(aspas1 + 1, aspas2 - aspas1 - 1));
}

// ---- schema cache: parsing the NF-e schema set costs far more than validating one
// document, so each file is parsed once and reparsed only when it changes on disk.
struct SchemaCacheItem {
    QDateTime Modificado;
    qint64 Tamanho = 0;
    xmlSchemaPtr Schema = nullptr;
};

QMutex gCacheLock;
std::map<QString, SchemaCacheItem> &CacheSchemas()
{
    static std::map<QString, SchemaCacheItem> cache;
    return cache;
}

void SemSaida(void *, xmlErrorPtr) {}

// The parsed schema of the file, parsed again when the file changed on disk; null with
// the message when it cannot be parsed. A parsed schema is read-only while validating:
// validation contexts are per call, so threads validate in parallel.
xmlSchemaPtr SchemaEmCache(const QString &ArqSchema, QString &MsgErro)
{
    const QFileInfo info(ArqSchema);
    const QString chave = info.absoluteFilePath();
    QMutexLocker lock(&gCacheLock);
    SchemaCacheItem &item = CacheSchemas()[chave];
    if (item.Schema && item.Modificado == info.lastModified() && item.Tamanho == info.size())
        return item.Schema;
    if (item.Schema) {
        xmlSchemaFree(item.Schema);
        item.Schema = nullptr;
    }
    // Schema files and what they include are read only from the schema folder.
    DefinirPastaSchemasXml(info.absolutePath());
    xmlResetLastError();
    xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(chave.toUtf8().constData());
    if (!pctx) {
        MsgErro = DescricaoErroLibXml(QStringLiteral("Error: não foi possivel criar um contexto de validação para o Schema"));
        return nullptr;
    }
    xmlSchemaSetParserStructuredErrors(pctx, SemSaida, nullptr);
    item.Schema = xmlSchemaParse(pctx);
    xmlSchemaFreeParserCtxt(pctx);
    if (!item.Schema) {
        MsgErro = DescricaoErroLibXml(QStringLiteral("Erro: Schema inválido"));
        return nullptr;
    }
    item.Modificado = info.lastModified();
    item.Tamanho = info.size();
    return item.Schema;
}

// Validation while parsing, the schema's SAX handlers over an empty one: no tree is
// built. Same parser options as the tree path.
bool ValidoSemArvore(xmlSchemaPtr ASchema, const QByteArray &AXml)
{
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(ASchema);
    if (!vctx)
        return false;
    xmlSchemaSetValidStructuredErrors(vctx, SemSaida, nullptr);
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    // The first bytes go with the context, which detects the encoding from them.
    const int inicio = int(std::min<qsizetype>(4, AXml.size()));
    xmlParserCtxtPtr pctx = xmlCreatePushParserCtxt(&sax, nullptr, AXml.constData(), inicio, nullptr);
    bool valido = false;
    if (pctx) {
        xmlCtxtUseOptions(pctx, kOpcoes);
        if (xmlSchemaSAXPlugPtr plug = xmlSchemaSAXPlug(vctx, &pctx->sax, &pctx->userData)) {
            const int r = xmlParseChunk(pctx, AXml.constData() + inicio, int(AXml.size() - inicio), 1);
            xmlSchemaSAXUnplug(plug);
            valido = r == 0 && pctx->wellFormed && xmlSchemaIsValid(vctx) == 1;
        }
        xmlFreeParserCtxt(pctx);
    }
    xmlSchemaFreeValidCtxt(vctx);
    return valido;
}

}  // namespace

TDFeSSLXmlSignLibXml2::TDFeSSLXmlSignLibXml2(TDFeSSLContexto *ADFeSSL) : TDFeSSLXmlSignClass(ADFeSSL) {}

void TDFeSSLXmlSignLibXml2::InicializarLibXml2()
{
    if (FLibXml2Iniciada)
        return;
    ::InicializarLibXml2();
    FLibXml2Iniciada = true;
}

void TDFeSSLXmlSignLibXml2::AjustarNomeAssinatura(QString &ASignatureNode, QString &ASelectionNamespaces)
{
    ASignatureNode = QStringLiteral("Signature");
    ASelectionNamespaces = QString::fromLatin1(kDSigNs);
}

xmlNode *TDFeSSLXmlSignLibXml2::LocalizarNoAssinatura(xmlDoc *ADoc, QString ASignatureNode,
                                                      QString ASelectionNamespaces, const QString &AinfElement)
{
    xmlNode *raiz = xmlDocGetRootElement(ADoc);
    if (!raiz)
        return nullptr;
    AjustarNomeAssinatura(ASignatureNode, ASelectionNamespaces);
    const QByteArray nome = ASignatureNode.toUtf8();
    const QByteArray ns = ASelectionNamespaces.toUtf8();
    const QString local = NomeLocal(AinfElement);
    xmlNode *elemento = nullptr;
    if (!local.isEmpty()) {
        elemento = LocalizarNo(raiz, local);
        if (elemento && elemento->parent && elemento->parent->type == XML_ELEMENT_NODE) {
            for (xmlNode *n = elemento->parent->last; n && n != elemento; n = n->prev)
                if (NoConfere(n, nome, ns))
                    return n;
        }
        if (elemento)
            for (xmlNode *n = elemento->next; n; n = n->next)
                if (NoConfere(n, nome, ns))
                    return n;
    }
    if (NoConfere(raiz->last, nome, ns))
        return raiz->last;
    return nullptr;
}

QByteArray TDFeSSLXmlSignLibXml2::CanonicalizarElemento(xmlDoc *ADoc, const QString &ANome)
{
    const QString local = NomeLocal(ANome);
    if (local.isEmpty())
        return CanonicalizarNo(ADoc, nullptr);
    xmlNode *raiz = xmlDocGetRootElement(ADoc);
    if (!raiz)
        throw EDOZuDFeException(QStringLiteral("Erro: Falha ao localizar o nó Raiz"));
    xmlNode *no = LocalizarNo(raiz, local);
    if (!no)
        throw EDOZuDFeException(QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
    return CanonicalizarNo(ADoc, no);
}

QByteArray TDFeSSLXmlSignLibXml2::CanonicalizarNo(xmlDoc *ADoc, xmlNode *ANo)
{
    xmlChar *saida = nullptr;
    int tamanho = -1;
    xmlNode *raiz = xmlDocGetRootElement(ADoc);
    if (ANo && !raiz)
        throw EDOZuDFeException(QStringLiteral("Erro: Falha ao localizar o nó Raiz"));
    if (!ANo || ANo == raiz) {
        // A document that is just its root element canonicalises as that element.
        if (raiz && ADoc->children == raiz && !raiz->next) {
            std::string r;
            r.reserve(64 * 1024);
            if (TC14NSubarvore(r).Executar(ADoc, raiz))
                return QByteArray(r.data(), qsizetype(r.size()));
        }
        tamanho = xmlC14NDocDumpMemory(ADoc, nullptr, XML_C14N_1_0, nullptr, 0, &saida);
    } else {
        const bool exclusivo = FpDFeSSL && FpDFeSSL->SSLC14NMode() == cmC14N_EXCLUSIVE;
        if (!exclusivo) {
            std::string r;
            r.reserve(64 * 1024);
            if (TC14NSubarvore(r).Executar(ADoc, ANo))
                return QByteArray(r.data(), qsizetype(r.size()));
        }
        DocPtr novo(xmlNewDoc(X("1.0")));
        if (!novo)
            throw EDOZuDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
        xmlNode *copia = xmlDocCopyNode(ANo, novo.get(), 1);
        if (!copia)
            throw EDOZuDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
        // Every namespace in scope where the element sits, so its canonical form is the
        // one it has inside the document (the root's default namespace above all).
        if (xmlNsPtr *lista = xmlGetNsList(ADoc, ANo)) {
            for (xmlNsPtr *ns = lista; *ns; ++ns)
                xmlNewNs(copia, (*ns)->href, (*ns)->prefix);
            xmlFree(lista);
        }
        xmlDocSetRootElement(novo.get(), copia);
        const int modo = FpDFeSSL && FpDFeSSL->SSLC14NMode() == cmC14N_EXCLUSIVE ? XML_C14N_EXCLUSIVE_1_0
                                                                                  : XML_C14N_1_0;
        tamanho = xmlC14NDocDumpMemory(novo.get(), nullptr, modo, nullptr, 0, &saida);
    }
    if (tamanho <= 0 || !saida) {
        if (saida)
            xmlFree(saida);
        throw EDOZuDFeException(QStringLiteral("Erro ao aplicar transformação C14N"));
    }
    QByteArray r(reinterpret_cast<const char *>(saida), tamanho);
    xmlFree(saida);
    return r;
}

xmlNode *TDFeSSLXmlSignLibXml2::InserirAssinatura(xmlDoc *ADoc, const QByteArray &AAssinatura,
                                                  const QString &AdocElement)
{
    const QByteArray texto = "<a>" + AAssinatura + "</a>";
    DocPtr temp(xmlReadMemory(texto.constData(), int(texto.size()), nullptr, nullptr, kOpcoes));
    if (!temp || !xmlDocGetRootElement(temp.get()))
        throw EDOZuDFeException(DescricaoErroLibXml(QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\"")));
    xmlNode *raiz = xmlDocGetRootElement(ADoc);
    xmlNode *pai = raiz;
    const QString local = NomeLocal(AdocElement);
    if (!local.isEmpty())
        pai = LocalizarNo(raiz, local);
    if (!pai)
        throw EDOZuDFeException(QStringLiteral("Nenhum elemento encontrado"));
    xmlNode *copia = xmlDocCopyNode(xmlDocGetRootElement(temp.get()), ADoc, 1);
    if (!copia)
        throw EDOZuDFeException(QStringLiteral("Erro ao selecionar os elementos do XML."));
    xmlNode *filhos = copia->children;
    for (xmlNode *n = filhos; n; n = n->next)
        n->parent = nullptr;
    copia->children = copia->last = nullptr;
    xmlNode *ultimo = filhos ? xmlAddChildList(pai, filhos) : nullptr;
    xmlFreeNode(copia);
    return ultimo;
}

void TDFeSSLXmlSignLibXml2::PreencherAssinatura(xmlDoc *ADoc, xmlNode *AAssinatura, const QByteArray &ADigerido)
{
    const TSSLDgst dgst = FpDFeSSL->SSLDgst();
    TDFeSSLCryptClass *crypt = FpDFeSSL->SSLCryptClass();
    const auto hash = [&](const QByteArray &ADados, bool AAssina) {
        QBuffer b;
        b.setData(ADados);
        b.open(QIODevice::ReadOnly);
        return crypt->CalcHash(&b, dgst, AAssina).toBase64();
    };

    xmlNode *digestValue = PrimeiroFilho(AAssinatura, "DigestValue");
    if (!digestValue)
        throw EDOZuDFeException(QStringLiteral("Node DigestValue não encontrado"));
    xmlNodeSetContent(digestValue, X(hash(ADigerido, false).constData()));

    xmlNode *signedInfo = PrimeiroFilho(AAssinatura, "SignedInfo");
    if (!signedInfo)
        throw EDOZuDFeException(QStringLiteral("Node SignedInfo não encontrado"));
    const QByteArray valor = hash(CanonicalizarNo(ADoc, signedInfo), true);
    xmlNode *signatureValue = PrimeiroFilho(AAssinatura, "SignatureValue");
    if (!signatureValue)
        throw EDOZuDFeException(QStringLiteral("Node SignatureValue não encontrado"));
    xmlNodeSetContent(signatureValue, X(valor.constData()));

    xmlNode *x509 = PrimeiroFilho(AAssinatura, "X509Certificate");
    if (!x509)
        throw EDOZuDFeException(QStringLiteral("Node X509Certificate não encontrado"));
    xmlNodeSetContent(x509, X(crypt->DadosCertificado().DERBase64.toLatin1().constData()));
}

bool TDFeSSLXmlSignLibXml2::AssinarDireto(const QByteArray &AXml, const QString &AUri, const QString &AdocElement,
                                          const QString &AinfElement, const QString &AIdSignature,
                                          const QString &AIdSignatureValue, QByteArray &AResultado)
{
    if (!AssinarSemArvore || FpDFeSSL->SSLC14NMode() == cmC14N_EXCLUSIVE)
        return false;
    TXmlDireto xml;
    // A document already signed goes through the tree, which replaces the old signature.
    if (!xml.Ler(AXml) || xml.Localizar("Signature") >= 0)
        return false;
    const auto localizar = [&](const QString &ANome) {
        const QByteArray nome = NomeLocal(ANome).trimmed().toUtf8();
        return nome.isEmpty() ? 0 : xml.Localizar(nome);
    };
    const int assinado = AUri.isEmpty() ? 0 : localizar(AinfElement);
    const int pai = localizar(AdocElement);
    if (assinado < 0 || pai < 0)
        return false;  // the tree reports the missing element

    // The signature is built apart, as the tree would write it inside the document:
    // it declares its own default namespace, so nothing around it changes its form.
    const QByteArray modelo = MontarElementoSignature(AUri, true, AIdSignature, FpDFeSSL->SSLDgst(),
                                                      AIdSignatureValue, FpDFeSSL->SSLC14NMode())
                                  .toUtf8();
    if (std::any_of(modelo.begin(), modelo.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return false;  // written as character references outside a UTF-8 document
    const QByteArray texto = "<a>" + modelo + "</a>";
    DocPtr doc(xmlReadMemory(texto.constData(), int(texto.size()), nullptr, nullptr, kOpcoes));
    xmlNode *raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNode *assinatura = raiz ? raiz->children : nullptr;
    if (!assinatura || assinatura->next || assinatura->type != XML_ELEMENT_NODE)
        return false;

    std::string digerido;
    xml.Canonicalizar(assinado, digerido);
    PreencherAssinatura(doc.get(), assinatura, QByteArray::fromRawData(digerido.data(), qsizetype(digerido.size())));

    const int semVaziosAntes = xmlSaveNoEmptyTags;
    xmlSaveNoEmptyTags = 1;
    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, doc.get(), assinatura, 0, 0);
    xmlSaveNoEmptyTags = semVaziosAntes;
    const QByteArray bytes(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);

    const qsizetype onde = xml.Elementos()[size_t(pai)].InicioFim;
    AResultado.clear();
    AResultado.reserve(AXml.size() + bytes.size());
    AResultado.append(AXml.constData(), onde).append(bytes).append(AXml.constData() + onde, AXml.size() - onde);
    return true;
}

QByteArray TDFeSSLXmlSignLibXml2::Assinar(const QByteArray &ConteudoXML, const QString &docElement,
                                          const QString &infElement, const QString &SignatureNode,
                                          const QString &SelectionNamespaces, const QString &IdSignature,
                                          const QString &IdAttr, const QString &IdSignatureValue)
{
    InicializarLibXml2();
    // Line breaks leave the signed output, so they leave the input first: a break
    // inside the signed element would otherwise be digested and then removed,
    // returning a signature that no longer matches its document.
    QByteArray xml = SemQuebrasDeLinha(ConteudoXML);
    const bool declaracaoAdicionada = !DeclaraUTF8(xml);
    if (declaracaoAdicionada)
        xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + RemoverDeclaracao(xml);

    const QString uri = URIDoElemento(xml, docElement, IdAttr.isEmpty() ? QStringLiteral("Id") : IdAttr);

    QByteArray direto;
    if (AssinarDireto(xml, uri, docElement, infElement, IdSignature, IdSignatureValue, direto))
        return declaracaoAdicionada ? RemoverDeclaracao(direto) : direto;

    QString erroLeitura;
    DocPtr doc = LerDoc(xml, erroLeitura);
    if (!doc)
        throw EDOZuDFeException(erroLeitura);

    // Signing replaces an older signature of the same element.
    if (xmlNode *antiga = LocalizarNoAssinatura(doc.get(), SignatureNode, SelectionNamespaces, infElement)) {
        xmlUnlinkNode(antiga);
        xmlFreeNode(antiga);
    }

    const QByteArray digerido = uri.isEmpty() ? CanonicalizarNo(doc.get(), nullptr)
                                              : CanonicalizarElemento(doc.get(), infElement);

    const TSSLDgst dgst = FpDFeSSL->SSLDgst();
    const QString modelo = MontarElementoSignature(uri, true, IdSignature, dgst, IdSignatureValue,
                                                   FpDFeSSL->SSLC14NMode());
    xmlNode *assinatura = InserirAssinatura(doc.get(), modelo.toUtf8(), docElement);

    PreencherAssinatura(doc.get(), assinatura, digerido);

    // Empty elements as start and end tag, as the authorities' examples are written;
    // restored at once, since the option is shared by every writer on this thread.
    const int semVaziosAntes = xmlSaveNoEmptyTags;
    xmlSaveNoEmptyTags = 1;
    xmlChar *saida = nullptr;
    int tamanho = 0;
    xmlDocDumpMemory(doc.get(), &saida, &tamanho);
    xmlSaveNoEmptyTags = semVaziosAntes;
    QByteArray resultado = SemQuebrasDeLinha(reinterpret_cast<const char *>(saida), tamanho);
    xmlFree(saida);

    if (declaracaoAdicionada)
        resultado = RemoverDeclaracao(resultado);
    return resultado;
}

bool TDFeSSLXmlSignLibXml2::Validar(const QByteArray &ConteudoXML, const QString &ArqSchema, QString &MsgErro)
{
    InicializarLibXml2();
    MsgErro.clear();

    // Without a DOCTYPE (fiscal documents never carry one) the document is validated as
    // it is parsed, with no tree; only a failure takes the tree path, whose messages
    // callers know. A DOCTYPE may declare entities, which the two paths see differently.
    if (!ConteudoXML.contains("<!DOCTYPE")) {
        QString ignorada;
        if (xmlSchemaPtr schema = SchemaEmCache(ArqSchema, ignorada); schema && ValidoSemArvore(schema, ConteudoXML))
            return true;
    }

    DocPtr doc = LerDoc(ConteudoXML, MsgErro);
    if (!doc)
        return false;
    if (!xmlDocGetRootElement(doc.get())) {
        MsgErro = DescricaoErroLibXml(QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\""));
        return false;
    }
    xmlSchemaPtr schema = SchemaEmCache(ArqSchema, MsgErro);
    if (!schema)
        return false;

    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
    if (!vctx) {
        MsgErro = DescricaoErroLibXml(QStringLiteral("Erro: Não foi possivel criar um contexto para o Schema"));
        return false;
    }
    xmlSchemaSetValidStructuredErrors(vctx, SemSaida, nullptr);
    xmlResetLastError();
    const int r = xmlSchemaValidateDoc(vctx, doc.get());
    xmlSchemaFreeValidCtxt(vctx);
    if (r == 0)
        return true;
    MsgErro = DescricaoErroLibXml(QString());
    if (MsgErro.isEmpty())
        MsgErro = QStringLiteral("Erro indefinido, ao validar o Documento com o Schema");
    return false;
}

void TDFeSSLXmlSignLibXml2::LimparCacheSchemas()
{
    QMutexLocker lock(&gCacheLock);
    for (auto &par : CacheSchemas())
        xmlSchemaFree(par.second.Schema);
    CacheSchemas().clear();
}

bool TDFeSSLXmlSignLibXml2::VerificarAssinatura(const QByteArray &ConteudoXML, QString &MsgErro,
                                                const QString &infElement, const QString &SignatureNode,
                                                const QString &SelectionNamespaces, const QString &,
                                                const QString &)
{
    InicializarLibXml2();
    MsgErro.clear();
    // Whatever happens, the facade ends with no certificate: the document's own was
    // loaded here, and the configured one must be reloaded by its next use.
    struct Descarregar {
        TDFeSSLContexto *Fachada;
        ~Descarregar() { Fachada->DescarregarCertificado(); }
    } descarregar{FpDFeSSL};

    DocPtr doc = LerDoc(ConteudoXML, MsgErro);
    if (!doc)
        return false;
    xmlNode *raiz = xmlDocGetRootElement(doc.get());
    if (!raiz) {
        MsgErro = QStringLiteral("Erro: Falha ao localizar o nó Raiz");
        return false;
    }
    // What is checked is what the readers read: the signed element where they take it,
    // its sibling Signature, and that Signature's own SignedInfo, Reference and values.
    const bool documentoInteiro = infElement.trimmed().isEmpty();
    xmlNode *elemento = documentoInteiro ? raiz : ElementoLidoPelosLeitores(raiz, infElement);
    xmlNode *assinatura = nullptr;
    if (elemento)
        assinatura = documentoInteiro ? FilhoUnico(raiz, "Signature", kDSigNs)
                                      : FilhoUnico(elemento->parent, "Signature", kDSigNs);
    if (!assinatura) {
        MsgErro = QStringLiteral("Erro: Falha ao localizar o nó de Assinatura");
        return false;
    }
    xmlNode *signedInfo = FilhoUnico(assinatura, "SignedInfo", kDSigNs);
    xmlNode *reference = signedInfo ? FilhoUnico(signedInfo, "Reference", kDSigNs) : nullptr;
    if (!reference) {
        MsgErro = QStringLiteral("Erro: Assinatura sem SignedInfo e Reference únicos");
        return false;
    }
    const QString referencia = AtributoTexto(reference, "URI");
    if (!referencia.isEmpty()) {
        // "#Id" names the element whose Id it is, and that must be the element read.
        if (!referencia.startsWith(QLatin1Char('#')) ||
            ElementoPorId(doc.get(), referencia.mid(1).toUtf8()) != elemento) {
            MsgErro = QStringLiteral("Erro: A assinatura não se refere ao elemento \"%1\" lido do documento")
                          .arg(NomeLocal(infElement.section(QLatin1Char('/'), -1)));
            return false;
        }
    }

    QByteArray s;
    {
        xmlBufferPtr buf = xmlBufferCreate();
        xmlNodeDump(buf, doc.get(), assinatura, 0, 0);
        s = QByteArray(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
        xmlBufferFree(buf);
    }
    const QByteArray digest = QByteArray::fromBase64(ConteudoDe(FilhoUnico(reference, "DigestValue", kDSigNs)));
    const TSSLDgst dgst = GetSignDigestAlgorithm(s);
    const QByteArray valor = QByteArray::fromBase64(ConteudoDe(FilhoUnico(assinatura, "SignatureValue", kDSigNs)));
    xmlNode *keyInfo = FilhoUnico(assinatura, "KeyInfo", kDSigNs);
    xmlNode *x509Data = keyInfo ? FilhoUnico(keyInfo, "X509Data", kDSigNs) : nullptr;
    const QByteArray certificado = ConteudoDe(x509Data ? FilhoUnico(x509Data, "X509Certificate", kDSigNs) : nullptr);
    const QByteArray signedInfoC14N = CanonicalizarNo(doc.get(), signedInfo);

    QByteArray digerido;
    if (!referencia.isEmpty()) {
        digerido = CanonicalizarNo(doc.get(), elemento);
    } else {
        xmlUnlinkNode(assinatura);
        xmlFreeNode(assinatura);
        digerido = CanonicalizarNo(doc.get(), nullptr);
        InserirAssinatura(doc.get(), s, QString());
    }

    const auto validar = [&](const QByteArray &ADados, const QByteArray &AHash, bool AAssinado) {
        QBuffer b;
        b.setData(ADados);
        b.open(QIODevice::ReadOnly);
        return !AHash.isEmpty() && FpDFeSSL->SSLCryptClass()->ValidarHash(&b, dgst, AHash, AAssinado);
    };
    if (!validar(digerido, digest, false)) {
        MsgErro = QStringLiteral("DigestValue não confere. Conteúdo de \"%1\" foi alterado").arg(infElement);
        return false;
    }

    if (!FpDFeSSL->CarregarCertificadoPublico(certificado))
        throw EDOZuDFeException(QStringLiteral("Certificado do documento inválido"));
    return validar(signedInfoC14N, valor, true);
}
