/*
 * Registers the order forms by type and connects two parts of the sales logic to their windows, so
 * that the logic can question the operator without including any form. A new order form needs its
 * include above and a line in the list below before it can be opened by class name.
 */
#include "pedido/forms/RegistrarFormulariosPedido.h"

#include "TRegistroFormularios.h"
#include "pedido/forms/TfCad_PedidoSituacao.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "pedido/forms/TfMov_VendaPedidoItemBrinde.h"
#include "pedido/forms/TfOtr_OrcamentoToVendaAcoes.h"
#include "pedido/forms/TfOtr_TravasVenda.h"
#include "pedido/forms/TfOtr_TravasVenda.h"
#include "pedido/uTOtr_PedidoDesconto.h"

// The gift callback captures nothing, so it can be kept and called long after this function
// returns; it passes the list and the limit on to the gift form.
void RegistrarFormulariosPedido()
{
    TRegistroFormularios::Registrar<TfMov_VendaPedido>();
    TRegistroFormularios::Registrar<TfCad_PedidoSituacao>();
    TRegistroFormularios::Registrar<TfMov_VendaPedidoItemBrinde>();
    TRegistroFormularios::Registrar<TfOtr_TravaMinimoVenda>();
    TRegistroFormularios::Registrar<TFOtr_TravaMinimoVendaList>();
    TRegistroFormularios::Registrar<TfOtr_TravaMaximoVenda>();
    TRegistroFormularios::Registrar<TfOtr_ValidaPermissaoSemEstoque>();
    TRegistroFormularios::Registrar<TfOtr_CadastroProdutoListaDesejo>();
    TRegistroFormularios::Registrar<TFOtr_cadProdListaDesejoList>();
    TRegistroFormularios::Registrar<TfOtr_OrcamentoToVendaAcoes>();
    // The sale locks ask the operator through their windows.
    InstalarTravasVenda();
    // The gift promotions ask the operator through the gift form.
    TOtr_PedidoDesconto::SetEscolherBrindes(
        [](TAbsMemDataSet *pLista, double pLimite) { T_VendaPedidoItemBrinde::Execute(pLista, nullptr, pLimite); });
}
