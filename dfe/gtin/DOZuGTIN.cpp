/*
 * Looks up a product barcode at the GTIN web service and exposes the answer's fields. Consultar
 * stores the barcode and calls Executar, whose steps are supplied by the overrides here: address,
 * service and action, message, envelope, then the handling of the answer. These steps feed each
 * other through shared members: the address step sets the version used in the message, and the
 * envelope needs both the service name and the message. The conversions tie layout, service name
 * and schema together, while the settings classes add the version and folder to the common ones. A
 * second service sends XML prepared by the caller.
 */
#include "DOZuGTIN.h"

#include "DateUtils.h"
#include "TIniFile.h"
#include "TPZ_String.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kSecaoGTIN = QStringLiteral("GTIN");

// Keeps only the ASCII digits 0 to 9; digits of other scripts, which QChar::isDigit would accept,
// are dropped.
QString SoDigitos(const QString &ATexto)
{
    QString r;
    for (const QChar c : ATexto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

// QString::number ignores the locale, so 1.0 gives 1.00 with a point on every system.
QString VersaoComPonto(double AVersao) { return QString::number(AVersao, 'f', 2); }

} // namespace

// ---------------------------------------------------------------- conversions

double VersaoGTINToDbl(TVersaoGTIN AVersao)
{
    switch (AVersao) {
    case ve100:
        return 1.00;
    }
    // Reached only by a value outside the enumeration; 0 then stands for no version.
    return 0;
}

QString LayOutGTINToServico(TLayOutGTIN ALayOut)
{
    switch (ALayOut) {
    case LayGTINConsulta:
        return QStringLiteral("GTINConsulta");
    }
    return QString();
}

// Inverse of LayOutGTINToServico. The comparison is exact, letter case included, and an unknown
// name raises an exception, as there is no neutral layout to return.
TLayOutGTIN ServicoToLayOutGTIN(const QString &AServico)
{
    if (AServico == QLatin1String("GTINConsulta"))
        return LayGTINConsulta;
    throw EDOZuException(QStringLiteral("Valor string inválido para TLayOutGTIN: %1").arg(AServico));
}

TSchemaGTIN LayOutGTINToSchema(TLayOutGTIN ALayOut)
{
    switch (ALayOut) {
    case LayGTINConsulta:
        return schconsGTIN;
    }
    return schErro;
}

QString SchemaGTINToStr(TSchemaGTIN ASchema)
{
    switch (ASchema) {
    case schErro:
        return QStringLiteral("Erro");
    case schconsGTIN:
        return QStringLiteral("consGTIN");
    }
    return QString();
}

// ---------------------------------------------------------------- settings

void TGeralConfGTIN::Assign(const TGeralConf &DeGeralConf)
{
    TGeralConf::Assign(DeGeralConf);
    // The argument may be the settings of another kind of document. The common part is copied in
    // any case, the GTIN version only when the source has one.
    if (const auto *de = dynamic_cast<const TGeralConfGTIN *>(&DeGeralConf))
        FVersaoDF = de->FVersaoDF;
}

void TGeralConfGTIN::GravarIni(TCustomIniFile &AIni) const
{
    TGeralConf::GravarIni(AIni);
    AIni.WriteInteger(Configuracoes()->SessaoIni(), QStringLiteral("VersaoDF"), FVersaoDF);
}

void TGeralConfGTIN::LerIni(const TCustomIniFile &AIni)
{
    TGeralConf::LerIni(AIni);
    // The current version is the default, so a file without the key changes nothing.
    const int v = AIni.ReadInteger(Configuracoes()->SessaoIni(), QStringLiteral("VersaoDF"), FVersaoDF);
    // One version exists; an unknown ordinal keeps it.
    if (v == ve100)
        FVersaoDF = TVersaoGTIN(v);
}

QString TArquivosConfGTIN::GetPathGTIN(TDateTime Data, const QString &CNPJ, const QString &IE)
{
    return GetPath(FPathGTIN, QStringLiteral("GTIN"), CNPJ, IE, Data);
}

void TArquivosConfGTIN::Assign(TArquivosConf &DeArquivosConf)
{
    TArquivosConf::Assign(DeArquivosConf);
    if (const auto *de = dynamic_cast<const TArquivosConfGTIN *>(&DeArquivosConf))
        FPathGTIN = de->FPathGTIN;
}

void TArquivosConfGTIN::GravarIni(TCustomIniFile &AIni)
{
    TArquivosConf::GravarIni(AIni);
    AIni.WriteString(Configuracoes()->SessaoIni(), QStringLiteral("PathGTIN"), FPathGTIN);
}

void TArquivosConfGTIN::LerIni(const TCustomIniFile &AIni)
{
    TArquivosConf::LerIni(AIni);
    FPathGTIN = AIni.ReadString(Configuracoes()->SessaoIni(), QStringLiteral("PathGTIN"), FPathGTIN);
}

std::unique_ptr<TConfiguracoesGTIN> TConfiguracoesGTIN::Criar(TDOZuDFeDono *AOwner)
{
    // The section name is given at creation because GravarIni and LerIni find their keys under
    // SessaoIni.
    auto r = TConfiguracoes::CreateNomearSessao<TConfiguracoesGTIN>(AOwner, kSecaoGTIN);
    r->WebServices().SetResourceName(QStringLiteral("DOZuGTINServicos"));
    return r;
}

// ---------------------------------------------------------------- the calls

TGTINWebService::TGTINWebService(TDOZuGTIN *AOwner)
    : TDFeWebService(AOwner), FPGTIN(AOwner), FPConfiguracoesGTIN(&AOwner->Configuracoes())
{
    // The call is qualified because a virtual call inside a constructor does not reach derived
    // classes anyway. Each derived constructor therefore calls its own Clear, which repeats this
    // one and then adds its values.
    TGTINWebService::Clear();
}

void TGTINWebService::Clear()
{
    TDFeWebService::Clear();
    FPStatus = stGTINIdle;
    // Set again on each Clear, so sending with the certificate does not depend on what an earlier
    // use of the SSL object left behind.
    if (FPGTIN)
        FPGTIN->SSL()->SetUseCertificateHTTP(true);
}

void TGTINWebService::PrepararServico()
{
    TDFeWebService::PrepararServico();
    // Announces the status of the concrete call, which its Clear chose; FinalizarServico returns
    // it to idle.
    FPGTIN->SetStatus(FPStatus);
}

void TGTINWebService::DefinirURL()
{
    // The version is passed by reference: the lookup may replace it with the one it finds, and
    // that result, formatted as in 1.00, goes into the message.
    double versao = VersaoGTINToDbl(FPConfiguracoesGTIN->Geral().VersaoDF());
    FPURL.clear();
    FPGTIN->LerServicoDeParams(FPLayout, versao, FPURL);
    FPVersaoServico = VersaoComPonto(versao);
}

// Builds the SOAP 1.2 envelope by joining text, with no header element. The message is inserted as
// it stands, without escaping, so it must already be well-formed XML. The service name doubles as
// the namespace of the body element.
void TGTINWebService::DefinirEnvelopeSoap()
{
    FPSoapVersion = QStringLiteral("soap12");
    FPHeaderElement.clear();
    FPBodyElement = QStringLiteral("ccgConsGTIN");
    const QByteArray v = FPSoapVersion.toUtf8();
    const QByteArray b = FPBodyElement.toUtf8();
    FPEnvelopeSoap = "<" + v + ":Envelope " + FPSoapEnvelopeAtributtes.toUtf8() + ">" + "<" + v + ":Body>" + "<" + b
        + " xmlns=\"" + FPServico.toUtf8() + "\">" + "<nfeDadosMsg>" + FPDadosMsg + "</nfeDadosMsg>" + "</" + b + ">"
        + "</" + v + ":Body>" + "</" + v + ":Envelope>";
}

void TGTINWebService::FinalizarServico() { FPGTIN->SetStatus(stGTINIdle); }

TGTINConsulta::TGTINConsulta(TDOZuGTIN *AOwner) : TGTINWebService(AOwner) { TGTINConsulta::Clear(); }

// Resets the answer and the fixed names of this call. FGTIN is deliberately not touched: Consultar
// sets it before Executar, so a Clear in between does not lose the barcode.
void TGTINConsulta::Clear()
{
    TGTINWebService::Clear();
    FPStatus = stGTINConsulta;
    FPLayout = LayGTINConsulta;
    FPArqEnv = QStringLiteral("cons-gtin");
    FPArqResp = QStringLiteral("gtin");
    Fversao.clear();
    FverAplic.clear();
    FxMotivo.clear();
    FxProd.clear();
    FNCM.clear();
    FCEST.clear();
    FcStat = 0;
    FtpGTIN = 0;
    FdhResp = 0;
    if (FPConfiguracoes) {
        FTpAmb = FPConfiguracoes->WebServices().Ambiente();
        FUF = FPConfiguracoes->WebServices().UF();
    }
}

// Punctuation and spaces are stripped, so 789-100 is stored as 789100. No length or check digit is
// verified here.
void TGTINConsulta::SetGTIN(const QString &AValue)
{
    if (AValue != FGTIN)
        FGTIN = SoDigitos(AValue);
}

void TGTINConsulta::DefinirURL()
{
    // Read again from the settings, since the state may have changed after the last Clear.
    FUF = FPConfiguracoes->WebServices().UF();
    TGTINWebService::DefinirURL();
}

void TGTINConsulta::DefinirServicoEAction()
{
    // The service and the action differ in letter case; both are the catalogue's own.
    FPServico = FPGTIN->GetNameSpaceURI() + QStringLiteral("/wsdl/ccgConsGtin");
    FPSoapAction = FPServico + QStringLiteral("/ccgConsGTIN");
}

void TGTINConsulta::DefinirDadosMsg()
{
    TConsultarGTIN consulta;
    consulta.GTIN = FGTIN;
    consulta.versao = FPVersaoServico;
    FPDadosMsg = consulta.GerarXML(FPGTIN->GetNameSpaceURI());
}

bool TGTINConsulta::TratarResposta()
{
    // The useful XML is first taken out of the SOAP answer. The fields are then copied even when
    // reading fails, so values from a previous query do not remain.
    FPRetWS = ExtrairResultadoGTIN(FPRetornoWS);
    TRetConsultarGTIN ret;
    ret.XmlRetorno = FPRetWS;
    const bool lido = ret.LerXml();
    Fversao = ret.versao;
    FverAplic = ret.verAplic;
    FcStat = ret.cStat;
    FxMotivo = ret.xMotivo;
    FdhResp = ret.dhResp;
    FtpGTIN = ret.tpGTIN;
    FxProd = ret.xProd;
    FCEST = ret.CEST;
    // Pads the code to eight digits on the left, as in 1012100 becoming 01012100, and cuts
    // anything longer. An empty code turns into eight zeros.
    FNCM = ret.NCM.rightJustified(8, QLatin1Char('0'), true);
    // An answer that says nothing about the barcode is a failure, not a status 0.
    if (!lido)
        FPMsg = QStringLiteral("Resposta do webservice GTIN não pôde ser lida");
    return lido;
}

QString TGTINConsulta::GerarMsgLog()
{
    return QStringLiteral("Versão Layout: %1 ").arg(Fversao) + kCRLF + QStringLiteral("GTIN: %1 ").arg(FGTIN) + kCRLF
        + QStringLiteral("Versão Aplicativo: %1 ").arg(FverAplic) + kCRLF
        + QStringLiteral("Status Código: %1 ").arg(FcStat) + kCRLF
        + QStringLiteral("Status Descrição: %1 ").arg(FxMotivo) + kCRLF
        + QStringLiteral("Resposta: %1 ").arg(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), FdhResp)) + kCRLF
        + QStringLiteral("Tipo GTIN: %1 ").arg(FtpGTIN) + kCRLF + QStringLiteral("Produto: %1 ").arg(FxProd) + kCRLF
        + QStringLiteral("NCM: %1 ").arg(FNCM) + kCRLF + QStringLiteral("CEST: %1 ").arg(FCEST) + kCRLF;
}

QString TGTINConsulta::GerarPrefixoArquivo() { return FGTIN.trimmed(); }

TGTINEnvioWebService::TGTINEnvioWebService(TDOZuGTIN *AOwner) : TGTINWebService(AOwner)
{
    TGTINEnvioWebService::Clear();
}

// Resets only what this class receives or fixes. The address, action and XML set by the caller
// stay as they are.
void TGTINEnvioWebService::Clear()
{
    TGTINWebService::Clear();
    FPStatus = stGTINEnvioWebService;
    FVersao.clear();
}

void TGTINEnvioWebService::DefinirURL() { FPURL = URLEnvio; }

void TGTINEnvioWebService::DefinirServicoEAction()
{
    // The action must be assigned first, because the service name is copied from it.
    FPSoapAction = SoapActionEnvio;
    FPServico = FPSoapAction;
}

void TGTINEnvioWebService::DefinirDadosMsg() { FPDadosMsg = XMLEnvio; }

// Cuts out what lies between the opening and closing soap:Body tags. The opening tag is searched
// without its bracket so that attributes are allowed. Each search that fails passes -1 on, and the
// result ends up empty. For <soap:Body>ok</soap:Body> the bracket is at 10 and the closing tag at
// 13, so two characters are taken from 11. It returns true even when no body was found, so callers
// must look at the extracted text.
bool TGTINEnvioWebService::TratarResposta()
{
    const QString texto = QString::fromUtf8(FPRetornoWS);
    const qsizetype abre = texto.indexOf(QStringLiteral("<soap:Body"));
    const qsizetype fimAbre = abre < 0 ? -1 : texto.indexOf(QLatin1Char('>'), abre);
    const qsizetype fecha = fimAbre < 0 ? -1 : texto.indexOf(QStringLiteral("</soap:Body>"), fimAbre);
    FPRetWS = fecha < 0 ? QByteArray() : texto.mid(fimAbre + 1, fecha - fimAbre - 1).toUtf8();
    return true;
}

QString TGTINEnvioWebService::GerarMsgErro(const Exception &)
{
    return QStringLiteral("WebService: ") + FPServico + kCRLF + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

QString TGTINEnvioWebService::GerarVersaoDadosSoap()
{
    return QStringLiteral("<versaoDados>") + FVersao + QStringLiteral("</versaoDados>");
}

// ---------------------------------------------------------------- component

DOZuGTIN::TWebServices::TWebServices(TDOZuGTIN *AOwner)
    : FDOZuGTIN(AOwner), FConsulta(std::make_unique<TGTINConsulta>(AOwner)),
      FEnvioWebService(std::make_unique<TGTINEnvioWebService>(AOwner))
{
}

TDOZuGTIN::TDOZuGTIN() = default;

// The services hold plain pointers to this component, so they are destroyed first, while it is
// still whole.
TDOZuGTIN::~TDOZuGTIN() { FWebServices.reset(); }

void TDOZuGTIN::Inicializar()
{
    TDOZuDFe::Inicializar();
    // Comes after the base initialisation because the services' constructors already use the
    // settings and the SSL object. Until this has run there are no services, and Consultar must
    // not be called.
    FWebServices = std::make_unique<DOZuGTIN::TWebServices>(this);
}

void TDOZuGTIN::SetStatus(TStatusDOZuGTIN AValue)
{
    // Setting the same status again does not fire the event.
    if (AValue == FStatus)
        return;
    FStatus = AValue;
    if (OnStatusChange)
        OnStatusChange();
}

bool TDOZuGTIN::Consultar(const QString &AGTIN)
{
    FWebServices->Consulta().SetGTIN(AGTIN);
    return FWebServices->Consulta().Executar();
}

// Goes from service name to layout to schema, so an unknown service name raises the exception of
// ServicoToLayOutGTIN.
QString TDOZuGTIN::NomeSchemaDoServico(const QString &NomeServico)
{
    return SchemaGTINToStr(LayOutGTINToSchema(ServicoToLayOutGTIN(NomeServico)));
}

void TDOZuGTIN::LerServicoDeParams(TLayOutGTIN LayOutServico, double &Versao, QString &URL)
{
    // Whatever the caller had in Versao is overwritten with the configured version, which the
    // lookup below then receives as its starting value.
    Versao = VersaoGTINToDbl(Configuracoes().Geral().VersaoDF());
    URL.clear();
    TWebServicesConf &ws = Configuracoes().WebServices();
    LerServicoDeParams(GetNomeModeloDFe(), ws.UF(), ws.Ambiente(), LayOutGTINToServico(LayOutServico), Versao, URL);
}

QString TDOZuGTIN::LerVersaoDeParams(TLayOutGTIN LayOutServico)
{
    TWebServicesConf &ws = Configuracoes().WebServices();
    const double versao = LerVersaoDeParams(GetNomeModeloDFe(), ws.UF(), ws.Ambiente(),
                                            LayOutGTINToServico(LayOutServico),
                                            VersaoGTINToDbl(Configuracoes().Geral().VersaoDF()));
    return VersaoComPonto(versao);
}

QString TDOZuGTIN::GerarNomeArqSchema(TLayOutGTIN ALayOut, double VersaoServico)
{
    const QString nome = SchemaGTINToStr(LayOutGTINToSchema(ALayOut));
    if (nome.isEmpty())
        return QString();
    QString arquivo;
    // The path comes back through the last argument, which starts out empty.
    LocalizarSchema(nome, VersaoServico, arquivo);
    return arquivo;
}
