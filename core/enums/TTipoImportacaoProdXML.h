#pragma once
#include "TEnumTraits.h"

// Which code of an imported document's item names the product.
ZELNAR_ENUM(TTipoImportacaoProdXML, TpImp_cProd, TpImp_cEAN, TpImp_cEANTrib, TpImp_cProdFab);

// How a SAT item's code names the product.
ZELNAR_ENUM(TTipoImportacaoSatProdXML, TpImpSat_cProdId, TpImpSat_cProdCodBarra, TpImpSat_cEAN);
