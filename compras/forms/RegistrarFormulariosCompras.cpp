#include "compras/forms/RegistrarFormulariosCompras.h"

#include "TRegistroFormularios.h"
#include "compras/forms/TfImp_NotaFiscalCompraDevolucao.h"

void RegistrarFormulariosCompras()
{
    TRegistroFormularios::Registrar<TfImp_NotaFiscalCompraDevolucao>();
}
