/*
 * Opens the invoice screen through the main window and hands it the key. The class is found by
 * name in the form registry and the loader is invoked by name, so no screen header is needed here.
 */
#include "principal/forms/uTOtr_ShowManager.h"

#include <QMetaObject>

#include "TForm.h"
#include "TRegistroFormularios.h"
#include "principal/forms/uTMain.h"
#include "principal/forms/uTOtr_MainController.h"
#include "uT_TipoComumException.h"

void TOtr_ShowManager::ShowNotaFiscal(int pNotaID)
{
    TForm *lPrincipal = Application().MainForm();
    auto *lMain = dynamic_cast<IMainForm *>(lPrincipal);
    if (!lMain)
        throw EIntfCastError(QStringLiteral("Interface not supported"));
    const QString lClasse = QStringLiteral("TfMov_NotaFiscal");
    const TFormClass *c = TRegistroFormularios::Procurar(lClasse);
    if (!c)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A tela de nota fiscal ainda não existe nesta versão."));
    // A main form that is not a TMain falls back on the shared controller instance.
    auto *lJanela = dynamic_cast<TMain *>(lPrincipal);
    TOtr_MainControllerGenerica *lControlador =
        lJanela ? lJanela->Controlador() : static_cast<TOtr_MainControllerGenerica *>(TOtr_MainController::getInstance());
    // The controller's variable for the class keeps one instance, so a second key reuses that
    // screen.
    lMain->ShowForm(lControlador->VariavelForm(c->ClassName), c->MetaObject);
    // Every invoice screen of the application loads it, as the screen's own key road does.
    for (TComponent *f : Application().ComponentList())
        if (f->ClassName() == lClasse)
            QMetaObject::invokeMethod(f->ComponentObject(), "GetNotaFiscal", Qt::DirectConnection, Q_ARG(int, pNotaID));
}
