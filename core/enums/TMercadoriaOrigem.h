#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// The goods origin; the ordinal is the NF-e's origin code.
ZELNAR_ENUM(TMercadoriaOrigem,
    MercOr_Nacional, MercOr_ImportacaoDireta, MercOr_ImportadoIndiretamente, MercOr_NacionalImportacaoSup40,
    MercOr_NacionalProducao, MercOr_NacionalImportacaoInf40, MercOr_ImportacaoDiretaCAMEX,
    MercOr_ImportadoIndiretamenteCAMEX, MercOr_NacionalImportacaoSup70);
