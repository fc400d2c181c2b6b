#include "cobranca/forms/RegistrarFormulariosCobranca.h"

#include "TRegistroFormularios.h"
#include "cobranca/forms/TfCad_ContaCorrente.h"
#include "cobranca/forms/TfCad_ContaCorrenteBoleto.h"

void RegistrarFormulariosCobranca()
{
    TRegistroFormularios::Registrar<TfCad_ContaCorrente>();
    TRegistroFormularios::Registrar<TfCad_ContaCorrenteBoleto>();
}
