/*
 * Copies the settings of a company into fiscal components before they talk to SEFAZ. For NF-e and
 * NFC-e the work has two steps: SetCfgPrincipal applies what depends on the company, then SetTipo
 * applies what depends on the model, using fields the applier holds for the company last loaded.
 * As those fields are shared by every user of the instance, the two steps must follow each other
 * directly. The service-invoice applier reads its own two fields and then refuses the component.
 */
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"

#include <memory>

#include "TConfiguracoesNFe.h"
#include "TDOZuNFe.h"
#include "TPZ_Validacao.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TOtr_WebServiceFiscalIni.h"
#include "config/files/TSefazCfgIni.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"

namespace {

// One per thread, as the numbering: the applier reads the thread's own database.
std::unique_ptr<TOtr_NotaFiscalEletronicaSetCfgDOZuNFe> &gNFe()
{
    static thread_local std::unique_ptr<TOtr_NotaFiscalEletronicaSetCfgDOZuNFe> lInstancia;
    return lInstancia;
}

// A plain static, so one instance serves the whole process, unlike the per-thread one above.
std::unique_ptr<TOtr_NFSeSetCfgDOZu> &gNFSe()
{
    static std::unique_ptr<TOtr_NFSeSetCfgDOZu> lInstancia;
    return lInstancia;
}

} // namespace

TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::Instancia()
{
    if (!gNFe())
        gNFe().reset(TBase::Create<TOtr_NotaFiscalEletronicaSetCfgDOZuNFe>(nullptr));
    return gNFe().get();
}

// Frees the calling thread's instance only. Pointers taken earlier from Instancia are then
// invalid, and the next Instancia starts an applier with no company loaded.
void TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR()
{
    gNFe().reset();
}

void TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::SetCfgPrincipal(TDOZuDFe *pDOZu, qint32 pEmpresaId)
{
    TOtr_DfeSetCfgDOZu::SetCfgPrincipal(pDOZu, pEmpresaId);
    // The cast gives null for any other kind of component, which is refused here, after the shared
    // settings were already applied to it.
    auto *lNFe = dynamic_cast<TDOZuNFe *>(pDOZu);
    if (!lNFe)
        throw TExceptionRecursoNaoDisponivel(QString::fromLatin1(kSomenteNFe));
    TConfiguracoesNFe &c = lNFe->Configuracoes();
    // The token is the secret, kept sealed in the row; the short column is its id.
    c.Geral().SetCSC(TSysCfgSegredo::Ler(Texto(QStringLiteral("ID_TOKEN")), QStringLiteral("token do CSC")));
    c.Geral().SetIdCSC(Texto(QStringLiteral("IDENTIFICADO_CSC")));
    c.RespTec().SetCSRT(TSysCfgSegredo::Ler(Texto(QStringLiteral("NFE_CODIGO_CSRT")), QStringLiteral("código CSRT")));
    // Text that is not a whole number, an empty one included, leaves the component's CSRT id as it
    // was instead of writing 0.
    bool lOk = false;
    const int lIdCSRT = Texto(QStringLiteral("NFE_ID_CSRT")).trimmed().toInt(&lOk);
    if (lOk)
        c.RespTec().SetIdCSRT(lIdCSRT);

    // On by default, then switched off when the settings of the company's state do not ask for the
    // tag.
    c.Geral().SetForcarGerarTagRejeicao938(fgtSempre);
    if (!TSefazCfgIni::RetornaConfigs(Texto(QStringLiteral("UF")).trimmed()).ForcarGerarTagRejeicao938)
        c.Geral().SetForcarGerarTagRejeicao938(fgtNunca);

    // The component may have no DANFE attached; orientation and logo are then skipped. A format
    // that is null or neither 0 nor 1 keeps the orientation the DANFE already has.
    if (TDOZuNFeDANFE *lDanfe = lNFe->DANFE()) {
        const Variant lFormato = Dado(QStringLiteral("NFE_FORMATO_IMPRESSAO_DANFE"));
        if (!lFormato.IsNull() && lFormato.AsInteger() == 0)
            lDanfe->TipoDANFE = tiRetrato;
        else if (!lFormato.IsNull() && lFormato.AsInteger() == 1)
            lDanfe->TipoDANFE = tiPaisagem;
        lDanfe->Logo = Texto(QStringLiteral("NFE_DIRETORIO_LOGO_EMPRESA"));
    }
}

void TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::SetTipo(TDOZuNFe *pDOZuNFe, TdznModeloDF pTipo)
{
    TConfiguracoesNFe &c = pDOZuNFe->Configuracoes();
    // Defaults for every model, written on each call so that values from an earlier set-up do not
    // linger. The personal configuration below may replace the time-out, the waits and the number
    // of attempts.
    c.WebServices().SetAjustaAguardaConsultaRet(false);
    c.WebServices().SetTimeOut(60000);
    c.WebServices().SetAguardarConsultaRet(10000);
    c.WebServices().SetIntervaloTentativas(3000);
    c.WebServices().SetTentativas(10);
    c.Geral().SetModeloDF(pTipo);
    // Any other model stops here, with only the defaults and the model itself set.
    if (pTipo != moNFe && pTipo != moNFCe)
        return;

    const bool lNFe = pTipo == moNFe;
    c.Arquivos().SetPathSalvar(PastaOuDocumentos(lNFe ? FNFeRepositorio : FNFCeRepositorio));
    TOtr_WebServiceFiscalIni lIni;
    // The file's values count only when it says to use the personal configuration; otherwise the
    // defaults above stand and the digest option is not touched.
    if (lIni.UtilizarConfigPessoal()) {
        c.WebServices().SetTimeOut(lIni.TimeOut());
        c.WebServices().SetAguardarConsultaRet(quint32(lIni.AguardarConsultaRet()));
        c.WebServices().SetIntervaloTentativas(quint32(lIni.IntervaloTentativas()));
        c.WebServices().SetTentativas(lIni.Tentativas());
        c.Geral().SetValidarDigest(lIni.ValidarDigest());
    }
    const TNFEParImpIndentAmbiente lAmbiente = lNFe ? FNFeAmbiente : FNFCeAmbiente;
    // Checked before the environment is written, so a test database never switches the component
    // to production. The time-outs and folder set above remain when this raises.
    if (lAmbiente == ParImpAmb_Producao && TPZ_Validacao::HomologacaoOnly())
        throw TExceptionValidacao(QString::fromUtf8(kProducaoNaBaseDeTeste));
    if (lAmbiente == ParImpAmb_Producao)
        c.WebServices().SetAmbiente(taProducao);
    else if (lAmbiente == ParImpAmb_Homologacao)
        c.WebServices().SetAmbiente(taHomologacao);
    // The server is always verified over TLS 1.2: no protocol negotiation is left open,
    // not even while the layout is being checked.
    c.WebServices().SetSSLType(LT_TLSv1_2);
    // NF-e ends here: the QR code version chosen further down is set for NFC-e only.
    if (lNFe) {
        if (FNFeVersao != TNfeLy_Versao400)
            throw TExceptionRecursoNaoDisponivel(QString::fromUtf8(kVersaoNFe));
        c.Geral().SetVersaoDF(ve400);
        return;
    }
    // Both accepted options use layout 4.00 and differ in the QR code: TNfceLy_Versao400 takes
    // version 2.00, TNfceLy_Versao400q3 version 3.00.
    if (FNFCeVersao == TNfceLy_Versao400) {
        c.Geral().SetVersaoDF(ve400);
        c.Geral().SetVersaoQRCode(veqr200);
    } else if (FNFCeVersao == TNfceLy_Versao400q3) {
        c.Geral().SetVersaoDF(ve400);
        c.Geral().SetVersaoQRCode(veqr300);
    } else {
        throw TExceptionRecursoNaoDisponivel(QString::fromUtf8(kVersaoNFCe));
    }
}

TOtr_NFSeSetCfgDOZu *TOtr_NFSeSetCfgDOZu::Instancia()
{
    if (!gNFSe())
        gNFSe().reset(TBase::Create<TOtr_NFSeSetCfgDOZu>(nullptr));
    return gNFSe().get();
}

void TOtr_NFSeSetCfgDOZu::FINALIZAR()
{
    gNFSe().reset();
}

void TOtr_NFSeSetCfgDOZu::SetCfgPrincipal(TDOZuDFe *pDOZu, qint32 pEmpresaId)
{
    TOtr_DfeSetCfgDOZu::SetCfgPrincipal(pDOZu, pEmpresaId);
    FIncentivadorCultural = Texto(QStringLiteral("NFSE_INCENTIVADOR_CULTURAL")).trimmed() == QLatin1String("S");
    // The range is tested before the cast so that a stored number outside the enum, such as -1,
    // becomes NfseReNenhum. Both fields keep their values although the method then raises.
    const int lRegime = Inteiro(QStringLiteral("NFSE_REGIME_ESPECIAL"));
    FRegimeEspecial = lRegime >= 0 && lRegime <= int(NfseReSimplesNacional) ? TNfseRegimeEspecial(lRegime)
                                                                             : NfseReNenhum;
    // No service-invoice component exists to receive the rest.
    throw TExceptionRecursoNaoDisponivel(QString::fromLatin1(kSomenteNFSe));
}
