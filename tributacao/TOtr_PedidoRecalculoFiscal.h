#pragma once
#include <memory>

#include "tributacao/TOtr_PedidoRecalculoFiscalBase.h"

class TAbsQuery;
class TOtr_FiscalTributoCalculo;

// The recalculation of the program's own builds: the database procedures do
// the work (SP_PEDIDO_RECALCULO_FISCAL stores the items' values and runs the
// order's own recalculation; SP_PEDIDO_REC_FISCAL_RETURN reads them back).
class TOtr_PedidoRecalculoFiscal : public TOtr_PedidoRecalculoFiscalBase {
public:
    explicit TOtr_PedidoRecalculoFiscal(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_PedidoRecalculoFiscal() override;

    static const QString &MensagemDivergencia();

    using TOtr_PedidoRecalculoFiscalBase::Execute;
    TFiscalItemLista *ExecuteRetorno(qint32 pPedido) override;
    bool Execute(qint32 pPedido, TTipoPedidoTipo pTipoPedido) override;
    bool ExecutePedido(qint32 pPedido, TTipoPedidoTipo pTipoPedido) override;
    void Calcular(qint32 pEmpresa, qint32 pCadastro, qint32 pTipoPedido, TFiscalItemLista &pProdutos) override;

    int BuildBD() const { return FBuildBD; }

private:
    std::unique_ptr<TAbsQuery> FQuery;
    int FBuildBD = 0;
    TOtr_FiscalTributoCalculo *FTributo = nullptr;
    bool FTributoProprio = false;
};
