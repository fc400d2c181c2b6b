/*
 * Free functions that support building fiscal documents: a Signature skeleton, text searches in
 * XML, two SHA-1 hashes, municipality and state lookups, and the clock of a state. The XML
 * functions work on plain text without a parser, so they depend on how tags and quotes are
 * written. The lookups go through ObterIBGE, which creates a single table object on first use and
 * points it at the requested folder on each call. DataHoraNoFusoDaUF also changes shared state, as
 * it overwrites the default time zone configuration.
 */
#include "DOZuDFeUtil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <memory>

#include "DOZuValidadorCampos.h"
#include "EDOZuDFeException.h"
#include "TDOZuIBGE.h"
#include "Windows1252.h"
#include "dznAuxiliar.h"

namespace {

// The prefixes end in "#" so that the algorithm name can be appended directly. The SHA-256 and
// SHA-512 digests are named under xmlenc, while their RSA signatures belong to xmldsig-more.
const QString kDSig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
const QString kDSigMore = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#");
const QString kXmlEnc = QStringLiteral("http://www.w3.org/2001/04/xmlenc#");

QString Base64Sha1(const QByteArray &ADados)
{
    // A SHA-1 digest has 20 bytes, so the text is 28 characters long.
    return QString::fromLatin1(QCryptographicHash::hash(ADados, QCryptographicHash::Sha1).toBase64());
}

std::unique_ptr<TDOZuIBGE> &IBGECompartilhado()
{
    // One object for the whole process. The pointer starts null and ObterIBGE fills it.
    static std::unique_ptr<TDOZuIBGE> ibge;
    return ibge;
}

}  // namespace

// Builds the element with DigestValue, SignatureValue and X509Certificate left empty. IdSignature
// and IdSignatureValue are pasted straight into their tags, so each must bring its leading blank,
// as in ' Id="x"'. No blanks or line breaks separate the elements, because such text inside
// SignedInfo would become part of what is signed.
QString MontarElementoSignature(const QString &AURI, bool AddX509Data, const QString &IdSignature, TSSLDgst ADigest,
                                const QString &IdSignatureValue, TSSLC14NMode AC14N)
{
    QString metodoAssinatura = kDSig + QStringLiteral("rsa-sha1");
    QString metodoDigest = kDSig + QStringLiteral("sha1");
    // Signature and digest change together. A digest other than SHA-256 or SHA-512 keeps the SHA-1
    // pair set above.
    if (ADigest == dgstSHA256) {
        metodoAssinatura = kDSigMore + QStringLiteral("rsa-sha256");
        metodoDigest = kXmlEnc + QStringLiteral("sha256");
    } else if (ADigest == dgstSHA512) {
        metodoAssinatura = kDSigMore + QStringLiteral("rsa-sha512");
        metodoDigest = kXmlEnc + QStringLiteral("sha512");
    }
    const QString c14n = AC14N == cmC14N_EXCLUSIVE ? QStringLiteral("http://www.w3.org/2001/10/xml-exc-c14n#")
                                                   : QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    // "NFe35" becomes "#NFe35", a reference to the element with that Id. An empty URI stays empty,
    // which in XML signatures means the whole document.
    const QString uri = AURI.isEmpty() ? QString() : QLatin1Char('#') + AURI;

    QString s = QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"") + IdSignature +
                QStringLiteral(">") + QStringLiteral("<SignedInfo>") +
                QStringLiteral("<CanonicalizationMethod Algorithm=\"%1\" />").arg(c14n) +
                QStringLiteral("<SignatureMethod Algorithm=\"%1\" />").arg(metodoAssinatura) +
                QStringLiteral("<Reference URI=\"%1\">").arg(uri) + QStringLiteral("<Transforms>") +
                QStringLiteral("<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />") +
                QStringLiteral("<Transform Algorithm=\"%1\" />").arg(c14n) + QStringLiteral("</Transforms>") +
                QStringLiteral("<DigestMethod Algorithm=\"%1\" />").arg(metodoDigest) +
                QStringLiteral("<DigestValue></DigestValue>") + QStringLiteral("</Reference>") +
                QStringLiteral("</SignedInfo>") + QStringLiteral("<SignatureValue") + IdSignatureValue +
                QStringLiteral("></SignatureValue>") + QStringLiteral("<KeyInfo>");
    if (AddX509Data)
        s += QStringLiteral("<X509Data><X509Certificate></X509Certificate></X509Data>");
    s += QStringLiteral("</KeyInfo></Signature>");
    return s;
}

// Returns the quoted value of the first matching attribute at or after the element's opening. In
// '<infNFe versao="4.00" Id="NFe35">' it gives "NFe35". A missing element or attribute gives an
// empty string, while a missing quote raises an exception.
QString ExtrairURIDoElemento(const QString &AXML, const QString &AElemento, const QString &AIdAttr)
{
    const QString attr = AIdAttr.isEmpty() ? QStringLiteral("Id") : AIdAttr;
    int inicio = 0;
    if (!AElemento.isEmpty()) {
        inicio = AXML.indexOf(QLatin1Char('<') + AElemento);
        if (inicio < 0)
            return QString();
    }
    const int p = AXML.indexOf(attr + QLatin1Char('='), inicio);
    if (p < 0)
        return QString();
    const int aspas1 = AXML.indexOf(QLatin1Char('"'), p + 2);
    if (aspas1 < 0)
        throw EDOZuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const int aspas2 = AXML.indexOf(QLatin1Char('"'), aspas1 + 1);
    if (aspas2 < 0)
        throw EDOZuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return AXML.mid(aspas1 + 1, aspas2 - aspas1 - 1);
}

bool XmlContemAssinatura(const QString &AXML)
{
    // The tag is left open in the search text so that attributes may follow the name. A prefixed
    // tag such as "<ds:Signature" does not match.
    return AXML.contains(QStringLiteral("<signature"), Qt::CaseInsensitive);
}

// Extracts one element, preceded by the XML declaration if there is one. An element whose first
// attribute is xmlns is copied unchanged; otherwise it is found in any case and gets a new opening
// tag.
QString ExtrairElementoComNamespace(const QString &AXML, const QString &AElemento, const QString &ANamespace)
{
    QString declaracao;
    const int d1 = AXML.indexOf(QStringLiteral("<?"));
    if (d1 >= 0) {
        const int d2 = AXML.indexOf(QStringLiteral("?>"), d1);
        // The 2 added covers the closing "?>" itself.
        if (d2 >= 0)
            declaracao = AXML.mid(d1, d2 + 2 - d1);
    }

    const QString abre = QLatin1Char('<') + AElemento + QStringLiteral(" xmlns");
    const QString fecha = QStringLiteral("</") + AElemento + QLatin1Char('>');
    QString elemento;
    const int a = AXML.indexOf(abre);
    if (a >= 0) {
        const int f = AXML.indexOf(fecha, a + abre.size());
        if (f >= 0)
            elemento = abre + AXML.mid(a + abre.size(), f - a - abre.size()) + fecha;
    }
    if (elemento.isEmpty()) {
        // The first element of that name (any case) followed by a blank or ">".
        int pos = 0;
        while ((pos = AXML.indexOf(QLatin1Char('<') + AElemento, pos, Qt::CaseInsensitive)) >= 0) {
            const int aposNome = pos + 1 + AElemento.size();
            // Skips longer names that begin alike: when looking for NFe, "<NFeProc>" has a "P"
            // after the name and the search goes on from there.
            if (aposNome < AXML.size() && (AXML[aposNome] == QLatin1Char(' ') || AXML[aposNome] == QLatin1Char('>')))
                break;
            pos = aposNome;
        }
        if (pos >= 0) {
            const int gt = AXML.indexOf(QLatin1Char('>'), pos);
            const int f = AXML.indexOf(fecha, gt, Qt::CaseInsensitive);
            if (gt >= 0 && f >= 0) {
                const QString conteudo = AXML.mid(gt + 1, f - gt - 1);
                // The old opening tag is replaced whole: '<NFe versao="4.00">x</NFe>' becomes
                // "<NFe", the given xmlns and then "x". An element without content counts as not
                // found.
                if (!conteudo.isEmpty())
                    elemento = QLatin1Char('<') + AElemento + QStringLiteral(" xmlns=\"") + ANamespace +
                               QStringLiteral("\">") + conteudo + fecha;
            }
        }
    }
    // The declaration alone is not returned, so an empty result reliably means that the element
    // was not found.
    return elemento.isEmpty() ? QString() : declaracao + elemento;
}

QString CalcularHashCSRT(const QString &ACSRT, const QString &AChave)
{
    // The order is part of the result: the CSRT first, then the key.
    return Base64Sha1(ToWindows1252(ACSRT + AChave));
}

QString CalcularHashComprovante(QIODevice *AStream, const QString &AChave)
{
    if (!AStream || AStream->size() <= 0)
        throw EDOZuDFeException(QStringLiteral("Dados não especificados"));
    // Rewinds first, as the caller may already have read the stream. The hash covers the key
    // followed by the Base64 text of the image, not its raw bytes.
    AStream->seek(0);
    const QByteArray imagem = AStream->readAll().toBase64();
    return Base64Sha1(ToWindows1252(AChave) + imagem);
}

// Keeps the cache's file name and replaces its folder, by default the program's own. The reference
// is to the shared object, so a call with another folder redirects it for earlier callers too.
TDOZuIBGE &ObterIBGE(const QString &APasta)
{
    auto &ibge = IBGECompartilhado();
    if (!ibge)
        ibge = std::make_unique<TDOZuIBGE>();
    QString nome = QFileInfo(ibge->CacheArquivo()).fileName();
    if (nome.isEmpty())
        nome = QStringLiteral("DOZuIBGE.txt");
    const QString pasta = APasta.isEmpty() ? QCoreApplication::applicationDirPath() : APasta;
    ibge->SetCacheArquivo(QDir(pasta).filePath(nome));
    return *ibge;
}

QString NomeMunicipioPorCodigoIBGE(int ACodigo, QString &AUF, const QString &APasta, bool ARaise)
{
    AUF.clear();
    // The first two of the seven digits are the state: 3550308 / 100000 is 35. A code with an
    // invalid state is turned away before the table is created or searched.
    if (!ValidarCodigoUFIBGE(ACodigo / 100000))
        return QString();
    try {
        TDOZuIBGE &ibge = ObterIBGE(APasta);
        if (ibge.BuscarPorCodigo(ACodigo) > 0) {
            AUF = ibge.Cidades()[0]->UF;
            return ibge.Cidades()[0]->Municipio;
        }
    } catch (const Exception &E) {
        // ARaise concerns failures of the lookup only. A code that is not found gives an empty
        // name, and an empty AUF, in either mode.
        if (ARaise)
            throw EDOZuDFeException(E.Message());
    }
    return QString();
}

// Takes the first match. Zero stands both for a city not found and for a lookup that failed.
int CodigoMunicipioPorNome(const QString &ACidade, const QString &AUF, const QString &APasta)
{
    try {
        TDOZuIBGE &ibge = ObterIBGE(APasta);
        if (ibge.BuscarPorNome(ACidade, AUF, false) > 0)
            return ibge.Cidades()[0]->CodMunicipio;
    } catch (const Exception &) {
    }
    return 0;
}

int CodigoUFPorSigla(const QString &AUF, const QString &APasta)
{
    try {
        const int codigo = ObterIBGE(APasta).UFToCodUF(AUF);
        // Negative answers become 0, so callers have a single "unknown" value to test.
        return codigo < 0 ? 0 : codigo;
    } catch (const Exception &) {
        return 0;
    }
}

TDateTime DataHoraNoFusoDaUF(const QString &AUF, const TTimeZoneConf &AConf, TDateTime AAgoraLocal)
{
    if (AConf.ModoDeteccao() == tzSistema)
        return AAgoraLocal;
    // FusoHorarioConfigurado receives no configuration, so the default one is set before the call.
    // It stays changed afterwards.
    TimeZoneConfPadrao().Assign(&AConf);
    const QString fuso = FusoHorarioConfigurado(AUF, AAgoraLocal);
    int minutosOeste = 0;
    // Parses the form "-03:00": hours at 1, minutes at 4, giving 180. West counts as positive
    // because it is subtracted from UTC below; "Z" or a shorter text leaves 0.
    if (fuso.size() >= 6 && fuso != QStringLiteral("Z")) {
        const int minutos = fuso.mid(1, 2).toInt() * 60 + fuso.mid(4, 2).toInt();
        minutosOeste = fuso.startsWith(QLatin1Char('-')) ? minutos : -minutos;
    }
    const QDateTime local = DateTimeToQDateTime(AAgoraLocal);
    const QDateTime utc = local.toUTC();
    // Relabels the UTC clock reading as local time, so that the conversion back to TDateTime does
    // not shift it again.
    const QDateTime utcSemFuso(utc.date(), utc.time(), Qt::LocalTime);
    // Minutes become a fraction of a day. With 15:00 UTC and "-04:00", 240 / 1440.0 takes off four
    // hours and gives 11:00; an integer divisor would make it 0.
    return QDateTimeToDateTime(utcSemFuso) - minutosOeste / 1440.0;
}
