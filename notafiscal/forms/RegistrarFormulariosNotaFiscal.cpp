#include "notafiscal/forms/RegistrarFormulariosNotaFiscal.h"

#include "TRegistroFormularios.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"

void RegistrarFormulariosNotaFiscal()
{
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemArmamentos>();
}
