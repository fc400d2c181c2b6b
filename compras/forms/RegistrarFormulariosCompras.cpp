#include "compras/forms/RegistrarFormulariosCompras.h"

#include "TRegistroFormularios.h"
#include "compras/forms/TfImp_NotaFiscalCompraDevolucao.h"
#include "compras/forms/TfOtr_InventarioOnline.h"

void RegistrarFormulariosCompras()
{
    TRegistroFormularios::Registrar<TfImp_NotaFiscalCompraDevolucao>();
    TRegistroFormularios::Registrar<TfOtr_InventarioOnline>();
}
