#pragma once
#include "TBaseSistema.h"

// The other units a product is sold in (PRODUTO_CONVERSAO): each with its factor
// and whether it multiplies (OPERACAO 0) or divides (1).
class TCad_ProdutoConversao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // Whether a row, other than one being deleted, converts to pUnidade.
    bool TemUnidade(qint32 pUnidade) const;
    // The unit of abbreviation pUn, registered with it as its description when there is none.
    qint32 GetUnidade(const QString &pUn);

protected:
    void CreateBefore() override;
    // Another row, or the owner's second unit, already converts to pUnidade.
    virtual bool Repetida(qint32 pUnidade) const;
    void CreateAfter() override;
};
