#pragma once
#include "TBaseSistema.h"

// The other units a product is sold in (PRODUTO_CONVERSAO): each with its factor
// and whether it multiplies (OPERACAO 0) or divides (1).
class TCad_ProdutoConversao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // Whether a row, other than one being deleted, converts to pUnidade.
    bool TemUnidade(qint32 pUnidade) const;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
