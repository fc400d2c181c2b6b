#pragma once
#include "TBaseSistema.h"

// One variant's place in its grade (PRODUTO_GRADE_ITEM): its product, size,
// colour and specification, read by its own key.
class TCad_ProdutoGradeItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
