#pragma once
#include "notafiscal/TOtr_XmlToNotaFiscal.h"

// The NF-e importer. Without an XML reader yet, the invoice screen creates it only
// for its order entities ("Novo Pedido").
class TOtr_NfeXmlToNotaFiscal : public TOtr_XmlToNotaFiscal {
public:
    using TOtr_XmlToNotaFiscal::TOtr_XmlToNotaFiscal;
};
