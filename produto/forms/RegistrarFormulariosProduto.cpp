#include "produto/forms/RegistrarFormulariosProduto.h"

#include "TRegistroFormularios.h"
#include "produto/forms/TfCad_CodigoBeneficioSimples.h"
#include "produto/forms/TfCad_ProdutoValidacao.h"
#include "produto/forms/TfCad_Produto.h"
#include "produto/forms/TfCad_Unidade.h"
#include "produto/forms/TfCad_UnidadeFiscal.h"
#include "produto/forms/TfOtr_ProdutoFiscalCompra.h"

void RegistrarFormulariosProduto()
{
    TRegistroFormularios::Registrar<TfCad_UnidadeFiscal>();
    TRegistroFormularios::Registrar<TfCad_Unidade>();
    // The dialogs of the product's fiscal frame.
    TRegistroFormularios::Registrar<TfCad_CodigoBeneficioSimples>();
    TRegistroFormularios::Registrar<TfOtr_ProdutoFiscalCompra>();
    TRegistroFormularios::Registrar<TfCad_ProdutoValidacao>();
    TRegistroFormularios::Registrar<TfCad_Produto>();
}
