/*
 * Runs one SOAP call from preparation to saved answer. Executar drives virtual steps that pass
 * data through shared fields: FPDadosMsg is wrapped into FPEnvelopeSoap, the send fills
 * FPRetornoWS, and TratarResposta is left to a derived class, as is FPRetWS. The order matters,
 * because each step reads what an earlier one stored. Failures travel as exceptions, which the
 * owner's log handler may mark as treated; the call then returns false.
 */
#include "DOZuDFeWebService.h"

#include "DOZuDFe.h"
#include "DOZuXmlWriter.h"
#include "DateUtils.h"
#include "StrUtils.h"
#include "dznAuxiliar.h"
#include "dznGerador.h"

#include <QRegularExpression>

#include <exception>

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// The internal error code that EnviarDados turns into the time-out exception.
const int kErroTimeOut = 10060;

// Lets EnviarDados leave a signed envelope alone: changing signed content would break the
// signature.
bool ContemAssinatura(const QByteArray &AXml) { return IndexOfAsciiText(AXml, "<signature") >= 0; }

// Length a multiple of 4, at most two trailing "=", only Base64 characters.
bool Base64Valido(const QString &ATexto)
{
    // "QUJD" passes and "QUI" fails on its length; an empty text passes too and decodes to an
    // empty answer.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
    return ATexto.size() % 4 == 0 && re.match(ATexto).hasMatch();
}

// The generator and the writer take the same options from the settings.
template <typename TOpcoes>
void CopiarOpcoesXml(TConfiguracoes &AConf, TOpcoes &Opcoes)
{
    TGeralConf &g = AConf.Geral();
    Opcoes.FormatoAlerta = g.FormatoAlerta();
    Opcoes.RetirarAcentos = g.RetirarAcentos();
    Opcoes.RetirarEspacos = g.RetirarEspacos();
    Opcoes.IdentarXML = g.IdentarXML();
    // A side effect beyond Opcoes: the shared time-zone settings are overwritten, so later date
    // formatting anywhere follows this configuration.
    TimeZoneConfUtilDFe().Assign(&AConf.WebServices().TimeZoneConf());
    Opcoes.QuebraLinha = AConf.WebServices().QuebradeLinha();
}

} // namespace

// The one the date formatting reads: a copy of its own would be set and never used.
TTimeZoneConf &TimeZoneConfUtilDFe() { return TimeZoneConfPadrao(); }

std::function<void(const QString &)> &TDFeWebService::ExibirMensagem()
{
    // One handler for all calls, created on first use and returned by reference so that it can be
    // assigned; it starts empty, which FazerLog tests before calling it.
    static std::function<void(const QString &)> exibir;
    return exibir;
}

TDFeWebService::TDFeWebService(TDOZuDFe *AOwner) : FPDFeOwner(AOwner)
{
    // Without an owner the settings pointer stays null, and only the steps that test for it can
    // run.
    if (FPDFeOwner)
        FPConfiguracoes = &FPDFeOwner->Configuracoes();
    FPSoapVersion = QStringLiteral("soap12");
    FPSoapEnvelopeAtributtes = QString::fromLatin1(kSoapEnvelopeAtributosPadrao);
    FPHeaderElement = QStringLiteral("nfeCabecMsg");
    FPBodyElement = QStringLiteral("nfeDadosMsg");
    // Qualified because a constructor cannot reach a derived override: the derived part does not
    // exist yet.
    TDFeWebService::Clear();
}

TDFeWebService::~TDFeWebService() = default;

bool TDFeWebService::UsaIntegrador() const { return FPDFeOwner && FPDFeOwner->Integrador(); }

// Empties the message and answer fields only; the envelope, URL and attempt count keep the last
// call's values until their own steps replace them.
void TDFeWebService::Clear()
{
    FPDadosMsg.clear();
    FPRetornoWS.clear();
    FPRetWS.clear();
    FPMsg.clear();
    if (UsaIntegrador())
        FPDFeOwner->Integrador()->Clear();
}

void TDFeWebService::CopiarOpcoesGerador(TGeradorOpcoes &Opcoes)
{
    CopiarOpcoesXml(*FPConfiguracoes, Opcoes);
}

void TDFeWebService::CopiarOpcoesWriter(TDOZuXmlWriterOptions &Opcoes)
{
    CopiarOpcoesXml(*FPConfiguracoes, Opcoes);
}

// ---------------------------------------------------------------- the call

bool TDFeWebService::Executar()
{
    FazerLog(QStringLiteral("Inicio ") + ClassName(), false);
    // Outside the try, so a failure to prepare leaves without calling FinalizarServico.
    PrepararServico();

    bool resultado = false;
    try {
        DefinirDadosMsg();
        if (UsaIntegrador())
            PrepararIntegrador();
        // Needs FPDadosMsg complete, since it copies the text in. Saving comes before sending, so
        // the request is on file even when the send fails.
        DefinirEnvelopeSoap();
        SalvarEnvio();
        try {
            EnviarDados();
            // Holds a failure of the treatment, or of OnTransmitted, until the log and the answer
            // file are written. It is rethrown inside the outer try, so the handlers below still
            // deal with it.
            std::exception_ptr erro;
            try {
                resultado = TratarResposta();
                if (FPDFeOwner && FPDFeOwner->OnTransmitted)
                    FPDFeOwner->OnTransmitted(FPEnvelopeSoap, FPDFeOwner->SSL()->HTTPResultCode());
            } catch (...) {
                erro = std::current_exception();
            }
            // The answer is logged and kept even when it could not be treated.
            FazerLog(GerarMsgLog(), true);
            SalvarResposta();
            if (erro)
                std::rethrow_exception(erro);
        } catch (const EDOZuDFeException &e) {
            bool tratado = false;
            FPDFeOwner->FazerLog(QStringLiteral("ERRO: ") + e.Message(), tratado);
            // Goes on to the catch-all below, which finishes the service before the caller sees
            // the error.
            if (!tratado)
                throw;
            resultado = false;
        } catch (const Exception &e) {
            resultado = false;
            // GerarMsgErro is empty by default; passing the exception along lets its own message
            // be used instead.
            GerarException(GerarMsgErro(e), &e);
        }
    } catch (...) {
        FinalizarServico();
        throw;
    }
    FinalizarServico();
    return resultado;
}

void TDFeWebService::PrepararServico()
{
    Clear();
    DefinirURL();
    if (FPURL.isEmpty())
        GerarException(QStringLiteral("URL não definida para: ") + ClassName());
    DefinirServicoEAction();
    if (FPServico.isEmpty())
        GerarException(QStringLiteral("Servico não definido para: ") + ClassName());
    if (FPSoapAction.isEmpty())
        GerarException(QStringLiteral("SoapAction não definido para: ") + ClassName());
    // "*" declares a service without an action: it passes the check for a forgotten one and is
    // then sent as empty.
    if (FPSoapAction == QLatin1String("*"))
        FPSoapAction.clear();
}

// This base version, like those of DefinirURL, DefinirDadosMsg, TratarResposta and
// GerarVersaoDadosSoap, only raises an error. A derived class that lacks one therefore compiles
// and fails when the step runs, with its class name in the message.
void TDFeWebService::DefinirServicoEAction()
{
    FPServico.clear();
    FPSoapAction.clear();
    GerarException(QStringLiteral("DefinirServicoEAction não implementado para: ") + ClassName());
}

void TDFeWebService::DefinirURL()
{
    GerarException(QStringLiteral("DefinirURL não implementado para: ") + ClassName());
}

void TDFeWebService::DefinirDadosMsg()
{
    FPDadosMsg.clear();
    GerarException(QStringLiteral("DefinirDadosMsg não implementado para: ") + ClassName());
}

// FPVersaoServico must be set by now. The envelope is added later, as "dados", at the moment of
// sending.
void TDFeWebService::PrepararIntegrador()
{
    if (!UsaIntegrador())
        return;
    TDOZuIntegrador *integrador = FPDFeOwner->Integrador();
    integrador->Clear();
    integrador->Parametros().SetValues(QStringLiteral("versaoDados"), FPVersaoServico);
    integrador->Parametros().SetValues(QStringLiteral("cUF"),
                                       QString::number(FPConfiguracoes->WebServices().UFCodigo()));
}

// The prefix in FPSoapVersion must be declared in FPSoapEnvelopeAtributtes, as soap12 is by
// default. FPDadosMsg goes in unescaped, as markup, so it must be well-formed and carry no XML
// declaration of its own.
void TDFeWebService::DefinirEnvelopeSoap()
{
    const QByteArray v = FPSoapVersion.toUtf8();
    const QByteArray servico = FPServico.toUtf8();
    QByteArray e = "<" + v + ":Envelope " + FPSoapEnvelopeAtributtes.toUtf8() + ">";
    // An empty header element drops the whole header, and GerarCabecalhoSoap is not called; such a
    // service needs no GerarVersaoDadosSoap.
    if (!FPHeaderElement.isEmpty()) {
        const QByteArray h = FPHeaderElement.toUtf8();
        e += "<" + v + ":Header>";
        e += "<" + h + " xmlns=\"" + servico + "\">" + GerarCabecalhoSoap().toUtf8() + "</" + h + ">";
        e += "</" + v + ":Header>";
    }
    const QByteArray b = FPBodyElement.toUtf8();
    e += "<" + v + ":Body>";
    e += "<" + b + " xmlns=\"" + servico + "\">" + FPDadosMsg + "</" + b + ">";
    e += "</" + v + ":Body>";
    e += "</" + v + ":Envelope>";
    FPEnvelopeSoap = e;
}

// Texts here are UTF-8 already, signed or not: both files are written as such.
void TDFeWebService::SalvarArquivos(const QString &ANome, const QByteArray &ACorpo, const QByteArray &AEnvelope,
                                    bool ACorpoUTF8)
{
    // Two independent settings: one keeps the bare document, the other the full envelope.
    if (FPConfiguracoes->Geral().Salvar())
        FPDFeOwner->Gravar(ANome + QStringLiteral(".xml"), ACorpo, QString(), ACorpoUTF8);
    if (FPConfiguracoes->WebServices().Salvar())
        FPDFeOwner->Gravar(ANome + QStringLiteral("-soap.xml"), AEnvelope, QString(), ACorpoUTF8);
}

void TDFeWebService::SalvarEnvio()
{
    // An empty file name means this service does not save its request; SalvarResposta follows the
    // same rule.
    if (FPArqEnv.isEmpty())
        return;
    SalvarArquivos(GerarPrefixoArquivo() + QLatin1Char('-') + FPArqEnv, FPDadosMsg, FPEnvelopeSoap, true);
}

void TDFeWebService::SalvarResposta()
{
    if (FPArqResp.isEmpty())
        return;
    SalvarArquivos(GerarPrefixoArquivo() + QLatin1Char('-') + FPArqResp, FPRetWS, FPRetornoWS, true);
}

void TDFeWebService::VerificarValidadeCertificado()
{
    const TCertificadosConf &c = FPConfiguracoes->Certificados();
    // Skipped when the setting is off or when no certificate is configured by serial number, PFX
    // data or PFX file.
    if (!c.VerificarValidade() || (c.NumeroSerie().isEmpty() && c.DadosPFX().isEmpty() && c.ArquivoPFX().isEmpty()))
        return;
    TDFeSSL *ssl = FPDFeOwner->SSL();
    // Must come first: the expiry date is read from the loaded certificate.
    ssl->CarregarCertificadoSeNecessario();
    const TDateTime vencimento = ssl->CertDataVenc();
    if (vencimento < Now())
        throw EDOZuDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ")
                                + FormatDateTime(QStringLiteral("dd/mm/yyyy"), vencimento));
}

// Tries three routes in order and uses the first one present: the application's OnTransmit, the
// integrator, then the SSL facade. The codes are returned by reference so that EnviarDados still
// has them after an exception; the integrator route leaves both at 0.
void TDFeWebService::EnviarUmaVez(int &AHTTPResultCode, int &AInternalErrorCode)
{
    if (FPDFeOwner->OnTransmit) {
        FPDFeOwner->OnTransmit(FPEnvelopeSoap, FPURL, FPSoapAction, FPMimeType, FPRetornoWS, AHTTPResultCode,
                               AInternalErrorCode);
        // Only the internal code signals failure here: an HTTP status of 500 with internal code 0
        // counts as sent.
        if (AInternalErrorCode != 0)
            throw EDOZuDFeException(QStringLiteral("Erro ao Transmitir"));
        return;
    }
    if (TDOZuIntegrador *integrador = FPDFeOwner->Integrador()) {
        integrador->Parametros().SetValues(QStringLiteral("dados"), QString::fromLatin1(FPEnvelopeSoap.toBase64()));
        integrador->Enviar(true);
        const QStringList r = integrador->Respostas();
        // Two fields carry neither the error text nor the answer.
        if (r.size() < 3)
            throw EDOZuDFeException(QStringLiteral("Resposta do Integrador inválida"));
        // With 3 to 6 fields, field 2 is raised as the error text; from 7 on, field 6 is the
        // answer.
        if (r.size() < 7)
            throw EDOZuDFeException(r.at(2));
        const QString resposta = r.at(6);
        // The answer may come encoded or plain; plain XML contains "<", which is not Base64, so it
        // is kept as text.
        FPRetornoWS = Base64Valido(resposta) ? QByteArray::fromBase64(resposta.toLatin1()) : resposta.toUtf8();
        return;
    }
    TDFeSSL *ssl = FPDFeOwner->SSL();
    try {
        FPRetornoWS = ssl->Enviar(FPEnvelopeSoap, FPURL, FPSoapAction, FPMimeType, FPAuthorizationHeader,
                                  FPValidateReturnCode);
    } catch (...) {
        // Copied before rethrowing, because the error handler and the time-out test need the codes
        // of this failure.
        AHTTPResultCode = ssl->HTTPResultCode();
        AInternalErrorCode = ssl->InternalErrorCode();
        throw;
    }
    AHTTPResultCode = ssl->HTTPResultCode();
    AInternalErrorCode = ssl->InternalErrorCode();
}

void TDFeWebService::EnviarDados()
{
    FPRetWS.clear();
    FPRetornoWS.clear();
    FTentativasFeitas = 0;
    // Runs before the loop, so an expired certificate counts no attempt and does not reach
    // OnTransmitError.
    VerificarValidadeCertificado();

    // An empty MIME type is taken as XML.
    if ((FPMimeType.isEmpty() || FPMimeType.contains(QLatin1String("xml"), Qt::CaseInsensitive))
        && !FPEnvelopeSoap.isEmpty() && !ContemAssinatura(FPEnvelopeSoap))
        FPEnvelopeSoap = ConverterParaXmlUTF8(FPEnvelopeSoap, true);

    // The error handler asks for retries; the settings bound them, so a handler that
    // always says "again" cannot keep the call running forever.
    const int limite = qMax(1, FPConfiguracoes->WebServices().Tentativas());
    for (;;) {
        bool retentar = false, tratado = false;
        int httpResultCode = 0, internalErrorCode = 0;
        // Cleared on each round so that a failed attempt leaves no partial answer to the next.
        FPRetWS.clear();
        FPRetornoWS.clear();
        ++FTentativasFeitas;
        try {
            EnviarUmaVez(httpResultCode, internalErrorCode);
            return;
        } catch (...) {
            if (FPDFeOwner->OnTransmitError)
                FPDFeOwner->OnTransmitError(httpResultCode, internalErrorCode, FPURL, FPEnvelopeSoap, FPSoapAction,
                                            retentar, tratado);
            // A retry wins over tratado. With a limit of 3, failures 1 and 2 may repeat, while the
            // third falls through; a setting of 0 or less still allows one attempt.
            if (retentar && FTentativasFeitas < limite)
                continue;
            // Returns as if sent, so Executar goes on to TratarResposta with whatever answer is
            // held, possibly none.
            if (tratado)
                return;
            if (internalErrorCode == kErroTimeOut)
                throw EDOZuDFeExceptionTimeOut(QStringLiteral("Connection Time Out"));
            throw;
        }
    }
}

bool TDFeWebService::TratarResposta()
{
    GerarException(QStringLiteral("TratarResposta não implementado para: ") + ClassName());
    return false;
}

// For a derived TratarResposta to call once it has tried to extract FPRetWS; the raw answer, if
// there is one, is added to the message to show what came back.
void TDFeWebService::VerificarSemResposta()
{
    if (!FPRetWS.isEmpty())
        return;
    QString msg = QStringLiteral("Erro ao obter resposta do webservice.");
    if (!FPRetornoWS.isEmpty())
        msg += kCRLF + QString::fromUtf8(FPRetornoWS);
    throw EDOZuDFeException(msg);
}

QString TDFeWebService::GerarPrefixoServico()
{
    return FPDFeOwner->GetNameSpaceURI() + QStringLiteral("/wsdl/");
}

// Replaces FPDadosMsg with the signed text, so it must run before the envelope is built. If
// signing fails, FPDadosMsg keeps its earlier value and the error joins MsgErro and the cause on
// separate lines.
void TDFeWebService::AssinarXML(const QByteArray &AXML, const QString &docElement, const QString &infElement,
                                const QString &MsgErro, const QString &SignatureNode,
                                const QString &SelectionNamespaces, const QString &IdSignature)
{
    try {
        FPDadosMsg = FPDFeOwner->SSL()->Assinar(AXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                                IdSignature, QString(), QString());
    } catch (const Exception &e) {
        QString msg = MsgErro;
        if (!msg.isEmpty())
            msg += kCRLF;
        GerarException(msg + e.Message());
    }
}

QString TDFeWebService::GerarCabecalhoSoap() { return GerarUFSoap() + GerarVersaoDadosSoap(); }

QString TDFeWebService::GerarVersaoDadosSoap()
{
    GerarException(QStringLiteral("GerarVersaoDadosSoap não implementado para: ") + ClassName());
    return QString();
}

QString TDFeWebService::GerarUFSoap()
{
    return QStringLiteral("<cUF>") + QString::number(FPConfiguracoes->WebServices().UFCodigo())
        + QStringLiteral("</cUF>");
}

// Taken from the clock at each use, so a request and its answer get different prefixes when the
// second changes between them.
QString TDFeWebService::GerarPrefixoArquivo() { return FormatDateTime(QStringLiteral("yyyymmddhhnnss"), Now()); }

void TDFeWebService::FazerLog(const QString &Msg, bool Exibir)
{
    if (Msg.isEmpty())
        return;
    bool tratado = false;
    if (FPDFeOwner)
        FPDFeOwner->FazerLog(Msg, tratado);
    // The operator sees the message only if the owner's log did not treat it, the caller asked for
    // display, the settings allow it and a handler is set.
    if (!tratado && Exibir && FPConfiguracoes && FPConfiguracoes->WebServices().Visualizar() && ExibirMensagem())
        ExibirMensagem()(Msg);
}

// The owner decides how to raise. Without one, Msg is thrown, or the text of E when Msg is empty.
void TDFeWebService::GerarException(const QString &Msg, const Exception *E)
{
    if (FPDFeOwner) {
        FPDFeOwner->GerarException(Msg, E);
        return;
    }
    throw EDOZuDFeException(E && Msg.isEmpty() ? E->Message() : Msg);
}
