#include "pessoas/forms/RegistrarFormulariosPessoas.h"

#include "TRegistroFormularios.h"
#include "pessoas/forms/TfCad_Cadastro.h"
#include "pessoas/forms/TfCad_CadastroAlterar.h"
#include "pessoas/forms/TfCad_Cliente.h"

void RegistrarFormulariosPessoas()
{
    TRegistroFormularios::Registrar<TfCad_Cliente>();
    // The party picker has no menu row: its callers open it by class name.
    TRegistroFormularios::Registrar<TfCad_Cadastro>();
    RegistrarCompletarCadastro();
}
