#pragma once
#include "TBaseSistema.h"

// A customer's wish for a product the company has no stock of
// (CADASTRO_PRODUTO_DESEJO). A second wish within the hour of an open request
// of the same customer and product adds to it instead of making another.
class TOtr_CadastroProdutoListaDesejo : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    qint32 ProdutoID = 0;
    qint32 EmpresaID = 0;
    qint32 ClienteID = 0;
    double QuantidadeDesejada = 0;

    void Execute();
    // Checks the four values, then records them (the wish-list buttons).
    static void AddLista(TBaseOwner pDono, qint32 pEmpresa, qint32 pProduto, double pQuantidade, qint32 pCliente);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
};
