#include "produto/forms/RegistrarFormulariosProduto.h"

#include "TRegistroFormularios.h"
#include "produto/forms/TfCad_CodigoBeneficioSimples.h"
#include "produto/forms/TfCad_Unidade.h"
#include "produto/forms/TfCad_UnidadeFiscal.h"
#include "produto/forms/TfOtr_ProdutoFiscalCompra.h"
#include "uT_TipoComumException.h"

namespace {

// A dialog over the fiscal row of a product being registered: known by its name,
// opened only by the fiscal frame, which hands it its entity.
template <class T>
TFormClass DialogoDoQuadroFiscal()
{
    return {NomeDaClasse(typeid(T)),
            [](TComponent *) -> TForm * {
                throw TExceptionValidacao(QStringLiteral("Esta tela abre pelo quadro fiscal do cadastro de produtos."));
            },
            &T::staticMetaObject};
}

}  // namespace

void RegistrarFormulariosProduto()
{
    TRegistroFormularios::Registrar<TfCad_UnidadeFiscal>();
    TRegistroFormularios::Registrar<TfCad_Unidade>();
    TRegistroFormularios::Registrar(DialogoDoQuadroFiscal<TfCad_CodigoBeneficioSimples>());
    TRegistroFormularios::Registrar(DialogoDoQuadroFiscal<TfOtr_ProdutoFiscalCompra>());
}
