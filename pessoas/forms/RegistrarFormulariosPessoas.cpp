#include "pessoas/forms/RegistrarFormulariosPessoas.h"

#include "TRegistroFormularios.h"
#include "pessoas/forms/TfCad_Cliente.h"

void RegistrarFormulariosPessoas()
{
    TRegistroFormularios::Registrar<TfCad_Cliente>();
}
