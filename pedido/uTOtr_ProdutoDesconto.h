#pragma once
#include <QList>

#include "uT_TipoComumRecordPedido.h"

// The promotions a product could take part in, as texts for the sales item:
// its above-X rules, its own rule, and the order-wide table switches. It only
// describes the rules the discount engine keeps; it applies nothing.
class TOtr_ProdutoDesconto {
public:
    TOtr_ProdutoDesconto() = delete;
    // Appends one record per text; pLista is not emptied first.
    static void GetDescontos(qint32 pProduto, qint32 pEmpresa, QList<TDescontoProduto> &pLista);
};
