/*
 * Gives installers and callers one common gate, built when first asked for.
 */
#include "notafiscal/TPortaNotaFiscal.h"

TPortaNotaFiscal &TPortaNotaFiscal::Instancia()
{
    static TPortaNotaFiscal lPorta;
    return lPorta;
}
