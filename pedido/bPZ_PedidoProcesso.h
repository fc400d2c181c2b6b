#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "enums/TTipoControleProcessoVenda.h"
#include "uT_TipoComumRecordPedido.h"

using TArrayProcessos = std::vector<TTipoControleProcessoVenda>;
using TArrayProcessosInt = std::vector<qint32>;

// Questions answered from a company's sales-process steps: whether an order's
// origin is under control, the step before or after one, and the steps an order
// may stand in for an action that needs a given step. No state of its own.
class TPZ_PedidoProcesso {
public:
    TPZ_PedidoProcesso() = delete;

    static bool SistemaControlaProcesso(qint32 pPedidoID, qint32 pEmpresa, qint32 pOrigem);
    static QString FiltraPedidoProcessoOrigem(qint32 pEmpresa, const QString &pCampoPedOrig);
    static QString FiltraPedidoProcessoOrigemReverso(qint32 pEmpresa, const QString &pCampoPedOrig);
    static TProcessosVendaOrdem PedidoProcessoAtualInfo(qint32 EmpresaID, TTipoControleProcessoVenda ProcessoAtual);
    static TProcessosVendaOrdem PedidoProcessoAnterior(qint32 EmpresaID, TTipoControleProcessoVenda ProcessoAtual);
    static TProcessosVendaOrdem PedidoProcessoProximo(qint32 EmpresaID, TTipoControleProcessoVenda ProcessoAtual);
    static TArrayProcessos PedidoProcessosAnterioresValidos(qint32 EmpresaID, TTipoControleProcessoVenda ProcessoAtual,
                                                            bool pRetornaProcInicial);
    static TArrayProcessosInt PedidoProcessosAnterioresValidos(qint32 EmpresaID,
                                                               TTipoControleProcessoVenda ProcessoAtual);

    // The same answers over a given list of steps (the company's, or a test's).
    static TProcessosVendaOrdem Anterior(const QList<TProcessosVendaOrdem> &pLista,
                                         TTipoControleProcessoVenda ProcessoAtual);
    static TProcessosVendaOrdem Proximo(const QList<TProcessosVendaOrdem> &pLista,
                                        TTipoControleProcessoVenda ProcessoAtual);
    static TProcessosVendaOrdem AtualInfo(const QList<TProcessosVendaOrdem> &pLista,
                                          TTipoControleProcessoVenda ProcessoAtual);
    static TArrayProcessos AnterioresValidos(const QList<TProcessosVendaOrdem> &pLista,
                                             TTipoControleProcessoVenda ProcessoAtual, bool pRetornaProcInicial);
    // Whether the origin's group is switched on by these four switches.
    static bool OrigemControlada(qint32 pOrigem, bool pERP, bool pCaixa, bool pMobile, bool pECommerce);
    static QString FiltroOrigem(const QString &pCampoPedOrig, bool pERP, bool pCaixa, bool pMobile, bool pECommerce,
                                bool pReverso);
    // "Processo Inicial", "Liberação Financeira"...
    static QString TextoProcesso(TTipoControleProcessoVenda pProcesso);
};
