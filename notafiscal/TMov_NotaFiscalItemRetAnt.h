#pragma once
#include <QtGlobal>
#include <vector>

#include "TBaseSistema.h"

// The ICMS substitution withheld in advance on a purchase, one row per invoice
// item (NOTA_FISCAL_ITEM_RET_ST): the legal basis applied, the adjusted margin,
// and the substitution base and value. The rows are computed for the whole
// invoice (GetAnticipacao) or added one picked item at a time (NovoRegistro),
// and written with the invoice. A child of the invoice entity.
class TMov_NotaFiscalItemRetAnt : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    void FieldOnChange(TField *Sender) override;

    // Every item of the invoice without ST of its own gets its row computed from
    // the product's internal legal basis; an item whose value comes to nothing
    // loses its row. A product without an internal legal basis or whose internal
    // situation is not 60 is warned about and left out.
    void GetAnticipacao(qint32 pNotaFiscalID);
    // The operator picks one item of the invoice and types the margin (0 lets
    // the legal basis decide); an item that has a row already is left alone.
    void NovoRegistro(qint32 pNotaFiscalID);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

private:
    struct TItemCompra;
    bool LocalizarItem(qint32 pItem);
    void LerItens(const QString &pFiltro, qint32 pChave, std::vector<TItemCompra> &pItens);
    double AliquotaDoItem(const TItemCompra &pItem);
};
