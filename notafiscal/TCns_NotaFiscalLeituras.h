#pragma once
#include <QStringList>

// Small reads of the invoice screens.

// The registered observations of a kind (OBSERVACAO.TIPO), each as "ID - DESCRICAO", by id.
QStringList ObservacoesDoTipo(int pTipo);

#include <QList>

#include "uT_ConfiguracaoTipos.h"

// The order-type kinds an invoice may take: the sale kind alone, or every kind
// but 5; never those of the SINTEGRA model 20. Empty when they cannot be read.
QList<TTipoPedidoTipo> TiposDePedidoDaNota(bool pSomenteVenda);

#include "DateUtils.h"
#include "Variant.h"

// An invoice dated in a month whose fiscal closing was generated (FISCAL_FECHAMENTO)
// is refused: sales and purchase returns by their emission, the rest by entry or
// exit. pEmissao and pSaida are the first days of their months; 0 when not dated.
void ExigirPeriodoFiscalAberto(const Variant &pEmpresa, const Variant &pTipoPedido, TDateTime pEmissao,
                               TDateTime pSaida);

#include <QHash>

class TAbsDataBase;

// The product's detailing row (PRODUTO_DETALHAMENTO), every column by its
// upper-case name; empty when the product has none.
QHash<QString, Variant> DetalhamentoDoProduto(TAbsDataBase *pBase, qint32 pProduto);
