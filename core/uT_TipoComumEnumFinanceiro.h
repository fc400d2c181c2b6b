#pragma once
#include "TEnumTraits.h"

// Enumerations of receivables and payables.
// Ordinals are stored data: values are only ever appended, never reordered.

ZELNAR_ENUM(TContaPagarCentroCustoObrig, CtPagarCCOb_Nao, CtPagarCCOb_Sim);
ZELNAR_ENUM(TContaPagarUtilizaAprovacaoPagto, CtPagarUtlAprPagto_Nao, CtPagarUtlAprPagto_Sim);
ZELNAR_ENUM(TContaReceberCentroCustoObrig, CtReceberCCOb_Nao, CtReceberCCOb_Sim);
ZELNAR_ENUM(TDescontoContaReceber, TDscCntRcbr_SimVendedor, TDscCntRcbr_Nao);
ZELNAR_ENUM(TStatusConta,
    tpStatusContaAbertas, tpStatusContaLiquidadas, tpStatusContaParcLiquidadas,
    tpStatusContaLiquidadasParcLiquidadas);
ZELNAR_ENUM(TNfeAnexaBoletoEmail, TNfeAnxBlEm_Nao, TNfeAnxBlEm_Sim);
