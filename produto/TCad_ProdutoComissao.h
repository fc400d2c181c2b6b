#pragma once
#include "TBaseSistema.h"

// The commission bands of a product (PRODUTO_COMISSAO): a value limit and its
// percentage, ordered by the limit; 999999999.99 is the catch-all top band.
class TCad_ProdutoComissao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    static constexpr double kFaixaTopo = 999999999.99;
    // Adds the top band when missing and goes to the first row.
    void LoadDefault() override;
    // Refuses two bands with one value.
    void Validar();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
