#include "notafiscal/forms/RegistrarFormulariosNotaFiscal.h"

#include "TRegistroFormularios.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemCombustiveis.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemPapelImune.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"

void RegistrarFormulariosNotaFiscal()
{
    TRegistroFormularios::Registrar<TfMov_NotaFiscal>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemArmamentos>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemVeiculosNovos>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemCombustiveis>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemPapelImune>();
}
