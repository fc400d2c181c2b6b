#pragma once
#include "DOZuDFeSSLClasses.h"

struct _xmlDoc;
struct _xmlNode;

// Enveloped XML-DSig over libxml2: canonicalises with libxml2 and asks the facade's
// crypt class for every digest and RSA operation. Also validates documents against
// XSD files, keeping each parsed schema in a process-wide cache.
class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
public:
    explicit TDFeSSLXmlSignLibXml2(TDFeSSLContexto *ADFeSSL);


    QByteArray Assinar(const QByteArray &ConteudoXML, const QString &docElement, const QString &infElement,
                       const QString &SignatureNode, const QString &SelectionNamespaces, const QString &IdSignature,
                       const QString &IdAttr, const QString &IdSignatureValue) override;
    // Problems go to MsgErro; raises only when libxml2 cannot start. A valid document
    // is checked while it is parsed, without a tree.
    bool Validar(const QByteArray &ConteudoXML, const QString &ArqSchema, QString &MsgErro) override;
    // Integrity only: the signature is checked against the certificate the document
    // itself carries, so true never proves who sent it. Leaves the facade with no
    // certificate loaded. infElement names the signed element by a path from the root
    // ("NFe/infNFe") or by a name that the document holds once, as a child or grandchild of
    // the root ("infEvento"); never by position.
    bool VerificarAssinatura(const QByteArray &ConteudoXML, QString &MsgErro, const QString &infElement,
                             const QString &SignatureNode, const QString &SelectionNamespaces,
                             const QString &IdSignature, const QString &IdAttr) override;

    // Always "Signature" in the XML-DSig namespace, whatever the caller asked for.
    virtual void AjustarNomeAssinatura(QString &ASignatureNode, QString &ASelectionNamespaces);

    // Drops every cached schema (a new layout package installed while running).
    static void LimparCacheSchemas();

    // Documents in the plain form the writers produce (see TXmlDireto) are signed
    // without building their tree, to the same bytes. False always builds the tree.
    bool AssinarSemArvore = true;

private:
    void InicializarLibXml2();
    _xmlNode *LocalizarNoAssinatura(_xmlDoc *ADoc, QString ASignatureNode, QString ASelectionNamespaces,
                                    const QString &AinfElement);
    QByteArray CanonicalizarElemento(_xmlDoc *ADoc, const QString &ANome);
    QByteArray CanonicalizarNo(_xmlDoc *ADoc, _xmlNode *ANo);
    _xmlNode *InserirAssinatura(_xmlDoc *ADoc, const QByteArray &AAssinatura, const QString &AdocElement);
    // The signature's digests, value and certificate, filled into the element just inserted.
    void PreencherAssinatura(_xmlDoc *ADoc, _xmlNode *AAssinatura, const QByteArray &ADigerido);
    // False when the document is not in the plain form; AResultado then is untouched.
    bool AssinarDireto(const QByteArray &AXml, const QString &AUri, const QString &AdocElement,
                       const QString &AinfElement, const QString &AIdSignature, const QString &AIdSignatureValue,
                       QByteArray &AResultado);

    bool FLibXml2Iniciada = false;
};
