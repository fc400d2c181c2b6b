#pragma once
#include "dznConversaoNFe.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"

class TDOZuNFe;

// What an NF-e component needs beyond the settings every fiscal component gets: the
// NFC-e security code, the responsible technician's code, the rejection-938 tag, the
// DANFE's orientation and logo, and per model its time-outs, folder, environment and
// layout. SetCfg for the company, then SetTipo for the model, back to back.
class TOtr_NotaFiscalEletronicaSetCfgDOZuNFe : public TOtr_DfeSetCfgDOZu {
public:
    using TOtr_DfeSetCfgDOZu::TOtr_DfeSetCfgDOZu;

    void SetCfgPrincipal(TDOZuDFe *pDOZu, qint32 pEmpresaId) override;
    // Raises on production in a test database and on a layout other than 4.00.
    void SetTipo(TDOZuNFe *pDOZuNFe, TdznModeloDF pTipo);

    // The thread's instance, on its default database; made on first use, freed by FINALIZAR.
    static TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *Instancia();
    static void FINALIZAR();

    static constexpr const char *kSomenteNFe = "Somente disponivel para configurar NFE";
    static constexpr const char *kVersaoNFe =
        "A Nota Fiscal Eletrônica (NF-e) só é compatível com a versão 4.0. Por favor, ajuste suas configurações para "
        "prosseguir";
    static constexpr const char *kVersaoNFCe =
        "A Nota Fiscal Eletrônica de Consumidor(NFC-e) só é compatível com a versão 4.0. Por favor, ajuste suas "
        "configurações para prosseguir!";
};

// The service-invoice set-up. No NFS-e component exists in this program: every component
// given is refused after the shared settings and the two NFS-e fields were read.
class TOtr_NFSeSetCfgDOZu : public TOtr_DfeSetCfgDOZu {
public:
    using TOtr_DfeSetCfgDOZu::TOtr_DfeSetCfgDOZu;

    void SetCfgPrincipal(TDOZuDFe *pDOZu, qint32 pEmpresaId) override;

    bool IncentivadorCultural() const { return FIncentivadorCultural; }
    TNfseRegimeEspecial RegimeEspecial() const { return FRegimeEspecial; }

    static TOtr_NFSeSetCfgDOZu *Instancia();
    static void FINALIZAR();

    static constexpr const char *kSomenteNFSe = "Somente disponivel para configurar NFSE";

private:
    bool FIncentivadorCultural = false;
    TNfseRegimeEspecial FRegimeEspecial = NfseReNenhum;
};
