#include "pedido/forms/RegistrarFormulariosPedido.h"

#include "TRegistroFormularios.h"
#include "pedido/forms/TfMov_VendaPedido.h"

void RegistrarFormulariosPedido()
{
    TRegistroFormularios::Registrar<TfMov_VendaPedido>();
}
