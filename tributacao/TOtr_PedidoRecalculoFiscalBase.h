#pragma once
#include <QList>
#include <QtGlobal>

#include "TBase.h"
#include "uT_ConfiguracaoTipos.h"
#include "enums/TModalidadeICMSST.h"
#include "uT_TipoComumEvento.h"

// One item of an order recalculation list: what goes in and the taxes that come
// back. Percentages in percent.
struct TFiscalItem {
    qint32 Identificacao = 0;  // the caller's; the order item id in ExecuteRetorno
    qint32 ProdutoId = 0;
    double Qtde = 0;
    double ValorUnitario = 0;
    double AcrescimoPerc = 0;
    double AcrescimoValor = 0;
    double DescontoPerc = 0;
    double DescontoValor = 0;
    double FreteValor = 0;
    double SeguroValor = 0;
    double IPIValor = 0;
    double IPIAliquota = 0;
    double IVAAliquota = 0;
    double SubstTribBase = 0;
    double SubstTribValor = 0;
    TModalidadeICMSST SubstTribTipo = TModICMS_IVA;
    double SubstTribPautaValor = 0;
    double FcpBase = 0;
    double FcpAliquota = 0;
    double FcpValor = 0;
    double FcpSubstTribBase = 0;
    double FcpSubstTribAliquota = 0;
    double FcpSubstTribValor = 0;
    double ICMSAliquota = 0;
    double ICMSReducao = 0;
    double ICMSBase = 0;
    double ICMSValor = 0;
    double ICMSAliquotaInterna = 0;
    double Rtc_Base = 0;
    double Rtc_CBS = 0;
    double Rtc_IBSUF = 0;
    double Rtc_IBSMUN = 0;
    double Rtc_ISEL = 0;
};

// A list of items; it does not own them: whoever receives one frees the items.
using TFiscalItemLista = QList<TFiscalItem *>;

// The recalculation of an order's taxes: the operations every variant offers.
// The variant that serves a database is chosen by its build number
// (TOtr_PedidoRecalculoFiscalBaseFactory). Works in its owner's transaction
// when the owner is a TBase or a transaction.
class TOtr_PedidoRecalculoFiscalBase : public TBase {
public:
    explicit TOtr_PedidoRecalculoFiscalBase(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    // Receives the warning that the products' fiscal data want checking.
    TAbsStringEvent onError;

    // The order's items with their stored values; null: this variant has none.
    virtual TFiscalItemLista *ExecuteRetorno(qint32 pPedido);
    // Looks up the kind of the order's type and runs Execute with it. An order
    // whose type points nowhere: "Tipo de pedido não encontrado", before any
    // transaction starts.
    bool Execute(qint32 pPedido);
    virtual bool Execute(qint32 pPedido, TTipoPedidoTipo pTipoPedido);
    virtual bool ExecutePedido(qint32 pPedido, TTipoPedidoTipo pTipoPedido);
    // A what-if calculation of a list as an order of that company, customer and
    // order type (its ID); nothing is written.
    virtual void Calcular(qint32 pEmpresa, qint32 pCadastro, qint32 pTipoPedido, TFiscalItemLista &pProdutos);

    // The kind of an order type, from the cached look-up; false when there is none.
    bool TipoDoTipoPedido(qint32 pTipoPedidoId, TTipoPedidoTipo &pTipo);
};
