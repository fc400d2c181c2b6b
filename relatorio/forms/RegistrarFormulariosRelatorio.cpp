/*
 * Connects the report windows to code that must open them without including them. It enters the
 * form classes in TRegistroFormularios, then fills function slots held by the dynamic report
 * service, the badges, the DANFE and the boletos. When one of those later wants a preview, it
 * calls its slot and the lambda passes the arguments on to TRel_Visualisador. The slots have to be
 * filled before the first preview is asked for.
 */
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"

#include "TRegistroFormularios.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/forms/ifRel_VisualizadorDinamico.h"
#include "relatorio/forms/iFOtr_TransfereLayoutDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "relatorio/forms/uTRel_JanelasRelatorio.h"
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"
#include "relatorio/uTCfg_RelDinCustomizado.h"
#include "relatorio/uTRel_Visualisador.h"
#include "login/uTDMRel_UsuarioCartaoCodigo.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"

void RegistrarFormulariosRelatorio()
{
    TRegistroFormularios::Registrar<TfRel_Visualizador>();
    TRegistroFormularios::Registrar<TfRel_VisualizadorDinamicoBackground>();
    TRegistroFormularios::Registrar<TfRel_VisualizadorDinamico>();
    // Passes the address of Gerar, so no report is generated while registering.
    TRel_VisualizadorDinamico::SetGerador(&TfRel_VisualizadorDinamico::Gerar);
    TRegistroFormularios::Registrar<TfOtr_TransfereLayoutDinamico>();
    TRegistroFormularios::Registrar<TfOtr_TransfereRelatorioDinamico>();
    TJanelasRelatorio::Instalar();
    TCfg_RelDinCustomizado::InstalarNosImpressos();
    // The report filters' lookup buttons reach their searches through these.
    RelatorioDinamico::RegistrarConsultasRelatorio();
    // The users' badges (login, below this folder) preview through the viewer.
    TDMRel_UsuarioCartaoCodigo::Visualizador() = [](TRelatorio &pRelatorio, TComponent *pModulo, const QString &pTitulo) {
        TRel_Visualisador::SetReportForm(pRelatorio, pModulo, pTitulo);
    };
    // So does the DANFE of a stored XML (danfe, below this folder).
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = [](TRelatorio &pRelatorio, TComponent *pModulo,
                                                             const QString &pTitulo, const QString &pImpressora,
                                                             const QString &pAviso) {
        // Title, printer and notice are neighbouring strings of the same type: swapping two of
        // them would still compile and put the text in the wrong place.
        TRel_Visualisador::SetReportForm(pRelatorio, pModulo, pTitulo, pImpressora, pAviso);
    };
    // And the boletos (boletoimpressao, below this folder), whose preview sends them by
    // e-mail and WhatsApp with the module's texts.
    TDMRel_BoletoImpressao::Visualizador().Abrir = [](TRelatorio &pRelatorio, TComponent *pModulo,
                                                      const QString &pTitulo, const QString &pImpressora,
                                                      const QString &pAviso, TDadosTexto pDadosEmail,
                                                      TDadosTexto pDadosWhats) {
        // The two text blocks arrive by value and are moved on, which spares a second copy. They
        // share one type, so the order matters: e-mail first, WhatsApp second.
        TRel_Visualisador::SetReportForm(pRelatorio, pModulo, pTitulo, pImpressora, pAviso, std::move(pDadosEmail),
                                         std::move(pDadosWhats));
    };
    // Kept apart from Abrir because it ends in a different viewer function and carries no printer,
    // notice or message texts.
    TDMRel_BoletoImpressao::Visualizador().AbrirModal = [](TRelatorio &pRelatorio, TComponent *pModulo,
                                                           const QString &pTitulo) {
        TRel_Visualisador::SetReportFormShowModal(pRelatorio, pModulo, pTitulo);
    };
    // The bank bridge's tabs: "ImpBoleto_" names, captions counted, the component's e-mail.
    TDMRel_BoletoImpressao::Visualizador().AbrirContado = [](TRelatorio &pRelatorio, TComponent *pModulo,
                                                             const QString &pTitulo, const QString &pPrefixo,
                                                             std::function<void()> pEnviarEmail) {
        // Here e-mail comes as a ready action to run, where Abrir receives the texts to send.
        TRel_Visualisador::SetReportFormContado(pRelatorio, pModulo, pTitulo, pPrefixo, std::move(pEnviarEmail));
    };
    TDMRel_BoletoImpressao::Visualizador().EscolherImpressora = [](QString &pImpressora) {
        // The first call fetches the chooser and the second runs it, with no object as first
        // argument. Fetching happens when the slot is used, so a chooser installed after this
        // registration is still found. The chosen printer comes back through the reference.
        return TfRel_Visualizador::EscolherImpressora()(nullptr, pImpressora);
    };
}
