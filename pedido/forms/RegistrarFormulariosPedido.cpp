#include "pedido/forms/RegistrarFormulariosPedido.h"

#include "TRegistroFormularios.h"
#include "pedido/forms/TfCad_PedidoSituacao.h"
#include "pedido/forms/TfMov_VendaPedido.h"

void RegistrarFormulariosPedido()
{
    TRegistroFormularios::Registrar<TfMov_VendaPedido>();
    TRegistroFormularios::Registrar<TfCad_PedidoSituacao>();
}
