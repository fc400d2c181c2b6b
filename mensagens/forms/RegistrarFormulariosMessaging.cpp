#include "mensagens/forms/RegistrarFormulariosMessaging.h"

#include "TRegistroFormularios.h"
#include "mensagens/forms/TfCad_Email.h"
#include "mensagens/forms/TfOtr_EMailSend.h"
#include "mensagens/forms/uT_EmailProgressJanela.h"
#include "principal/forms/uTOtr_MainController.h"
#include "relatorio/uTRel_Visualisador.h"
#include "uTOtr_ExportarDados.h"

void RegistrarFormulariosMessaging()
{
    TRegistroFormularios::Registrar<TfCad_Email>();
    FabricaEmailProgress() = [] { return std::unique_ptr<T_EmailProgressBase>(new T_EmailProgress); };
    // The lower folders' "E-mail" buttons and menu entries open the send form on their file.
    TOtr_ExportarDados::EnviarEmail() = [](const QString &pArquivo) { TOtr_EMailSendClass::SendEmail(pArquivo); };
    TRel_Visualisador::Servicos().EnviarEmail = [](const QString &pArquivo, const QString &pMensagemHtml) {
        TOtr_EMailSendClass::SendEmail(pArquivo, QString(), pMensagemHtml);
    };
    TOtr_MainControllerGenerica::CompartilharEmail() = [](const QString &pArquivo) {
        TOtr_EMailSendClass::SendEmail(pArquivo);
    };
}
