#pragma once
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

// Quote printout model 008: the seller as "id - name" and an observation memo of at least two lines.
class TDMRel_OrcamentoPedidoMod008 : public TDMRel_OrcamentoPedidoModelo {
public:
    explicit TDMRel_OrcamentoPedidoMod008(const TModeloVendaPedido &pLinha) : TDMRel_OrcamentoPedidoModelo(pLinha) {}

    // DBLbl_VendedorGetText: empty when the quote has no seller.
    static QString TextoVendedor(const Variant &pId, const Variant &pNome);
    // DBMem_ObservacaoGetMemo: the observation's lines, filled with blank lines up to two.
    static QString LinhasObservacao(const Variant &pObservacao);

protected:
    void DataModuleCreate() override;
};
