#include "produto/forms/RegistrarFormulariosProduto.h"

#include "TRegistroFormularios.h"
#include "produto/forms/TfCad_Produto.h"
#include "produto/forms/TfCad_Unidade.h"
#include "produto/forms/TfCad_UnidadeFiscal.h"

void RegistrarFormulariosProduto()
{
    TRegistroFormularios::Registrar<TfCad_UnidadeFiscal>();
    TRegistroFormularios::Registrar<TfCad_Unidade>();
    TRegistroFormularios::Registrar<TfCad_Produto>();
}
