#include "pedido/forms/RegistrarFormulariosPedido.h"

#include "TRegistroFormularios.h"
#include "pedido/forms/TfCad_PedidoSituacao.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "pedido/forms/TfMov_VendaPedidoItemBrinde.h"
#include "pedido/uTOtr_PedidoDesconto.h"

void RegistrarFormulariosPedido()
{
    TRegistroFormularios::Registrar<TfMov_VendaPedido>();
    TRegistroFormularios::Registrar<TfCad_PedidoSituacao>();
    TRegistroFormularios::Registrar<TfMov_VendaPedidoItemBrinde>();
    // The gift promotions ask the operator through the gift form.
    TOtr_PedidoDesconto::SetEscolherBrindes(
        [](TAbsMemDataSet *pLista, double pLimite) { T_VendaPedidoItemBrinde::Execute(pLista, nullptr, pLimite); });
}
