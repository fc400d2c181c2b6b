#include "TNFeRecibo.h"

#include "NFeWS_Comum.h"
#include "NFeWS_Lote.h"
#include "TDOZuNFe.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"

using namespace NFeWS;

TNFeRecibo::TNFeRecibo(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeWebService(AOwner), FNotasFiscais(ANotasFiscais)
{
    TNFeRecibo::Clear();
}

TNFeRecibo::~TNFeRecibo() = default;

void TNFeRecibo::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stNFeRecibo;
    FPLayout = LayNfeRetRecepcao;
    FPArqEnv = QStringLiteral("ped-rec");
    FPArqResp = QStringLiteral("pro-rec");
    Fversao.clear();
    FxMsg.clear();
    FverAplic.clear();
    FxMotivo.clear();
    FcMsg = 0;
    FcStat = 0;
    if (FPConfiguracoes) {
        FTpAmb = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
    FNFeRetorno = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeRecibo::PrepararServico()
{
    FVersaoDF = VersaoDoLote(FNotasFiscais, FPConfiguracoesNFe->Geral().VersaoDF());
    TNFeWebService::PrepararServico();
    FPHeaderElement = FVersaoDF < ve400 ? FOldHeaderElement : QString();
}

void TNFeRecibo::DefinirURL()
{
    DefinirURLDoLote(*FPDOZuNFe, FNotasFiscais, FVersaoDF, LayNfeRetAutorizacao, LayNfeRetRecepcao, FPLayout, FPURL,
                     FPServico, FPSoapAction, FPVersaoServico, FTpAmb);
}

void TNFeRecibo::DefinirServicoEAction()
{
    DefinirServicoEActionRecibo(FPLayout, FVersaoDF, GerarPrefixoServico(), FPServico, FPSoapAction);
}

void TNFeRecibo::DefinirDadosMsg() { FPDadosMsg = MensagemConsultaRecibo(FPVersaoServico, FTpAmb, FRecibo); }

void TNFeRecibo::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    PrepararIntegradorRecibo(*FPDOZuNFe);
}

bool TNFeRecibo::TratarResposta()
{
    ExtrairResposta({"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"});
    FNFeRetorno->Leitor().Arquivo = DecodificarReferenciasXml(QString::fromUtf8(FPRetWS));
    const bool lida = FNFeRetorno->LerXML();
    const TRetConsReciDFe &r = *FNFeRetorno;
    Fversao = r.versao;
    FTpAmb = r.tpAmb;
    FverAplic = r.verAplic;
    FcStat = r.cStat;
    FcUF = r.cUF;
    FxMotivo = r.xMotivo;
    FcMsg = r.cMsg;
    FxMsg = r.xMsg;
    FPMsg = FxMotivo;
    // An answer that could not be read is no processed lot, whatever status it showed.
    return lida && FcStat == 104;
}

QString TNFeRecibo::GerarMsgLog()
{
    return Linhas({{"Versão Layout: %1 ", Fversao},
                   {"Ambiente: %1 ", Ambiente(FTpAmb)},
                   {"Versão Aplicativo: %1 ", FverAplic},
                   {"Recibo: %1 ", FNFeRetorno->nRec},
                   {"Status Código: %1 ", QString::number(FcStat)},
                   {"Status Descrição: %1 ", FxMotivo},
                   {"UF: %1 ", CodigoIBGEParaSiglaUF(FcUF)}});
}

namespace DOZuNFe {

TNFeRecibo &TWebServices::Recibo()
{
    if (!FRecibo)
        FRecibo = std::make_unique<TNFeRecibo>(FDOZuNFe, FDOZuNFe->NotasFiscais());
    return *FRecibo;
}

} // namespace DOZuNFe
