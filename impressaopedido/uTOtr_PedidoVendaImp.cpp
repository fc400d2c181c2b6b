/*
 * Prepares sales orders for printing and sends the queue to one of several outputs. Adding an
 * order recomputes its taxes, checks and counts the copy, and only then queues the id, so the
 * database work is done before any output starts. Execute, ExecutePDV and ExecuteArquivo meet in
 * ExecuteModelo, while the dynamic reports and the text layout use the queue directly. The
 * numbered models and ExecuteDinamico use up the queue; the dynamic file and the text layout read
 * its first id and leave it.
 */
#include "impressaopedido/uTOtr_PedidoVendaImp.h"

#include <QDir>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"
#include "impressaopedido/uT_ImpressaoModulo.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uT_PesquisaIni.h"
#include "pedido/TOtr_VendaPedidoIncrementarVia.h"
#include "pedido/TPortaImpressaoPedido.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "tributacao/TOtr_PedidoRecalculoFiscal.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"

TOtr_PedidoVendaImp::TOtr_PedidoVendaImp(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

void TOtr_PedidoVendaImp::AddPedidoId(qint32 pPedidoId)
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // The join answers two questions at once: whether the order exists and which kind it is, which
    // the recalculation below needs. No value means no such order.
    const Variant lTipo = lBase->GetLookup(
        Variant(pPedidoId), QStringLiteral("Ped.ID"),
        QStringLiteral("PEDIDO Ped inner join TIPO_PEDIDO TP on TP.ID = Ped.FK_TIPO_PEDIDO"), QStringLiteral("TP.TIPO"),
        QString(), Transaction(), false);
    if (lTipo.IsNull() || lTipo.IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Pedido não encontrado para impressão! ID: %1").arg(pPedidoId));
    {
        std::unique_ptr<TOtr_PedidoRecalculoFiscal> r(TBase::Create<TOtr_PedidoRecalculoFiscal>(Transaction()));
        // The recalculation is committed or rolled back as a whole. On failure the exception goes
        // on to the caller, so the copy is not counted and the id is not queued.
        Transaction()->StartTransaction();
        try {
            r->ExecutePedido(pPedidoId, static_cast<TTipoPedidoTipo>(lTipo.AsInteger()));
            Transaction()->Commit();
        } catch (...) {
            Transaction()->Rollback();
            throw;
        }
    }
    // Counting comes before queuing: an order refused for its number of copies throws here and
    // never reaches the queue.
    VerificaVias(pPedidoId);
    FPedidoIds.append(pPedidoId);
}

void TOtr_PedidoVendaImp::VerificaVias(qint32 pPedidoId)
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    const Variant lVias = lBase->GetLookup(Variant(pPedidoId), QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                           QStringLiteral("PEDIDO_NRO_VIAS"), QString(), Transaction(), false);
    // An order never printed may hold null, which counts as 0. Counts 0 and 1 pass freely; at 2
    // the next copy would be the third and needs the permission.
    const int lContagem = lVias.IsNull() || lVias.IsEmpty() ? 0 : lVias.AsInteger();
    if (lContagem >= 2 && !TPZ_ControleUsuario::Permissao(Modulo_FuncPedidoVia)) {
        const Variant lNro = lBase->GetLookup(Variant(pPedidoId), QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                              QStringLiteral("NRO_PEDIDO"), QString(), nullptr, false);
        throw TExceptionValidacao(QStringLiteral("Já foi impressa uma via deste pedido.\rUsuário sem permissão de "
                                                 "reimpressão.\rPedido ID: %1, Nro: %2")
                                      .arg(pPedidoId)
                                      .arg(lNro.AsString()));
    }
    // Its own committed transaction: the copy counts even when the print later fails.
    TOtr_VendaPedidoIncrementarVia::Executar(pPedidoId);
}

void TOtr_PedidoVendaImp::ExigirFila() const
{
    if (FPedidoIds.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum pedido foi adicionado para impressão!"));
}

void TOtr_PedidoVendaImp::ExecuteModelo(TModo pModo, int pModelo, int pEmpresaID, const QString &pPasta,
                                        TExportarRel pFormato)
{
    // Printer mode keeps the queue because ExecutePDV calls this once per copy and clears it
    // itself; the other modes empty it here, also when something below throws.
    TLimparFilaPedidos lLimpar{FPedidoIds, pModo != Impressora};
    int lModelo = pModelo;
    // The model is settled in steps: the caller's number, then the company's sales setting, then
    // model 1. With pModelo 0 and a company set to 4, model 4 prints; with no configuration or
    // company found, model 1 does. A negative number skips the fallback and is refused below.
    if (lModelo == 0) {
        TSysCfg *c = GSysCfg();
        const int lEmpresa = pEmpresaID != 0 ? pEmpresaID : (c ? c->Geral()->CfgDefault()->EmpresaId : 0);
        TSysCfgEmpresa *e = c && lEmpresa > 0 ? c->Empresa(lEmpresa) : nullptr;
        lModelo = e ? e->Impressao()->Venda.Modelo : 0;
    }
    // PESQUISA.INI is read only while no printer is set. The name found stays in the object, so
    // later copies and outputs reuse it.
    if (FImpressoraPadrao.trimmed().isEmpty())
        FImpressoraPadrao = TOtr_Consulta::GetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QString());
    if (lModelo == 0)
        lModelo = 1;
    ExigirFila();
    TDMRel_VendaPedidoModelo *m = lModelo > 0 ? TDMRel_VendaPedidoModelo::Criar(lModelo) : nullptr;
    if (!m)
        throw TExceptionValidacao(QStringLiteral("O modelo de impressão de pedido %1 não está disponível!").arg(lModelo));
    // InterfaceDoModulo deletes and refuses a model lacking the interface. The mode is cast by
    // number, so both enums must keep the same order.
    const QString lArquivo = ChamarModulo(InterfaceDoModulo<IVendaPedidoModulo>(m), TModoImpressaoModulo(pModo),
                                          FPedidoIds, FImpressoraPadrao, pPasta, pFormato);
    if (pModo == Arquivo)
        FUltimoArquivo = lArquivo;
}

void TOtr_PedidoVendaImp::Execute(int pModelo, int pEmpresaID)
{
    ExecuteModelo(Mostrar, pModelo, pEmpresaID, QString(), ExpRel_Pdf);
}

void TOtr_PedidoVendaImp::ExecutePDV(int pModelo, int pVias)
{
    // This guard outlives the loop: every copy sees the full queue, and it is emptied once at the
    // end or on failure. Orders 10 and 11 with pVias 2 print as 10, 11, 10, 11. With pVias 0
    // nothing prints and the queue is still emptied.
    TLimparFilaPedidos lLimpar{FPedidoIds};
    for (int v = 0; v < pVias; ++v)
        ExecuteModelo(Impressora, pModelo, 0, QString(), ExpRel_Pdf);
}

QString TOtr_PedidoVendaImp::ExecuteArquivo(const QString &pPasta, TExportarRel pFormato, int pModelo, int pEmpresaID)
{
    ExecuteModelo(Arquivo, pModelo, pEmpresaID, pPasta, pFormato);
    return FUltimoArquivo;
}

void TOtr_PedidoVendaImp::ExecuteDinamico(int, int vModeloPedidoVendaDinamico, int pVias)
{
    TLimparFilaPedidos lLimpar{FPedidoIds};
    ExigirFila();
    // Copies are grouped by order here, unlike in ExecutePDV: orders 10 and 11 with pVias 2 print
    // as 10, 10, 11, 11.
    for (qint32 lPedido : std::as_const(FPedidoIds))
        for (int v = 0; v < pVias; ++v)
            TRel_VisualizadorDinamico::SetReportPrinterDynamic(vModeloPedidoVendaDinamico,
                                                               {Variant(lPedido), Variant(0)},
                                                               QStringLiteral("Pedido de Venda"), FImpressoraPadrao,
                                                               Transaction(), true, {});
}

QString TOtr_PedidoVendaImp::ExecuteDinamicoArquivo(int, int pModeloPedidoVendaDinamico, const QString &pPasta,
                                                    TExportarRel)
{
    ExigirFila();
    FUltimoArquivo = TRel_VisualizadorDinamico::SetReportFile(pModeloPedidoVendaDinamico,
                                                              {Variant(FPedidoIds.first()), Variant(0)},
                                                              QStringLiteral("Pedido de Venda"), pPasta, ExpRel_Pdf,
                                                              Transaction());
    return FUltimoArquivo;
}

QString TOtr_PedidoVendaImp::ExecuteArquivoMiniImpressora(const QString &pPasta, int pLayoutID)
{
    ExigirFila();
    const Variant lTipo = Transaction()->AbsDataBase()->GetLookup(Variant(pLayoutID), QStringLiteral("ID"),
                                                                  QStringLiteral("LAYOUT"), QStringLiteral("TIPO"),
                                                                  QString(), Transaction(), false);
    // Only the low byte of TIPO decides, so 258 counts as 2. A layout that is not found gives -1,
    // which matches no accepted kind and returns an empty name.
    const int lByte = lTipo.IsNull() || lTipo.IsEmpty() ? -1 : (lTipo.AsInteger() & 0xFF);
    if (lByte != 1 && lByte != 15 && lByte != 2)
        return QString();
    const qint32 lPedido = FPedidoIds.first();
    // The name depends on the order id alone, so order 57 gives pedido_57.pdf in pPasta whichever
    // layout is used.
    const QString lArquivo = QDir(pPasta).filePath(QStringLiteral("pedido_%1.pdf").arg(lPedido));
    TPortaImpressaoPedido::LayoutPDF(lByte == 2, pLayoutID, lPedido, lArquivo);
    return lArquivo;
}
