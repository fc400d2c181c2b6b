#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <bitset>
#include <initializer_list>

#include "DateUtils.h"
#include "EDOZuDFeException.h"

// A thin object model over a libxml2 document: each wrapper owns the libxml2 object it
// wraps. Names and values are UTF-16 here and UTF-8 inside libxml2; serialised XML comes
// out, and is taken in, as UTF-8 bytes.

class QIODevice;
struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;
struct _xmlNs;

class EDOZuXmlException : public EDOZuDFeException {
public:
    using EDOZuDFeException::EDOZuDFeException;
};

enum TDOZuXmlNodeType : int {
    ntUnknown, ntElement, ntAttribute, ntText, ntCData, ntEntityRef, ntEntity, ntProcessingInstr,
    ntComment, ntDocument, ntDocType, ntDocFragment, ntNotation, ntHtmlDocument, ntDtd,
    ntElementDeclaration, ntAttributeDeclaration, ntEntityDeclaration, ntNamespaceDeclaration,
    ntXIncludeStart, ntXIncludeEnd, ntDocbDocument
};

// libxml2 save flags as a set; libxml2 receives the sum of the members present.
class TSaveOptions {
public:
    TSaveOptions() = default;
    TSaveOptions(std::initializer_list<int> AMembers) { for (int m : AMembers) Include(m); }
    void Include(int AMember) { if (AMember >= 0 && AMember <= 128) FBits.set(size_t(AMember)); }
    void Exclude(int AMember) { if (AMember >= 0 && AMember <= 128) FBits.reset(size_t(AMember)); }
    bool Contains(int AMember) const { return AMember >= 0 && AMember <= 128 && FBits.test(size_t(AMember)); }
    int Value() const;
    bool operator==(const TSaveOptions &AOther) const { return FBits == AOther.FBits; }

private:
    std::bitset<129> FBits;
};

class TDOZuXmlDocument;
class TDOZuXmlNode;
class TDOZuXmlAttribute;
class TDOZuXmlNamespace;

using TDOZuXmlNodeArray = QList<TDOZuXmlNode *>;

// Files outside this folder are never loaded as external entities or DTDs; empty (the
// default) refuses every external load. Schema validation sets it to PathSchemas.
void DefinirPastaSchemasXml(const QString &APasta);
QString PastaSchemasXml();

// Serialising without libxml2's writer: false (AXml untouched) when the options or the
// document hold anything the direct path does not write exactly as libxml2 would.
bool SerializarDireto(_xmlDoc *ADoc, int AOpcoes, QByteArray &AXml);
// libxml2's own serialisation, the reference for the direct path.
QByteArray SerializarComLibXml2(_xmlDoc *ADoc, int AOpcoes);

// Makes sure libxml2 is set up; safe to call from any thread, any number of times.
void InicializarLibXml2();

// The libxml2 parser options every load uses (for comparisons against plain libxml2).
int OpcoesLeituraXml();

// Parses a document with the given libxml2 options; nullptr, with the reason in AErro, when
// it is not well formed or carries a DOCTYPE. Fiscal XML never needs a DTD, and the entities
// one declares are how a small answer grows to gigabytes while it is read, so the parse stops
// at the declaration. The caller frees the document.
_xmlDoc *LerDocumentoXml(const QByteArray &AXml, int AOpcoes, QString &AErro);
// The message of a refused DOCTYPE.
QString MensagemDoctypeRecusado();
// Whether LerDocumentoXml would accept AXml, judged by parsing it without building the tree.
bool XmlBemFormado(const QByteArray &AXml);

template <class T>
class TDOZuXMLListEnumerator {
public:
    explicit TDOZuXMLListEnumerator(const QList<T *> &AList) : FList(&AList) {}
    bool MoveNext()
    {
        if (FIndex < FList->size() - 1) {
            ++FIndex;
            return true;
        }
        FIndex = -1;
        return false;
    }
    T *GetCurrent() const { return (FIndex >= 0 && FIndex < FList->size()) ? FList->at(FIndex) : nullptr; }
    T *Current() const { return GetCurrent(); }

private:
    int FIndex = -1;
    const QList<T *> *FList;
};

using TDOZuXMLNodeListEnumerator = TDOZuXMLListEnumerator<TDOZuXmlNode>;
using TDOZuXMLAttributeListEnumerator = TDOZuXMLListEnumerator<TDOZuXmlAttribute>;
using TDOZuXMLNamespaceListEnumerator = TDOZuXMLListEnumerator<TDOZuXmlNamespace>;

class TDOZuXMLNodeList {
public:
    explicit TDOZuXMLNodeList(TDOZuXmlNode *AParent) : FParent(AParent) {}
    TDOZuXMLNodeList(const TDOZuXMLNodeList &) = delete;
    TDOZuXMLNodeList &operator=(const TDOZuXMLNodeList &) = delete;

    TDOZuXmlNode *Parent() const { return FParent; }
    int Count() const { return int(FItems.size()); }
    TDOZuXmlNode *Items(int AIndex) const;
    TDOZuXmlNode *operator[](int AIndex) const { return Items(AIndex); }

    TDOZuXmlNode *Find(const QString &AName) const;
    TDOZuXmlNodeArray FindAll(const QString &AName) const;
    TDOZuXmlNode *FindAnyNs(const QString &AName) const;
    TDOZuXmlNodeArray FindAllAnyNs(const QString &AName) const;
    void Remove(TDOZuXmlNode *AItem);
    TDOZuXMLNodeListEnumerator *GetEnumerator() const { return new TDOZuXMLNodeListEnumerator(FItems); }

    const QList<TDOZuXmlNode *> &Lista() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    friend class TDOZuXmlNode;
    TDOZuXmlNode *FParent;
    QList<TDOZuXmlNode *> FItems;
};

class TDOZuXMLAttributeList {
public:
    explicit TDOZuXMLAttributeList(TDOZuXmlNode *AParent) : FParent(AParent) {}
    TDOZuXMLAttributeList(const TDOZuXMLAttributeList &) = delete;
    TDOZuXMLAttributeList &operator=(const TDOZuXMLAttributeList &) = delete;

    TDOZuXmlNode *Parent() const { return FParent; }
    int Count() const { return int(FItems.size()); }
    TDOZuXmlAttribute *Items(const QString &AName) const;
    TDOZuXmlAttribute *operator[](const QString &AName) const { return Items(AName); }
    TDOZuXmlAttribute *At(int AIndex) const;
    void Remove(TDOZuXmlAttribute *AItem);
    TDOZuXMLAttributeListEnumerator *GetEnumerator() const { return new TDOZuXMLAttributeListEnumerator(FItems); }
    const QList<TDOZuXmlAttribute *> &Lista() const { return FItems; }

private:
    friend class TDOZuXmlNode;
    friend class TDOZuXmlAttribute;
    TDOZuXmlNode *FParent;
    QList<TDOZuXmlAttribute *> FItems;
};

class TDOZuXMLNamespaceList {
public:
    explicit TDOZuXMLNamespaceList(TDOZuXmlNode *AParent) : FParent(AParent) {}
    TDOZuXMLNamespaceList(const TDOZuXMLNamespaceList &) = delete;
    TDOZuXMLNamespaceList &operator=(const TDOZuXMLNamespaceList &) = delete;

    TDOZuXmlNode *Parent() const { return FParent; }
    int Count() const { return int(FItems.size()); }
    TDOZuXmlNamespace *Items(int AIndex) const;
    TDOZuXmlNamespace *operator[](int AIndex) const { return Items(AIndex); }
    // Declares the namespace and moves the list's node into it.
    void Add(const QString &ANamespace, const QString &APrefix = QString());
    void Remove(TDOZuXmlNamespace *AItem);
    TDOZuXMLNamespaceListEnumerator *GetEnumerator() const { return new TDOZuXMLNamespaceListEnumerator(FItems); }
    const QList<TDOZuXmlNamespace *> &Lista() const { return FItems; }

private:
    friend class TDOZuXmlNode;
    TDOZuXmlNode *FParent;
    QList<TDOZuXmlNamespace *> FItems;
};

class TDOZuXmlAttribute {
public:
    TDOZuXmlAttribute(TDOZuXmlNode *AParentNode, _xmlAttr *AXmlAtt);
    ~TDOZuXmlAttribute();
    TDOZuXmlAttribute(const TDOZuXmlAttribute &) = delete;
    TDOZuXmlAttribute &operator=(const TDOZuXmlAttribute &) = delete;

    TDOZuXmlNode *Node() const { return FParentNode; }
    QString Name() const;
    void SetName(const QString &AValue);
    QString Content() const;
    void SetContent(const QString &AValue);
    _xmlAttr *XmlAttribute() const { return xmlAttInternal; }

private:
    friend class TDOZuXmlNode;
    TDOZuXmlNode *FParentNode;
    _xmlAttr *xmlAttInternal;
};

class TDOZuXmlNamespace {
public:
    TDOZuXmlNamespace(TDOZuXmlNode *AParentNode, _xmlNs *AXmlNs);
    ~TDOZuXmlNamespace();
    TDOZuXmlNamespace(const TDOZuXmlNamespace &) = delete;
    TDOZuXmlNamespace &operator=(const TDOZuXmlNamespace &) = delete;

    TDOZuXmlNode *Node() const { return FParentNode; }
    QString Prefixo() const;
    void SetPrefixo(const QString &AValue);
    QString Content() const;
    void SetContent(const QString &AValue);
    _xmlNs *XmlNamespace() const { return xmlNsInternal; }

private:
    friend class TDOZuXmlNode;
    void Substituir(const QByteArray &AHref, const QByteArray &APrefix, bool APrefixNulo);
    TDOZuXmlNode *FParentNode;
    _xmlNs *xmlNsInternal;
};

class TDOZuXmlNode {
public:
    TDOZuXmlNode(TDOZuXmlDocument *AXmlDoc, _xmlNode *AXmlNode);
    ~TDOZuXmlNode();
    TDOZuXmlNode(const TDOZuXmlNode &) = delete;
    TDOZuXmlNode &operator=(const TDOZuXmlNode &) = delete;

    TDOZuXmlDocument *Document() const { return FXmlDoc; }
    QString Name() const;
    void SetName(const QString &AValue);
    QString LocalName() const;
    // The lists wrap the libxml2 children, attributes and declarations on first use, so a
    // loaded document pays only for the parts a reader walks; once made, a wrapper stays
    // the one answer for its libxml2 object.
    TDOZuXMLNamespaceList &Namespaces() { GarantirNamespaces(); return FNamespaceList; }
    TDOZuXMLNodeList &Childrens() { GarantirFilhos(); return FNodeList; }
    TDOZuXMLAttributeList &Attributes() { GarantirAtributos(); return FAttributeList; }
    const TDOZuXMLNamespaceList &Namespaces() const { GarantirNamespaces(); return FNamespaceList; }
    const TDOZuXMLNodeList &Childrens() const { GarantirFilhos(); return FNodeList; }
    const TDOZuXMLAttributeList &Attributes() const { GarantirAtributos(); return FAttributeList; }
    QString Content() const;
    void SetContent(const QString &AValue);
    QByteArray OuterXml() const;
    QByteArray InnerXml() const;
    // The element as a document of its own, UTF-8 declaration included: the namespaces its
    // names use are declared on it when they were declared above it, and nothing else of
    // the document around it comes along.
    QByteArray XmlIsolado() const;
    bool FloatIsIntString() const { return FFloatIsIntString; }
    void SetFloatIsIntString(bool AValue) { FFloatIsIntString = AValue; }
    TDOZuXmlNodeType NodeType() const;
    _xmlNode *XmlNode() const { return FXmlNode; }

    TDOZuXmlNode *AddChild(const QString &AName, const QString &ANamespace = QString(), const QString &APrefix = QString());
    void AppendChild(TDOZuXmlNode *ANode);
    // Links a detached libxml2 node (taking it over) without making a wrapper for it: the
    // writers add thousands of fields nobody reads back. Its wrapper is made if the children
    // are ever listed. A text node may be merged into a text sibling, as with AppendChild.
    void AnexarXml(_xmlNode *ANode);
    void SetAttribute(const QString &AName, const QString &AContent);
    void SetNamespace(const QString &AHref, const QString &APrefix = QString());
    void ImportXml(const QByteArray &AXmlString);

    bool GetNextChild(TDOZuXmlNode *&ANode);
    bool GetNextAttribute(TDOZuXmlAttribute *&AAttribute);
    bool GetNextNamespace(TDOZuXmlNamespace *&ANamespace);

    QString AsString() const { return Content(); }
    int AsInteger() const;
    double AsDouble() const;
    TDateTime AsDateTime(const QString &AFormat) const;
    TDateTime AsDate(const QString &AFormat) const;
    TDateTime AsTime(const QString &AFormat) const;

private:
    friend class TDOZuXmlDocument;
    friend class TDOZuXMLNodeList;
    friend class TDOZuXMLNamespaceList;
    friend class TDOZuXmlAttribute;
    // Wrapping is deferred, but must happen before libxml2 changes what it would have seen.
    void GarantirFilhos() const { if (!FFilhosProntos) EnvolverFilhos(); }
    void GarantirAtributos() const { if (!FAtributosProntos) EnvolverAtributos(); }
    void GarantirNamespaces() const { if (!FNamespacesProntos) EnvolverNamespaces(); }
    void EnvolverFilhos() const;
    void EnvolverAtributos() const;
    void EnvolverNamespaces() const;
    void MarcarEnvolvido() const { FFilhosProntos = FAtributosProntos = FNamespacesProntos = true; }
    void MudarDocumento(TDOZuXmlDocument *ADoc);
    TDOZuXmlAttribute *RegistrarAtributo(_xmlAttr *AAtt);
    // Drops the wrappers of the whole subtree without touching libxml2, for when the
    // libxml2 document is freed in one call.
    static void SoltarWrappers(TDOZuXmlNode *ANode);

    _xmlNode *FXmlNode;
    TDOZuXmlDocument *FXmlDoc;
    TDOZuXMLNamespaceList FNamespaceList;
    TDOZuXMLNodeList FNodeList;
    TDOZuXMLAttributeList FAttributeList;
    TDOZuXMLNamespaceListEnumerator FNamespaceEnumerator;
    TDOZuXMLNodeListEnumerator FChildEnumerator;
    TDOZuXMLAttributeListEnumerator FAttributeEnumerator;
    bool FFloatIsIntString = false;
    mutable bool FFilhosProntos = false;
    mutable bool FAtributosProntos = false;
    mutable bool FNamespacesProntos = false;
};

class TDOZuXmlDocument {
public:
    explicit TDOZuXmlDocument(const QString &AName = QString(), const QString &ANamespace = QString(),
                              const QString &APrefix = QString());
    ~TDOZuXmlDocument();
    TDOZuXmlDocument(const TDOZuXmlDocument &) = delete;
    TDOZuXmlDocument &operator=(const TDOZuXmlDocument &) = delete;

    QString Name() const;
    TDOZuXmlNode *Root() const { return xmlRootElement; }
    void SetRoot(TDOZuXmlNode *AValue);
    QByteArray Xml() const;
    TSaveOptions SaveOptions() const { return FSaveOptions; }
    void SetSaveOptions(const TSaveOptions &AValue) { FSaveOptions = AValue; }
    _xmlDoc *XmlDoc() const { return xmlDocInternal; }

    TDOZuXmlNode *CreateElement(const QString &AName, const QString &ANamespace = QString(), const QString &APrefix = QString());
    TDOZuXmlNode *CreateCDATA(const QString &AContent);
    void Clear();
    void SaveToFile(const QString &AFilename) const;
    void SaveToStream(QIODevice &AStream) const;
    void LoadFromXml(const QByteArray &AXmlDocument);
    void LoadFromFile(const QString &AFilename);
    void LoadFromStream(QIODevice &AStream);

private:
    void TrocarDocumento(_xmlDoc *ANovo);
    _xmlDoc *xmlDocInternal = nullptr;
    TDOZuXmlNode *xmlRootElement = nullptr;
    TSaveOptions FSaveOptions{1, 32};
};
