#include "reports/TRelBanda.h"

#include "reports/TRelPropriedades.h"

TRelItem *TRelBanda::Adicionar(std::unique_ptr<TRelItem> pItem)
{
    pItem->SetBanda(this);
    FItens.push_back(std::move(pItem));
    return FItens.back().get();
}

std::unique_ptr<TRelItem> TRelBanda::Retirar(TRelItem *pItem)
{
    for (auto it = FItens.begin(); it != FItens.end(); ++it)
        if (it->get() == pItem) {
            std::unique_ptr<TRelItem> r = std::move(*it);
            FItens.erase(it);
            r->SetBanda(nullptr);
            return r;
        }
    return nullptr;
}

void TRelBanda::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Enum("tipo", FTipo, kRelTiposBanda, TRelTipoBanda::Detalhe);
    pVisitante.Real("altura", FAltura, 0);
    pVisitante.Logico("visivel", FVisivel, true);
    pVisitante.Logico("nova-pagina", FNovaPagina, false);
    pVisitante.Logico("imprimir-na-primeira-pagina", FImprimirNaPrimeiraPagina, true);
    pVisitante.Logico("apos-detalhe", FAposDetalhe, false);
    pVisitante.Cor("fundo", FFundo, QColor());
    pVisitante.Cor("fundo-alternado", FFundoAlternado, QColor());
}
