/*
 * Wraps libxml2 trees in C++ objects for building, reading and writing fiscal XML. A document owns
 * the xmlDoc and one wrapper for its root; an element's wrappers for children, attributes and
 * namespaces are made when its lists are needed. Text comes in through a parser that refuses
 * DOCTYPE and goes out through a fast serialiser, with libxml2 as the fallback. Deleting a wrapper
 * also frees the libxml2 object it still points to, so code that frees a whole tree first makes
 * the wrappers let go. Process-wide state is the schema folder, guarded by a mutex, and libxml2's
 * entity loader, installed once before the first parse.
 */
#include "DOZuXmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMutex>
#include <QStringDecoder>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <algorithm>

#include "DOZuDataHora.h"
#include "FormatSettings.h"
#include "SysUtils.h"
#include "Windows1252.h"

namespace {

// Guards gPastaSchemas: the entity loader reads the folder from whichever thread is parsing,
// possibly while another one sets it.
QMutex gPastaSchemasLock;
QString gPastaSchemas;

// The loader libxml2 had before ours was installed. It still does the actual opening, once a path
// has passed the folder check.
xmlExternalEntityLoader gLoaderPadrao = nullptr;

// Fiscal XML comes from outside (SEFAZ answers, suppliers' documents): an external entity
// or DTD may only be read from the schema folder, never from the network or elsewhere.
xmlParserInputPtr CarregadorEntidadeRestrito(const char *AUrl, const char *AId, xmlParserCtxtPtr ACtxt)
{
    if (AUrl == nullptr)
        return nullptr;
    // One copy serves the whole check, so a change of folder by another thread halfway through
    // cannot mix two folders. With no folder set, every external entity is refused.
    QString pasta = PastaSchemasXml();
    if (pasta.isEmpty())
        return nullptr;
    const QString url = QString::fromUtf8(AUrl);
    QString caminho;
    if (url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        caminho = QUrl(url).toLocalFile();
    else if (!url.contains(QLatin1String("://")))
        caminho = url;
    if (caminho.isEmpty())
        return nullptr;
    // Canonical paths have links and ".." resolved, so the comparison below is between real
    // locations: "xsd/../x.dtd" is judged by where it ends up. Qt returns an empty string when the
    // file does not exist, and that is refused too.
    const QString canonico = QFileInfo(caminho).canonicalFilePath();
    const QString base = QFileInfo(pasta).canonicalFilePath();
    // The slash after the base keeps sibling folders out: with base "/a/xsd", the file
    // "/a/xsd2/t.xsd" does not start with "/a/xsd/".
    if (canonico.isEmpty() || base.isEmpty() || !canonico.startsWith(base + QLatin1Char('/')))
        return nullptr;
    // The canonical path just compared is handed on, not the text received, so the default loader
    // does not resolve the original form again.
    return gLoaderPadrao ? gLoaderPadrao(canonico.toUtf8().constData(), AId, ACtxt) : nullptr;
}

void InicializarUmaVez()
{
    xmlInitCharEncodingHandlers();
    xmlInitGlobals();
    xmlInitThreads();
    xmlInitParser();
    // The default loader must be saved before ours is installed. The other way round,
    // gLoaderPadrao would hold our own function and the first entity accepted would recurse
    // without end.
    gLoaderPadrao = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(CarregadorEntidadeRestrito);
}

// No entity substitution, no DTD loading, no network; errors kept in the context rather
// than printed. Names go to the document's dictionary (a quarter of the parse time saved);
// a node that moves to another document is first given strings of its own.
constexpr int kOpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Turns a libxml2 error into one line of text. A null argument falls back to the last error
// libxml2 recorded for the current thread, and a fixed message covers the case of no error at all.
// libxml2 ends its messages with a line break, hence the trim.
QString UltimoErro(const xmlError *AErro)
{
    if (AErro == nullptr)
        AErro = xmlGetLastError();
    if (AErro == nullptr || AErro->message == nullptr)
        return QStringLiteral("Erro desconhecido da LibXml2");
    QString msg = QString::fromUtf8(AErro->message).trimmed();
    if (AErro->line > 0)
        msg += QStringLiteral(" (linha %1)").arg(AErro->line);
    return msg;
}

// The pointer belongs to the QByteArray, which must outlive the call it is passed to. An empty
// array gives "" and not null, which is why callers pass nullptr themselves when a prefix is
// absent.
inline const xmlChar *X(const QByteArray &A) { return reinterpret_cast<const xmlChar *>(A.constData()); }

// UTF-8 of a short ASCII name or value on the stack: the writers hand over several per
// field, and a heap buffer each time showed in the profile. Anything else goes through
// toUtf8 as before.
class TUtf8 {
public:
    // Copies character by character into the local buffer and gives up at the first one that is
    // zero or not ASCII. The local copy counts only if the loop reached the end; otherwise the
    // whole text is converted again on the heap.
    explicit TUtf8(QStringView ATexto)
    {
        const qsizetype n = ATexto.size();
        // Strictly less, to leave room for the closing zero: 255 characters fit in the 256 bytes,
        // 256 go to the heap.
        if (n < qsizetype(sizeof(FLocal))) {
            qsizetype i = 0;
            for (; i < n; ++i) {
                const char16_t c = ATexto[i].unicode();
                if (c == 0 || c >= 0x80)
                    break;
                FLocal[i] = char(c);
            }
            if (i == n) {
                FLocal[n] = 0;
                FDados = FLocal;
                FTamanho = n;
                return;
            }
        }
        FHeap = ATexto.toUtf8();
        FDados = FHeap.constData();
        FTamanho = FHeap.size();
    }
    // A copy would keep FDados pointing into the other object's FLocal, which dies with that
    // object.
    TUtf8(const TUtf8 &) = delete;
    TUtf8 &operator=(const TUtf8 &) = delete;
    const xmlChar *X() const { return reinterpret_cast<const xmlChar *>(FDados); }
    bool isEmpty() const { return FTamanho == 0; }

private:
    char FLocal[256];
    QByteArray FHeap;
    // Points into FLocal or FHeap, so what X() returns is valid only while this object lives.
    const char *FDados = nullptr;
    qsizetype FTamanho = 0;
};

// Text values come back as UTF-8; bytes that are not valid UTF-8 are read as Windows-1252.
QString DecodificarTexto(const xmlChar *ATexto)
{
    if (ATexto == nullptr)
        return QString();
    const char *c = reinterpret_cast<const char *>(ATexto);
    qsizetype n = 0;
    // One pass finds both the length and whether any byte has its high bit set.
    bool ascii = true;
    for (; c[n] != 0; ++n)
        ascii &= static_cast<unsigned char>(c[n]) < 0x80;
    // Most fiscal values are plain ASCII: no decoder, no validity pass.
    if (ascii)
        return n == 0 ? QString() : QString::fromLatin1(c, n);
    // Stateless makes a sequence cut off at the end of the text count as an error, where a
    // stateful decoder would wait for more bytes.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = dec(QByteArrayView(c, n));
    // One invalid sequence sends the whole value to Windows-1252, not just the bad bytes. For
    // example, a byte E7 followed by a plain letter is not valid UTF-8 and reads as "ç".
    if (dec.hasError())
        return FromWindows1252(QByteArray(c, n));
    return s;
}

// A UTF-8 name against a UTF-16 one, without building either: the searches run for every
// field a reader takes. Past the ASCII part the rest is decoded and compared.
bool MesmoNome(const char *AUtf8, QStringView ANome)
{
    // Up to the first non-ASCII character one byte matches one UTF-16 unit, so the same index
    // serves both sides and the remainder can be compared from it.
    const qsizetype n = ANome.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = ANome[i].unicode();
        if (c >= 0x80)
            return QString::fromUtf8(AUtf8 + i) == ANome.mid(i);
        // This also stops at the end of a shorter AUtf8: its closing zero differs from any c that
        // gets this far, so nothing past it is read.
        if (c == 0 || static_cast<unsigned char>(AUtf8[i]) != c)
            return false;
    }
    // Rejects a longer name that merely starts the same: looking for "det" in "detPag" ends the
    // loop with 'P' here.
    return AUtf8[n] == 0;
}

// A string the source document's dictionary owns dies with that document: a node moving to
// another one gets its own copies, which the new document frees with the node.
void ProprioSeDoDicionario(xmlDictPtr ADict, const xmlChar *&AStr)
{
    // libxml2 uses the three constant names by address, to tell for instance an unescaped text
    // node from a normal one. A duplicate would have the same letters but no longer be recognised.
    if (AStr != nullptr && AStr != xmlStringText && AStr != xmlStringTextNoenc && AStr != xmlStringComment &&
        xmlDictOwns(ADict, AStr) == 1)
        AStr = xmlStrdup(AStr);
}

// Gives a detached subtree its own copies of dictionary strings. The walk is a loop, not a
// recursion: down to the first child, else on to the next sibling, else up until an ancestor has
// one.
void SoltarDoDicionario(xmlNodePtr ANode, xmlDictPtr ADict)
{
    if (ANode == nullptr || ADict == nullptr)
        return;
    for (xmlNodePtr n = ANode; n != nullptr;) {
        ProprioSeDoDicionario(ADict, n->name);
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE || n->type == XML_COMMENT_NODE ||
            n->type == XML_PI_NODE) {
            const xmlChar *c = n->content;
            ProprioSeDoDicionario(ADict, c);
            n->content = const_cast<xmlChar *>(c);
        }
        if (n->type == XML_ELEMENT_NODE) {
            for (xmlAttrPtr a = n->properties; a != nullptr; a = a->next) {
                ProprioSeDoDicionario(ADict, a->name);
                // An attribute's value is held by its text children, which may share strings with
                // the dictionary just as the names do.
                for (xmlNodePtr t = a->children; t != nullptr; t = t->next) {
                    const xmlChar *c = t->content;
                    ProprioSeDoDicionario(ADict, c);
                    t->content = const_cast<xmlChar *>(c);
                }
            }
            // Descends into elements alone: the children of an entity reference belong to its
            // declaration and not to this subtree.
            if (n->children != nullptr) {
                n = n->children;
                continue;
            }
        }
        // The climb stops at ANode, so siblings of the starting node are not touched.
        while (n != ANode && n->next == nullptr)
            n = n->parent;
        if (n == ANode)
            break;
        n = n->next;
    }
}

// Must run before the node is linked into its new place: linking sets the node's doc to the
// destination, and the source dictionary could then no longer be found from it. Nothing is copied
// when both sides share a document or the source has no dictionary.
void PrepararMudancaDeDocumento(xmlNodePtr ANode, xmlDocPtr ADestino)
{
    if (ANode->doc != nullptr && ANode->doc != ADestino && ANode->doc->dict != nullptr)
        SoltarDoDicionario(ANode, ANode->doc->dict);
}

// Names are read as UTF-8 with no second try as Windows-1252, unlike values. A null name, such as
// the prefix of a default namespace, gives a null string.
QString DecodificarNome(const xmlChar *ANome)
{
    return ANome ? QString::fromUtf8(reinterpret_cast<const char *>(ANome)) : QString();
}

// Serialises one node with its subtree, at indent level 0 and without formatting. The bytes are
// copied into the result before the libxml2 buffer is freed.
QByteArray Despejar(xmlDocPtr ADoc, xmlNodePtr ANode)
{
    xmlBufferPtr buf = xmlBufferCreate();
    if (buf == nullptr)
        throw EDOZuXmlException(UltimoErro(nullptr));
    xmlNodeDump(buf, ADoc, ANode, 0, 0);
    QByteArray r(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return r;
}

// Points every use of AOld in the subtree at ANew, so that replacing or freeing a
// declaration never leaves an element or attribute holding a freed namespace.
void TrocarUsoNamespace(xmlNodePtr ANode, xmlNsPtr AOld, xmlNsPtr ANew)
{
    // Covers the starting element, its attributes and everything below, which is the scope where a
    // declaration on that element can be in use. A null ANew leaves those users without a
    // namespace.
    for (xmlNodePtr n = ANode; n != nullptr;) {
        if (n->type == XML_ELEMENT_NODE) {
            if (n->ns == AOld)
                n->ns = ANew;
            for (xmlAttrPtr a = n->properties; a != nullptr; a = a->next)
                if (a->ns == AOld)
                    a->ns = ANew;
            if (n->children != nullptr) {
                n = n->children;
                continue;
            }
        }
        while (n != ANode && n->next == nullptr)
            n = n->parent;
        if (n == ANode)
            break;
        n = n->next;
    }
}

// The serialiser for what the writers build: elements, attributes, namespace declarations,
// text and CDATA, without declaration or indentation. It gives libxml2's bytes (same
// escapes) in one pass over a reserved buffer, where libxml2 writes through an encoder and a
// growing buffer; anything else (comments, entity references, non-ASCII attribute values,
// which libxml2 writes as character references) answers false and libxml2 does it.
class TSerializador {
public:
    explicit TSerializador(bool ASemVazios) : FSemVazios(ASemVazios) {}

    // Takes the fast path only when the root is the sole node at the top of the document. AOut is
    // assigned on success alone, so after a false the caller can start over with another
    // serialiser.
    bool Documento(xmlDocPtr ADoc, QByteArray &AOut)
    {
        xmlNodePtr raiz = ADoc ? xmlDocGetRootElement(ADoc) : nullptr;
        if (raiz == nullptr || ADoc->children != raiz || raiz->next != nullptr)
            return false;
        FOut.reserve(FReserva);
        if (!Elemento(raiz))
            return false;
        // libxml2 ends a saved document with a line break, so this pass does too.
        FOut.push_back('\n');
        AOut = QByteArray(FOut.data(), qsizetype(FOut.size()));
        return true;
    }

    // First reservation for the next document on this thread. It grows to the largest output so
    // far plus an eighth: after one of 80,000 bytes the next pass reserves 90,000 and usually need
    // not reallocate.
    static inline thread_local size_t FReserva = 64 * 1024;
    ~TSerializador() { FReserva = std::max(FReserva, FOut.size() + FOut.size() / 8); }

private:
    void Texto(const char *s) { FOut.append(s); }
    void Nome(const xmlNode *ANo)
    {
        if (ANo->ns != nullptr && ANo->ns->prefix != nullptr) {
            Texto(reinterpret_cast<const char *>(ANo->ns->prefix));
            FOut.push_back(':');
        }
        Texto(reinterpret_cast<const char *>(ANo->name));
    }
    // libxml2's text escapes with an encoding set: & < > and CR.
    void Conteudo(const xmlChar *c)
    {
        // ini marks the start of the run not yet copied, so ordinary text goes out in blocks.
        // "A&B" appends "A", then the escape, then "B" as the tail after the loop.
        const char *p = reinterpret_cast<const char *>(c);
        const char *ini = p;
        for (; *p; ++p) {
            const char *e = nullptr;
            switch (*p) {
            case '&': e = "&amp;"; break;
            case '<': e = "&lt;"; break;
            case '>': e = "&gt;"; break;
            case '\r': e = "&#13;"; break;
            default: continue;
            }
            FOut.append(ini, size_t(p - ini));
            FOut.append(e);
            ini = p + 1;
        }
        FOut.append(ini, size_t(p - ini));
    }
    // Line breaks and tabs are escaped here, though not all of them in element text, because an
    // XML parser turns literal ones inside an attribute value into spaces.
    bool ValorAtributo(const xmlChar *c)
    {
        const char *p = reinterpret_cast<const char *>(c);
        const char *ini = p;
        for (; *p; ++p) {
            const char *e = nullptr;
            switch (*p) {
            case '&': e = "&amp;"; break;
            case '<': e = "&lt;"; break;
            case '>': e = "&gt;"; break;
            case '"': e = "&quot;"; break;
            case '\n': e = "&#10;"; break;
            case '\r': e = "&#13;"; break;
            case '\t': e = "&#9;"; break;
            default:
                if (static_cast<unsigned char>(*p) >= 0x80)
                    return false;
                continue;
            }
            FOut.append(ini, size_t(p - ini));
            FOut.append(e);
            ini = p + 1;
        }
        FOut.append(ini, size_t(p - ini));
        return true;
    }
    // Writes one element and recurses into its children. Namespace declarations come before
    // attributes, as libxml2 orders them. A false from any depth is passed straight up and the
    // partial text in FOut is dropped.
    bool Elemento(const xmlNode *ANo)
    {
        FOut.push_back('<');
        Nome(ANo);
        for (const xmlNs *ns = ANo->nsDef; ns != nullptr; ns = ns->next) {
            if (ns->type != XML_NAMESPACE_DECL || ns->href == nullptr)
                return false;
            const char *href = reinterpret_cast<const char *>(ns->href);
            // The address is copied as it stands between double quotes, so one that holds a double
            // quote itself is left to libxml2.
            if (std::strchr(href, '"') != nullptr)
                return false;
            Texto(" xmlns");
            if (ns->prefix != nullptr) {
                FOut.push_back(':');
                Texto(reinterpret_cast<const char *>(ns->prefix));
            }
            Texto("=\"");
            Texto(href);
            FOut.push_back('"');
        }
        for (const xmlAttr *a = ANo->properties; a != nullptr; a = a->next) {
            if (a->type != XML_ATTRIBUTE_NODE)
                return false;
            // An attribute with no child is written as an empty value. One made of several pieces,
            // such as text mixed with entity references, is left to libxml2.
            const xmlNode *t = a->children;
            if (t != nullptr && (t->type != XML_TEXT_NODE || t->next != nullptr || t->content == nullptr))
                return false;
            FOut.push_back(' ');
            if (a->ns != nullptr && a->ns->prefix != nullptr) {
                Texto(reinterpret_cast<const char *>(a->ns->prefix));
                FOut.push_back(':');
            }
            Texto(reinterpret_cast<const char *>(a->name));
            Texto("=\"");
            if (t != nullptr && !ValorAtributo(t->content))
                return false;
            FOut.push_back('"');
        }
        // Without children the form depends on the save options: "<a></a>" when empty tags are
        // ruled out, otherwise "<a/>". An element with an empty text child does not come here and
        // gets both tags either way.
        if (ANo->children == nullptr) {
            if (!FSemVazios) {
                Texto("/>");
                return true;
            }
            Texto("></");
            Nome(ANo);
            FOut.push_back('>');
            return true;
        }
        FOut.push_back('>');
        for (const xmlNode *c = ANo->children; c != nullptr; c = c->next) {
            switch (c->type) {
            case XML_ELEMENT_NODE:
                if (!Elemento(c))
                    return false;
                break;
            case XML_TEXT_NODE:
                if (c->content == nullptr)
                    break;
                // A text node with this name is marked as already escaped and is copied raw;
                // escaping it again would turn "&amp;" into "&amp;amp;".
                if (c->name == xmlStringTextNoenc)
                    Texto(reinterpret_cast<const char *>(c->content));
                else
                    Conteudo(c->content);
                break;
            case XML_CDATA_SECTION_NODE:
                // libxml2 splits a section holding "]]>"; such text is rare enough to leave to it.
                if (c->content == nullptr || std::strstr(reinterpret_cast<const char *>(c->content), "]]>") != nullptr)
                    return false;
                Texto("<![CDATA[");
                Texto(reinterpret_cast<const char *>(c->content));
                Texto("]]>");
                break;
            default:
                return false;
            }
        }
        Texto("</");
        Nome(ANo);
        FOut.push_back('>');
        return true;
    }

    bool FSemVazios;
    std::string FOut;
};

} // namespace

bool SerializarDireto(_xmlDoc *ADoc, int AOpcoes, QByteArray &AXml)
{
    // The serialiser can reproduce just these two combinations, both without an XML declaration.
    // Any other option, such as indentation, answers false and leaves AXml untouched.
    if (AOpcoes != (XML_SAVE_NO_DECL | XML_SAVE_NO_EMPTY) && AOpcoes != XML_SAVE_NO_DECL)
        return false;
    TSerializador s((AOpcoes & XML_SAVE_NO_EMPTY) != 0);
    return s.Documento(ADoc, AXml);
}

// Handles any save options, at libxml2's own speed. Each failure path frees the buffer before
// throwing.
QByteArray SerializarComLibXml2(_xmlDoc *ADoc, int AOpcoes)
{
    xmlBufferPtr buf = xmlBufferCreate();
    if (buf == nullptr)
        throw EDOZuXmlException(UltimoErro(nullptr));
    xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buf, "UTF-8", AOpcoes);
    if (ctx == nullptr) {
        xmlBufferFree(buf);
        throw EDOZuXmlException(UltimoErro(nullptr));
    }
    const long r = xmlSaveDoc(ctx, ADoc);
    // Closing flushes what the context still holds into the buffer, so it has to come before the
    // buffer is read. It also comes before the check of r, so the context is freed on failure as
    // well.
    xmlSaveClose(ctx);
    if (r == -1) {
        xmlBufferFree(buf);
        throw EDOZuXmlException(UltimoErro(nullptr));
    }
    QByteArray s(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return s;
}

// Takes effect from the next external entity on, as the loader asks for the folder each time it is
// called.
void DefinirPastaSchemasXml(const QString &APasta)
{
    QMutexLocker lock(&gPastaSchemasLock);
    gPastaSchemas = APasta;
}

QString PastaSchemasXml()
{
    QMutexLocker lock(&gPastaSchemasLock);
    return gPastaSchemas;
}

// Called before each parse and by the document constructor. Threads arriving during the first call
// wait until it has finished, so none parses with the default entity loader still in place.
void InicializarLibXml2()
{
    static std::once_flag once;
    std::call_once(once, InicializarUmaVez);
}

namespace {

// Carries the hook's finding back to the function that started the parse. It is per thread, so
// parses running side by side do not see each other's result.
thread_local bool tDoctypeEncontrado = false;

// SAX hook of the document type declaration, called before its internal subset is read.
void PararNoDoctype(void *ACtx, const xmlChar *, const xmlChar *, const xmlChar *)
{
    // Stopping the parser makes the parse fail like any syntax error would; this flag is what lets
    // the caller report a refused DOCTYPE instead.
    tDoctypeEncontrado = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(ACtx));
}

thread_local bool tElementoEncontrado = false;

void MarcarElemento(void *, const xmlChar *, const xmlChar *, const xmlChar *, int, const xmlChar **, int, int,
                    const xmlChar **)
{
    tElementoEncontrado = true;
}

}  // namespace

QString MensagemDoctypeRecusado()
{
    return QStringLiteral("XML recusado: documentos fiscais não usam declaração DOCTYPE.");
}

// Returns a document the caller then owns, or null with the reason in AErro. The options come from
// the caller, but the DOCTYPE refusal applies whatever they are.
_xmlDoc *LerDocumentoXml(const QByteArray &AXml, int AOpcoes, QString &AErro)
{
    InicializarLibXml2();
    AErro.clear();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (ctxt == nullptr) {
        AErro = QStringLiteral("Não foi possível carregar a biblioteca LibXml2.");
        return nullptr;
    }
    ctxt->sax->internalSubset = PararNoDoctype;
    tDoctypeEncontrado = false;
    // libxml2 takes the length as an int, so the size is capped at INT_MAX instead of wrapping
    // round to a negative number.
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, AXml.constData(), int(qMin<qsizetype>(AXml.size(), INT_MAX)), nullptr,
                                      nullptr, AOpcoes);
    const bool doctype = tDoctypeEncontrado || (doc && (doc->intSubset || doc->extSubset));
    tDoctypeEncontrado = false;
    // A tree alone does not prove success: with a recovery option libxml2 also returns one for
    // malformed text, so wellFormed is checked as well.
    if (doctype || doc == nullptr || !ctxt->wellFormed) {
        // The message lives in the parser context and must be copied out before the context is
        // freed below.
        AErro = doctype ? MensagemDoctypeRecusado() : UltimoErro(xmlCtxtGetLastError(ctxt));
        if (doc)
            xmlFreeDoc(doc);
        doc = nullptr;
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

// Checks syntax without building a tree. It gives a plain yes or no; for the reason of a failure,
// LerDocumentoXml has the message.
bool XmlBemFormado(const QByteArray &AXml)
{
    InicializarLibXml2();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (ctxt == nullptr)
        return false;
    // No callbacks but the DOCTYPE stop and an element seen (a parse that never ran leaves the
    // context well formed): the parser still matches tags, attributes, names and characters;
    // only the tree and its text copies are left out.
    *ctxt->sax = xmlSAXHandler{};
    // Without this mark the parser falls back to its older callbacks and would not call
    // startElementNs, so tElementoEncontrado would stay false for good documents too.
    ctxt->sax->initialized = XML_SAX2_MAGIC;
    ctxt->sax->internalSubset = PararNoDoctype;
    ctxt->sax->startElementNs = MarcarElemento;
    tDoctypeEncontrado = false;
    tElementoEncontrado = false;
    // Without a tree there is no document to return: the verdict is the context's.
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, AXml.constData(), int(qMin<qsizetype>(AXml.size(), INT_MAX)), nullptr,
                                      nullptr, kOpcoesLeitura);
    if (doc)
        xmlFreeDoc(doc);
    const bool bom = ctxt->wellFormed && tElementoEncontrado && !tDoctypeEncontrado;
    tDoctypeEncontrado = false;
    xmlFreeParserCtxt(ctxt);
    return bom;
}

int OpcoesLeituraXml()
{
    return kOpcoesLeitura;
}

// The positions in FBits are the libxml2 flag values themselves, not bit numbers: with 2 and 4 set
// the result is 6, the same as 2 | 4. The sum matches a bitwise OR as long as the positions set
// are powers of two.
int TSaveOptions::Value() const
{
    int total = 0;
    for (int i = 0; i <= 128; ++i)
        if (FBits.test(size_t(i)))
            total += i;
    return total;
}

// ---------------------------------------------------------------- lists

TDOZuXmlNode *TDOZuXMLNodeList::Items(int AIndex) const
{
    // Reads the list as it stands: children that have no wrapper yet are not given one here.
    if (AIndex < 0 || AIndex >= FItems.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
    return FItems.at(AIndex);
}

namespace {
bool NomeIgual(const xmlNode *ANo, QStringView AProcurado)
{
    return ANo != nullptr && ANo->name != nullptr && MesmoNome(reinterpret_cast<const char *>(ANo->name), AProcurado);
}

// Skips a prefix that is part of the stored name. A parsed node normally keeps its prefix in its
// namespace, while one created as "ds:Signature" has it in the name; both match "Signature". The
// name looked for must come without a prefix.
bool LocalIgual(const xmlNode *ANo, QStringView AProcurado)
{
    if (ANo == nullptr || ANo->name == nullptr)
        return false;
    const char *c = reinterpret_cast<const char *>(ANo->name);
    if (const char *dp = std::strchr(c, ':'))
        c = dp + 1;
    return MesmoNome(c, AProcurado);
}
} // namespace

// Looks at the direct items only, in list order, and returns the first match or null. The wrapper
// stays owned by the list.
TDOZuXmlNode *TDOZuXMLNodeList::Find(const QString &AName) const
{
    for (TDOZuXmlNode *n : FItems)
        if (NomeIgual(n->FXmlNode, AName))
            return n;
    return nullptr;
}

// Gives pointers to wrappers the list still owns, and an empty array when nothing matches.
TDOZuXmlNodeArray TDOZuXMLNodeList::FindAll(const QString &AName) const
{
    TDOZuXmlNodeArray r;
    for (TDOZuXmlNode *n : FItems)
        if (NomeIgual(n->FXmlNode, AName))
            r.append(n);
    return r;
}

TDOZuXmlNode *TDOZuXMLNodeList::FindAnyNs(const QString &AName) const
{
    for (TDOZuXmlNode *n : FItems)
        if (LocalIgual(n->FXmlNode, AName))
            return n;
    return nullptr;
}

TDOZuXmlNodeArray TDOZuXMLNodeList::FindAllAnyNs(const QString &AName) const
{
    TDOZuXmlNodeArray r;
    for (TDOZuXmlNode *n : FItems)
        if (LocalIgual(n->FXmlNode, AName))
            r.append(n);
    return r;
}

// Removes the node from the XML itself, not just from the list: the wrapper's destructor unlinks
// and frees the node with its subtree. AItem and any wrapper below it are invalid afterwards.
void TDOZuXMLNodeList::Remove(TDOZuXmlNode *AItem)
{
    const qsizetype i = FItems.indexOf(AItem);
    if (i < 0)
        throw EDOZuXmlException(QStringLiteral("Item não se encontra na lista."));
    FItems.removeAt(i);
    delete AItem;
}

TDOZuXmlAttribute *TDOZuXMLAttributeList::Items(const QString &AName) const
{
    for (TDOZuXmlAttribute *a : FItems)
        if (a->Name() == AName)
            return a;
    return nullptr;
}

TDOZuXmlAttribute *TDOZuXMLAttributeList::At(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FItems.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
    return FItems.at(AIndex);
}

// Deleting the wrapper also removes the attribute from its element.
void TDOZuXMLAttributeList::Remove(TDOZuXmlAttribute *AItem)
{
    const qsizetype i = FItems.indexOf(AItem);
    if (i < 0)
        throw EDOZuXmlException(QStringLiteral("Item não se encontra na lista."));
    FItems.removeAt(i);
    delete AItem;
}

TDOZuXmlNamespace *TDOZuXMLNamespaceList::Items(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FItems.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
    return FItems.at(AIndex);
}

void TDOZuXMLNamespaceList::Add(const QString &ANamespace, const QString &APrefix)
{
    // Existing declarations must be wrapped before the new one is made. EnvolverNamespaces wraps
    // each declaration it finds and would otherwise give this one a second wrapper.
    FParent->GarantirNamespaces();
    const QByteArray href = ANamespace.toUtf8();
    const QByteArray prefix = APrefix.trimmed().toUtf8();
    // libxml2 returns null when the element already declares this prefix, which ends in the
    // exception below.
    xmlNsPtr ns = xmlNewNs(FParent->FXmlNode, X(href), prefix.isEmpty() ? nullptr : X(prefix));
    if (ns == nullptr)
        throw EDOZuXmlException(QStringLiteral("Erro ao adicionar namespace"));
    // The element itself moves into the new namespace, so its name is written with this prefix.
    // TDOZuXmlNode::SetNamespace only declares.
    xmlSetNs(FParent->FXmlNode, ns);
    FItems.append(new TDOZuXmlNamespace(FParent, ns));
}

void TDOZuXMLNamespaceList::Remove(TDOZuXmlNamespace *AItem)
{
    const qsizetype i = FItems.indexOf(AItem);
    if (i < 0)
        throw EDOZuXmlException(QStringLiteral("Item não se encontra na lista."));
    FItems.removeAt(i);
    delete AItem;
}

// ---------------------------------------------------------------- attribute

TDOZuXmlAttribute::TDOZuXmlAttribute(TDOZuXmlNode *AParentNode, _xmlAttr *AXmlAtt)
    : FParentNode(AParentNode), xmlAttInternal(AXmlAtt)
{
}

// The pointer is null when SoltarWrappers has let go of the attribute, because the element is
// about to be freed as a whole. Otherwise the attribute leaves its element here.
TDOZuXmlAttribute::~TDOZuXmlAttribute()
{
    if (xmlAttInternal != nullptr)
        xmlRemoveProp(xmlAttInternal);
}

QString TDOZuXmlAttribute::Name() const
{
    return xmlAttInternal ? DecodificarNome(xmlAttInternal->name) : QString();
}

void TDOZuXmlAttribute::SetName(const QString &AValue)
{
    if (AValue.isEmpty())
        throw EDOZuXmlException(QStringLiteral("O nome do atributo não pode ser vazio."));
    // The rename is a removal followed by a new attribute, so the value has to be read while the
    // old one still exists.
    const QString valor = Content();
    FParentNode->GarantirAtributos();
    xmlNodePtr no = FParentNode->XmlNode();
    const QByteArray nome = AValue.toUtf8();
    const QByteArray v = valor.toUtf8();
    // A rename onto the name of another wrapped attribute would leave two wrappers on one
    // libxml2 attribute; that one is dropped from the list first.
    for (TDOZuXmlAttribute *outro : FParentNode->FAttributeList.FItems)
        if (outro != this && outro->Name() == AValue) {
            // Removing changes the list being walked, so the loop must end here. The other
            // attribute's value is lost: renaming "a" to "Id" replaces an existing "Id".
            FParentNode->FAttributeList.Remove(outro);
            break;
        }
    if (xmlAttInternal != nullptr)
        xmlRemoveProp(xmlAttInternal);
    xmlAttInternal = xmlSetProp(no, X(nome), X(v));
    if (xmlAttInternal == nullptr)
        throw EDOZuXmlException(QStringLiteral("Erro ao adicionar atributo"));
}

QString TDOZuXmlAttribute::Content() const
{
    if (xmlAttInternal == nullptr)
        return QString();
    // libxml2 returns a copy that has to be freed here, after it has been decoded.
    xmlChar *v = xmlGetNoNsProp(FParentNode->XmlNode(), xmlAttInternal->name);
    const QString r = DecodificarTexto(v);
    xmlFree(v);
    return r;
}

void TDOZuXmlAttribute::SetContent(const QString &AValue)
{
    if (xmlAttInternal == nullptr)
        return;
    const QByteArray v = AValue.toUtf8();
    xmlAttrPtr a = xmlSetProp(FParentNode->XmlNode(), xmlAttInternal->name, X(v));
    if (a == nullptr)
        throw EDOZuXmlException(QStringLiteral("Erro ao adicionar atributo"));
    // libxml2 updates an existing attribute in place; the pointer it returns is stored so that the
    // wrapper follows whatever attribute now holds the value.
    xmlAttInternal = a;
}

// ---------------------------------------------------------------- namespace

TDOZuXmlNamespace::TDOZuXmlNamespace(TDOZuXmlNode *AParentNode, _xmlNs *AXmlNs)
    : FParentNode(AParentNode), xmlNsInternal(AXmlNs)
{
}

// Withdraws the declaration from its element. With a null pointer, as SoltarWrappers leaves it,
// nothing is touched and the declaration goes with the tree.
TDOZuXmlNamespace::~TDOZuXmlNamespace()
{
    if (xmlNsInternal == nullptr)
        return;
    xmlNodePtr no = FParentNode ? FParentNode->XmlNode() : nullptr;
    if (no != nullptr) {
        // p points at the link itself and not at the declaration, so the first entry and later
        // ones are unlinked by the same assignment.
        for (xmlNsPtr *p = &no->nsDef; *p != nullptr; p = &(*p)->next)
            if (*p == xmlNsInternal) {
                *p = xmlNsInternal->next;
                break;
            }
        // Must come before the free below: elements and attributes still using the declaration
        // would be left with a dangling pointer. They end up without a namespace.
        TrocarUsoNamespace(no, xmlNsInternal, nullptr);
    }
    xmlNsInternal->next = nullptr;
    xmlFreeNs(xmlNsInternal);
}

QString TDOZuXmlNamespace::Prefixo() const
{
    return xmlNsInternal ? DecodificarNome(xmlNsInternal->prefix) : QString();
}

QString TDOZuXmlNamespace::Content() const
{
    return xmlNsInternal ? DecodificarTexto(xmlNsInternal->href) : QString();
}

// Replaces the declaration with a fresh one and moves its users over. The arguments must be
// copies, since the old strings are freed here. APrefixNulo marks a default namespace, which
// libxml2 represents as a null prefix and not an empty one.
void TDOZuXmlNamespace::Substituir(const QByteArray &AHref, const QByteArray &APrefix, bool APrefixNulo)
{
    xmlNodePtr no = FParentNode->XmlNode();
    // Built by hand because xmlNewNs would link it at the end of the chain and refuse a prefix
    // already declared. It uses libxml2's allocator, as xmlFreeNs will release it.
    xmlNsPtr novo = static_cast<xmlNsPtr>(xmlMalloc(sizeof(xmlNs)));
    if (novo == nullptr)
        throw EDOZuXmlException(QStringLiteral("Erro ao adicionar namespace"));
    std::memset(novo, 0, sizeof(xmlNs));
    novo->type = XML_LOCAL_NAMESPACE;
    novo->href = xmlStrdup(X(AHref));
    novo->prefix = APrefixNulo ? nullptr : xmlStrdup(X(APrefix));
    // Same place in the declaration chain, so the output keeps its attribute order.
    for (xmlNsPtr *p = &no->nsDef; *p != nullptr; p = &(*p)->next)
        if (*p == xmlNsInternal) {
            novo->next = xmlNsInternal->next;
            *p = novo;
            break;
        }
    // Users are redirected while the old declaration still exists; it can be freed only after
    // that.
    TrocarUsoNamespace(no, xmlNsInternal, novo);
    xmlNsInternal->next = nullptr;
    xmlFreeNs(xmlNsInternal);
    xmlNsInternal = novo;
}

void TDOZuXmlNamespace::SetPrefixo(const QString &AValue)
{
    if (xmlNsInternal == nullptr)
        return;
    const QByteArray href(reinterpret_cast<const char *>(xmlNsInternal->href));
    // An empty or blank value turns the declaration into a default one, without a prefix.
    const QByteArray p = AValue.trimmed().toUtf8();
    Substituir(href, p, p.isEmpty());
}

void TDOZuXmlNamespace::SetContent(const QString &AValue)
{
    if (xmlNsInternal == nullptr)
        return;
    const bool semPrefixo = xmlNsInternal->prefix == nullptr;
    const QByteArray p = semPrefixo ? QByteArray() : QByteArray(reinterpret_cast<const char *>(xmlNsInternal->prefix));
    Substituir(AValue.toUtf8(), p, semPrefixo);
}

// ---------------------------------------------------------------- node

namespace {
// Runs inside the constructor's initialiser list, so a null argument throws and no wrapper comes
// into being. It also turns a failed node creation in libxml2 into an exception, since the null
// result is passed straight to the constructor.
void *Verificar(TDOZuXmlDocument *ADoc, _xmlNode *ANode)
{
    if (ADoc == nullptr)
        throw EDOZuXmlException(QStringLiteral("XmlDocument não pode ser nulo."));
    if (ANode == nullptr)
        throw EDOZuXmlException(QStringLiteral("XmlNode não pode ser nulo."));
    return ANode;
}
} // namespace

// An element starts without wrappers for what is below it; they are made when a list is needed, so
// large documents do not pay for nodes nobody reads.
TDOZuXmlNode::TDOZuXmlNode(TDOZuXmlDocument *AXmlDoc, _xmlNode *AXmlNode)
    : FXmlNode(static_cast<_xmlNode *>(Verificar(AXmlDoc, AXmlNode))), FXmlDoc(AXmlDoc), FNamespaceList(this),
      FNodeList(this), FAttributeList(this), FNamespaceEnumerator(FNamespaceList.FItems),
      FChildEnumerator(FNodeList.FItems), FAttributeEnumerator(FAttributeList.FItems)
{
    // Entity references share their children with the declaration: only elements have
    // lists, or freeing a wrapper would free the DTD's nodes.
    if (FXmlNode->type != XML_ELEMENT_NODE)
        MarcarEnvolvido();
}

void TDOZuXmlNode::EnvolverFilhos() const
{
    // Until now the list may hold wrappers for some children only (nodes appended as
    // wrappers among ones appended raw), always in document order: those are kept, as
    // callers hold them, and the rest get theirs.
    auto *eu = const_cast<TDOZuXmlNode *>(this);
    // The cast is needed because wrapping happens during const reads; it changes the cache of
    // wrappers and not the XML.
    QList<TDOZuXmlNode *> &itens = eu->FNodeList.FItems;
    QList<TDOZuXmlNode *> antigos;
    antigos.swap(itens);
    qsizetype n = 0;
    for (xmlNodePtr c = FXmlNode->children; c != nullptr; c = c->next)
        ++n;
    if (n > 0)
        itens.reserve(n);
    qsizetype j = 0;
    // Both sequences are in document order, so one index into the old list is enough. With
    // children A, B, C and wrappers for A and C, A is reused, B gets a new wrapper and C is
    // reused.
    for (xmlNodePtr c = FXmlNode->children; c != nullptr; c = c->next) {
        if (j < antigos.size() && antigos[j]->FXmlNode == c)
            itens.append(antigos[j++]);
        else
            itens.append(new TDOZuXmlNode(FXmlDoc, c));
    }
    // Not a child any more (moved behind the wrapper's back): still owned here, as before.
    for (; j < antigos.size(); ++j)
        itens.append(antigos[j]);
    // AnexarXml clears this again, and the next read then repeats the merge above.
    FFilhosProntos = true;
}

// Appends without looking at what is already listed, so it must run once and on an empty list.
// Methods that add an attribute therefore ask for the wrapping first.
void TDOZuXmlNode::EnvolverAtributos() const
{
    auto *eu = const_cast<TDOZuXmlNode *>(this);
    for (xmlAttrPtr a = FXmlNode->properties; a != nullptr; a = a->next)
        if (a->type == XML_ATTRIBUTE_NODE)
            eu->FAttributeList.FItems.append(new TDOZuXmlAttribute(eu, a));
    FAtributosProntos = true;
}

void TDOZuXmlNode::EnvolverNamespaces() const
{
    auto *eu = const_cast<TDOZuXmlNode *>(this);
    for (xmlNsPtr ns = FXmlNode->nsDef; ns != nullptr; ns = ns->next)
        eu->FNamespaceList.FItems.append(new TDOZuXmlNamespace(eu, ns));
    FNamespacesProntos = true;
}

// Deleting a wrapper deletes its XML: the node leaves its parent and is freed with everything
// below it. A null FXmlNode means the node was already let go or merged away.
TDOZuXmlNode::~TDOZuXmlNode()
{
    if (FXmlNode == nullptr)
        return;
    // The subtree goes in one libxml2 call; the wrappers below only let go.
    xmlNodePtr no = FXmlNode;
    // This clears FXmlNode too, which is why the pointer was kept in a local. Without this step
    // each wrapper below would unlink and free its own node one by one.
    SoltarWrappers(this);
    // xmlFreeNode does not detach the node, so without the unlink its parent and siblings would
    // keep pointing at freed memory.
    xmlUnlinkNode(no);
    xmlFreeNode(no);
}

// Detaches all wrappers of a subtree from libxml2 and deletes them, except ANode itself, which the
// caller deletes. It works from the bottom up: once the call on a child returns, its pointer is
// null and its delete no longer touches the tree.
void TDOZuXmlNode::SoltarWrappers(TDOZuXmlNode *ANode)
{
    for (TDOZuXmlNode *c : std::as_const(ANode->FNodeList.FItems)) {
        SoltarWrappers(c);
        delete c;
    }
    ANode->FNodeList.FItems.clear();
    for (TDOZuXmlAttribute *a : std::as_const(ANode->FAttributeList.FItems)) {
        a->xmlAttInternal = nullptr;
        delete a;
    }
    ANode->FAttributeList.FItems.clear();
    for (TDOZuXmlNamespace *ns : std::as_const(ANode->FNamespaceList.FItems)) {
        ns->xmlNsInternal = nullptr;
        delete ns;
    }
    ANode->FNamespaceList.FItems.clear();
    ANode->FXmlNode = nullptr;
}

// Only wrappers that already exist need updating, as those made later take the document from their
// parent wrapper. The libxml2 nodes were moved by the linking call before this.
void TDOZuXmlNode::MudarDocumento(TDOZuXmlDocument *ADoc)
{
    FXmlDoc = ADoc;
    for (TDOZuXmlNode *c : std::as_const(FNodeList.FItems))
        c->MudarDocumento(ADoc);
}

QString TDOZuXmlNode::Name() const
{
    return DecodificarNome(FXmlNode->name);
}

void TDOZuXmlNode::SetName(const QString &AValue)
{
    if (AValue.isEmpty())
        throw EDOZuXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    const TUtf8 n(AValue);
    xmlNodeSetName(FXmlNode, n.X());
}

// "ds:X509Data" gives "X509Data"; a name without a colon comes back whole.
QString TDOZuXmlNode::LocalName() const
{
    const QString n = Name();
    const qsizetype p = n.indexOf(QLatin1Char(':'));
    return p < 0 ? n : n.mid(p + 1);
}

QString TDOZuXmlNode::Content() const
{
    // A field element holds one text node: read it in place instead of through a copy.
    const xmlNode *unico = FXmlNode;
    // Three cases for an element: no child gives an empty result, a single text or CDATA child is
    // read in place, and anything else goes to the general call below. Other node types are tested
    // directly.
    if (unico->type == XML_ELEMENT_NODE) {
        unico = FXmlNode->children;
        if (unico == nullptr)
            return QString();
        if (unico->next != nullptr)
            unico = nullptr;
    }
    if (unico != nullptr && (unico->type == XML_TEXT_NODE || unico->type == XML_CDATA_SECTION_NODE))
        return DecodificarTexto(unico->content);
    // Joins the text of all descendants: <a>1<b>2</b></a> gives "12". The result is a copy and has
    // to be freed.
    xmlChar *c = xmlNodeGetContent(FXmlNode);
    const QString r = DecodificarTexto(c);
    xmlFree(c);
    return r;
}

// Adds to the content the node already has; it does not replace it. Text holding a CDATA mark
// becomes a CDATA child made of what lies between the marks, and what stands outside them is not
// written. Without a closing mark the section is empty.
void TDOZuXmlNode::SetContent(const QString &AValue)
{
    static const QString kInicio = QStringLiteral("<![CDATA[");
    const qsizetype i = AValue.indexOf(kInicio);
    if (i >= 0) {
        const qsizetype ini = i + kInicio.size();
        const qsizetype f = AValue.indexOf(QLatin1String("]]>"), ini);
        const QString dados = f < 0 ? QString() : AValue.mid(ini, f - ini);
        AppendChild(FXmlDoc->CreateCDATA(dados));
        return;
    }
    GarantirFilhos();
    const TUtf8 v(AValue);
    // The text is stored raw, so characters such as & need no escaping beforehand; that happens on
    // output.
    xmlNodeAddContent(FXmlNode, v.X());
}

// Written in place, so namespaces declared on an ancestor are not repeated in the result.
// XmlIsolado gives text that stands alone.
QByteArray TDOZuXmlNode::OuterXml() const
{
    return Despejar(FXmlDoc->XmlDoc(), FXmlNode);
}

QByteArray TDOZuXmlNode::XmlIsolado() const
{
    struct Libera {
        void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
    };
    std::unique_ptr<xmlDoc, Libera> doc(xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0")));
    // Copied without a parent, the element gets a declaration of each namespace it uses
    // from outside its subtree.
    xmlNodePtr copia = doc ? xmlDocCopyNode(FXmlNode, doc.get(), 1) : nullptr;
    if (copia == nullptr)
        throw EDOZuXmlException(UltimoErro(nullptr));
    // From here the temporary document owns the copy, and both are freed on return or on an
    // exception.
    xmlDocSetRootElement(doc.get(), copia);
    // Options 0 keep the XML declaration at the start of the output.
    return SerializarComLibXml2(doc.get(), 0);
}

QByteArray TDOZuXmlNode::InnerXml() const
{
    QByteArray r;
    for (TDOZuXmlNode *c : Childrens())
        r += Despejar(FXmlDoc->XmlDoc(), c->FXmlNode);
    return r;
}

// The enumeration follows libxml2's own type numbers, 1 to 21; anything outside that range becomes
// ntUnknown.
TDOZuXmlNodeType TDOZuXmlNode::NodeType() const
{
    const int t = int(FXmlNode->type);
    return (t >= 1 && t <= 21) ? TDOZuXmlNodeType(t) : ntUnknown;
}

// The new element belongs to this node. The pointer returned is for filling it in and dies with
// the parent.
TDOZuXmlNode *TDOZuXmlNode::AddChild(const QString &AName, const QString &ANamespace, const QString &APrefix)
{
    TDOZuXmlNode *n = FXmlDoc->CreateElement(AName, ANamespace, APrefix);
    AppendChild(n);
    return n;
}

// On success this node takes ownership of ANode. If it throws, ANode is still the caller's to
// delete. A null argument is ignored.
void TDOZuXmlNode::AppendChild(TDOZuXmlNode *ANode)
{
    if (ANode == nullptr || ANode->FXmlNode == nullptr)
        return;
    // libxml2 would link an attached node into a second place (or into itself), and two
    // wrapper lists would then own it: only detached nodes may be appended.
    if (ANode->FXmlNode->parent != nullptr || ANode == this)
        throw EDOZuXmlException(QStringLiteral("Somente um nó desanexado pode ser anexado."));
    // No wrapping of the existing children here: the list stays in document order with
    // the new wrapper last, and the others are wrapped when the list is read.
    PrepararMudancaDeDocumento(ANode->FXmlNode, FXmlNode->doc);
    xmlNodePtr r = xmlAddChild(FXmlNode, ANode->FXmlNode);
    if (r == nullptr)
        throw EDOZuXmlException(UltimoErro(nullptr));
    // Adjacent text nodes are merged by libxml2 and the appended one freed: a text
    // wrapper must not outlive its node.
    if (r != ANode->FXmlNode) {
        // libxml2 has already freed the node, so the pointer is cleared to keep the destructor
        // from freeing it again. The caller's ANode is invalid after this.
        ANode->FXmlNode = nullptr;
        delete ANode;
        return;
    }
    ANode->MudarDocumento(FXmlDoc);
    FNodeList.FItems.append(ANode);
}

// Links a raw libxml2 node without making a wrapper for it, which spares large builds one object
// per node. The caller hands the node over and must not free it, even when an exception comes out.
void TDOZuXmlNode::AnexarXml(_xmlNode *ANode)
{
    if (ANode == nullptr)
        return;
    if (ANode->parent != nullptr || ANode == FXmlNode) {
        xmlFreeNode(ANode);
        throw EDOZuXmlException(QStringLiteral("Somente um nó desanexado pode ser anexado."));
    }
    PrepararMudancaDeDocumento(ANode, FXmlNode->doc);
    if (xmlAddChild(FXmlNode, ANode) == nullptr) {
        xmlFreeNode(ANode);
        throw EDOZuXmlException(UltimoErro(nullptr));
    }
    // Makes the next read of the children run EnvolverFilhos again, which keeps the present
    // wrappers and adds one for the new node.
    FFilhosProntos = false;
}

TDOZuXmlAttribute *TDOZuXmlNode::RegistrarAtributo(_xmlAttr *AAtt)
{
    GarantirAtributos();
    // xmlSetProp returns the existing attribute when the name is already there, so a wrapper may
    // exist; a second one would later remove the same attribute twice.
    for (TDOZuXmlAttribute *a : std::as_const(FAttributeList.FItems))
        if (a->xmlAttInternal == AAtt)
            return a;
    auto *a = new TDOZuXmlAttribute(this, AAtt);
    FAttributeList.FItems.append(a);
    return a;
}

void TDOZuXmlNode::SetAttribute(const QString &AName, const QString &AContent)
{
    GarantirAtributos();
    const TUtf8 n(AName);
    const TUtf8 v(AContent);
    // A node that is not an element, or an empty name, never reaches libxml2 and ends in the
    // exception below. An existing attribute of the same name gets the new value.
    xmlAttrPtr a = (FXmlNode->type == XML_ELEMENT_NODE && !n.isEmpty()) ? xmlSetProp(FXmlNode, n.X(), v.X()) : nullptr;
    if (a == nullptr)
        throw EDOZuXmlException(QStringLiteral("Erro ao adicionar atributo"));
    RegistrarAtributo(a);
}

// Only declares the namespace on this element; the element's own namespace stays as it was. A
// blank address is refused, and so is a prefix this element already declares, for which xmlNewNs
// returns null.
void TDOZuXmlNode::SetNamespace(const QString &AHref, const QString &APrefix)
{
    if (AHref.trimmed().isEmpty())
        throw EDOZuXmlException(QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    GarantirNamespaces();
    const QByteArray href = AHref.toUtf8();
    const QByteArray prefix = APrefix.trimmed().toUtf8();
    xmlNsPtr ns = xmlNewNs(FXmlNode, X(href), prefix.isEmpty() ? nullptr : X(prefix));
    if (ns == nullptr)
        throw EDOZuXmlException(QStringLiteral("Erro ao adicionar namespace"));
    FNamespaceList.FItems.append(new TDOZuXmlNamespace(this, ns));
}

// Parses a fragment and appends copies of its top-level elements; text and comments between them
// are skipped. If a later element fails, those already appended stay.
void TDOZuXmlNode::ImportXml(const QByteArray &AXmlString)
{
    if (AXmlString.isEmpty())
        return;
    InicializarLibXml2();
    GarantirFilhos();
    // A fragment may hold several siblings while XML allows one root: "<x/><y/>" is parsed as
    // "<a><x/><y/></a>" and the outer element is then left behind.
    const QByteArray texto = QByteArrayLiteral("<a>") + AXmlString + QByteArrayLiteral("</a>");
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (ctxt == nullptr)
        throw EDOZuXmlException(QStringLiteral("Não foi possível carregar a biblioteca LibXml2."));
    xmlDocPtr tmp = xmlCtxtReadMemory(ctxt, texto.constData(), int(texto.size()), nullptr, nullptr, kOpcoesLeitura);
    if (tmp == nullptr || !ctxt->wellFormed) {
        const QString msg = UltimoErro(xmlCtxtGetLastError(ctxt));
        if (tmp)
            xmlFreeDoc(tmp);
        xmlFreeParserCtxt(ctxt);
        throw EDOZuXmlException(msg);
    }
    xmlFreeParserCtxt(ctxt);
    // Frees the temporary document on each way out, exceptions from the loop included.
    struct Liberar {
        xmlDocPtr d;
        ~Liberar() { xmlFreeDoc(d); }
    } liberar{tmp};
    xmlNodePtr raiz = xmlDocGetRootElement(tmp);
    for (xmlNodePtr c = raiz ? raiz->children : nullptr; c != nullptr; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        xmlNodePtr copia = xmlDocCopyNode(c, FXmlDoc->XmlDoc(), 1);
        if (copia == nullptr)
            throw EDOZuXmlException(UltimoErro(nullptr));
        TDOZuXmlNode *n = nullptr;
        try {
            n = new TDOZuXmlNode(FXmlDoc, copia);
        } catch (...) {
            // Until a wrapper exists nothing owns the copy, so it has to be freed here.
            xmlFreeNode(copia);
            throw;
        }
        AppendChild(n);
    }
}

// The position is kept in this node and not in the caller, so two loops over the same node share
// it and advance each other. At the end it returns false and sets ANode to null.
bool TDOZuXmlNode::GetNextChild(TDOZuXmlNode *&ANode)
{
    GarantirFilhos();
    const bool r = FChildEnumerator.MoveNext();
    ANode = r ? FChildEnumerator.GetCurrent() : nullptr;
    return r;
}

bool TDOZuXmlNode::GetNextAttribute(TDOZuXmlAttribute *&AAttribute)
{
    GarantirAtributos();
    const bool r = FAttributeEnumerator.MoveNext();
    AAttribute = r ? FAttributeEnumerator.GetCurrent() : nullptr;
    return r;
}

bool TDOZuXmlNode::GetNextNamespace(TDOZuXmlNamespace *&ANamespace)
{
    GarantirNamespaces();
    const bool r = FNamespaceEnumerator.MoveNext();
    ANamespace = r ? FNamespaceEnumerator.GetCurrent() : nullptr;
    return r;
}

int TDOZuXmlNode::AsInteger() const
{
    return StrToInt(Content());
}

double TDOZuXmlNode::AsDouble() const
{
    // Fiscal XML always writes "." whatever the machine's locale.
    return StrToFloat(Content(), DOZuFormatoPonto());
}

TDateTime TDOZuXmlNode::AsDateTime(const QString &AFormat) const
{
    return DOZuEncodeDataHora(Content(), AFormat);
}

TDateTime TDOZuXmlNode::AsDate(const QString &AFormat) const
{
    // The whole content is parsed before the time part is dropped, so AFormat has to describe all
    // of it and not just the date.
    return DateOf(DOZuEncodeDataHora(Content(), AFormat));
}

TDateTime TDOZuXmlNode::AsTime(const QString &AFormat) const
{
    return TimeOf(DOZuEncodeDataHora(Content(), AFormat));
}

// ---------------------------------------------------------------- document

TDOZuXmlDocument::TDOZuXmlDocument(const QString &AName, const QString &ANamespace, const QString &APrefix)
{
    InicializarLibXml2();
    xmlDocInternal = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
    if (xmlDocInternal == nullptr)
        throw EDOZuXmlException(QStringLiteral("Não foi possível carregar a biblioteca LibXml2."));
    // Built documents repeat a few element names thousands of times: one copy each in the
    // document's dictionary instead of one per element, as a parsed document has.
    xmlDocInternal->dict = xmlDictCreate();
    // With an empty name the document starts without a root, to be given one later by SetRoot or
    // by loading.
    if (!AName.isEmpty()) {
        TDOZuXmlNode *raiz = CreateElement(AName);
        SetRoot(raiz);
        if (!ANamespace.isEmpty())
            raiz->SetNamespace(ANamespace, APrefix);
    }
}

TDOZuXmlDocument::~TDOZuXmlDocument()
{
    TrocarDocumento(nullptr);
}

// Takes ownership of ANovo, which may be null, and leaves the document without a root wrapper;
// LoadFromXml creates the new one afterwards. All wrappers of the old tree become invalid.
void TDOZuXmlDocument::TrocarDocumento(_xmlDoc *ANovo)
{
    // The old tree goes with its document in one libxml2 call; the wrappers only let go.
    if (xmlRootElement != nullptr) {
        TDOZuXmlNode::SoltarWrappers(xmlRootElement);
        delete xmlRootElement;
        xmlRootElement = nullptr;
    }
    if (xmlDocInternal != nullptr)
        xmlFreeDoc(xmlDocInternal);
    xmlDocInternal = ANovo;
}

QString TDOZuXmlDocument::Name() const
{
    return xmlDocInternal ? DecodificarNome(reinterpret_cast<const xmlChar *>(xmlDocInternal->name)) : QString();
}

// Takes ownership of AValue and deletes the previous root with its subtree. Null just removes the
// root, and passing the current root again does not delete it.
void TDOZuXmlDocument::SetRoot(TDOZuXmlNode *AValue)
{
    // Checked before the old root is deleted, so a refused call changes nothing. The root of
    // another document is refused as well, as its parent is that document.
    if (AValue != nullptr && AValue != xmlRootElement && AValue->XmlNode()->parent != nullptr)
        throw EDOZuXmlException(QStringLiteral("Somente um nó desanexado pode ser anexado."));
    if (xmlRootElement != nullptr && xmlRootElement != AValue) {
        delete xmlRootElement;
        xmlRootElement = nullptr;
    }
    xmlRootElement = AValue;
    if (AValue != nullptr) {
        PrepararMudancaDeDocumento(AValue->XmlNode(), xmlDocInternal);
        xmlDocSetRootElement(xmlDocInternal, AValue->XmlNode());
        AValue->MudarDocumento(this);
    }
}

// The caller owns the element until it is attached. Its name is in this document's dictionary, so
// an element left detached must be deleted before the document.
TDOZuXmlNode *TDOZuXmlDocument::CreateElement(const QString &AName, const QString &ANamespace, const QString &APrefix)
{
    const TUtf8 n(AName);
    xmlNodePtr no = xmlNewDocNode(xmlDocInternal, nullptr, n.X(), nullptr);
    auto *r = new TDOZuXmlNode(this, no);
    r->MarcarEnvolvido();   // nothing below it yet
    if (!ANamespace.isEmpty()) {
        try {
            r->SetNamespace(ANamespace, APrefix);
        } catch (...) {
            // Deleting the wrapper also frees the new node, which nothing else refers to yet.
            delete r;
            throw;
        }
    }
    return r;
}

TDOZuXmlNode *TDOZuXmlDocument::CreateCDATA(const QString &AContent)
{
    const QByteArray c = AContent.toUtf8();
    return new TDOZuXmlNode(this, xmlNewCDataBlock(xmlDocInternal, X(c), int(c.size())));
}

// Drops the root with its subtree but keeps the libxml2 document, so a new root can be set on the
// same object.
void TDOZuXmlDocument::Clear()
{
    delete xmlRootElement;
    xmlRootElement = nullptr;
}

QByteArray TDOZuXmlDocument::Xml() const
{
    QByteArray s;
    // The fast path leaves s alone when it declines, and libxml2 then starts from the beginning.
    if (SerializarDireto(xmlDocInternal, FSaveOptions.Value(), s))
        return s;
    return SerializarComLibXml2(xmlDocInternal, FSaveOptions.Value());
}

void TDOZuXmlDocument::SaveToFile(const QString &AFilename) const
{
    const QByteArray f = QFile::encodeName(AFilename);
    xmlSaveCtxtPtr ctx = xmlSaveToFilename(f.constData(), "UTF-8", FSaveOptions.Value());
    if (ctx == nullptr)
        throw EDOZuXmlException(UltimoErro(nullptr));
    const long r = xmlSaveDoc(ctx, xmlDocInternal);
    // Buffered bytes may reach the disk only on closing, so a write error can first show up there.
    // The close stands first in the condition so that it runs even when r is already -1.
    if (xmlSaveClose(ctx) < 0 || r == -1)
        throw EDOZuXmlException(UltimoErro(nullptr));
}

void TDOZuXmlDocument::SaveToStream(QIODevice &AStream) const
{
    AStream.write(Xml());
}

void TDOZuXmlDocument::LoadFromXml(const QByteArray &AXmlDocument)
{
    QString msg;
    xmlDocPtr novo = LerDocumentoXml(AXmlDocument, kOpcoesLeitura, msg);
    if (novo == nullptr)
        throw EDOZuXmlException(msg);
    // Parsing came first, so text that cannot be read leaves the present document as it was. From
    // here on the wrappers of the old tree are gone.
    TrocarDocumento(novo);
    xmlNodePtr raiz = xmlDocGetRootElement(novo);
    if (raiz == nullptr)
        throw EDOZuXmlException(UltimoErro(nullptr));
    xmlRootElement = new TDOZuXmlNode(this, raiz);
}

void TDOZuXmlDocument::LoadFromFile(const QString &AFilename)
{
    QFile f(AFilename);
    if (!f.open(QIODevice::ReadOnly))
        throw EDOZuXmlException(QStringLiteral("failed to load \"%1\": %2").arg(AFilename, f.errorString()));
    // The file is passed on as raw bytes; its encoding is worked out by the parser, not by Qt.
    LoadFromXml(f.readAll());
}

void TDOZuXmlDocument::LoadFromStream(QIODevice &AStream)
{
    // Reads from the stream's current position to its end, not from the start. The maximum keeps a
    // position past the end from asking for a negative number of bytes.
    LoadFromXml(AStream.read(qMax<qint64>(0, AStream.size() - AStream.pos())));
}
