#pragma once
#include <QString>
#include <QStringList>

#include "DOZuPersistent.h"
#include "DOZuXmlDocument.h"
#include "TDOZuTipoCampo.h"
#include "Variant.h"

// Text routines around fiscal XML held as text, the typed read of a node's content, and the
// record of an enveloped XML signature.

QString TratarConteudoTexto(bool RetirarEspacos, const QString &ATexto, bool RetirarAcentos, bool TrocarQuebras,
                            const QString &QuebraLinha);
QString RemoverEspacosEntreTags(const QString &AXml);
QString EscaparMenorMaior(const QString &ATexto);
QString DesfazerEscapeXml(const QString &ATexto);
QString EnvolverEmCDATA(const QString &ATexto);
QString RemoverMarcasCDATA(const QString &ATexto);
QString RemoverPrefixosNamespace(const QString &AXml, const QStringList &APrefixos);
QString RemoverPrefixosNamespaceComuns(const QString &AXml);
QString LimparQuebrasRetorno(const QString &ATexto);
QString NormalizarTextoBooleano(const QString &ATexto);
QString ConteudoAtributoAparado(const TDOZuXmlAttribute *AAtributo);
Variant ConteudoNoTipado(const TDOZuXmlNode *ANode, TDOZuTipoCampo ATipo);
QString CNPJouCPFDoNo(const TDOZuXmlNode *ANode);

// Accented Latin letters become their plain letters; nothing else changes.
QString RemoverAcentosTexto(const QString &ATexto);

namespace DOZuXmlBase {

// The values of an enveloped signature, as read from a document or written into a request.
class TSignature : public TDOZuPersistent {
public:
    void Assign(const TDOZuPersistent &ASource) override;
    void Clear();
    QString GerarXML() const;

    QString URI;
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;
    QString IdSignature;        // attribute text put verbatim inside <Signature ...>
    QString IdSignatureValue;   // attribute text put verbatim inside <SignatureValue ...>
};

} // namespace DOZuXmlBase

void LerAssinaturaDoNo(const TDOZuXmlNode *ANode, DOZuXmlBase::TSignature &ASignature);

// The W3C identifiers every fiscal signature uses.
namespace DOZuXmlDSig {
inline constexpr const char *kNamespace = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char *kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr const char *kRsaSha1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr const char *kEnveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr const char *kSha1 = "http://www.w3.org/2000/09/xmldsig#sha1";
} // namespace DOZuXmlDSig
