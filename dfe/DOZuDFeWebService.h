#pragma once
#include "EDOZuDFeException.h"
#include "TComponent.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TDOZuDFe;
class TConfiguracoes;
class TGeradorOpcoes;
class TDOZuXmlWriterOptions;
class TTimeZoneConf;

// One call to a tax-authority web service. The derived class says where to send, what
// to send and how to read the answer; Executar runs the call in a fixed order: the
// SOAP 1.2 envelope, the saved request, the send (an application handler, the
// integrator or the facade) with bounded retries, the answer and its files.
// XML texts here are UTF-8 bytes.
class TDFeWebService {
public:
    explicit TDFeWebService(TDOZuDFe *AOwner);
    virtual ~TDFeWebService();
    TDFeWebService(const TDFeWebService &) = delete;
    TDFeWebService &operator=(const TDFeWebService &) = delete;

    virtual void Clear();
    virtual bool Executar();

    void CopiarOpcoesGerador(TGeradorOpcoes &Opcoes);
    void CopiarOpcoesWriter(TDOZuXmlWriterOptions &Opcoes);

    TDOZuDFe *Owner() const { return FPDFeOwner; }
    bool UsaIntegrador() const;

    QString SoapVersion() const { return FPSoapVersion; }
    QString SoapEnvelopeAtributtes() const { return FPSoapEnvelopeAtributtes; }
    QString HeaderElement() const { return FPHeaderElement; }
    QString BodyElement() const { return FPBodyElement; }
    QByteArray CabMsg() const { return FPCabMsg; }
    QByteArray DadosMsg() const { return FPDadosMsg; }
    QByteArray EnvelopeSoap() const { return FPEnvelopeSoap; }
    QByteArray RetornoWS() const { return FPRetornoWS; }
    QByteArray RetWS() const { return FPRetWS; }
    QString Msg() const { return FPMsg; }
    QString URL() const { return FPURL; }
    QString VersaoServico() const { return FPVersaoServico; }
    QString ArqEnv() const { return FPArqEnv; }
    QString ArqResp() const { return FPArqResp; }
    QString Servico() const { return FPServico; }
    QString SoapAction() const { return FPSoapAction; }
    QString MimeType() const { return FPMimeType; }
    QString AuthorizationHeader() const { return FPAuthorizationHeader; }
    bool ValidateReturnCode() const { return FPValidateReturnCode; }
    // Send attempts of the last Executar.
    int TentativasFeitas() const { return FTentativasFeitas; }

    // Shows a message to the operator; the screens set it, the default shows nothing.
    static std::function<void(const QString &)> &ExibirMensagem();

protected:
    // For messages: the name of the concrete call.
    virtual QString ClassName() const { return NomeDaClasse(typeid(*this)); }

    virtual void FazerLog(const QString &Msg, bool Exibir);
    virtual void GerarException(const QString &Msg, const Exception *E = nullptr);
    virtual void PrepararServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void PrepararIntegrador();
    virtual void DefinirEnvelopeSoap();
    virtual void SalvarEnvio();
    virtual void EnviarDados();
    virtual bool TratarResposta();
    virtual void SalvarResposta();
    virtual void FinalizarServico() {}
    virtual void VerificarSemResposta();
    virtual QString GerarPrefixoServico();
    virtual void AssinarXML(const QByteArray &AXML, const QString &docElement, const QString &infElement,
                            const QString &MsgErro, const QString &SignatureNode = QString(),
                            const QString &SelectionNamespaces = QString(), const QString &IdSignature = QString());
    virtual QString GerarMsgLog() { return QString(); }
    virtual QString GerarMsgErro(const Exception &) { return QString(); }
    virtual QString GerarCabecalhoSoap();
    virtual QString GerarVersaoDadosSoap();
    virtual QString GerarUFSoap();
    virtual QString GerarPrefixoArquivo();

    TDOZuDFe *FPDFeOwner;
    TConfiguracoes *FPConfiguracoes = nullptr;
    QString FPSoapVersion;
    QString FPSoapEnvelopeAtributtes;
    QString FPHeaderElement;
    QString FPBodyElement;
    QByteArray FPCabMsg;
    QByteArray FPDadosMsg;
    QByteArray FPEnvelopeSoap;
    QByteArray FPRetornoWS;
    QByteArray FPRetWS;
    QString FPMsg;
    QString FPURL;
    QString FPVersaoServico;
    QString FPArqEnv;
    QString FPArqResp;
    QString FPServico;
    QString FPSoapAction;
    QString FPMimeType;
    QString FPAuthorizationHeader;
    bool FPValidateReturnCode = true;

private:
    void EnviarUmaVez(int &AHTTPResultCode, int &AInternalErrorCode);
    void VerificarValidadeCertificado();
    void SalvarArquivos(const QString &ANome, const QByteArray &ACorpo, const QByteArray &AEnvelope, bool ACorpoUTF8);

    int FTentativasFeitas = 0;
};

// The date utilities' own time-zone settings, which the calls copy from the web-service
// settings before writing a document.
TTimeZoneConf &TimeZoneConfUtilDFe();

// The W3C namespaces of the envelope's start tag.
inline constexpr const char *kSoapEnvelopeAtributosPadrao =
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"";
