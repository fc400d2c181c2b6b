/*
 * Registers the named lookups and both forms, then assigns the per-company screen its search
 * function through the reference PesquisaParametros() returns. Each run of that function builds a
 * new entry list, shows the dialog and takes the operator to the chosen control.
 */
#include "parametros/forms/RegistrarFormulariosParametros.h"

#include <memory>

#include "TRegistroFormularios.h"
#include "parametros/forms/PesquisasParametros.h"
#include "parametros/forms/TfCfg_Parametro.h"
#include "parametros/forms/TfCfg_TipoPedido.h"
#include "parametros/forms/TfOtr_ParametroPesquisa.h"
#include "parametros/forms/uTOtr_ParametroPesquisa.h"
#include "pessoas/forms/TfCfg_ParametrosPorEmpresa.h"
#include "enums/TAbaTipo.h"

namespace {

// The per-company screen lists its fields in the search "Parâmetros" uses: the group of
// the page it shows, with the path; a field chosen gets its pages selected and flashes.
void PesquisaParametrosEmpresa(TfCfg_ParametrosPorEmpresa *pTela, bool pAvancadas)
{
    std::unique_ptr<TOtr_ParametroPesquisa> lRegistro(TComponent::Create<TOtr_ParametroPesquisa>(nullptr));
    // An entry whose control is not found on pTela is left out, so the dialog never lists a field
    // it could not go to.
    for (const TEntradaParametroEmpresa &e : TfCfg_ParametrosPorEmpresa::EntradasPesquisa())
        if (auto *c = pTela->findChild<QWidget *>(QLatin1String(e.Componente)))
            lRegistro->AddParametro(QString::fromUtf8(e.Caption), c, QString(), QString(), QString(),
                                    QString::fromUtf8(e.Caminho), e.Avancadas ? TAbaTp_Avancadas : TAbaTp_Configuracoes);
    std::unique_ptr<TfOtr_ParametroPesquisa> d(new TfOtr_ParametroPesquisa(
        pTela, lRegistro->RetornaRecord(), pAvancadas ? TAbaTp_Avancadas : TAbaTp_Configuracoes, true, false));
    // Uses the same hook as the general parameters search, so a replacement set there applies here
    // too.
    TfCfg_Parametro::MostrarPesquisa()(d.get());
    // Null means no field was chosen.
    if (QWidget *c = d->RetornaComponent())
        lRegistro->EncontraComponent(c, pTela);
}

}  // namespace

void RegistrarFormulariosParametros()
{
    DeclararPesquisasParametros();
    TRegistroFormularios::Registrar<TfCfg_Parametro>();
    TRegistroFormularios::Registrar<TfCfg_TipoPedido>();
    TfCfg_ParametrosPorEmpresa::PesquisaParametros() = &PesquisaParametrosEmpresa;
}
