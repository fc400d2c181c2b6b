#include "mensagens/forms/RegistrarFormulariosMessaging.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

#include "TRegistroFormularios.h"
#include "if_Progress.h"
#include "mensagens/forms/TfOtr_GoogleAPILoginCallBack.h"
#include "mensagens/uTOtr_EmailApiBase.h"
#include "mensagens/forms/TfCad_Email.h"
#include "mensagens/forms/TfOtr_EMailSend.h"
#include "mensagens/forms/uT_EmailProgressJanela.h"
#include "principal/forms/uTOtr_MainController.h"
#include "relatorio/uTRel_Visualisador.h"
#include "enums/TProgressOperacao.h"
#include "uTOtr_ExportarDados.h"

void RegistrarFormulariosMessaging()
{
    TRegistroFormularios::Registrar<TfCad_Email>();
    T_EmailOAuth::Instalar();
    TNavegadorOAuth &n = TOtr_EmailApiBase::Navegador();
    n.Abrir = [](const QString &pUrl) { QDesktopServices::openUrl(QUrl(pUrl)); };
    n.Aguardar = [](std::function<void()> &pFechar) {
        TfOtr_GoogleAPILoginCallBack f(nullptr);
        QPointer<TfOtr_GoogleAPILoginCallBack> lJanela(&f);
        pFechar = [lJanela] {
            if (lJanela)
                lJanela->CallBackLogin();
        };
        return f.ShowModal() == mrOk;
    };
    n.Progresso = [](const QString &pTexto) {
        static QPointer<Tf_Progress> lJanela;
        if (pTexto.isEmpty()) {
            delete lJanela.data();
            return;
        }
        if (!lJanela) {
            lJanela = new Tf_Progress(nullptr);
            lJanela->SetProgressBarVisivel(false);
            lJanela->SetButtonCancelar(false);
            lJanela->Show();
        }
        lJanela->Progress(nullptr, pTexto, 0, 0, ProgressOp_Atualizar);
    };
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
