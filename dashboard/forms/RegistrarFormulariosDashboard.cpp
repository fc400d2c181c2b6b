#include "dashboard/forms/RegistrarFormulariosDashboard.h"

#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TRegistroFormularios.h"
#include "dashboard/forms/ufOtr_Dashboard.h"
#include "dashboard/mDMRel_Dashboard.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "principal/forms/uTOtr_MainController.h"
#include "relatoriosgerenciais/mDMRel_ImpressaoTela.h"

void RegistrarFormulariosDashboard()
{
    TRegistroFormularios::Registrar<TfOtr_Dashboard>();
    TOtr_DashboardItemControllerFMX::SendException() = [](const std::exception &E, const QString &pClasse) {
        TPZ_Interface::SendException(E, pClasse);
    };
    // The tab menu's "Imprimir": the active screen's picture, headed by the trade name
    // of the company logged in, its caption without special characters.
    TOtr_MainControllerGenerica::ImprimirAba() = [](const QString &pCaption, const QString &pArquivo) {
        (new TDMRel_Dashboard())
            ->ImprimirAba(TPZ_String::SemCaracteresEspeciais(pCaption), TDMRel_ImpressaoTela::EmpresaAtual(), pArquivo);
    };
}
