#include "reports/TRelBanda.h"

#include "reports/TRelPropriedades.h"

TRelItem *TRelBanda::Adicionar(std::unique_ptr<TRelItem> pItem)
{
    pItem->SetBanda(this);
    FItens.push_back(std::move(pItem));
    return FItens.back().get();
}

void TRelBanda::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Enum("tipo", FTipo, kRelTiposBanda, TRelTipoBanda::Detalhe);
    pVisitante.Real("altura", FAltura, 0);
    pVisitante.Logico("visivel", FVisivel, true);
    pVisitante.Logico("nova-pagina", FNovaPagina, false);
    pVisitante.Logico("imprimir-na-primeira-pagina", FImprimirNaPrimeiraPagina, true);
    pVisitante.Cor("fundo", FFundo, QColor());
    pVisitante.Cor("fundo-alternado", FFundoAlternado, QColor());
}
