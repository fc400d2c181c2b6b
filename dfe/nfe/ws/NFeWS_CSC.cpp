/*
 * Sends the request that administers the CSC codes of the NFC-e and reads the answer. The request
 * is built from the fields for CNPJ root, operation, identifier and code; the answer is parsed
 * into a result object that also supplies the log text. Because requests and answers can contain
 * the codes themselves, they are masked in error messages and in the saved files, while the
 * working buffers keep the real content.
 */
#include "TNFeWebServicesServicos.h"

#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"

using namespace NFeWS;

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TDOZuNFe *AOwner)
    : TNFeWebService(AOwner), FretAdmCSCNFCe(std::make_unique<TRetAdmCSCNFCe>())
{
    // The qualified name makes plain that this class's own version runs; a virtual call in a
    // constructor would not reach a derived override.
    TAdministrarCSCNFCe::Clear();
}

TAdministrarCSCNFCe::~TAdministrarCSCNFCe() = default;

void TAdministrarCSCNFCe::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stAdmCSCNFCe;
    FPLayout = LayAdministrarCSCNFCe;
    FPArqEnv = QStringLiteral("ped-csc");
    FPArqResp = QStringLiteral("csc");
    // A new result object drops everything read from an earlier answer. Pointers or references to
    // the old one become invalid here.
    FretAdmCSCNFCe = std::make_unique<TRetAdmCSCNFCe>();
}

// This call keeps its SOAP header in every layout.
void TAdministrarCSCNFCe::PrepararServico()
{
    // The base runs first so that the header name set below is the one that remains.
    TNFeWebService::PrepararServico();
    FPHeaderElement = QStringLiteral("nfeCabecMsg");
}

void TAdministrarCSCNFCe::DefinirServicoEAction()
{
    FPServico = GerarPrefixoServico() + QStringLiteral("CscNFCe");
    FPSoapAction = FPServico + QStringLiteral("/admCscNFCe");
}

void TAdministrarCSCNFCe::DefinirDadosMsg()
{
    TAdmCSCNFCe adm;
    adm.tpAmb = FPConfiguracoes->WebServices().Ambiente();
    adm.raizCNPJ = FRaizCNPJ;
    adm.indOP = FindOp;
    adm.idCsc = FIdCSC;
    adm.codigoCsc = FCodigoCSC;
    adm.Versao = FPVersaoServico;
    FPDadosMsg = adm.GerarXML().toUtf8();
}

bool TAdministrarCSCNFCe::TratarResposta()
{
    try {
        ExtrairResposta({"admCscNFCeResult"});
    } catch (const EDOZuDFeException &e) {
        // The error quotes an answer it could not place, codes included.
        throw EDOZuDFeException(MascararCodigosCSC(e.Message()));
    }
    FretAdmCSCNFCe->XmlRetorno = QString::fromUtf8(FPRetWS);
    FretAdmCSCNFCe->LerXml();
    FPMsg = FretAdmCSCNFCe->xMotivo;
    const int c = FretAdmCSCNFCe->cStat;
    // Status codes 150 to 153 count as success, both ends included; 149 or 154 makes the call
    // report failure, with the reason already in FPMsg.
    return c >= 150 && c <= 153;
}

QString TAdministrarCSCNFCe::GerarMsgLog()
{
    const TRetAdmCSCNFCe &r = *FretAdmCSCNFCe;
    return Linhas({{"Versão Layout: ", r.versao},
                   {"Ambiente: ", Ambiente(r.tpAmb)},
                   {"Status Código: ", QString::number(r.cStat)},
                   {"Status Descrição: ", r.xMotivo}});
}

QString TAdministrarCSCNFCe::GerarMsgErro(const Exception &)
{
    return Inoperante(QStringLiteral("WebService Administrar CSC da NFC-e:"));
}

namespace {

// Masked copies stand in for two buffers while their files are written; the originals
// come back afterwards, also when writing fails.
class TCodigosMascarados {
public:
    // The originals are copied in the initialiser list, before the body overwrites the buffers
    // through the references. Both buffers must outlive this object.
    TCodigosMascarados(QByteArray &A, QByteArray &B) : FA(A), FB(B), FOriginalA(A), FOriginalB(B)
    {
        FA = MascararCodigosCSC(QString::fromUtf8(FOriginalA)).toUtf8();
        FB = MascararCodigosCSC(QString::fromUtf8(FOriginalB)).toUtf8();
    }
    // Runs on normal exit and during an exception alike, which is what brings the real content
    // back.
    ~TCodigosMascarados()
    {
        FA = FOriginalA;
        FB = FOriginalB;
    }
    // A copy would restore the buffers a second time, possibly over newer content.
    TCodigosMascarados(const TCodigosMascarados &) = delete;
    TCodigosMascarados &operator=(const TCodigosMascarados &) = delete;

private:
    QByteArray &FA, &FB;
    const QByteArray FOriginalA, FOriginalB;
};

} // namespace

// The saved copies never hold a code: every codigoCsc is emptied in them.
void TAdministrarCSCNFCe::SalvarEnvio()
{
    // This must be a named local: a temporary would be destroyed at the end of its statement, and
    // the base would then write the unmasked request.
    const TCodigosMascarados mascarados(FPDadosMsg, FPEnvelopeSoap);
    TNFeWebService::SalvarEnvio();
}

void TAdministrarCSCNFCe::SalvarResposta()
{
    // The answer exists in two buffers, the extracted content and the raw reply, and both are
    // masked because either may be written.
    const TCodigosMascarados mascarados(FPRetWS, FPRetornoWS);
    TNFeWebService::SalvarResposta();
}
