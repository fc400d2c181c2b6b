/*
 * Holds the shared behaviour of the certificate, HTTP and XML-sign class families: choosing and
 * loading a certificate, sending a request and checking its answer, and naming the digest of a
 * signed document. Operations that need a concrete library throw here until a derived class
 * overrides them. CarregarCertificado drives a load: it picks a source, the file and URL loaders
 * pass their bytes through the facade to CarregarCertificadoDeDadosPFX, and
 * LerInfoCertificadoCarregado is then asked to fill the certificate record. Settings are shared
 * through the facade pointer, so storing DadosPFX there also changes which source the next load
 * picks.
 */
#include "DOZuDFeSSLClasses.h"
#include "TPZ_String.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include "EDOZuDFeException.h"
#include "SysUtils.h"
#include "TDOZuValidador.h"

namespace {

// Both values go in with one arg call, so a percent sequence inside the first is not mistaken for
// the second placeholder.
QString NaoSuportado(const QString &AOperacao, const QString &AClasse)
{
    return QStringLiteral("\"%1\" não suportado em: %2").arg(AOperacao, AClasse);
}

// 0-based index of ASub in ATexto at or after AInicio, -1 when absent.
int Achar(const QString &ASub, const QString &ATexto, int AInicio = 0)
{
    return ATexto.indexOf(ASub, AInicio);
}

}  // namespace

// ---------------------------------------------------------------- TDadosCertificado

void TDadosCertificado::Clear()
{
    FCertificadora.clear();
    CNPJ.clear();
    // The two names must be blanked together with what was derived from them. The setters skip an
    // equal value, so a kept name would leave the CNPJ or the authority empty when the same
    // certificate is read again.
    FIssuerName.clear();
    NumeroSerie.clear();
    FRazaoSocial.clear();
    FSubjectName.clear();
    DERBase64.clear();
    DataVenc = 0;
    Tipo = tpcDesconhecido;
}

void TDadosCertificado::SetIssuerName(const QString &AValue)
{
    if (FIssuerName == AValue)
        return;
    FIssuerName = AValue;
    FCertificadora = GetCertificadoraFromIssuerName(AValue);
}

void TDadosCertificado::SetSubjectName(const QString &AValue)
{
    // An equal name leaves a directly assigned CNPJ untouched. A different one overwrites it, with
    // an empty string when the new name holds no valid document.
    if (FSubjectName == AValue)
        return;
    FSubjectName = AValue;
    FRazaoSocial = GetRazaoSocialFromSubjectName(AValue);
    CNPJ = GetCNPJFromSubjectName(AValue);
}

// The colon wins over the comma as the end of the name, and the end of the text is the last
// resort. "CN=ACME LTDA:123,O=X" starts at 3, finds the colon at 12 and gives the 9 characters
// "ACME LTDA". Without CN= the result is empty.
QString TDadosCertificado::GetRazaoSocialFromSubjectName(const QString &ASubjectName)
{
    const int p = Achar(QStringLiteral("CN="), ASubjectName);
    if (p < 0)
        return QString();
    const int ini = p + 3;
    int fim = Achar(QStringLiteral(":"), ASubjectName, ini);
    if (fim < 0)
        fim = Achar(QStringLiteral(","), ASubjectName, ini);
    if (fim < 0)
        fim = ASubjectName.size();
    return ASubjectName.mid(ini, fim - ini);
}

// Reads the document number that follows the holder's name after a colon. At most 14 characters
// are taken, the length of a CNPJ; without CN= or a colon the result is empty.
QString TDadosCertificado::GetCNPJFromSubjectName(const QString &ASubjectName)
{
    const int p = Achar(QStringLiteral("CN="), ASubjectName);
    if (p < 0)
        return QString();
    const int dp = Achar(QStringLiteral(":"), ASubjectName, p + 3);
    if (dp < 0)
        return QString();
    const QString doc = TPZ_String::GetNumbersAndLetters(ASubjectName.mid(dp + 1, 14)).toUpper();
    // The validators answer with an error text, so an empty answer means the number was accepted.
    // One acceptance is enough, which lets both company and personal certificates through.
    if (ValidarCNPJ(doc).isEmpty() || ValidarCPF(doc).isEmpty())
        return doc;
    return QString();
}

// Cuts the authority's name before "RFB", else at the comma, else at the end. "CN=AC TESTE RFB
// G5,O=X" gives "AC TESTE " and trimmed() removes the blank left before the cut.
QString TDadosCertificado::GetCertificadoraFromIssuerName(const QString &AIssuerName)
{
    const int p = Achar(QStringLiteral("CN="), AIssuerName);
    if (p < 0)
        return QString();
    const int ini = p + 3;
    int fim = Achar(QStringLiteral("RFB"), AIssuerName, ini);
    if (fim < 0)
        fim = Achar(QStringLiteral(","), AIssuerName, ini);
    if (fim < 0)
        fim = AIssuerName.size();
    return AIssuerName.mid(ini, fim - ini).trimmed();
}

// ---------------------------------------------------------------- TListaCertificados

TDadosCertificado *TListaCertificados::New()
{
    // The list keeps ownership and the caller gets a plain pointer. It survives later additions,
    // since growing the vector moves the smart pointers and not the records, but it dies with
    // Clear or when SetObject replaces that entry.
    FItens.push_back(std::make_unique<TDadosCertificado>());
    return FItens.back().get();
}

int TListaCertificados::Add(std::unique_ptr<TDadosCertificado> ARecord)
{
    // Ownership passes to the list; the returned index is that of the new last record, so the
    // first Add on an empty list returns 0.
    FItens.push_back(std::move(ARecord));
    return Count() - 1;
}

TDadosCertificado *TListaCertificados::GetObject(int AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
    return FItens[size_t(AIndex)].get();
}

void TListaCertificados::SetObject(int AIndex, std::unique_ptr<TDadosCertificado> ARecord)
{
    if (AIndex < 0 || AIndex >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
    // The record held at this index is destroyed here, along with the validity of pointers
    // obtained from GetObject.
    FItens[size_t(AIndex)] = std::move(ARecord);
}

// ---------------------------------------------------------------- TDFeSSLCryptClass

TDFeSSLCryptClass::TDFeSSLCryptClass(TDFeSSLContexto *ADFeSSL) : FpDFeSSL(ADFeSSL) {}

TDFeSSLCryptClass::~TDFeSSLCryptClass() = default;

QByteArray TDFeSSLCryptClass::CertPFXData() const
{
    // The one place in this class that tolerates a null facade; the loaders dereference it
    // directly and need a real one.
    return FpDFeSSL ? FpDFeSSL->DadosPFX() : QByteArray();
}

void TDFeSSLCryptClass::CarregarCertificadoDeArquivoPFX()
{
    // The path is copied first because SetDadosPFX empties ArquivoPFX. After this load the facade
    // holds only the bytes, so a later reload takes the DadosPFX branch and does not touch the
    // file.
    const QString arquivo = FpDFeSSL->ArquivoPFX();
    QFile f(arquivo);
    if (!QFileInfo::exists(arquivo) || !f.open(QIODevice::ReadOnly))
        throw EDOZuDFeException(QStringLiteral("Arquivo: %1 não encontrado").arg(arquivo));
    FpDFeSSL->SetDadosPFX(f.readAll());
    CarregarCertificadoDeDadosPFX();
}

// Uses ArquivoPFX as a local copy of the download: a copy that is still good is loaded and nothing
// is fetched, otherwise the URL is read and the copy rewritten. Path and URL are both copied up
// front, since loading either source clears them in the facade.
void TDFeSSLCryptClass::CarregarCertificadoDeURLPFX()
{
    const QString arquivo = FpDFeSSL->ArquivoPFX();
    const QString url = FpDFeSSL->URLPFX();
    // Only https, with the peer verified by the HTTP class: a certificate with its key
    // must not travel in clear nor come from an impostor.
    if (!url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        throw EDOZuDFeException(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));

    QString cnpjAnterior;
    bool copiaUtil = !arquivo.isEmpty() && QFileInfo::exists(arquivo);
    if (copiaUtil) {
        CarregarCertificadoDeArquivoPFX();
        // The expiry date and CNPJ used below come from the record, which has to be filled before
        // they are read. CarregarCertificado calls this again once the loader returns.
        LerInfoCertificadoCarregado();
        const QDate hoje = QDate::currentDate();
        const QDate venc = DateTimeToQDate(FDadosCertificado.DataVenc);
        const qint64 diasRestantes = hoje.daysTo(venc);
        cnpjAnterior = FDadosCertificado.CNPJ;
        // A copy with more than 15 days left is kept, and so is one written today whatever its
        // expiry. With 16 days left it is used; with 15 days left and a file from yesterday the
        // download goes ahead. The second test avoids fetching again on each load of the same day.
        copiaUtil = diasRestantes > 15 || QFileInfo(arquivo).lastModified().date() >= hoje;
    }
    if (copiaUtil)
        return;

    const bool usaCert = FpDFeSSL->UseCertificateHTTP();
    QByteArray corpo;
    // This GET fetches the certificate itself, so it must not try to present one. The caller's
    // setting is put back on both the normal and the failing path.
    FpDFeSSL->SetUseCertificateHTTP(false);
    try {
        corpo = FpDFeSSL->HTTPGet(url);
    } catch (...) {
        FpDFeSSL->SetUseCertificateHTTP(usaCert);
        throw;
    }
    FpDFeSSL->SetUseCertificateHTTP(usaCert);

    const int codigo = FpDFeSSL->HTTPResultCode();
    // The number goes in before the address, so that a sequence such as "%20" in the URL is not
    // taken as a placeholder by a later arg.
    if (codigo != 200 && codigo != 201 && codigo != 202)
        throw EDOZuDFeException(QStringLiteral("Http erro %1, baixando Certificado de %2").arg(codigo).arg(url));
    if (corpo.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));
    try {
        // Storing the bytes comes first, as the facade may unload the current certificate on that
        // change. The record read from the old local copy is then dropped before the new bytes are
        // loaded.
        FpDFeSSL->SetDadosPFX(corpo);
        DescarregarCertificado();
        CarregarCertificadoDeDadosPFX();
    } catch (const Exception &) {
        throw EDOZuDFeException(QStringLiteral("Certificado obtido de %1 é inválido").arg(url));
    }
    if (!cnpjAnterior.isEmpty() && FDadosCertificado.CNPJ != cnpjAnterior)
        throw EDOZuDFeException(
            QStringLiteral("CNPJ do Certificado obtido de %1 é diferente do CNPJ atual").arg(url));

    // The copy is written only after the new bytes have loaded, so a bad download does not replace
    // it. QSaveFile works on a temporary file until commit, and a write that fails raises nothing:
    // the certificate is already in memory.
    if (!arquivo.isEmpty()) {
        // Owner-only: the file holds the private key.
        QSaveFile f(arquivo);
        if (f.open(QIODevice::WriteOnly)) {
            // Set before the first byte is written, so the temporary file does not hold the key
            // under wider permissions.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            f.write(corpo);
            if (f.commit())
                QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
}

// The file and URL loaders both end here, so a class that reads PFX data has to override it.
// ClassName is virtual, and the message therefore names the concrete class that lacks the
// operation.
void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX()
{
    throw EDOZuDFeException(QStringLiteral("\"CarregarCertificadoDeDadosPFX\" não implementado em: ") + ClassName());
}

void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie()
{
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("CarregarCertificadoDeNumeroSerie"), ClassName()));
}

void TDFeSSLCryptClass::Clear()
{
    FDadosCertificado.Clear();
    FListaCertificados.Clear();
}

QByteArray TDFeSSLCryptClass::CalcHash(QIODevice *, TSSLDgst, bool)
{
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("CalcHash"), ClassName()));
}

bool TDFeSSLCryptClass::ValidarHash(QIODevice *, TSSLDgst, const QByteArray &, bool)
{
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("ValidarHash"), ClassName()));
}

void TDFeSSLCryptClass::DescarregarCertificado()
{
    // Drops the listed certificates as well as the record. With the flag off, the next
    // CarregarCertificadoSeNecessario loads again.
    Clear();
    FCertificadoLido = false;
}

QString TDFeSSLCryptClass::SelecionarCertificado()
{
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("SelecionarCertificado"), ClassName()));
}

void TDFeSSLCryptClass::LerCertificadosStore()
{
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("LerCertificadosStore"), ClassName()));
}

bool TDFeSSLCryptClass::CarregarCertificadoPublico(const QByteArray &)
{
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("CarregarCertificadoPublico"), ClassName()));
}

// Loads from the first source that is set, in the order URL, bytes, file, serial number. The URL
// must be tested before the file, because with both set the file is the local copy of the
// download.
void TDFeSSLCryptClass::CarregarCertificado()
{
    DescarregarCertificado();
    // Repeated because DescarregarCertificado is virtual and an override need not clear the record
    // and the list.
    Clear();
    try {
        if (!FpDFeSSL->URLPFX().isEmpty())
            CarregarCertificadoDeURLPFX();
        else if (!FpDFeSSL->DadosPFX().isEmpty())
            CarregarCertificadoDeDadosPFX();
        else if (!FpDFeSSL->ArquivoPFX().isEmpty())
            CarregarCertificadoDeArquivoPFX();
        else if (!FpDFeSSL->NumeroSerie().isEmpty())
            CarregarCertificadoDeNumeroSerie();
        else
            throw EDOZuDFeException(QStringLiteral("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !"));
        // Kept inside the try so that a certificate whose details cannot be read counts as a
        // failed load.
        LerInfoCertificadoCarregado();
    } catch (...) {
        // A failed load leaves nothing half loaded.
        DescarregarCertificado();
        throw;
    }
    // Set last: the loaders may pass through SetDadosPFX or DescarregarCertificado, which turn the
    // flag off.
    FCertificadoLido = true;
}

void TDFeSSLCryptClass::CarregarCertificadoSeNecessario()
{
    if (!FCertificadoLido)
        CarregarCertificado();
}

// Generates the lazy readers. An empty serial number stands for a record not yet filled and
// triggers the load; a record that already has one is returned as it is, even while
// FCertificadoLido is false. A failed load reaches the caller as an exception.
#define ZELNAR_LEITOR_CERT(Tipo, Nome, Expr)          \
    Tipo TDFeSSLCryptClass::Nome()                    \
    {                                                 \
        if (FDadosCertificado.NumeroSerie.isEmpty())  \
            CarregarCertificadoSeNecessario();        \
        return FDadosCertificado.Expr;                \
    }
ZELNAR_LEITOR_CERT(QString, CertNumeroSerie, NumeroSerie)
ZELNAR_LEITOR_CERT(QString, CertIssuerName, IssuerName())
ZELNAR_LEITOR_CERT(QString, CertCertificadora, Certificadora())
ZELNAR_LEITOR_CERT(TDateTime, CertDataVenc, DataVenc)
ZELNAR_LEITOR_CERT(QString, CertSubjectName, SubjectName())
ZELNAR_LEITOR_CERT(QString, CertRazaoSocial, RazaoSocial())
ZELNAR_LEITOR_CERT(QString, CertCNPJ, CNPJ)
ZELNAR_LEITOR_CERT(TSSLTipoCertificado, CertTipo, Tipo)
#undef ZELNAR_LEITOR_CERT

// ---------------------------------------------------------------- TDFeSSLHttpClass

TDFeSSLHttpClass::TDFeSSLHttpClass(TDFeSSLContexto *ADFeSSL) : FpDFeSSL(ADFeSSL)
{
    Clear();
}

TDFeSSLHttpClass::~TDFeSSLHttpClass() = default;

std::unique_ptr<TDFeSSLHttpClass> TDFeSSLHttpClass::CriarOutra(TDFeSSLContexto *ADFeSSL) const
{
    // Builds the base class, so each derived class must override this to give an object of its own
    // kind.
    return std::make_unique<TDFeSSLHttpClass>(ADFeSSL);
}

void TDFeSSLHttpClass::ConfigConnection()
{
    // Wipes the previous answer before a request, so that a transfer that fails early does not
    // show the old body or status code.
    DataResp.clear();
    FHTTPResultCode = 0;
    FInternalErrorCode = 0;
}

void TDFeSSLHttpClass::Execute()
{
    // The base sends nothing and leaves the status at 0. Enviar with validation on therefore fails
    // for it, since 0 is not among the accepted codes.
    ConfigConnection();
}

void TDFeSSLHttpClass::Clear()
{
    DataReq.clear();
    DataResp.clear();
    HeaderReq.clear();
    HeaderResp.clear();
    FHTTPResultCode = 0;
    FInternalErrorCode = 0;
    URL.clear();
    Method.clear();
    SoapAction.clear();
    MimeType.clear();
}

void TDFeSSLHttpClass::HTTPMethod(const QString &AMethod, const QString &AURL)
{
    Method = AMethod;
    URL = AURL;
    Execute();
}

// The body decides the method: empty content goes as GET, other content as POST. The request
// fields are replaced on each call, so an Authorization header from an earlier one is not sent
// again.
QByteArray TDFeSSLHttpClass::Enviar(const QByteArray &ConteudoXML, const QString &AURL, const QString &ASoapAction,
                                    const QString &AMimeType, const QString &AAuthorizationHeader,
                                    bool AValidateReturnCode)
{
    DataReq.clear();
    QString metodo = QStringLiteral("GET");
    if (!ConteudoXML.isEmpty()) {
        metodo = QStringLiteral("POST");
        DataReq = ConteudoXML;
    }
    HeaderReq.clear();
    if (!AAuthorizationHeader.isEmpty())
        HeaderReq.append(QStringLiteral("Authorization: ") + AAuthorizationHeader);
    SoapAction = ASoapAction;
    MimeType = AMimeType;
    QByteArray resultado;
    try {
        HTTPMethod(metodo, AURL);
        // Copied before the status check so that the server's error body reaches the message built
        // below. If the request itself throws, it stays empty.
        resultado = DataResp;
        if (AValidateReturnCode && FHTTPResultCode != 200 && FHTTPResultCode != 201 && FHTTPResultCode != 202)
            throw Exception(QStringLiteral("HTTP %1").arg(FHTTPResultCode));
    } catch (const Exception &) {
        // The description and the body are joined outside the arg chain, so percent signs in them
        // stay as received.
        throw EDOZuDFeException(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                    .arg(FInternalErrorCode)
                                    .arg(FHTTPResultCode)
                                    .arg(URL) +
                                QStringLiteral("\r\n") + LastErrorDesc() + QStringLiteral("\r\n") +
                                QString::fromUtf8(resultado));
    }
    return resultado;
}

// ---------------------------------------------------------------- TDFeSSLXmlSignClass

TDFeSSLXmlSignClass::TDFeSSLXmlSignClass(TDFeSSLContexto *ADFeSSL) : FpDFeSSL(ADFeSSL) {}

TDFeSSLXmlSignClass::~TDFeSSLXmlSignClass() = default;

QByteArray TDFeSSLXmlSignClass::Assinar(const QByteArray &, const QString &, const QString &, const QString &,
                                        const QString &, const QString &, const QString &, const QString &)
{
    throw EDOZuDFeException(ClassName() + QStringLiteral(".Assinar, não implementado"));
}

bool TDFeSSLXmlSignClass::Validar(const QByteArray &, const QString &, QString &MsgErro)
{
    // Cleared before the throw, so the caller does not show a message left from an earlier check.
    MsgErro.clear();
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("Validar"), ClassName()));
}

bool TDFeSSLXmlSignClass::VerificarAssinatura(const QByteArray &, QString &MsgErro, const QString &,
                                              const QString &, const QString &, const QString &, const QString &)
{
    MsgErro.clear();
    throw EDOZuDFeException(NaoSuportado(QStringLiteral("ValidarAssinatura"), ClassName()));
}

// Reads the text between "#" and the closing quote of the first SignatureMethod, in lower case. An
// Algorithm ending in "xmldsig-more#rsa-sha256" gives "rsa-sha256" and so dgstSHA256. The match is
// textual: one blank before Algorithm and double quotes are required.
TSSLDgst TDFeSSLXmlSignClass::GetSignDigestAlgorithm(const QByteArray &ConteudoXML)
{
    const auto procurar = [&](const QByteArray &ANamespace) -> QByteArray {
        const QByteArray chave = "SignatureMethod Algorithm=\"" + ANamespace + "#";
        const int p = ConteudoXML.indexOf(chave);
        if (p < 0)
            return QByteArray();
        const int ini = p + chave.size();
        const int fim = ConteudoXML.indexOf('"', ini);
        if (fim < 0)
            return QByteArray();
        return ConteudoXML.mid(ini, fim - ini).toLower();
    };
    QByteArray nome = procurar("http://www.w3.org/2000/09/xmldsig");
    // SHA-1 and the larger digests are named under different namespaces, so the second is tried
    // when the first is absent. The "#" in the key keeps "xmldsig" from matching "xmldsig-more".
    if (nome.isEmpty())
        nome = procurar("http://www.w3.org/2001/04/xmldsig-more");
    if (nome.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML"));
    if (nome == "rsa-sha1")
        return dgstSHA1;
    if (nome == "rsa-sha256")
        return dgstSHA256;
    if (nome == "rsa-sha512")
        return dgstSHA512;
    throw EDOZuDFeException(QStringLiteral("Digest Algorithm, \"") + QString::fromLatin1(nome) +
                            QStringLiteral("\" não suportado"));
}
