/*
 * Answers questions about the sales process from an ordered list of steps and four switches that
 * say which order origins are controlled. The PedidoProcesso functions fetch a company's list
 * through Lista and hand it to the functions that take a list, where the rules are. Those find a
 * step with Indice and move from its position, treating the initial process as standing before the
 * first row. The origin functions use the switches alone, either to decide on one order or to
 * build SQL text.
 */
#include "pedido/bPZ_PedidoProcesso.h"

#include "TBaseDadosPadrao.h"
#include "TAbsDataBase.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TUtilizaProcVenda.h"

namespace {

// Returns a reference, so the case without a configuration needs a static empty list that outlives
// the call. Indice later turns that empty list into the validation error.
const QList<TProcessosVendaOrdem> &Lista(qint32 pEmpresa)
{
    static const QList<TProcessosVendaOrdem> kVazia;
    if (!GSysCfg())
        return kVazia;
    return GSysCfg()->Empresa(pEmpresa)->ProcessoVenda()->ProcessosVendaOrdem;
}

// Tells two failures apart: an empty list means the company has no steps and throws, while a step
// absent from a filled list gives -1 for the caller to handle. With a repeated step the first row
// wins.
int Indice(const QList<TProcessosVendaOrdem> &pLista, TTipoControleProcessoVenda pProcesso)
{
    if (pLista.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Processos de Venda não cadastrados para a empresa do pedido!"));
    for (int i = 0; i < pLista.size(); ++i)
        if (pLista.at(i).Tipo == pProcesso)
            return i;
    return -1;
}

// Stands for the position before the first row; only Tipo is set, the other fields keep their
// defaults.
TProcessosVendaOrdem Inicial()
{
    TProcessosVendaOrdem r;
    r.Tipo = TTpCtrlPrVn_ProcessoInicial;
    return r;
}

}  // namespace

QString TPZ_PedidoProcesso::TextoProcesso(TTipoControleProcessoVenda pProcesso)
{
    // Indexed by the enum's number, so the order of the texts must follow the enum's values.
    static const char *const kTextos[] = {"Processo Inicial", "Liberação Financeira", "Separação",
                                          "Conferência",      "Baixa",                "Faturamento",
                                          "Controle de Entrega", "Pedido Cancelado",  "Conferência de Entrega"};
    const int i = int(pProcesso);
    // A number outside the table gives an empty string instead of reading past its end.
    return i >= 0 && i < int(std::size(kTextos)) ? QString::fromUtf8(kTextos[i]) : QString();
}

// The origin codes are grouped here and again in FiltroOrigem; a new code must go into both, or
// the decision on one order and the SQL filter will disagree. A code in no group, such as 3 or -1,
// is not controlled.
bool TPZ_PedidoProcesso::OrigemControlada(qint32 pOrigem, bool pERP, bool pCaixa, bool pMobile, bool pECommerce)
{
    switch (pOrigem) {
    case 0: case 10: case 12: return pERP;
    case 1: case 5: case 11: return pCaixa;
    case 4: case 7: case 13: return pMobile;
    case 2: case 8: return pECommerce;
    default: return false;
    }
}

// Writes one clause per origin group, whose second half compares two constants and so turns the
// clause on or off. With pERP on and pReverso false, the first group ends in ('N' = 'S') and
// matches no row; with pReverso true it ends in ('S' = 'S') and the origin codes decide. So false
// selects groups whose switch is off, and true those whose switch is on.
QString TPZ_PedidoProcesso::FiltroOrigem(const QString &pCampoPedOrig, bool pERP, bool pCaixa, bool pMobile,
                                         bool pECommerce, bool pReverso)
{
    const struct {
        const char *Codigos;
        bool Liga;
    } kGrupos[] = {{"0,10,12", pERP}, {"1,5,11", pCaixa}, {"4,7,13", pMobile}, {"2,8", pECommerce}};
    QString r;
    for (const auto &g : kGrupos) {
        const QString lClausula = QStringLiteral("((") + pCampoPedOrig + QStringLiteral(" in(")
                                  + QLatin1String(g.Codigos) + QStringLiteral(")) and ")
                                  + (pReverso ? QStringLiteral(" ('S' = ") : QStringLiteral(" ('N' = "))
                                  + (g.Liga ? QStringLiteral("'S'") : QStringLiteral("'N'")) + QStringLiteral("))");
        TPZ_DataBase::Filtro(r, lClausula, false);
    }
    return r;
}

// A negative pOrigem or pEmpresa asks for the value to be read from the order; zero cannot serve
// as that mark for the origin, because 0 is a real origin code. pPedidoID is used only for these
// reads.
bool TPZ_PedidoProcesso::SistemaControlaProcesso(qint32 pPedidoID, qint32 pEmpresa, qint32 pOrigem)
{
    if (pOrigem < 0) {
        const Variant v = TBaseDadosPadrao::BD()->GetLookup(pPedidoID, QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                                            QStringLiteral("ORIGEM"), QString(), nullptr, false);
        // A null or empty origin becomes -1, which belongs to no group, so the answer ends up
        // false.
        pOrigem = v.IsNull() || v.IsEmpty() ? -1 : v.AsInteger();
    }
    if (pEmpresa < 0)
        pEmpresa = TBaseDadosPadrao::BD()->GetLookup(pPedidoID, QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                                     QStringLiteral("FK_EMPRESA"), QString(), nullptr, false).AsInteger();
    if (!GSysCfg())
        return false;
    const auto *c = GSysCfg()->Empresa(pEmpresa)->ProcessoVenda();
    return OrigemControlada(pOrigem, c->ControlaERP, c->ControlaCaixa, c->ControlaMobile, c->ControlaECommerce);
}

QString TPZ_PedidoProcesso::FiltraPedidoProcessoOrigem(qint32 pEmpresa, const QString &pCampoPedOrig)
{
    const auto *c = GSysCfg()->Empresa(pEmpresa)->ProcessoVenda();
    return FiltroOrigem(pCampoPedOrig, c->ControlaERP, c->ControlaCaixa, c->ControlaMobile, c->ControlaECommerce, false);
}

QString TPZ_PedidoProcesso::FiltraPedidoProcessoOrigemReverso(qint32 pEmpresa, const QString &pCampoPedOrig)
{
    const auto *c = GSysCfg()->Empresa(pEmpresa)->ProcessoVenda();
    return FiltroOrigem(pCampoPedOrig, c->ControlaERP, c->ControlaCaixa, c->ControlaMobile, c->ControlaECommerce, true);
}

// A step missing from a filled list gives a default-built record, not an error.
TProcessosVendaOrdem TPZ_PedidoProcesso::AtualInfo(const QList<TProcessosVendaOrdem> &pLista,
                                                   TTipoControleProcessoVenda ProcessoAtual)
{
    const int i = Indice(pLista, ProcessoAtual);
    return i < 0 ? TProcessosVendaOrdem{} : pLista.at(i);
}

// With steps A, B, C the answer for C is B and for A the initial process. The initial process is
// its own predecessor, and that answer comes before the list is looked at, so an empty list does
// not throw there.
TProcessosVendaOrdem TPZ_PedidoProcesso::Anterior(const QList<TProcessosVendaOrdem> &pLista,
                                                  TTipoControleProcessoVenda ProcessoAtual)
{
    if (ProcessoAtual == TTpCtrlPrVn_ProcessoInicial)
        return Inicial();
    const int i = Indice(pLista, ProcessoAtual);
    if (i < 0)
        return TProcessosVendaOrdem{};
    return i == 0 ? Inicial() : pLista.at(i - 1);
}

// With steps A, B, C the initial process leads to A and B leads to C. C, the last one, returns
// itself, so a caller sees the end of the process when the step does not change.
TProcessosVendaOrdem TPZ_PedidoProcesso::Proximo(const QList<TProcessosVendaOrdem> &pLista,
                                                 TTipoControleProcessoVenda ProcessoAtual)
{
    if (ProcessoAtual == TTpCtrlPrVn_ProcessoInicial) {
        Indice(pLista, ProcessoAtual);  // refuses an empty list
        return pLista.first();
    }
    const int i = Indice(pLista, ProcessoAtual);
    if (i < 0)
        return TProcessosVendaOrdem{};
    return i + 1 < pLista.size() ? pLista.at(i + 1) : pLista.at(i);
}

// Collects the step itself, then walks back through the list, leaving out unused steps and
// stopping after the first mandatory one, which an order may not have skipped. With A mandatory, B
// optional, C unused and D current, the result is D, B, A. Were A optional too, the walk would
// reach the start and the initial process would be added on request.
TArrayProcessos TPZ_PedidoProcesso::AnterioresValidos(const QList<TProcessosVendaOrdem> &pLista,
                                                      TTipoControleProcessoVenda ProcessoAtual,
                                                      bool pRetornaProcInicial)
{
    TArrayProcessos r;
    if (ProcessoAtual == TTpCtrlPrVn_ProcessoInicial) {
        r.push_back(ProcessoAtual);
        return r;
    }
    const int i = Indice(pLista, ProcessoAtual);
    r.push_back(ProcessoAtual);
    bool lObrigatorio = false;
    // Starts at the current step, which the type test passes over; being mandatory itself
    // therefore does not end the walk. For a step not in the list i is -1 and the loop does not
    // run.
    for (int j = i; j >= 0 && !lObrigatorio; --j) {
        const TProcessosVendaOrdem &p = pLista.at(j);
        if (p.Tipo == ProcessoAtual || p.Utiliza == TUtlProcVenda_Nao)
            continue;
        r.push_back(p.Tipo);
        lObrigatorio = p.Utiliza == TUtlProcVenda_Obrigatorio;
    }
    // A mandatory step on the way bars the initial process, since an order still there has not
    // passed that step.
    if (!lObrigatorio && pRetornaProcInicial)
        r.push_back(TTpCtrlPrVn_ProcessoInicial);
    return r;
}

TProcessosVendaOrdem TPZ_PedidoProcesso::PedidoProcessoAtualInfo(qint32 EmpresaID,
                                                                 TTipoControleProcessoVenda ProcessoAtual)
{
    return AtualInfo(Lista(EmpresaID), ProcessoAtual);
}

TProcessosVendaOrdem TPZ_PedidoProcesso::PedidoProcessoAnterior(qint32 EmpresaID,
                                                                TTipoControleProcessoVenda ProcessoAtual)
{
    return Anterior(Lista(EmpresaID), ProcessoAtual);
}

TProcessosVendaOrdem TPZ_PedidoProcesso::PedidoProcessoProximo(qint32 EmpresaID,
                                                               TTipoControleProcessoVenda ProcessoAtual)
{
    return Proximo(Lista(EmpresaID), ProcessoAtual);
}

TArrayProcessos TPZ_PedidoProcesso::PedidoProcessosAnterioresValidos(qint32 EmpresaID,
                                                                     TTipoControleProcessoVenda ProcessoAtual,
                                                                     bool pRetornaProcInicial)
{
    return AnterioresValidos(Lista(EmpresaID), ProcessoAtual, pRetornaProcInicial);
}

// The same steps as plain numbers, with the initial process requested.
TArrayProcessosInt TPZ_PedidoProcesso::PedidoProcessosAnterioresValidos(qint32 EmpresaID,
                                                                        TTipoControleProcessoVenda ProcessoAtual)
{
    TArrayProcessosInt r;
    for (TTipoControleProcessoVenda p : PedidoProcessosAnterioresValidos(EmpresaID, ProcessoAtual, true))
        r.push_back(int(p));
    return r;
}
