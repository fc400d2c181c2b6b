#include "compras/forms/RegistrarFormulariosCompras.h"

#include "TRegistroFormularios.h"
#include "compras/TOtr_NotaFiscalItemCompra.h"
#include "compras/forms/TfImp_NotaFiscalCompraDevolucao.h"
#include "compras/forms/TfOtr_InventarioOnline.h"

void RegistrarFormulariosCompras()
{
    TRegistroFormularios::Registrar<TfImp_NotaFiscalCompraDevolucao>();
    TRegistroFormularios::Registrar<TfOtr_InventarioOnline>();
    // A written import item moves the supplier's price and the product's cost.
    TOtr_NotaFiscalItemCompra::Instalar();
}
