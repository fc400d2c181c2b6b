#pragma once
#include "produto/TCad_ProdutoConversao.h"

// A grade's other units (PRODUTO_GRADE_CONVERSAO), owned by its TCad_ProdutoGrade
// and copied to every variant with the row's UUID. A unit is refused when a
// stored row of the grade already converts to it, even one deleted on screen.
class TCad_ProdutoGradeConversao : public TCad_ProdutoConversao {
public:
    using TCad_ProdutoConversao::TCad_ProdutoConversao;

protected:
    void CreateBefore() override;
    bool Repetida(qint32 pUnidade) const override;
};
