#include "reports/TRelSubRelatorio.h"

#include "reports/TRelPropriedades.h"

void TRelSubRelatorio::Propriedades(TRelVisitante &pVisitante)
{
    TRelItem::Propriedades(pVisitante);
    QString lPipeline = FCorpo.Pipeline();
    pVisitante.Texto("pipeline", lPipeline);
    FCorpo.SetPipeline(lPipeline);
}
