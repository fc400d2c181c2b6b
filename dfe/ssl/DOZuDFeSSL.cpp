/*
 * Signs and validates XML, computes and checks hashes, and sends requests over HTTP, optionally
 * with a client certificate. The work goes to three replaceable objects, for crypto, HTTP and XML
 * signatures, each created with a pointer back to the facade. Changing the certificate source or
 * the password unloads a certificate already read, and the next use loads it again. Enviar runs
 * either in the calling thread or in a worker that has its own copy of the settings, so the facade
 * may change meanwhile. Both ways take the same lock, and the result codes come from whichever
 * kind of request ran last.
 */
#include "DOZuDFeSSL.h"
#include "TPZ_String.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <chrono>
#include <cmath>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "DOZuDFeHttpOpenSSL.h"
#include "DOZuDFeOpenSSL.h"
#include "DOZuDFeOpenSSLStore.h"
#include "DOZuDFeXmlSignLibXml2.h"
#include "EDOZuDFeException.h"
#include "TDOZuValidador.h"
#include "Windows1252.h"

namespace {

// EnviarPorThread looks for an answer at this interval, so it notices one up to about 50 ms after
// it arrives.
constexpr int kIntervaloVerificacaoMs = 50;
// The SOAP 1.2 media type, used when the caller of Enviar gives none.
const QString kMimeTypePadrao = QStringLiteral("application/soap+xml; charset=utf-8");

// The XML declaration ("<?" up to the following "?>"), empty when there is none.
QByteArray DeclaracaoXml(const QByteArray &AXml)
{
    const int ini = AXml.indexOf("<?");
    if (ini < 0)
        return QByteArray();
    const int fim = AXml.indexOf("?>", ini);
    if (fim < 0)
        return QByteArray();
    // The + 2 takes in the closing mark: with "<?" at 0 and "?>" at 36, the declaration is 38
    // bytes long.
    return AXml.mid(ini, fim + 2 - ini);
}

// The bytes 01 AB FF come out as 01ABFF in hexadecimal, as Aav/ in Base64, and unchanged in binary
// mode.
QByteArray FormatarSaida(const QByteArray &ABytes, TSSLHashOutput AModo)
{
    switch (AModo) {
    case outHexa: return ABytes.toHex().toUpper();
    case outBase64: return ABytes.toBase64().trimmed();
    case outBinary: break;
    }
    return ABytes;
}

// A string list saved to a stream: each line followed by CR LF, in the 8-bit code page.
QByteArray BytesDaLista(const QStringList &ALista)
{
    QByteArray r;
    // The last line ends in CR LF too, so two one-letter lines give six bytes. An empty list gives
    // no bytes, which CalcHash and ValidarHash refuse as an empty stream.
    for (const QString &linha : ALista)
        r += ToWindows1252(linha) + "\r\n";
    return r;
}

// HMAC pads its key to the block the hash works on, not to the digest length: SHA-1 has a 64-byte
// block and a 20-byte digest.
int TamanhoBlocoHMAC(TSSLDgst ADigest)
{
    switch (ADigest) {
    case dgstSHA512: return 128;
    case dgstMD2: return 16;
    default: return 64;
    }
}

}  // namespace

// XORs the data with the repeated key, so a second pass with the same key gives it back. With key
// byte 0x31, 0x61 becomes 0x50 and then 0x61 again. A byte equal to the key byte is left alone,
// since the XOR would make it zero, and it also survives the second pass. The data must hold no
// zero bytes: a zero would turn into the key byte and stay so. Empty data or an empty key returns
// the data as it is.
QByteArray EmbaralharDFeSSL(const QByteArray &ADados, const QByteArray &AChave)
{
    if (ADados.isEmpty() || AChave.isEmpty())
        return ADados;
    QByteArray r(ADados.size(), Qt::Uninitialized);
    for (int i = 0; i < ADados.size(); ++i) {
        const char k = AChave[i % AChave.size()];
        const char b = ADados[i];
        r[i] = b == k ? b : char(b ^ k);
    }
    return r;
}

// ---------------------------------------------------------------- TDFeSSLContextoEnvio

// The worker's crypt object: it answers CertPFXData from the copied context and keeps
// its own references to a token certificate, which stay valid if the facade unloads.
class TDFeCryptEnvio : public TDFeSSLCryptClass {
public:
    TDFeCryptEnvio(TDFeSSLContexto *AContexto, const TDFeSSLCryptClass *AOrigem)
        : TDFeSSLCryptClass(AContexto)
    {
        // Both parts are needed for a token certificate. When the source has no TLS key, the
        // pointers stay null and the certificate travels as PFX bytes instead.
        if (AOrigem && AOrigem->ChaveTLS() && AOrigem->CertificadoTLS()) {
            FCert = AOrigem->CertificadoTLS();
            FChave = AOrigem->ChaveTLS();
            FSomentePKCS1 = AOrigem->ChaveTLSSomentePKCS1();
            // The references are taken in the caller's thread, during construction, so they are in
            // place before the worker starts.
            X509_up_ref(FCert);
            EVP_PKEY_up_ref(FChave);
        }
    }
    ~TDFeCryptEnvio() override
    {
        // Both functions accept null. If this was the last reference to a token key, the token
        // session closes here.
        X509_free(FCert);
        EVP_PKEY_free(FChave);
    }
    X509 *CertificadoTLS() const override { return FCert; }
    EVP_PKEY *ChaveTLS() const override { return FChave; }
    bool ChaveTLSSomentePKCS1() const override { return FSomentePKCS1; }

private:
    X509 *FCert = nullptr;
    EVP_PKEY *FChave = nullptr;
    bool FSomentePKCS1 = false;
};

// A copy of what an HTTP object reads from its facade, for a worker thread.
class TDFeSSLContextoEnvio : public TDFeSSLContexto {
public:
    // Everything is read from the facade in the caller's thread, so the worker never has to touch
    // it. When the certificate is not used for HTTP, neither the PFX bytes nor the token key is
    // taken along. FCrypt is declared last and so is initialised after the fields above it.
    explicit TDFeSSLContextoEnvio(TDFeSSLContexto &AOrigem)
        : FCertPFX(AOrigem.UseCertificateHTTP() && AOrigem.SSLCryptClass() ? AOrigem.SSLCryptClass()->CertPFXData()
                                                                         : QByteArray()),
          FChave(QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toLatin1()),
          FUseCertificateHTTP(AOrigem.UseCertificateHTTP()), FSSLType(AOrigem.SSLType()),
          FSSLDgst(AOrigem.SSLDgst()), FSSLC14NMode(AOrigem.SSLC14NMode()), FTimeOut(AOrigem.TimeOut()),
          FProxyHost(AOrigem.ProxyHost()), FProxyPort(AOrigem.ProxyPort()), FProxyUser(AOrigem.ProxyUser()),
          FProxyPass(AOrigem.ProxyPass()), FArquivoCAs(AOrigem.ArquivoCAs()),
          FCrypt(this, AOrigem.UseCertificateHTTP() ? AOrigem.SSLCryptClass() : nullptr)
    {
        QByteArray senha = AOrigem.Senha();
        // Masked again under a key of this object, because SetSenha may replace the facade's key
        // while the worker runs. The plain copy is overwritten straight afterwards.
        FSenha = EmbaralharDFeSSL(senha, FChave);
        senha.fill('\0');
    }
    ~TDFeSSLContextoEnvio() override { FSenha.fill('\0'); }

    // Path, URL and serial number answer empty, so the copied bytes are the one source of a
    // certificate this context offers.
    QString ArquivoPFX() const override { return QString(); }
    QString URLPFX() const override { return QString(); }
    // The base crypt object answers CertPFXData with this.
    QByteArray DadosPFX() const override { return FCertPFX; }
    void SetDadosPFX(const QByteArray &AValue) override { FCertPFX = AValue; }
    QString NumeroSerie() const override { return QString(); }
    QByteArray Senha() const override { return EmbaralharDFeSSL(FSenha, FChave); }
    bool UseCertificateHTTP() const override { return FUseCertificateHTTP; }
    void SetUseCertificateHTTP(bool AValue) override { FUseCertificateHTTP = AValue; }
    TSSLType SSLType() const override { return FSSLType; }
    TSSLDgst SSLDgst() const override { return FSSLDgst; }
    TSSLC14NMode SSLC14NMode() const override { return FSSLC14NMode; }
    int TimeOut() const override { return FTimeOut; }
    QString ProxyHost() const override { return FProxyHost; }
    QString ProxyPort() const override { return FProxyPort; }
    QString ProxyUser() const override { return FProxyUser; }
    QString ProxyPass() const override { return FProxyPass; }
    QString ArquivoCAs() const override { return FArquivoCAs; }
    // The interface returns a non-const pointer from a const method, hence the cast; the context
    // keeps ownership.
    TDFeSSLCryptClass *SSLCryptClass() const override { return const_cast<TDFeCryptEnvio *>(&FCrypt); }
    // The worker's HTTP object belongs to TDFeSendThread, not to this context.
    TDFeSSLHttpClass *SSLHttpClass() const override { return nullptr; }
    // The caller loaded the certificate before starting the worker.
    void CarregarCertificadoSeNecessario() override {}
    void DescarregarCertificado() override {}
    bool CarregarCertificadoPublico(const QByteArray &) override { return false; }
    QByteArray HTTPGet(const QString &) override { return QByteArray(); }
    int HTTPResultCode() const override { return 0; }

private:
    QByteArray FCertPFX;
    QByteArray FChave;
    QByteArray FSenha;
    bool FUseCertificateHTTP;
    TSSLType FSSLType;
    TSSLDgst FSSLDgst;
    TSSLC14NMode FSSLC14NMode;
    int FTimeOut;
    QString FProxyHost, FProxyPort, FProxyUser, FProxyPass, FArquivoCAs;
    TDFeCryptEnvio FCrypt;
};

// ---------------------------------------------------------------- TDFeSendThread

TDFeSendThread::TDFeSendThread(TDFeSSLContexto *ADFeSSL, std::mutex *ATravaEnvio, const TDFeSSLHttpClass &AClasse,
                               const QByteArray &AConteudoXML, const QString &AURL, const QString &ASoapAction,
                               const QString &AMimeType, const QString &AAuthorizationHeader)
    : FTravaEnvio(ATravaEnvio)
{
    // Checked before anything is created, so a refused call starts no thread.
    if (!ADFeSSL || !ATravaEnvio || AConteudoXML.isEmpty() || AURL.isEmpty())
        throw EDOZuDFeException(QStringLiteral("TDFeSendThread, parâmetros inválidos"));
    FContexto = std::make_unique<TDFeSSLContextoEnvio>(*ADFeSSL);
    // Made against the copied context and not the facade, which gives the worker an HTTP object of
    // its own beside the facade's.
    FHttp = AClasse.CriarOutra(FContexto.get());
    FConteudoXML = AConteudoXML;
    FURL = AURL;
    FSoapAction = ASoapAction;
    FMimeType = AMimeType;
    FAuthorizationHeader = AAuthorizationHeader;
    // Must stay last: Execute starts at once and reads the members set above.
    FThread = std::thread([this] { Execute(); });
}

TDFeSendThread::~TDFeSendThread()
{
    // The join comes before any member is destroyed, as Execute uses them until its last
    // statement. Destroying an unfinished send therefore blocks until the worker ends.
    Esperar();
}

void TDFeSendThread::Esperar()
{
    // A thread is joinable only until its first join, so EnviarPorThread may wait here and the
    // destructor may call this again.
    if (FThread.joinable())
        FThread.join();
}

void TDFeSendThread::Execute()
{
    FFinalizado = false;
    QByteArray resposta;
    QString erro;
    try {
        // The guard lives inside the try block, so the lock is released before the outcome is
        // published, after a failure too.
        std::lock_guard<std::mutex> trava(*FTravaEnvio);
        // Given up while waiting for the lock: the caller has already reported a time-out,
        // so a late send could authorise a document the caller will send again.
        if (FAbortado)
            throw EDOZuDFeException(QStringLiteral("Conexão foi abortada"));
        resposta = FHttp->Enviar(FConteudoXML, FURL, FSoapAction, FMimeType, FAuthorizationHeader, true);
    } catch (const Exception &e) {
        // An exception that left the thread function would end the process. Its text is kept
        // instead, and EnviarPorThread raises it again in the caller's thread.
        erro = e.Message();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    // From here on Abort leaves the HTTP object alone, as the transfer is over. FTerminado is set
    // only at the very end, when the worker has nothing more to do with this object's data.
    FFinalizado = true;
    {
        // Both values change under one lock, the same one the readers take, so a reader cannot
        // catch a string half written.
        std::lock_guard<std::mutex> r(FResultado);
        FResponse = resposta;
        FExceptMessage = erro;
    }
    FTerminado = true;
}

QByteArray TDFeSendThread::Response() const
{
    std::lock_guard<std::mutex> r(FResultado);
    return FResponse;
}

QString TDFeSendThread::ExceptMessage() const
{
    std::lock_guard<std::mutex> r(FResultado);
    return FExceptMessage;
}

bool TDFeSendThread::Done() const
{
    // An empty reply without an error text can be recognised only by FTerminado; the test below
    // finds a published reply or error slightly earlier. A send that was given up counts as done
    // as well.
    if (FTerminado || FAbortado)
        return true;
    std::lock_guard<std::mutex> r(FResultado);
    return !FResponse.isEmpty() || !FExceptMessage.isEmpty();
}

void TDFeSendThread::Abort()
{
    // Flagged even before the worker has started, so it never sends once given up.
    FAbortado = true;
    // A transfer under way is told to stop, while a worker still waiting for the send lock finds
    // the flag once it gets the lock.
    if (!FFinalizado)
        FHttp->Abortar();
}

// ---------------------------------------------------------------- TDFeSSL

TDFeSSL::TDFeSSL()
{
    // Clear also creates the three base objects, so the other methods can use them without a null
    // test.
    Clear();
}

TDFeSSL::~TDFeSSL()
{
    // Abandoned workers come first: they lock FTravaEnvio, which belongs to this object, so each
    // must end before it is destroyed. This may wait for transfers still running.
    RecolherEnviosAbandonados(true);
    if (FSSLCryptClass)
        FSSLCryptClass->DescarregarCertificado();
    FSSLCryptClass.reset();
    FSSLHttpClass.reset();
    FSSLXmlSignClass.reset();
}

// Returns settings, callbacks and library choices to their initial values. All three libraries go
// back to none, so the caller must choose them again before signing or sending.
void TDFeSSL::Clear()
{
    FSSLCryptLib = cryNone;
    FSSLHttpLib = httpNone;
    FSSLXmlSignLib = xsNone;
    FSSLType = LT_TLSv1_2;
    FSSLDgst = dgstSHA1;
    FSSLC14NMode = cmC14N_1_0;
    FStoreLocation = slCurrentUser;
    FStoreName = QStringLiteral("My");
    FPathCertificados.clear();
    FModulosPKCS11.clear();
    OnSelecionarCertificado = nullptr;
    FArquivoPFX.clear();
    FDadosPFX.clear();
    FURLPFX.clear();
    FNumeroSerie.clear();
    // Overwritten before the buffer is let go, so the masked password is not left behind in it.
    FSenhaEmbaralhada.fill('\0');
    FSenhaEmbaralhada.clear();
    FChaveEmbaralhamento.clear();
    FProxyHost.clear();
    FProxyPort.clear();
    FProxyUser.clear();
    FProxyPass.clear();
    FTimeOut = 5000;
    FTimeOutPorThread = false;
    FNameSpaceURI.clear();
    FUseCertificateHTTP = true;
    FArquivoCAs.clear();
    AntesDeAssinar = nullptr;

    // Null when called from the constructor; later, the old object unloads its certificate before
    // it is replaced.
    if (FSSLCryptClass)
        FSSLCryptClass->DescarregarCertificado();
    FSSLCryptClass = std::make_unique<TDFeSSLCryptClass>(this);
    FSSLHttpClass = std::make_unique<TDFeSSLHttpClass>(this);
    FSSLXmlSignClass = std::make_unique<TDFeSSLXmlSignClass>(this);
    FUltimoEnvioPorThread = false;
}

// ---------------------------------------------------------------- class selection

std::unique_ptr<TDFeSSLCryptClass> TDFeSSL::CriarCryptClass(TSSLCryptLib AValue)
{
    // Only builds the object; SetSSLCryptLib installs it. The base class stands for no library,
    // and a value outside the enumeration gets it too.
    switch (AValue) {
    case cryNone:
        return std::make_unique<TDFeSSLCryptClass>(this);
    case cryCapicom:
        throw EDOZuDFeException(
            QStringLiteral("Suporte a libCapicom foi desativado por compilação {$DEFINE DFE_SEM_CAPICOM}"));
    case cryOpenSSL:
        return std::make_unique<TDFeOpenSSL>(this);
    case cryWinCrypt:   // the Windows store's counterpart: PKCS#12 folder and PKCS#11 tokens
    case cryCNGCrypt:
        return std::make_unique<TDFeOpenSSLStore>(this);
    }
    return std::make_unique<TDFeSSLCryptClass>(this);
}

std::unique_ptr<TDFeSSLHttpClass> TDFeSSL::CriarHttpClass(TSSLHttpLib AValue)
{
    if (AValue == httpNone)
        return std::make_unique<TDFeSSLHttpClass>(this);
    // WinINet, WinHTTP and the SOAP transport are Windows-only: all go over libcurl.
    return std::make_unique<TDFeHttpOpenSSL>(this, AValue);
}

std::unique_ptr<TDFeSSLXmlSignClass> TDFeSSL::CriarXmlSignClass(TSSLXmlSignLib AValue)
{
    // xsLibXml2 is the one choice with an implementation behind it. The three raising cases leave
    // the setter before it has replaced the current object.
    switch (AValue) {
    case xsNone:
        return std::make_unique<TDFeSSLXmlSignClass>(this);
    case xsXmlSec:
        throw EDOZuDFeException(QStringLiteral("Suporte a \"xsXmlSec\" foi desativado por compilação "
                                               "{$DEFINE DFE_SEM_OPENSSL} ou {$DEFINE DFE_SEM_XMLSEC}"));
    case xsMsXml:
        throw EDOZuDFeException(
            QStringLiteral("Suporte a \"xsMsXml\" foi desativado por compilação {$DEFINE DFE_SEM_MSXML}"));
    case xsMsXmlCapicom:
        throw EDOZuDFeException(QStringLiteral("Suporte a \"xsMsXmlCapicom\" disponível apenas em MSWINDOWS, e sem "
                                               "a diretiva de compilação {$DEFINE DFE_SEM_MSXML}"));
    case xsLibXml2:
        return std::make_unique<TDFeSSLXmlSignLibXml2>(this);
    }
    return std::make_unique<TDFeSSLXmlSignClass>(this);
}

void TDFeSSL::SetSSLCryptLib(TSSLCryptLib AValue)
{
    if (AValue == FSSLCryptLib)
        return;
    auto novo = CriarCryptClass(AValue);  // a refused value raises before anything changes
    // The certificate belongs to the outgoing object. The new one starts without it and loads from
    // the same source settings when next needed.
    if (FSSLCryptClass)
        FSSLCryptClass->DescarregarCertificado();
    FSSLCryptClass = std::move(novo);
    FSSLCryptLib = AValue;
}

void TDFeSSL::SetSSLHttpLib(TSSLHttpLib AValue)
{
    if (AValue == FSSLHttpLib)
        return;
    // Built before the old object is released, so an exception here leaves the current library in
    // place.
    auto novo = CriarHttpClass(AValue);
    FSSLHttpClass = std::move(novo);
    FSSLHttpLib = AValue;
    // Codes saved from an earlier worker no longer apply; from now on they are read from the new
    // object.
    FUltimoEnvioPorThread = false;
}

void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib AValue)
{
    if (AValue == FSSLXmlSignLib)
        return;
    auto novo = CriarXmlSignClass(AValue);
    FSSLXmlSignClass = std::move(novo);
    FSSLXmlSignLib = AValue;
}

// ---------------------------------------------------------------- certificate sources

void TDFeSSL::DescarregarSeLido()
{
    // Acts only on a certificate already read, so several settings can be changed in a row before
    // loading. The next load then uses the new source.
    if (FSSLCryptClass && FSSLCryptClass->CertificadoLido())
        FSSLCryptClass->DescarregarCertificado();
}

void TDFeSSL::SetArquivoPFX(const QString &AValue)
{
    // An unchanged value keeps the loaded certificate. An empty one clears this field alone, and
    // leaves the other sources and the loaded certificate as they are.
    if (AValue == FArquivoPFX)
        return;
    FArquivoPFX = AValue;
    if (AValue.isEmpty())
        return;
    // A path displaces the serial number and the in-memory data but not the URL, so path and URL
    // can be set together.
    FNumeroSerie.clear();
    FDadosPFX.clear();
    DescarregarSeLido();
}

void TDFeSSL::SetDadosPFX(const QByteArray &AValue)
{
    if (AValue == FDadosPFX)
        return;
    FDadosPFX = AValue;
    if (AValue.isEmpty())
        return;
    // In-memory data displaces all three other sources, unlike a path or a URL, which leave each
    // other in place.
    FArquivoPFX.clear();
    FURLPFX.clear();
    FNumeroSerie.clear();
    DescarregarSeLido();
}

void TDFeSSL::SetURLPFX(const QString &AValue)
{
    if (AValue == FURLPFX)
        return;
    FURLPFX = AValue;
    if (AValue.isEmpty())
        return;
    // As with a path, the serial number and the data give way, while a path already set stays.
    FNumeroSerie.clear();
    FDadosPFX.clear();
    DescarregarSeLido();
}

void TDFeSSL::SetNumeroSerie(const QString &AValue)
{
    // Normalised before the comparison: "1a 2b 3c" becomes 1A2B3C, so the same number written with
    // other spacing or case does not unload the certificate.
    QString valor = AValue;
    valor.remove(QLatin1Char(' '));
    valor = valor.toUpper().trimmed();
    if (valor == FNumeroSerie)
        return;
    FNumeroSerie = valor;
    if (valor.isEmpty())
        return;
    FArquivoPFX.clear();
    FDadosPFX.clear();
    FURLPFX.clear();
    DescarregarSeLido();
}

QByteArray TDFeSSL::Senha() const
{
    // Each call unmasks a fresh plain copy. Before any password is set both fields are empty, and
    // so is the result.
    return EmbaralharDFeSSL(FSenhaEmbaralhada, FChaveEmbaralhamento);
}

void TDFeSSL::SetSenha(const QByteArray &AValue)
{
    // The new value is masked with the current key and compared in that form, so setting the same
    // password again keeps the certificate loaded.
    if (!FChaveEmbaralhamento.isEmpty() && EmbaralharDFeSSL(AValue, FChaveEmbaralhamento) == FSenhaEmbaralhada)
        return;
    // A new key from the clock of the call: nine digits, hours to milliseconds.
    FChaveEmbaralhamento = QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toLatin1();
    FSenhaEmbaralhada.fill('\0');
    FSenhaEmbaralhada = EmbaralharDFeSSL(AValue, FChaveEmbaralhamento);
    DescarregarSeLido();
}

// ---------------------------------------------------------------- certificate

void *TDFeSSL::CertContextWinApi()
{
    // Loaded first, so the crypt object is asked for the context after it has had the chance to
    // read the certificate.
    CarregarCertificadoSeNecessario();
    return FSSLCryptClass->CertContextWinApi();
}

void TDFeSSL::CarregarCertificado()
{
    FSSLCryptClass->CarregarCertificado();
}

void TDFeSSL::CarregarCertificadoSeNecessario()
{
    FSSLCryptClass->CarregarCertificadoSeNecessario();
}

void TDFeSSL::DescarregarCertificado()
{
    if (FSSLCryptClass)
        FSSLCryptClass->DescarregarCertificado();
}

void TDFeSSL::LerCertificadosStore()
{
    FSSLCryptClass->LerCertificadosStore();
}

QString TDFeSSL::SelecionarCertificado()
{
    const QString numeroSerie = FSSLCryptClass->SelecionarCertificado();
    // Empty means nothing was selected, and the current certificate stays. Otherwise the serial
    // number is set before loading, because that clears the path, data and URL which would compete
    // with it.
    if (!numeroSerie.isEmpty()) {
        SetNumeroSerie(numeroSerie);
        CarregarCertificado();
    }
    return numeroSerie;
}

bool TDFeSSL::CarregarCertificadoPublico(const QByteArray &ADadosX509Base64)
{
    // The current certificate is unloaded even when the data turns out to be empty and the call
    // returns false.
    DescarregarCertificado();
    if (ADadosX509Base64.isEmpty())
        return false;
    return FSSLCryptClass->CarregarCertificadoPublico(ADadosX509Base64);
}

void TDFeSSL::ValidarCNPJCertificado(const QString &CNPJDocumento)
{
    const QString documento = TPZ_String::GetNumbersAndLetters(CNPJDocumento).toUpper();
    // The comparison needs 14 characters on both sides once punctuation is removed. An 11-digit
    // CPF, or a certificate without a CNPJ, ends the check without an error. Letters are kept, so
    // an alphanumeric CNPJ is compared as well.
    if (documento.size() != 14)
        return;
    const QString certificado = TPZ_String::GetNumbersAndLetters(CertCNPJ()).toUpper();
    if (certificado.size() != 14)
        return;
    const QString erro = ValidarCNPJ(documento);
    if (!erro.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Erro CNPJ Documento: ") + erro);
    // The root (first 8 digits) is the company: its branches sign with one certificate.
    if (documento.left(8) != certificado.left(8))
        throw EDOZuDFeException(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
}

// ---------------------------------------------------------------- XML

QByteArray TDFeSSL::Assinar(const QByteArray &ConteudoXML, const QString &docElement, const QString &infElement,
                            const QString &SignatureNode, const QString &SelectionNamespaces,
                            const QString &IdSignature, const QString &IdAttr, const QString &IdSignatureValue)
{
    QByteArray declaracao;
    // Only the first 50 bytes are searched, in lower case, so UTF-8 matches however it is written.
    // With any other encoding declaracao stays empty and the signer's own declaration is kept.
    const QByteArray inicio = ConteudoXML.left(50).toLower();
    const int posEncoding = inicio.indexOf("encoding");
    if (posEncoding >= 0 && inicio.indexOf("utf-8", posEncoding) >= 0)
        declaracao = DeclaracaoXml(ConteudoXML);

    QByteArray resultado;
    if (AntesDeAssinar) {
        // The callback works on a copy. If it changes the copy, that is taken as the finished
        // document and returned at once, without the signing object or the declaration step below;
        // an unchanged copy means normal signing.
        QByteArray copia = ConteudoXML;
        AntesDeAssinar(copia, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
        if (copia != ConteudoXML)
            return copia;
    }
    resultado = FSSLXmlSignClass->Assinar(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                          IdSignature, IdAttr, IdSignatureValue);

    // The caller's declaration comes back character for character.
    if (!declaracao.isEmpty()) {
        // A missing declaration is put in front, a different one is replaced, and an equal one
        // stays. This is possible after signing because XML canonicalization leaves the
        // declaration out of the signed bytes.
        const QByteArray atual = DeclaracaoXml(resultado);
        if (atual.isEmpty())
            resultado.prepend(declaracao);
        else if (atual != declaracao)
            resultado.replace(resultado.indexOf(atual), atual.size(), declaracao);
    }
    return resultado;
}

bool TDFeSSL::Validar(const QByteArray &ConteudoXML, const QString &ArqSchema, QString &MsgErro)
{
    if (ArqSchema.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Arquivo de Schema não especificado"));
    if (!QFileInfo::exists(ArqSchema))
        throw EDOZuDFeException(QStringLiteral("Arquivo \r\n") + ArqSchema + QStringLiteral("\r\nNão encontrado"));
    return FSSLXmlSignClass->Validar(ConteudoXML, ArqSchema, MsgErro);
}

bool TDFeSSL::VerificarAssinatura(const QByteArray &ConteudoXML, QString &MsgErro, const QString &infElement,
                                  const QString &SignatureNode, const QString &SelectionNamespaces,
                                  const QString &IdSignature, const QString &IdAttr)
{
    // Emptied first, so a message from an earlier call cannot be taken for the result of this one.
    MsgErro.clear();
    return FSSLXmlSignClass->VerificarAssinatura(ConteudoXML, MsgErro, infElement, SignatureNode,
                                                 SelectionNamespaces, IdSignature, IdAttr);
}

// ---------------------------------------------------------------- hashes

QByteArray TDFeSSL::CalcHash(QIODevice *AStream, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina)
{
    if (!AStream)
        throw EDOZuDFeException(QStringLiteral("Stream inválido"));
    // The other CalcHash overloads and CalcHashArquivo end here, so empty input raises in each of
    // them instead of giving the hash of zero bytes.
    if (AStream->size() < 1)
        throw EDOZuDFeException(QStringLiteral("Stream vazio"));
    return FormatarSaida(FSSLCryptClass->CalcHash(AStream, Digest, Assina), ModoSaida);
}

QByteArray TDFeSSL::CalcHash(const QByteArray &BinaryString, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina)
{
    // QBuffer points at this array without owning it. Declared first, the array is destroyed after
    // the buffer.
    QByteArray dados = BinaryString;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::ReadOnly);
    return CalcHash(&buffer, Digest, ModoSaida, Assina);
}

QByteArray TDFeSSL::CalcHash(const QStringList &AStringList, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina)
{
    return CalcHash(BytesDaLista(AStringList), Digest, ModoSaida, Assina);
}

QByteArray TDFeSSL::CalcHashArquivo(const QString &NomeArquivo, TSSLDgst Digest, TSSLHashOutput ModoSaida,
                                    bool Assina)
{
    QFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(NomeArquivo, arquivo.errorString()));
    // The file is closed when arquivo goes out of scope, also when the hash raises.
    return CalcHash(&arquivo, Digest, ModoSaida, Assina);
}

bool TDFeSSL::ValidarHash(QIODevice *AStream, TSSLDgst Digest, const QByteArray &Hash, bool Assinado)
{
    // Missing input raises in all three checks, so a false result is never the answer to an absent
    // stream or hash.
    if (!AStream)
        throw EDOZuDFeException(QStringLiteral("Stream inválido"));
    if (AStream->size() <= 0)
        throw EDOZuDFeException(QStringLiteral("Stream vazio"));
    if (Hash.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Hash vazio"));
    return FSSLCryptClass->ValidarHash(AStream, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const QByteArray &SourceString, TSSLDgst Digest, const QByteArray &Hash, bool Assinado)
{
    QByteArray dados = SourceString;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::ReadOnly);
    return ValidarHash(&buffer, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const QStringList &AStringList, TSSLDgst Digest, const QByteArray &Hash, bool Assinado)
{
    return ValidarHash(BytesDaLista(AStringList), Digest, Hash, Assinado);
}

// HMAC built from plain hashes. A key longer than the block is hashed first and then zero-padded
// to the block size: with SHA-1, a 100-byte key becomes 20 bytes plus 44 zeros. Without that step
// the padding length would be negative. The result is binary.
QByteArray TDFeSSL::CalcHMAC(const QByteArray &BinaryString, const QByteArray &AKey, TSSLDgst Digest)
{
    const int bloco = TamanhoBlocoHMAC(Digest);
    QByteArray chave = AKey;
    if (chave.size() > bloco)
        chave = CalcHash(chave, Digest, outBinary, false);
    chave.append(QByteArray(bloco - chave.size(), '\0'));
    QByteArray ipad(bloco, '\x36');
    QByteArray opad(bloco, '\x5C');
    for (int i = 0; i < bloco; ++i) {
        ipad[i] = char(ipad[i] ^ chave[i]);
        opad[i] = char(opad[i] ^ chave[i]);
    }
    // The pad in front means the hashed data is never empty, so an empty message does not trip the
    // empty-stream check in CalcHash.
    const QByteArray interno = CalcHash(ipad + BinaryString, Digest, outBinary, false);
    return CalcHash(opad + interno, Digest, outBinary, false);
}

// ---------------------------------------------------------------- HTTP

QByteArray TDFeSSL::Enviar(const QByteArray &ConteudoXML, const QString &AURL, const QString &ASoapAction,
                           const QString &AMimeType, const QString &AAuthorizationHeader, bool AValidateReturnCode)
{
    // Done here, in the caller's thread, because the worker's context copies a loaded certificate
    // and its own load method does nothing.
    if (FUseCertificateHTTP)
        CarregarCertificadoSeNecessario();
    const QString mimeType = AMimeType.isEmpty() ? kMimeTypePadrao : AMimeType;
    if (FTimeOutPorThread)
        return EnviarPorThread(ConteudoXML, AURL, ASoapAction, mimeType, AAuthorizationHeader);

    // The workers use the same lock, so a direct send also waits for an abandoned worker that is
    // still inside its transfer.
    std::lock_guard<std::mutex> trava(FTravaEnvio);
    FUltimoEnvioPorThread = false;
    return FSSLHttpClass->Enviar(ConteudoXML, AURL, ASoapAction, mimeType, AAuthorizationHeader,
                                 AValidateReturnCode);
}

QByteArray TDFeSSL::EnviarPorThread(const QByteArray &ConteudoXML, const QString &AURL, const QString &ASoapAction,
                                    const QString &AMimeType, const QString &AAuthorizationHeader)
{
    // Drops the workers that have ended since the last send, without waiting for the others, so
    // finished ones do not pile up.
    RecolherEnviosAbandonados(false);
    // Whole seconds: 2500 ms gives 2 s, 999 ms gives 0 s.
    const qint64 segundos = qint64(std::trunc(std::round(FTimeOut / 1000.0 * 1e9) / 1e9));
    // The clock starts before the worker does, so time spent waiting for the send lock counts
    // against the deadline. A steady clock is not moved by changes of the system time.
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);

    // The authorization header goes along: a worker that dropped it would be refused.
    auto envio = std::make_unique<TDFeSendThread>(this, &FTravaEnvio, *FSSLHttpClass, ConteudoXML, AURL, ASoapAction,
                                                  AMimeType, AAuthorizationHeader);
    // With a deadline of 0 s this does not wait at all.
    while (!envio->Done() && std::chrono::steady_clock::now() < prazo)
        std::this_thread::sleep_for(std::chrono::milliseconds(kIntervaloVerificacaoMs));

    const QByteArray resultado = envio->Response();
    const QString erro = envio->ExceptMessage();
    FUltimoEnvioPorThread = true;
    if (envio->Done()) {
        envio->Esperar();  // the worker lets go of the lock
        FThreadHTTPResultCode = envio->HTTPResultCode();
        FThreadInternalErrorCode = envio->InternalErrorCode();
    } else {
        // The worker goes into a list instead of being destroyed, because its destructor would
        // join and hold the caller past the deadline.
        envio->Abort();
        FEnviosAbandonados.push_back(std::move(envio));
        // No answer by the deadline is a time-out for the web-service layer too.
        FThreadHTTPResultCode = 0;
        FThreadInternalErrorCode = 10060;
    }
    if (!erro.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Erro na thread de envio: ") + erro);
    if (resultado.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
    return resultado;
}

void TDFeSSL::RecolherEnviosAbandonados(bool AEsperar)
{
    // With AEsperar each worker is destroyed, waiting as long as it takes; without it, only those
    // past the end of Execute, where the join returns almost at once. erase gives the next
    // position, so the iterator advances in the other branch alone.
    for (auto it = FEnviosAbandonados.begin(); it != FEnviosAbandonados.end();) {
        if (AEsperar || (*it)->Terminado())
            it = FEnviosAbandonados.erase(it);  // the destructor joins
        else
            ++it;
    }
}

void TDFeSSL::HTTPMethod(const QString &AMethod, const QString &AURL)
{
    // This request goes through the facade's own object, so the result codes must come from there
    // again.
    FUltimoEnvioPorThread = false;
    FSSLHttpClass->HTTPMethod(AMethod, AURL);
}

QByteArray TDFeSSL::HTTPGet(const QString &AURL)
{
    FSSLHttpClass->Clear();
    HTTPMethod(QStringLiteral("GET"), AURL);
    return FSSLHttpClass->DataResp;
}

QByteArray TDFeSSL::HTTPPost(const QByteArray &ADataToSend, const QString &AURL)
{
    // Clear comes before the body is set, so it cannot affect the data about to be sent.
    FSSLHttpClass->Clear();
    FSSLHttpClass->DataReq = ADataToSend;
    HTTPMethod(QStringLiteral("POST"), AURL);
    return FSSLHttpClass->DataResp;
}

int TDFeSSL::HTTPResultCode() const
{
    // A worker's HTTP object does not last beyond its send, so EnviarPorThread saves the codes in
    // fields, and the flag tells which source is current.
    return FUltimoEnvioPorThread ? FThreadHTTPResultCode : FSSLHttpClass->HTTPResultCode();
}

int TDFeSSL::InternalErrorCode() const
{
    return FUltimoEnvioPorThread ? FThreadInternalErrorCode : FSSLHttpClass->InternalErrorCode();
}
