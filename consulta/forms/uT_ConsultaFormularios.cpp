#include "consulta/forms/uT_ConsultaFormularios.h"

#include "consulta/bPZ_Consulta.h"
#include "consulta/forms/ifCns_Generica.h"
#include "login/uT_PesquisasLogin.h"

namespace {

std::unique_ptr<IFormConsultaGenerica> FormDesktop(const TConsultaGenerica &d)
{
    // Owned by the cache (or by the run that builds it), never by a caller's transaction.
    auto *f = TComponent::Create<TfCns_Generica>(nullptr, false, d.Paginada(), d.PaginadaOnFiltroDinamico(),
                                                 d.BaseDados());
    return std::unique_ptr<IFormConsultaGenerica>(f);
}

// The touch forms take no paging, no default filter and no legend.
std::unique_ptr<IFormConsultaGenerica> FormTouchProvisorio(const TConsultaGenerica &d)
{
    auto *f = TComponent::Create<TfCns_Generica>(nullptr, false, false, TAbsDataSetFiltroDinamico(), d.BaseDados());
    return std::unique_ptr<IFormConsultaGenerica>(f);
}

}  // namespace

void RegistrarFormulariosConsulta()
{
    TConsultaGenerica::RegistrarFormulario(TModoConsulta::Desktop, FormDesktop);
    TConsultaGenerica::RegistrarFormulario(TModoConsulta::Touch, FormTouchProvisorio);
    TConsultaGenerica::RegistrarFormulario(TModoConsulta::TouchNew, FormTouchProvisorio);
    // The user and permission screens sit below this folder and reach its lookups through these.
    TPesquisasLogin::Funcionario() = [](const QString &w) { return TPZ_Consulta::Funcionario(w); };
    TPesquisasLogin::Usuario() = [](const QString &w) { return TPZ_Consulta::Usuario(w); };
    TPesquisasLogin::PerfilUsuario() = [](const QString &w) { return TPZ_Consulta::PerfilUsuario(w); };
}
