/*
 * Hands out one shared gate, built on the first call.
 */
#include "notafiscal/TPortaGnreNotaFiscal.h"

TPortaGnreNotaFiscal &TPortaGnreNotaFiscal::Instancia()
{
    static TPortaGnreNotaFiscal p;
    return p;
}
