#include "mensagens/forms/RegistrarFormulariosMessaging.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

#include "DOZuMailEMail.h"
#include "TDadosGerais.h"
#include "TRegistroFormularios.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"
#include "mensagens/uTOtr_EmailSend.h"
#include "mensagens/uT_EMailContas.h"
#include "if_Progress.h"
#include "mensagens/forms/TfOtr_GoogleAPILoginCallBack.h"
#include "mensagens/forms/TfOtr_GoogleContactsLogin.h"
#include "mensagens/forms/TfOtr_GoogleDriveSend.h"
#include "mensagens/forms/TfOtr_WhatsappSend.h"
#include "mensagens/uTOtr_WhatsappSend.h"
#include "mensagens/uTOtr_GoogleAPI.h"
#include "consulta/uT_ConsultaContatosGoogle.h"
#include "links/forms/uT_LinkCalendarLabel.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"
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
    RegistrarWhatsApp();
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
    // The boleto component's e-mail goes through the user's account (else the installation's).
    TDOZuBoletoFCFortes::NovoMail() = [] {
        const qint32 lUsuario = DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
        return std::unique_ptr<TDOZuMail>(T_EMailContas::NovoMail(TOtr_EmailSend::ContaDoUsuario(lUsuario), nullptr));
    };
    RegistrarGoogle();
}

void RegistrarGoogle()
{
    // The desktop's browser and clipboard, the viewer's Drive button, the
    // phone edits' contacts, the lookups' refresh of the contact cache and the theme screen's tab.
    TOtr_GoogleAPI::INICIALIZAR();
    if (QCoreApplication *a = QCoreApplication::instance())
        QObject::connect(a, &QCoreApplication::aboutToQuit, [] { TOtr_GoogleAPI::FINALIZAR(); });
    TAreaTrabalhoGoogle &g = TOtr_GoogleAPI::AreaTrabalho();
    g.AbrirLink = [](const QString &pUrl) { QDesktopServices::openUrl(QUrl(pUrl)); };
    g.Copiar = [](const QString &pTexto) {
        if (QClipboard *c = QGuiApplication::clipboard())
            c->setText(pTexto);
    };
    TRel_Visualisador::Servicos().EnviarGoogleDrive = [](const QString &pArquivo) {
        TfOtr_GoogleDriveSendClass::SendArquivo(pArquivo);
    };
    TOtr_ExportarDados::EnviarGoogleDrive() = [](const QString &pArquivo) {
        TfOtr_GoogleDriveSendClass::SendArquivo(pArquivo);
    };
    T_LinkPhoneLabel::Contatos() = [] { return EscolherTelefoneGoogle(); };
    TConsultaContatosGoogle::AtualizarContatosGoogle() = [] { AtualizarContatosDoUsuario(); };
    TContaGoogleTela &t = TfCfg_CoresSistema::ContaGoogle();
    t.Vinculado = [](int u) { return TOtr_GoogleAPI::getInstance()->UsuarioVinculado(u); };
    t.Vincular = [](int u, QString &pNome, QString &pEmail, QImage &pFoto) {
        TOtr_GoogleAPI *a = TOtr_GoogleAPI::getInstance();
        a->ExibirProgress = true;
        if (!a->Autenticar(u) || !a->LoadPerfil())
            return false;
        pNome = a->Name();
        pEmail = a->Email();
        pFoto = a->Picture();
        return true;
    };
    t.Desconectar = [] { TOtr_GoogleAPI::getInstance()->Deslogar(); };
}

void RegistrarWhatsApp()
{
    // The WhatsApp buttons of the grid export and the report viewer and the tab menu's
    // "Compartilhar por WhatsApp" open the send form on their file; its link opens in the browser.
    TOtr_WhatsappSend::AbrirLink() = [](const QString &pLink) { QDesktopServices::openUrl(QUrl(pLink)); };
    TOtr_ExportarDados::EnviarWhatsApp() = [](const QString &pArquivo) {
        TOtr_WhatsAppSendClass::SendWhatsappArquivos(QString(), {pArquivo});
    };
    TRel_Visualisador::Servicos().EnviarWhatsApp = [](const QString &pArquivoPdf, const QString &pRelatorioNome,
                                                      const QString &pTexto) {
        TOtr_WhatsAppSendClass::SendWhatsapp(pArquivoPdf, pRelatorioNome, pTexto);
    };
    TOtr_MainControllerGenerica::CompartilharWhatsApp() = [](const QString &pArquivo) {
        TOtr_WhatsAppSendClass::SendWhatsappArquivos(QString(), {pArquivo});
    };
}
