#include "pessoas/forms/RegistrarFormulariosPessoas.h"

#include "TRegistroFormularios.h"
#include "pessoas/forms/TfCad_Cadastro.h"
#include "pessoas/forms/TfCad_CadastroAlterar.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "pessoas/forms/TfCfg_ParametrosPorEmpresa.h"
#include "pessoas/forms/TfCns_CEP.h"
#include "pessoas/forms/ifCad_Empresa.h"

void RegistrarFormulariosPessoas()
{
    TRegistroFormularios::Registrar<TfCad_Cliente>();
    TRegistroFormularios::Registrar<TfCad_Empresa>();
    TRegistroFormularios::Registrar<TfCfg_ParametrosPorEmpresa>();
    // The party picker has no menu row: its callers open it by class name.
    TRegistroFormularios::Registrar<TfCad_Cadastro>();
    TRegistroFormularios::Registrar<TfCns_CEP>();
    RegistrarCompletarCadastro();
}
