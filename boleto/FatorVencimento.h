#pragma once
#include <QtGlobal>

#include "Currency.h"
#include "DateUtils.h"

// The barcode's due-date factor: 1000 on 3 July 2000, one more a day, back to 1000 after
// 9999 (22 February 2025), so it always takes four digits; 0 before 7 October 1997.
// The boleto component and the own CNAB layer both use it.
qint64 FatorVencimentoBoleto(TDateTime ADataVencimento);

// The refusal of an amount the barcode's ten digits of cents cannot hold, or of a negative
// one: both roads raise EDOZuBoleto with the one text, never write a cut amount.
[[noreturn]] void RecusarValorCodigoBarras(const Currency &AValor);
