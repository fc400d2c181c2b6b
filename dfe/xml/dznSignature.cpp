/*
 * Turns a stored signature into the text of an XML Signature element. Callers fill the four public
 * strings, or copy them with Assign, and GerarXML then hands them, escaped, to the owned
 * generator, where the finished text is left. The algorithms are fixed by constants from
 * DOZuXmlDSig, so only the reference URI, digest, signature value and certificate vary between
 * documents. The generator lives as long as the object, so its alerts outlast both Clear and a new
 * GerarXML.
 */
#include "dznSignature.h"

#include "DOZuXmlBase.h"

namespace dznSignature {

namespace {
// The values are Base64 and a document ID, which escaping leaves alone; a record filled from
// a hostile document still cannot add markup to the receipt.
QString Escapar(const QString &S, bool AAtributo)
{
    QString r = S;
    // The ampersand has to go first: replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    r.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    r.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    r.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // Only the URI is written between double quotes, so only there would a quote end the value
    // early.
    if (AAtributo)
        r.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return r;
}
} // namespace

TSignature::TSignature() : FGerador(std::make_unique<TGerador>()) {}

TSignature::~TSignature() = default;

// Copies the four values but not the generator, so text and alerts stay with the source. A source
// of another type goes to the base class.
void TSignature::Assign(const TDOZuPersistent &ASource)
{
    if (const auto *outra = dynamic_cast<const TSignature *>(&ASource)) {
        URI = outra->URI;
        DigestValue = outra->DigestValue;
        SignatureValue = outra->SignatureValue;
        X509Certificate = outra->X509Certificate;
        return;
    }
    TDOZuPersistent::Assign(ASource);
}

void TSignature::Clear()
{
    URI.clear();
    DigestValue.clear();
    SignatureValue.clear();
    X509Certificate.clear();
}

bool TSignature::GerarXML()
{
    using namespace DOZuXmlDSig;
    TGerador &g = *FGerador;
    // Dropping the earlier text keeps a second call from appending a second signature.
    g.ArquivoFormatoXML.clear();
    g.Opcoes().TagVaziaNoFormatoResumido = false;
    // The method and transform elements, and Reference and Transforms when they close, sit
    // one level further out than the generator's own counting would put them.
    g.IgnorarTagIdentacao = QStringLiteral("|Reference URI|SignatureMethod|Transform Algorithm=\"http://www.w3.org/TR|"
                                           "/Transforms|/Reference|");
    const QString c14n = QLatin1String(kC14N);

    g.wGrupo(QStringLiteral("Signature xmlns=\"") + QLatin1String(kNamespace) + QLatin1Char('"'), QStringLiteral("XS01"));
    g.wGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"));
    // A name ending in "/" is an empty element, so no closing call follows it; a name starting
    // with "/" closes its group. Each group opened without the slash needs its closing call,
    // innermost first.
    g.wGrupo(QStringLiteral("CanonicalizationMethod Algorithm=\"") + c14n + QStringLiteral("\"/"), QStringLiteral("XS03"));
    g.wGrupo(QStringLiteral("SignatureMethod Algorithm=\"") + QLatin1String(kRsaSha1) + QStringLiteral("\"/"), QStringLiteral("XS05"));
    g.wGrupo(QStringLiteral("Reference URI=\"") + Escapar(URI, true) + QLatin1Char('"'), QStringLiteral("XS07"));
    g.wGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"));
    g.wGrupo(QStringLiteral("Transform Algorithm=\"") + QLatin1String(kEnveloped) + QStringLiteral("\"/"), QStringLiteral("SX12"));
    g.wGrupo(QStringLiteral("Transform Algorithm=\"") + c14n + QStringLiteral("\"/"), QStringLiteral("SX12"));
    g.wGrupo(QStringLiteral("/Transforms"));
    g.wGrupo(QStringLiteral("DigestMethod Algorithm=\"") + QLatin1String(kSha1) + QStringLiteral("\"/"), QStringLiteral("XS15"));
    g.wCampo(tcStr, QStringLiteral("XS17"), QStringLiteral("DigestValue"), 0, 999, 1, Escapar(DigestValue, false),
             QStringLiteral("Digest Value"), false);
    g.wGrupo(QStringLiteral("/Reference"));
    g.wGrupo(QStringLiteral("/SignedInfo"));
    g.wCampo(tcStr, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), 0, 999, 1, Escapar(SignatureValue, false),
             QStringLiteral("Signature Value"), false);
    g.wGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"));
    g.wGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"));
    g.wCampo(tcStr, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), 0, 999, 1, Escapar(X509Certificate, false),
             QStringLiteral("X509 Certificate"), false);
    g.wGrupo(QStringLiteral("/X509Data"));
    g.wGrupo(QStringLiteral("/KeyInfo"));
    g.wGrupo(QStringLiteral("/Signature"));
    return g.ListaDeAlertas.isEmpty();
}

} // namespace dznSignature
