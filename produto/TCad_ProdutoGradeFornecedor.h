#pragma once
#include "produto/TCad_ProdutoFornecedor.h"

// A grade's suppliers (PRODUTO_GRADE_FORNECEDOR), owned by its TCad_ProdutoGrade:
// the product's cost arithmetic; no supplier check, only a UUID per row so the
// variants' copies can be matched.
class TCad_ProdutoGradeFornecedor : public TCad_ProdutoFornecedor {
public:
    using TCad_ProdutoFornecedor::TCad_ProdutoFornecedor;
    // Every row without a UUID gets one.
    static void ValidaUUID(TCad_ProdutoGradeFornecedor *pFornecedor);

protected:
    void CreateBefore() override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
};
