#pragma once
#include <QtGlobal>
#include <functional>
#include <utility>

#include "TBase.h"

class TBaseSistema;
class TCad_CadastroSimplesNacionalICMS;

// Starts the database's recalculation of one invoice, in the owner's
// transaction: the touch that fires the update triggers of header and items,
// and the procedures of the item taxes, of the tax reform and of imports. A
// company under the Simples Nacional must first have its ICMS credit of the
// month before the competence month (the operator is asked when it is missing).
// It also re-prices items from a price table.
class TOtr_NotaFiscalRecalculo : public TBase {
public:
    explicit TOtr_NotaFiscalRecalculo(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    // The invoice the next call works on; 0 does nothing.
    qint32 NotaFiscalId = 0;

    // Updates the header, every item and the header again without changing a
    // value, so that the triggers recompute item values and totals.
    void Execute();
    void ExecuteStoredProcedure();
    void ExecuteStoredProcedureRTC();
    void ExecuteStoredProcedureImportacao();
    // Re-prices the stored invoice through the invoice entities, saves it and
    // touches it.
    void Execute(qint32 pTabelaPrecoID);
    // Re-prices the item rows pItem holds from the price table; nothing is written.
    void Execute(TBaseSistema *pNota, TBaseSistema *pItem, qint32 pTabelaPrecoID);

    TField *Campo(const QString &pFieldName) override;

    // While an invoice is marked in pTransacao, its item triggers leave the header
    // totals alone; whoever marks it refreshes the header once when done. A null
    // id clears the mark.
    static void MarcarEmCalculo(TAbsTransaction *pTransacao, const Variant &pNotaId);

    // The invoice and its items as entities, owned by pDono, for the stored
    // re-pricing: the invoice model registers them.
    using TEntidadesNota = std::function<std::pair<TBaseSistema *, TBaseSistema *>(TBase *pDono)>;
    static void SetEntidadesNota(TEntidadesNota pFabrica);

    // "A Classe(X) não é a esperada pelo sistema para fazer o recalculo (Y)!"
    // unless the entity works on the table of Y: the invoice entities are not
    // known here by class.
    static void ExigirEntidade(TBaseSistema *pEntidade, const QString &pTabela, const QString &pClasse);

    TCad_CadastroSimplesNacionalICMS *CadastroSimplesNacionalICMSCad() const { return FCadastroSimplesNacionalICMSCad; }

private:
    void ValidaCreditoICMSSimples();
    void ExecuteProcedimento(const QString &pProcedimento);
    void ReprecarLinha(TBaseSistema *pItem, qint32 pTabelaPrecoID);

    TCad_CadastroSimplesNacionalICMS *FCadastroSimplesNacionalICMSCad = nullptr;
};
