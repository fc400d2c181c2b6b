#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TRelatorioDinamicoModelo,
    TRDinTp_Todos, TRDinTp_Pedido_MinutaDespacho, TRDinTp_Pedido_PedVenda, TRDinTp_Pedido_Duplicata,
    TRDinTp_Pedido_Entrega, TRDinTp_Pedido_Conferencia, TRDinTp_Pedido_Orcamento,
    TRDinTp_Pedido_PedCompra, TRDinTp_Pedido_Representacao, TRDinTp_Pedido_ValeTroca,
    TRDinTp_Pedido_OrdemProducao, TRDinTp_Etiqueta_Gondula, TRDinTp_Etiqueta_Volume_NFE,
    TRDinTp_Etiqueta_Volume_Pedido, TRDinTp_Etiqueta_codBarra, TRDinTp_Etiqueta_NFE,
    TRDinTp_Etiqueta_Mala, TRDinTp_RelatorioDinamico, TRDinTp_Pedido_Encomenda,
    TRDinTp_DocumentoAuxiliar, TRDinTp_Pedido_Ajuste, TRDinTp_Cobranca_Eletronica, TrDinTp_Catalogo,
    TrDinTp_Ordem_Servico, TrDinTp_Proc_Separacao, TrDinTp_Proc_ConfDevolucao,
    TRDinTp_Pedido_Remessa, TRDinTp_Pedido_Carne, TRDinTp_Recibo, TRDinTp_RomaneioCargas,
    TRDinTp_ListaEscolar, TRDinTp_Cozinha, TRDinTp_CozinhaCancelamento, TRDinTp_ListaCasamento,
    TRDinTp_ConsignacaoMovimento, TRDinTp_Frete, TRDinTp_Pedido_CompraDevolucao, TRDinTp_Comodato,
    TRDinTp_FreteSC, TRDinTp_EtqDanfeSimplificada, TRDinTp_FaturaMensalidade, TRDinTp_Boleto,
    TRDinTp_Pedido_VendaDevolucao);
