#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "TBase.h"
#include "uT_TipoComumEvento.h"

#include <functional>

class TAbsSQL;
class TOtr_NotaFiscalRedf;

// How an invoice was cancelled (NOTA_FISCAL.CANCELAMENTO_TIPO).
enum TNFCancelamentoTipo { NFCancTp_Normal = 0, NFCancTp_Substituicao = 1 };

// Cancels one printed invoice in the database: items removed, totals and import
// taxes zeroed, status "Cancelada" with the justification, the substitute linked,
// REDF registered, the order reopened when no other printed invoice is left and,
// on request, the open receivables removed. Owned by a transaction or a TBase it
// works inside the owner's transaction, whose outcome decides. An invoice with an
// authorised electronic document is refused while the tax authority's
// cancellation event cannot be sent: it is never cancelled in the database alone.
class TOtr_NotaFiscalCancelar : public TBase {
public:
    explicit TOtr_NotaFiscalCancelar(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalCancelar() override;

    qint32 NotaFiscalID() const { return FNotaFiscalID; }
    void SetNotaFiscalID(qint32 pValue) { FNotaFiscalID = pValue; }
    void SetJustificativa(const QString &pValue) { FJustificativa = pValue; }
    qint32 NotaFiscalRefID() const { return FNotaFiscalRefID; }
    void SetNotaFiscalRefID(qint32 pValue) { FNotaFiscalRefID = pValue; }
    bool ApagarConta() const { return FApagarConta; }
    void SetApagarConta(bool pValue) { FApagarConta = pValue; }
    TNFCancelamentoTipo CancelamentoTipo() const { return FCancelamentoTipo; }
    void SetCancelamentoTipo(TNFCancelamentoTipo pValue) { FCancelamentoTipo = pValue; }

    TAbsProgressEvent OnProgress;

    // The tax authority's step: sends the cancellation event of the canceller's invoice in the
    // canceller's transaction, raising when the authority refuses it. Installed by the
    // emission layer at start; unset, an authorised document is refused.
    using TCancelarNaSefaz = std::function<void(TOtr_NotaFiscalCancelar &pCanceladora)>;
    static TCancelarNaSefaz &CancelarNaSefaz();
    // The customer's e-mail of a document cancelled at SEFAZ, sent after the commit; unset
    // until the e-mail of issued documents is installed. Its failure is only a warning.
    using TEnviarEmailCancelamento = std::function<void(qint32 pNotaFiscalID)>;
    static TEnviarEmailCancelamento &EnviarEmailCancelamento();
    QString Justificativa() const { return FJustificativa; }

    // pCancelaGoverno: the authorised document's cancellation goes to the tax
    // authority, and a printed NF-e that may still become one is refused;
    // pBaixaPedido: the order returns to "Baixado" when no printed invoice is left.
    void Execute(bool pCancelaGoverno, bool pBaixaPedido);
    // Always raises: the canceller has no fields.
    TField *Campo(const QString &pFieldName) override;

    void AfterConstruction() override;

private:
    void Progresso(const QString &pMensagem);
    void GravarPedidoStatusLog(qint32 pPedido);

    std::unique_ptr<TAbsSQL> FSQLNtUpd;
    std::unique_ptr<TAbsSQL> FSQLNtOtrImpUpd;
    std::unique_ptr<TAbsSQL> FSQLNtItDel;
    std::unique_ptr<TAbsSQL> FSQLPedUpd;
    std::unique_ptr<TAbsSQL> FSQLCtDel;
    std::unique_ptr<TAbsSQL> FSQLNtLoteIns;
    qint32 FNotaFiscalID = 0;
    QString FJustificativa;
    qint32 FNotaFiscalRefID = 0;
    TOtr_NotaFiscalRedf *FNotaFiscalRedf = nullptr;
    bool FApagarConta = false;
    TNFCancelamentoTipo FCancelamentoTipo = NFCancTp_Normal;
};
