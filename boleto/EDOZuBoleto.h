#pragma once
#include "Exception.h"

// The exception of the boleto core: every input the component, its bank classes or its
// print component refuse raises it with a Portuguese message and nothing else.
class EDOZuBoleto : public Exception {
public:
    using Exception::Exception;
};

// A number in a bank's answer that its field cannot hold (an amount, a page index, a token's
// validity): the message names the field, and every layer lets it through unchanged, since
// a wrapped or truncated number must never reach a title.
class EDOZuBoletoValorForaDaFaixa : public EDOZuBoleto {
public:
    using EDOZuBoleto::EDOZuBoleto;
};
