/*
 * Fills the process-wide TRegrasVenda table, through which the order entities reach the discount,
 * flex, sale-limit, repeated-product and stock code; the minimum, maximum and out-of-stock hooks
 * get their functions from InstalarRegrasTravasVenda instead.
 */
#include "pedido/uTRegrasVenda.h"

#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/uTMov_ContaFlex.h"
#include "pedido/uTMov_ValidaDesconto.h"
#include "pedido/uTOtr_LimiteDeVenda.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "pedido/uTOtr_PedidoDescontoGrade.h"
#include "pedido/uTOtr_PedidoItemRepetido.h"
#include "pedido/uTOtr_ProdutoDesconto.h"
#include "pedido/uT_Pedido.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalLegado.h"
#include "enums/TControlaCreditoLocal.h"

void InstalarRegrasVenda()
{
    TRegrasVenda &r = RegrasVenda();
    r.ConcedeDesconto = &TMov_ValidaDesconto::ConcedeDesconto;
    r.ConcedeDescontoItem = &TMov_ValidaDesconto::ConcedeDescontoItem;
    r.ValidaDescontoFlex = &TMov_ValidaDesconto::ValidaDescontoFlex;
    r.DescontoAutomatico = &TOtr_PedidoDesconto::SetDesconto;
    r.SetDescontoVariedades = &TOtr_PedidoDesconto::SetDescontoVariedades;
    r.GetDescontos = &TOtr_ProdutoDesconto::GetDescontos;
    r.InserirFlex = &TOtr_ContaFlex::InserirFlex;
    // The grade discount hangs on the fiscal recalculation class, not on TRegrasVenda, and works
    // in the transaction it is handed.
    TOtr_PedidoRecalculoFiscalNotaTemporaria::SetDescontoGrade(
        [](qint32 pPedido, TAbsTransaction *pTransacao) { TOtr_PedidoDescontoGrade::SetDescontoGrade(pPedido, pTransacao); });
    // The hook takes the item first and Verificar the product first, so the arguments swap here.
    r.ProdutoRepetido = [](TMov_VendaPedidoItem *pItem, qint32 pProduto) {
        return TOtr_PedidoItemRepetido::Verificar(pProduto, pItem);
    };
    r.PermiteVenda = [](qint32 pCliente, int pTotal, TControlaCreditoLocal pLocal) {
        return TOtr_LimiteDeVenda::PermiteVenda(pCliente, pTotal, pLocal);
    };
    // This hook and EstoqueTrava use the lock object held by the order passed in, so pPedido must
    // not be null.
    r.CheckTipoPedido = [](TMov_VendaPedido *pPedido, qint32 pTipo) {
        return pPedido->FEstoqueTrava.CheckTipoPedido(pTipo);
    };
    r.EstoqueTrava = [](TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem) {
        return pPedido->FEstoqueTrava.Execute(pPedido, pItem);
    };
}
