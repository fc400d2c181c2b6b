#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "DateUtils.h"
#include "Variant.h"
#include "enums/TImpressaoEtqConferencia.h"
#include "enums/TImpressaoNFeConferencia.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TTipoSeparacaoProcVenda.h"
#include "enums/TUtilizaProcVenda.h"

// The records of orders: promotions, product discounts, the steps of the sales
// process and the order history.

// One promotion rule applied to order items. Plain values only: it is copied
// by value into the price calculations.
struct TRecordPedidoDesconto {
    qint32 EMPRESA = 0;
    qint32 ID = 0;
    TPedidoDesconto TIPO = TPdDs_LeveXpagueY;
    int PRODUTO = 0;
    double QTD_LEVE = 0;
    double QTD_PAGUE = 0;
    double QTD_ACIMA = 0;
    double QTD_DESCONTO = 0;
    double QTD_TRTB = 0;
    int TB_ORIGEM = 0;   // price table swapped from
    int TB_DESTINO = 0;  // price table swapped to
    double PC_DESCONTO = 0;
    TDateTime HORA_INICIAL = 0;
    TDateTime HORA_FINAL = 0;
    int TB_DESC_GERAL = 0;
    int TB_ORGM_VARIEDADE = 0;
    int TB_VARIEDADE = 0;
    int QTD_VARIEDADE = 0;
    bool SEMANAL = false;
    bool CHK_DOMINGO = false;  // weekdays of a weekly rule, Sunday first
    bool CHK_SEGUNDA = false;
    bool CHK_TERCA = false;
    bool CHK_QUARTA = false;
    bool CHK_QUINTA = false;
    bool CHK_SEXTA = false;
    bool CHK_SABADO = false;
    double XVALOR_VALOR = 0;
    int XVALOR_ORIGEM = 0;
    int XVALOR_DESTINO = 0;
    double MULTI_QUANTIDADE = 0;
    double MULTI_QUANTIDADE_PAGAR = 0;
    double MULTI_VALOR_FIXO = 0;
    double MULTI_DESCONTO_FIXO = 0;
    double MULTI_DESCONTO_VARIAVEL = 0;
};

struct TPedidoDesconto_MultiProd_Produto {
    int PRODUTO_ID = 0;
    QString PRODUTO;
};

// A multi-product promotion. The product and gift lists are held by value, so
// a copy of the record never shares or outlives another's lists.
struct TPedidoDesconto_MultiProd_Main {
    int ID = 0;
    int LIMITE_POR_PEDIDO = 0;
    TPedidoDesconto TIPO = TPdDs_LeveXpagueY;
    TDateTime DATA_INICIAL = 0;
    TDateTime DATA_FINAL = 0;
    double QUANTIDADE = 0;
    double QUANTIDADE_PAGAR = 0;
    double QUANTIDADE_BRINDE = 0;
    double VALOR_FIXO = 0;
    double DESCONTO_FIXO = 0;
    double DESCONTO_VARIAVEL = 0;
    double DESCONTO_ACIMADEX = 0;
    int FK_PRODUTO_BRINDE = 0;
    QList<TPedidoDesconto_MultiProd_Produto> PRODUTOS;
    QList<TPedidoDesconto_MultiProd_Produto> BRINDES;
};

struct TDescontoProduto {
    int IDProduto = 0;
    int IDEmpresa = 0;
    QString DescricaoDesconto;
};

// One step of the configured sales process. The status fields hold order
// situation ids, or Unassigned when the step sets none.
struct TProcessosVendaOrdem {
    TTipoControleProcessoVenda Tipo = TTpCtrlPrVn_ProcessoInicial;
    TUtilizaProcVenda Utiliza = TUtlProcVenda_Sim;
    int Ordem = 0;
    Variant StatusPadraoInicio;
    Variant StatusPadraoSucesso;
    Variant StatusPadraoErro;
    TTipoSeparacaoProcVenda TipoSeparacao = TTpSpProcVenda_Simples;
    TImpressaoNFeConferencia TipoImprNFe = TImprNC_Nao;
    TImpressaoEtqConferencia TipoImprETQ = TImprEC_ImprimePre;
};

// One entry of an order's history.
struct TPedidoLog {
    int ID = 0;
    Variant FK_Pedido;
    Variant DataHora;
    int Tipo = 0;
    int Status = 0;
    Variant FK_Usuario;
    Variant FK_PedidoSituacao;
    Variant ProcessoStatus;
    QString EmailEnviado;
    Variant Observacao;
    QString WhatsAppEnviado;
};
