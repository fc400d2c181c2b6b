/*
 * Works out a sub-report's column width and passes its settings through a property visitor.
 */
#include "reports/TRelSubRelatorio.h"

#include "reports/TRelPropriedades.h"
#include "uT_TipoComumException.h"

double TRelSubRelatorio::LarguraDaColuna() const
{
    if (FLarguraColuna > 0)
        return FLarguraColuna;
    // A 190 mm box with 3 columns and 5 mm between them gives (190 - 10) / 3 = 60 mm each.
    return (Largura() - FEspacoColunas * (FColunas - 1)) / FColunas;
}

void TRelSubRelatorio::Propriedades(TRelVisitante &pVisitante)
{
    TRelItem::Propriedades(pVisitante);
    QString lPipeline = FCorpo.Pipeline();
    pVisitante.Texto("pipeline", lPipeline);
    FCorpo.SetPipeline(lPipeline);
    pVisitante.Logico("secao", FSecao, false);
    pVisitante.Logico("reinicia-paginas", FReiniciaPaginas, false);
    pVisitante.Inteiro("colunas", FColunas, 1);
    pVisitante.Real("largura-coluna", FLarguraColuna, 0);
    pVisitante.Real("espaco-colunas", FEspacoColunas, 0);
    pVisitante.Enum("ordem-colunas", FOrdemColunas, kRelOrdensColunas, TRelOrdemColunas::Atravessar);
    // The visitor can set FColunas directly, past the clamp in SetColunas, and LarguraDaColuna
    // divides by it.
    if (FColunas < 1)
        throw TExceptionValidacao(QStringLiteral("colunas deve ser 1 ou mais"));
}
