#pragma once
#include <QString>

#include "Variant.h"

// Small reads and checks of the order and invoice screens, read fresh from the
// default database: a row changed meanwhile in another screen counts at once.

// True when the general parameter pColuna (PARAMETROS) is 'S'.
bool ParametroMarcado(const char *pColuna);
// The kind (TIPO_PEDIDO.TIPO) of an order type; -1 when no type has the id.
int TipoDoTipoPedido(const Variant &pTipoPedido);
// The order came from the till: a till row (CAIXA_ITEM) names it.
bool PedidoPassouPeloCaixa(qint32 pPedido);
// The order's number (NRO_PEDIDO); empty when it has none.
QString NumeroDoPedido(qint32 pPedido);
// The trade name of an active company other than pOrigem, where a quote may become a
// sale; empty for any other party.
QString EmpresaDestinoDoOrcamento(qint32 pEmpresa, qint32 pOrigem);
// An invoice names the order.
bool PedidoTemNotaFiscal(qint32 pPedido);
// An active (STATUS 0) price table and payment term.
bool TabelaPrecoAtiva(const Variant &pTabela);
bool FaturaPrazoAtivo(const Variant &pPrazo);
// A user who sees only his own sales (the seller view setting, not an administrator,
// without the order's seller right) opens only customers he is the seller of;
// refused with the system's text otherwise.
void ExigirClienteDoVendedor(qint32 pCliente);
