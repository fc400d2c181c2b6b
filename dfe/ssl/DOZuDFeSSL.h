#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "DOZuDFeSSLClasses.h"

class QIODevice;
class TDFeSSLContextoEnvio;

// Runs before signing with a copy of the document; a hook that changes the copy has
// signed it itself and its text is the result.
using TDFeSSLAntesDeAssinar =
    std::function<void(QByteArray &ConteudoXML, const QString &docElement, const QString &infElement,
                       const QString &SignatureNode, const QString &SelectionNamespaces, const QString &IdSignature)>;

// One threaded send: its own HTTP object of the facade's class, sharing the facade's
// send lock so that two sends of one facade are never on the wire together.
class TDFeSendThread {
public:
    TDFeSendThread(TDFeSSLContexto *ADFeSSL, std::mutex *ATravaEnvio, const TDFeSSLHttpClass &AClasse,
                   const QByteArray &AConteudoXML, const QString &AURL, const QString &ASoapAction,
                   const QString &AMimeType, const QString &AAuthorizationHeader = QString());
    // Waits for the exchange to end.
    ~TDFeSendThread();
    TDFeSendThread(const TDFeSendThread &) = delete;
    TDFeSendThread &operator=(const TDFeSendThread &) = delete;

    // Published only once complete, so a caller past its deadline reads empty or whole.
    QByteArray Response() const;
    QString ExceptMessage() const;
    bool Done() const;
    // True once the exchange has ended, whatever its outcome.
    bool Terminado() const { return FTerminado; }
    void Abort();
    // Joins the worker; its codes are readable afterwards.
    void Esperar();

    // Valid only once Terminado() or after Esperar().
    int HTTPResultCode() const { return FHttp->HTTPResultCode(); }
    int InternalErrorCode() const { return FHttp->InternalErrorCode(); }

private:
    void Execute();

    std::mutex *FTravaEnvio;
    // The facade's settings as they were at the call: a worker left running past its
    // deadline never reads the live facade, which its caller goes on changing.
    std::unique_ptr<TDFeSSLContextoEnvio> FContexto;
    std::unique_ptr<TDFeSSLHttpClass> FHttp;
    QByteArray FConteudoXML;
    QString FURL, FSoapAction, FMimeType, FAuthorizationHeader;
    mutable std::mutex FResultado;
    QByteArray FResponse;
    QString FExceptMessage;
    std::atomic<bool> FFinalizado{true};
    std::atomic<bool> FAbortado{false};
    std::atomic<bool> FTerminado{false};
    std::thread FThread;
};

// The one object through which the fiscal layers use the company's certificate and
// the network: signing, schema validation, signature checks, hashes and HTTP sends.
// It does no crypto, XML or transport work itself; it owns one object of each class
// family, chosen by SSLCryptLib, SSLHttpLib and SSLXmlSignLib.
class TDFeSSL : public TDFeSSLContexto {
public:
    TDFeSSL();
    ~TDFeSSL() override;
    TDFeSSL(const TDFeSSL &) = delete;
    TDFeSSL &operator=(const TDFeSSL &) = delete;

    // Settings back to their defaults and the three "none" objects.
    void Clear();

    // --- settings
    TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
    void SetSSLCryptLib(TSSLCryptLib AValue);
    TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
    void SetSSLHttpLib(TSSLHttpLib AValue);
    TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
    void SetSSLXmlSignLib(TSSLXmlSignLib AValue);
    TSSLType SSLType() const override { return FSSLType; }
    void SetSSLType(TSSLType AValue) { FSSLType = AValue; }
    TSSLDgst SSLDgst() const override { return FSSLDgst; }
    void SetSSLDgst(TSSLDgst AValue) { FSSLDgst = AValue; }
    TSSLC14NMode SSLC14NMode() const override { return FSSLC14NMode; }
    void SetSSLC14NMode(TSSLC14NMode AValue) { FSSLC14NMode = AValue; }
    TSSLStoreLocation StoreLocation() const override { return FStoreLocation; }
    void SetStoreLocation(TSSLStoreLocation AValue) { FStoreLocation = AValue; }
    QString StoreName() const { return FStoreName; }
    void SetStoreName(const QString &AValue) { FStoreName = AValue; }
    // Folder of the store's PKCS#12 files; empty: <config>/Zelnar/certificados of the
    // user, or of the system for slLocalMachine.
    QString PathCertificados() const override { return FPathCertificados; }
    void SetPathCertificados(const QString &AValue) { FPathCertificados = AValue; }
    // PKCS#11 modules of the tokens; empty: those registered with p11-kit.
    QStringList ModulosPKCS11() const override { return FModulosPKCS11; }
    void SetModulosPKCS11(const QStringList &AValue) { FModulosPKCS11 = AValue; }
    // Shows the store's certificates to the operator and answers the chosen serial
    // number (empty: cancelled). Without it SelecionarCertificado chooses nothing.
    std::function<QString(const TListaCertificados &)> OnSelecionarCertificado;
    QString EscolherCertificado(const TListaCertificados &ALista) override
    {
        return OnSelecionarCertificado ? OnSelecionarCertificado(ALista) : QString();
    }

    // The four certificate sources exclude each other (a new non-empty value empties
    // the others and unloads a loaded certificate); ArquivoPFX may stay beside URLPFX
    // as the local copy of the download, which must be https.
    QString ArquivoPFX() const override { return FArquivoPFX; }
    void SetArquivoPFX(const QString &AValue);
    QByteArray DadosPFX() const override { return FDadosPFX; }
    void SetDadosPFX(const QByteArray &AValue) override;
    QString URLPFX() const override { return FURLPFX; }
    void SetURLPFX(const QString &AValue);
    QString NumeroSerie() const override { return FNumeroSerie; }
    void SetNumeroSerie(const QString &AValue);
    // Kept scrambled; the value read back is in clear for the moment of use only.
    // Never log it.
    QByteArray Senha() const override;
    void SetSenha(const QByteArray &AValue) override;

    QString ProxyHost() const override { return FProxyHost; }
    void SetProxyHost(const QString &AValue) { FProxyHost = AValue; }
    QString ProxyPort() const override { return FProxyPort; }
    void SetProxyPort(const QString &AValue) { FProxyPort = AValue; }
    QString ProxyUser() const override { return FProxyUser; }
    void SetProxyUser(const QString &AValue) { FProxyUser = AValue; }
    QString ProxyPass() const override { return FProxyPass; }
    void SetProxyPass(const QString &AValue) { FProxyPass = AValue; }
    int TimeOut() const override { return FTimeOut; }
    void SetTimeOut(int AValue) { FTimeOut = AValue; }
    bool TimeOutPorThread() const { return FTimeOutPorThread; }
    void SetTimeOutPorThread(bool AValue) { FTimeOutPorThread = AValue; }
    QString NameSpaceURI() const { return FNameSpaceURI; }
    void SetNameSpaceURI(const QString &AValue) { FNameSpaceURI = AValue; }
    bool UseCertificateHTTP() const override { return FUseCertificateHTTP; }
    void SetUseCertificateHTTP(bool AValue) override { FUseCertificateHTTP = AValue; }
    // PEM bundle of the roots every server must chain to (the ICP-Brasil roots
    // installed beside the program); empty: the system's roots.
    QString ArquivoCAs() const override { return FArquivoCAs; }
    void SetArquivoCAs(const QString &AValue) { FArquivoCAs = AValue; }
    TDFeSSLAntesDeAssinar AntesDeAssinar;

    // --- the certificate
    bool CertificadoLido() const { return FSSLCryptClass->CertificadoLido(); }
    void *CertContextWinApi();
    QString CertNumeroSerie() { return FSSLCryptClass->CertNumeroSerie(); }
    TDateTime CertDataVenc() { return FSSLCryptClass->CertDataVenc(); }
    QString CertCertificadora() { return FSSLCryptClass->CertCertificadora(); }
    QString CertIssuerName() { return FSSLCryptClass->CertIssuerName(); }
    QString CertSubjectName() { return FSSLCryptClass->CertSubjectName(); }
    QString CertRazaoSocial() { return FSSLCryptClass->CertRazaoSocial(); }
    QString CertCNPJ() { return FSSLCryptClass->CertCNPJ(); }
    TSSLTipoCertificado CertTipo() { return FSSLCryptClass->CertTipo(); }
    TDadosCertificado &DadosCertificado() { return FSSLCryptClass->DadosCertificado(); }
    TListaCertificados &ListaCertificados() { return FSSLCryptClass->ListaCertificados(); }

    void CarregarCertificado();
    void CarregarCertificadoSeNecessario() override;
    void DescarregarCertificado() override;
    void LerCertificadosStore();
    QString SelecionarCertificado();
    virtual bool CarregarCertificadoPublico(const QByteArray &ADadosX509Base64) override;
    // Raises when the document's company (CNPJ root) is not the certificate's.
    void ValidarCNPJCertificado(const QString &CNPJDocumento);

    // --- XML
    QByteArray Assinar(const QByteArray &ConteudoXML, const QString &docElement, const QString &infElement,
                       const QString &SignatureNode = QString(), const QString &SelectionNamespaces = QString(),
                       const QString &IdSignature = QString(), const QString &IdAttr = QString(),
                       const QString &IdSignatureValue = QString());
    bool Validar(const QByteArray &ConteudoXML, const QString &ArqSchema, QString &MsgErro);
    // True means the document was not changed since it was signed with the certificate
    // it carries. It is NOT proof of who sent it: anyone can sign with a certificate of
    // their own. Leaves the facade with no certificate loaded.
    bool VerificarAssinatura(const QByteArray &ConteudoXML, QString &MsgErro, const QString &infElement,
                             const QString &SignatureNode = QString(), const QString &SelectionNamespaces = QString(),
                             const QString &IdSignature = QString(), const QString &IdAttr = QString());

    // --- hashes
    QByteArray CalcHash(QIODevice *AStream, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa, bool Assina = false);
    QByteArray CalcHash(const QByteArray &BinaryString, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                        bool Assina = false);
    QByteArray CalcHash(const QStringList &AStringList, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                        bool Assina = false);
    QByteArray CalcHashArquivo(const QString &NomeArquivo, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                               bool Assina = false);
    bool ValidarHash(QIODevice *AStream, TSSLDgst Digest, const QByteArray &Hash, bool Assinado = false);
    bool ValidarHash(const QByteArray &SourceString, TSSLDgst Digest, const QByteArray &Hash, bool Assinado = false);
    bool ValidarHash(const QStringList &AStringList, TSSLDgst Digest, const QByteArray &Hash, bool Assinado = false);
    QByteArray CalcHMAC(const QByteArray &BinaryString, const QByteArray &AKey, TSSLDgst Digest);

    // --- HTTP
    // One request; the send lock keeps two sends of this facade off the wire together.
    QByteArray Enviar(const QByteArray &ConteudoXML, const QString &AURL, const QString &ASoapAction,
                      const QString &AMimeType = QString(), const QString &AAuthorizationHeader = QString(),
                      bool AValidateReturnCode = true);
    // No lock and no status check: for the one thread that owns the component.
    void HTTPMethod(const QString &AMethod, const QString &AURL);
    QByteArray HTTPGet(const QString &AURL) override;
    QByteArray HTTPPost(const QByteArray &ADataToSend, const QString &AURL);
    // Of the last exchange; after a threaded send, of its worker (10060 when the
    // deadline passed without an answer).
    int HTTPResultCode() const override;
    int InternalErrorCode() const;

    TDFeSSLCryptClass *SSLCryptClass() const override { return FSSLCryptClass.get(); }
    TDFeSSLHttpClass *SSLHttpClass() const override { return FSSLHttpClass.get(); }
    TDFeSSLXmlSignClass *SSLXmlSignClass() const { return FSSLXmlSignClass.get(); }

protected:
    // Where the class families are made; tests put their own doubles here.
    virtual std::unique_ptr<TDFeSSLCryptClass> CriarCryptClass(TSSLCryptLib AValue);
    virtual std::unique_ptr<TDFeSSLHttpClass> CriarHttpClass(TSSLHttpLib AValue);
    virtual std::unique_ptr<TDFeSSLXmlSignClass> CriarXmlSignClass(TSSLXmlSignLib AValue);

private:
    QByteArray EnviarPorThread(const QByteArray &ConteudoXML, const QString &AURL, const QString &ASoapAction,
                               const QString &AMimeType, const QString &AAuthorizationHeader);
    void DescarregarSeLido();
    void RecolherEnviosAbandonados(bool AEsperar);

    std::unique_ptr<TDFeSSLCryptClass> FSSLCryptClass;
    std::unique_ptr<TDFeSSLHttpClass> FSSLHttpClass;
    std::unique_ptr<TDFeSSLXmlSignClass> FSSLXmlSignClass;
    TSSLCryptLib FSSLCryptLib = cryNone;
    TSSLHttpLib FSSLHttpLib = httpNone;
    TSSLXmlSignLib FSSLXmlSignLib = xsNone;
    TSSLType FSSLType = LT_TLSv1_2;
    TSSLDgst FSSLDgst = dgstSHA1;
    TSSLC14NMode FSSLC14NMode = cmC14N_1_0;
    TSSLStoreLocation FStoreLocation = slCurrentUser;
    QString FStoreName;
    QString FPathCertificados;
    QStringList FModulosPKCS11;
    QString FArquivoPFX;
    QByteArray FDadosPFX;
    QString FURLPFX;
    QString FNumeroSerie;
    QByteArray FSenhaEmbaralhada;
    QByteArray FChaveEmbaralhamento;
    QString FProxyHost, FProxyPort, FProxyUser, FProxyPass;
    int FTimeOut = 5000;
    bool FTimeOutPorThread = false;
    QString FNameSpaceURI;
    bool FUseCertificateHTTP = true;
    QString FArquivoCAs;

    std::mutex FTravaEnvio;
    // Workers left running past their deadline; joined before the facade goes away,
    // as they still read its settings and hold its send lock.
    std::vector<std::unique_ptr<TDFeSendThread>> FEnviosAbandonados;
    bool FUltimoEnvioPorThread = false;
    int FThreadHTTPResultCode = 0;
    int FThreadInternalErrorCode = 0;
};

// The XOR scramble the password is kept with (its own inverse): a byte equal to its
// key byte is kept as it is.
QByteArray EmbaralharDFeSSL(const QByteArray &ADados, const QByteArray &AChave);
