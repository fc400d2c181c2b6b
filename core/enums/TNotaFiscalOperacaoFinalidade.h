#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// The purpose of an operation, as orders and invoices store it.
ZELNAR_ENUM(TNotaFiscalOperacaoFinalidade,
    NtFsOp_OperacaoNormalSt, NtFsOp_UsoConsumo, NtFsOp_UsoConsumoComDiferencialAliquota, NtFsOp_ZFM_ALC,
    NtFsOp_OperacaoSemRetSTBefenificoDecreto);
