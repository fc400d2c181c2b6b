#pragma once
#include <QString>
#include <QTimer>
#include <memory>

#include "TBase.h"
#include "uT_TipoComumEvento.h"

class TDOZuNFe;
class TOtr_NotaFiscalEletronicaSetCfgDOZuNFe;

// Asks SEFAZ whether the authorisation service of the company's state and environment
// is in operation, with a component of its own; with the timer on, again every three
// minutes, each answer reported through StatusAutomatico.
class TOtr_NotaFiscalEletronicaConsultaServico : public TBase {
public:
    // The models the fiscal tables number 24 (NF-e) and 33 (NFC-e).
    static constexpr int kModeloNFe = 24;
    static constexpr int kModeloNFCe = 33;
    static constexpr int kIntervaloMs = 180000;

    TOtr_NotaFiscalEletronicaConsultaServico(TBaseOwner AOwner, bool pTimer, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalEletronicaConsultaServico() override;

    // Stored first, then the component is configured for it: failures reach the caller.
    void SetEmpresaID(qint32 pValue);
    qint32 EmpresaID() const { return FEmpresaID; }
    // 24 sets the component up for NF-e, 33 for NFC-e; any other changes nothing else.
    void SetModelo(int pValue);
    bool GetServicoEmOperacao();
    // Never raises: a failed request counts as not in operation.
    void ConsultarStatus();

    bool ServicoEmOperacao() const { return FServicoEmOperacao; }
    QString ServicoEmOperacaoMgs() const { return FServicoEmOperacaoMgs; }
    TDOZuNFe *DoZuNFE() const { return FDoZuNFE.get(); }
    QTimer *Timer() { return &FTimer; }

    TAbsProgressEvent FStatusAutomatico;

    static constexpr const char *kForaDoAr =
        "Sistema fora do Ar, houve um erro ao tentar verificar o status do serviço:\r\n";
    static constexpr const char *kDicaContingencia =
        "Com o serviço fora do ar, voce pode utilizar a nota de Contingência para emitir NFEs";
    static constexpr const char *kTracos = "-----------------------------------------------";

protected:
    // The settings applier: the process-wide NF-e instance.
    virtual TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *GetCfgDOZu();

private:
    std::unique_ptr<TDOZuNFe> FDoZuNFE;
    QTimer FTimer;
    qint32 FEmpresaID = 0;
    int FModelo = 0;
    bool FServicoEmOperacao = false;
    QString FServicoEmOperacaoMgs;
};
