#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// One quote printout model: the sales-order model base run on the quote data, its
// own layout (OrcamentoPedidoModNNN.zrl) and the caption "Orçamento de Vendas", and
// reached by the quote job through IOrcamentoPedidoModulo. Its shared handlers are
// the base's, bound by item name (the sequence label, the freight text).
class TDMRel_OrcamentoPedidoModelo : public TDMRel_VendaPedidoModelo, public IOrcamentoPedidoModulo {
public:
    // The registered quote model of that number, made and set up; null when none is.
    static TDMRel_OrcamentoPedidoModelo *Criar(int pNumero);
    static std::vector<int> Numeros() { return TDMRel_VendaPedidoModelo::Numeros(TFamiliaPedido::Orcamento); }
    static QString ArquivoLayout(int pNumero)
    {
        return TDMRel_VendaPedidoModelo::ArquivoLayout(pNumero, TFamiliaPedido::Orcamento);
    }

    void Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora) override
    {
        TDMRel_VendaPedidoModelo::Execute(pPedidos, pImpressora);
    }
    QString ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &pImpressora, const QString &pPasta,
                           TExportarRel pFormato) override
    {
        return TDMRel_VendaPedidoModelo::ExecuteArquivo(pPedidos, pImpressora, pPasta, pFormato);
    }
    void ExecutePDV(const TArrayOfInteger &pPedidos, const QString &pImpressora) override
    {
        TDMRel_VendaPedidoModelo::ExecutePDV(pPedidos, pImpressora);
    }

protected:
    explicit TDMRel_OrcamentoPedidoModelo(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}
};

// Registers the 22 quote models.
void RegistrarModelosOrcamentoPedido();
