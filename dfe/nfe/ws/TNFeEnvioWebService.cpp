#include "TNFeEnvioWebService.h"

#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "dznLeitor.h"

TNFeEnvioWebService::TNFeEnvioWebService(TDOZuNFe *AOwner) : TNFeWebService(AOwner)
{
    TNFeEnvioWebService::Clear();
}

// The message, URL and action are the caller's and survive the Clear every call starts with.
void TNFeEnvioWebService::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stEnvioWebService;
    FPLayout = LayNfeStatusServico;
    FPArqEnv.clear();
    FPArqResp.clear();
    FVersao.clear();
}

void TNFeEnvioWebService::DefinirURL() { FPURL = FPURLEnvio; }

void TNFeEnvioWebService::DefinirServicoEAction()
{
    FPSoapAction = FSoapActionEnvio;
    FPServico = FSoapActionEnvio;
}

void TNFeEnvioWebService::DefinirDadosMsg()
{
    TLeitor leitor;
    leitor.Grupo = FXMLEnvio;
    FVersao = leitor.rAtributo(QStringLiteral("versao")).AsString();
    FPDadosMsg = FXMLEnvio.toUtf8();
}

// Any answer is a success: reading it is the caller's business.
bool TNFeEnvioWebService::TratarResposta()
{
    ExtrairResposta({"Body"});
    return true;
}

QString TNFeEnvioWebService::GerarMsgErro(const Exception &)
{
    return NFeWS::Inoperante(QStringLiteral("WebService: ") + FPServico);
}

QString TNFeEnvioWebService::GerarVersaoDadosSoap()
{
    return QStringLiteral("<versaoDados>") + FVersao + QStringLiteral("</versaoDados>");
}

// ---------------------------------------------------------------- TWebServices

namespace DOZuNFe {

TNFeEnvioWebService &TWebServices::EnvioWebService()
{
    if (!FEnvioWebService)
        FEnvioWebService = std::make_unique<TNFeEnvioWebService>(FDOZuNFe);
    return *FEnvioWebService;
}

} // namespace DOZuNFe
