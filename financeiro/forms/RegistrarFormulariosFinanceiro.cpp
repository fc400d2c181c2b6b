#include "financeiro/forms/RegistrarFormulariosFinanceiro.h"

#include "TRegistroFormularios.h"
#include "financeiro/forms/TfCad_FaturaPrazo.h"

void RegistrarFormulariosFinanceiro()
{
    TRegistroFormularios::Registrar<TfCad_FaturaPrazo>();
}
