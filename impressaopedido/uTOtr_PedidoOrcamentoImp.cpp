/*
 * Sends queued quotes to a numbered print model, or the first of them to a dynamic report. The
 * public outputs differ in the mode they pass to ExecuteModelo, which settles model and printer,
 * refuses an empty queue, creates the model and hands it the whole queue. Ids must be queued
 * before an output, and a model run leaves the queue empty, so the next run needs them added
 * again. The dynamic road shares just the queue and the last file name.
 */
#include "impressaopedido/uTOtr_PedidoOrcamentoImp.h"

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"
#include "impressaopedido/uT_ImpressaoModulo.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_TipoComumException.h"

TOtr_PedidoOrcamentoImp::TOtr_PedidoOrcamentoImp(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

int TOtr_PedidoOrcamentoImp::ModeloDaEmpresa(int pEmpresaID)
{
    // An explicit company wins, then the configured default, then 0 when there is no configuration
    // object. With pEmpresaID 0 and default company 3, the lookup asks for FK_EMPRESA 3.
    TSysCfg *c = GSysCfg();
    const int lEmpresa = pEmpresaID != 0 ? pEmpresaID : (c ? c->Geral()->CfgDefault()->EmpresaId : 0);
    // Not cached: a model changed in the settings prints at once.
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(lEmpresa), QStringLiteral("FK_EMPRESA"),
                                                        QStringLiteral("PARAMETROS_IMPRESSO"),
                                                        QStringLiteral("PEDIDO_ORCAMENTO_MODELO"), QString(), nullptr, false);
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
}

void TOtr_PedidoOrcamentoImp::ExigirFila() const
{
    if (FPedidoIds.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum orçamento foi adicionado para impressão!"));
}

void TOtr_PedidoOrcamentoImp::ExecuteModelo(TModo pModo, int pModelo, int pEmpresaID, const QString &pPasta,
                                            TExportarRel pFormato)
{
    // Declared before anything can throw, so a missing model or a failed print also empties the
    // queue.
    TLimparFilaPedidos lLimpar{FPedidoIds};
    // There is no fallback model for quotes: a company with none set gives 0, creates nothing and
    // ends in the exception that names the number.
    const int lModelo = pModelo != 0 ? pModelo : ModeloDaEmpresa(pEmpresaID);
    if (FImpressoraPadrao.trimmed().isEmpty())
        FImpressoraPadrao = TOtr_Consulta::GetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QString());
    // Said, not silently skipped: the operator would otherwise wait for a preview that never comes.
    ExigirFila();
    TDMRel_OrcamentoPedidoModelo *m = lModelo > 0 ? TDMRel_OrcamentoPedidoModelo::Criar(lModelo) : nullptr;
    if (!m)
        throw TExceptionValidacao(
            QStringLiteral("O modelo de impressão de orçamento %1 não está disponível!").arg(lModelo));
    // The mode is cast by number, so TModo and TModoImpressaoModulo must keep the same order.
    const QString lArquivo = ChamarModulo(InterfaceDoModulo<IVendaPedidoModulo>(m), TModoImpressaoModulo(pModo),
                                          FPedidoIds, FImpressoraPadrao, pPasta, pFormato);
    if (pModo == Arquivo)
        FUltimoArquivo = lArquivo;
}

void TOtr_PedidoOrcamentoImp::Execute(int pModelo, int pEmpresaID)
{
    ExecuteModelo(Mostrar, pModelo, pEmpresaID, QString(), ExpRel_Pdf);
}

void TOtr_PedidoOrcamentoImp::ExecutePDV(int pModelo)
{
    ExecuteModelo(Impressora, pModelo, 0, QString(), ExpRel_Pdf);
}

QString TOtr_PedidoOrcamentoImp::ExecuteArquivo(const QString &pPasta, TExportarRel pFormato, int pModelo,
                                                int pEmpresaID)
{
    ExecuteModelo(Arquivo, pModelo, pEmpresaID, pPasta, pFormato);
    return FUltimoArquivo;
}

QString TOtr_PedidoOrcamentoImp::ExecuteDinamicoArquivo(int, int pModeloPedidoOrcamentoDinamico, const QString &pPasta,
                                                        TExportarRel)
{
    ExigirFila();
    // ExigirFila has run, so first() has an element to return.
    FUltimoArquivo = TRel_VisualizadorDinamico::SetReportFile(pModeloPedidoOrcamentoDinamico,
                                                              {Variant(FPedidoIds.first()), Variant(0)},
                                                              QStringLiteral("Pedido de Venda"), pPasta, ExpRel_Pdf,
                                                              Transaction());
    return FUltimoArquivo;
}
