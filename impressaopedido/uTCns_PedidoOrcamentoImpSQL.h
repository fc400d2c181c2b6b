#pragma once
#include <QString>

#include "impressaopedido/uTCns_PedidoVendaImpSQL.h"

// The data of a quote printout: five queries (quotes, items, instalments, till
// payments, summary rows) on the transaction, the filter and the closing of the
// sales-order printout data; the returns query stays empty. Its statements are
// its own: quotes read other columns than orders do.
class TCns_PedidoOrcamentoImpSQL : public TCns_PedidoVendaImpSQL {
public:
    using TCns_PedidoVendaImpSQL::TCns_PedidoVendaImpSQL;
};

// The one quote data class every quote model reads. Modelo 16 lists the items by
// sequence, any other value by product description.
class TCns_PedidoOrcamentoImpSQLMod001 : public TCns_PedidoOrcamentoImpSQL {
public:
    using TCns_PedidoOrcamentoImpSQL::TCns_PedidoOrcamentoImpSQL;
    void GerarSQL() override;

    // The base texts, before the filter.
    static QString SqlPedido();
    static QString SqlPedidoItem();
    static QString SqlPagamento();
    static QString SqlTpPagamento();
    static QString SqlResumoPedido();
};
