/*
 * Every caller reaches the same gate, created on first use.
 */
#include "notafiscal/TPortaImpressaoNotaFiscal.h"

TPortaImpressaoNotaFiscal &TPortaImpressaoNotaFiscal::Instancia()
{
    static TPortaImpressaoNotaFiscal lPorta;
    return lPorta;
}
