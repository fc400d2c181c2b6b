#pragma once
#include "produto/TCad_ProdutoComissao.h"

// A grade's commission bands (PRODUTO_GRADE_COMISSAO), owned by its
// TCad_ProdutoGrade; each band keeps a UUID for the variants' copies.
class TCad_ProdutoGradeComissao : public TCad_ProdutoComissao {
public:
    using TCad_ProdutoComissao::TCad_ProdutoComissao;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
