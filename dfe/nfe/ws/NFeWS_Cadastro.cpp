#include "TNFeWebServicesServicos.h"

#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "dznConversao.h"

using namespace NFeWS;

// ---------------------------------------------------------------- TConsCad

QString TConsCad::GerarXML() const
{
    QString tag = QStringLiteral("CPF"), valor = CPF;
    if (!IE.isEmpty()) {
        tag = QStringLiteral("IE");
        valor = IE;
    } else if (!CNPJ.isEmpty()) {
        tag = QStringLiteral("CNPJ");
        valor = CNPJ;
    }
    return QStringLiteral("<ConsCad xmlns=\"%1\" versao=\"%2\"><infCons><xServ>CONS-CAD</xServ><UF>%3</UF>"
                          "<%4>%5</%4></infCons></ConsCad>")
        .arg(kNameSpaceNFe, Escapar(Versao), Escapar(UF), tag, Escapar(valor));
}

// ---------------------------------------------------------------- TNFeConsultaCadastro

TNFeConsultaCadastro::TNFeConsultaCadastro(TDOZuNFe *AOwner)
    : TNFeWebService(AOwner), FRetConsCad(std::make_unique<TRetConsCad>())
{
    TNFeConsultaCadastro::Clear();
}

TNFeConsultaCadastro::~TNFeConsultaCadastro() = default;

void TNFeConsultaCadastro::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stNFeCadastro;
    FPLayout = LayNfeCadastro;
    FPArqEnv = QStringLiteral("ped-cad");
    FPArqResp = QStringLiteral("cad");
    FverAplic.clear();
    FxMotivo.clear();
    Fversao.clear();
    FcStat = 0;
    FDhCons = 0;
    if (FPConfiguracoes)
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    FRetConsCad = std::make_unique<TRetConsCad>();
}

void TNFeConsultaCadastro::SetIE(const QString &AValue)
{
    if (!AValue.isEmpty()) {
        FCNPJ.clear();
        FCPF.clear();
    }
    FIE = AValue;
}

void TNFeConsultaCadastro::SetCNPJ(const QString &AValue)
{
    if (!AValue.isEmpty()) {
        FIE.clear();
        FCPF.clear();
    }
    FCNPJ = AValue;
}

void TNFeConsultaCadastro::SetCPF(const QString &AValue)
{
    if (!AValue.isEmpty()) {
        FIE.clear();
        FCNPJ.clear();
    }
    FCPF = AValue;
}

bool TNFeConsultaCadastro::EhMT() const
{
    return FPConfiguracoesNFe->Geral().VersaoDF() == ve400 && FUF.toUpper() == QLatin1String("MT");
}

void TNFeConsultaCadastro::PrepararServico()
{
    TNFeWebService::PrepararServico();
    FBodyElementAnterior = FPBodyElement;
    if (EhMT())
        FPBodyElement = QStringLiteral("consultaCadastro");
}

void TNFeConsultaCadastro::DefinirServicoEAction()
{
    const QString p = GerarPrefixoServico();
    if (FPConfiguracoesNFe->Geral().VersaoDF() == ve400) {
        ServicoEAction400(QStringLiteral("CadConsultaCadastro4"), QStringLiteral("consultaCadastro"));
    } else {
        FPServico = p + QStringLiteral("CadConsultaCadastro2");
        FPSoapAction = FPServico;
    }
}

void TNFeConsultaCadastro::DefinirURL()
{
    if (FUF.isEmpty())
        FUF = FPConfiguracoes->WebServices().UF();
    LerEndereco(FPDOZuNFe->GetNomeModeloDFe(), FUF, FPConfiguracoes->WebServices().Ambiente(), LayNfeCadastro,
                VersaoDFToDbl(FPConfiguracoesNFe->Geral().VersaoDF()));
}

void TNFeConsultaCadastro::DefinirDadosMsg()
{
    TConsCad cons;
    // The layout knows the abbreviations in capitals only.
    cons.UF = FUF.toUpper();
    cons.IE = FIE;
    cons.CNPJ = FCNPJ;
    cons.CPF = FCPF;
    cons.Versao = FPVersaoServico;
    FPDadosMsg = cons.GerarXML().toUtf8();
    if (EhMT())
        FPDadosMsg = "<nfeDadosMsg>" + FPDadosMsg + "</nfeDadosMsg>";
}

void TNFeConsultaCadastro::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirIntegrador(VersaoDFToStr(FPConfiguracoesNFe->Geral().VersaoDF()), QStringLiteral("CadConsultaCadastro2Soap12"));
}

bool TNFeConsultaCadastro::TratarResposta()
{
    ExtrairResposta({"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"});
    FRetConsCad->XmlRetorno = QString::fromUtf8(FPRetWS);
    FRetConsCad->LerXML();
    Fversao = FRetConsCad->versao;
    FverAplic = FRetConsCad->verAplic;
    FcStat = FRetConsCad->cStat;
    FxMotivo = FRetConsCad->xMotivo;
    FDhCons = FRetConsCad->dhCons;
    FcUF = FRetConsCad->cUF;
    FPMsg = FxMotivo;
    return FcStat == 111 || FcStat == 112;
}

void TNFeConsultaCadastro::FinalizarServico()
{
    TNFeWebService::FinalizarServico();
    FPBodyElement = FBodyElementAnterior;
}

QString TNFeConsultaCadastro::GerarMsgLog()
{
    const TRetConsCad &r = *FRetConsCad;
    return Linhas({{"Versão Layout: ", r.versao},
                   {"Versão Aplicativo: ", r.verAplic},
                   {"Status Código: ", QString::number(r.cStat)},
                   {"Status Descrição: ", r.xMotivo},
                   {"UF: ", CodigoIBGEParaSiglaUF(r.cUF)},
                   {"Consulta: ", DataHoraTexto(r.dhCons)}});
}

QString TNFeConsultaCadastro::GerarUFSoap()
{
    return QStringLiteral("<cUF>%1</cUF>").arg(SiglaUFParaCodigoIBGE(FUF));
}
