#include "pessoas/forms/RegistrarFormulariosPessoas.h"

#include "TRegistroFormularios.h"
#include "pessoas/forms/TfCad_Cadastro.h"
#include "pessoas/forms/TfCad_CadastroAlterar.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "pessoas/forms/TfCfg_ParametrosPorEmpresa.h"
#include "pessoas/forms/TfCns_CEP.h"
#include "pessoas/forms/ifCad_Empresa.h"
#include "pessoas/forms/ifCad_Contabilidade.h"
#include "pessoas/forms/ifCad_Fornecedor.h"
#include "pessoas/forms/ifCad_Transportadora.h"
#include "pessoas/funcionarios/forms/TfCad_Funcionario.h"
#include "pessoas/forms/TfSel_GrupoVenda.h"
#include "pessoas/TCad_CadastroEnderecoFiscal.h"

void RegistrarFormulariosPessoas()
{
    TRegistroFormularios::Registrar<TfCad_Cliente>();
    TRegistroFormularios::Registrar<TfCad_Empresa>();
    TRegistroFormularios::Registrar<TfCfg_ParametrosPorEmpresa>();
    TRegistroFormularios::Registrar<TfCad_Fornecedor>();
    TRegistroFormularios::Registrar<TfCad_Transportadora>();
    TRegistroFormularios::Registrar<TfCad_Contabilidade>();
    TRegistroFormularios::Registrar<TfCad_Funcionario>();
    // The party picker has no menu row: its callers open it by class name.
    TRegistroFormularios::Registrar<TfCad_Cadastro>();
    TRegistroFormularios::Registrar<TfCns_CEP>();
    RegistrarCompletarCadastro();
    // A seller's new customer goes into the seller's sales groups through the picker.
    TCad_Cliente::EscolherGrupos() = &TfSel_GrupoVenda::Escolher;
    // The invoice addresses' CEP button opens the street search, as the party screens' do.
    TCad_CadastroEnderecoFiscal::ConsultaCEP() = &TCns_CepLogradouro::Consulta;
}
