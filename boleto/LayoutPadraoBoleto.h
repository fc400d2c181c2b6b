#pragma once
#include "boleto/TContextoBoleto.h"

// The records every bank class of the boleto component starts from (FEBRABAN's file
// header and trailer of both layouts, the CNAB 240 lot header and trailer, the CNAB 400
// message record of type 2), the default return field maps and the document-kind codes.
// A bank's layout is an overlay of these.

const TLayoutCnabBoleto &LayoutPadrao400();
const TLayoutCnabBoleto &LayoutPadrao240();
const TRetornoCnabBoleto &RetornoPadrao400();
const TRetornoCnabBoleto &RetornoPadrao240();
const TEspeciesDocCnab &EspeciesDocPadrao400();
const TEspeciesDocCnab &EspeciesDocPadrao240();
