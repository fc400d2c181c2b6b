#pragma once
#include "TEnumTraits.h"

// Enumerations of the tax calculation and the products' fiscal data.
// Ordinals are stored data (and the NF-e's codes where they say so): values are
// only ever appended, never reordered.

// The purpose of an operation, as orders and invoices store it.
ZELNAR_ENUM(TNotaFiscalOperacaoFinalidade,
    NtFsOp_OperacaoNormalSt, NtFsOp_UsoConsumo, NtFsOp_UsoConsumoComDiferencialAliquota, NtFsOp_ZFM_ALC,
    NtFsOp_OperacaoSemRetSTBefenificoDecreto);
// How the ICMS-ST base is determined.
ZELNAR_ENUM(TModalidadeICMSST,
    TModICMS_IVA, TModICMS_Pauta, TModICMS_PrecoTabelado, TModICMS_ListaNegativa, TModICMS_ListaPositiva,
    TModICMS_ListaNeutra);
// The goods origin; the ordinal is the NF-e's origin code.
ZELNAR_ENUM(TMercadoriaOrigem,
    MercOr_Nacional, MercOr_ImportacaoDireta, MercOr_ImportadoIndiretamente, MercOr_NacionalImportacaoSup40,
    MercOr_NacionalProducao, MercOr_NacionalImportacaoInf40, MercOr_ImportacaoDiretaCAMEX,
    MercOr_ImportadoIndiretamenteCAMEX, MercOr_NacionalImportacaoSup70);
ZELNAR_ENUM(TNotaItemIndicadorEscala, NtIndEsc_ProduzidoEscalaRelevante, NtIndEsc_ProduzidoEscalaNAORelevante);
