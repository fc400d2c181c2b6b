/*
 * Builds and searches a report body: its bands, groups and variables. Bands that exist once per
 * body sit in an array indexed by their kind and are created on demand, while each group brings
 * its own header and footer. Every band made or adopted here receives a pointer back to the body.
 * Bandas joins both sources into one list, which the search by name walks, going down into
 * sub-reports.
 */
#include "reports/TRelCorpo.h"

#include "reports/TRelPropriedades.h"
#include "reports/TRelSubRelatorio.h"

// Both bands exist from the start, so Cabecalho and Rodape can return references without a check.
TRelGrupo::TRelGrupo()
    : FCabecalho(std::make_unique<TRelBanda>(TRelTipoBanda::CabecalhoGrupo)),
      FRodape(std::make_unique<TRelBanda>(TRelTipoBanda::RodapeGrupo))
{
}

void TRelGrupo::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Texto("nome", FNome);
    pVisitante.Texto("quebra", FQuebra);
    pVisitante.Logico("nova-pagina", FNovaPagina, false);
    pVisitante.Logico("manter-junto", FManterJunto, false);
    pVisitante.Logico("repetir-cabecalho", FRepetirCabecalho, false);
    pVisitante.Logico("reinicia-paginas", FReiniciaPaginas, false);
}

void TRelVariavel::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Texto("nome", FNome);
    pVisitante.Enum("calculo", FCalculo, kRelCalculos, TRelCalculo::Soma);
    pVisitante.Texto("expressao", FExpressao);
    pVisitante.Enum("reinicio", FReinicio, kRelReinicios, TRelReinicio::Relatorio);
    pVisitante.Texto("grupo", FGrupo);
}

TRelCorpo::TRelCorpo() = default;
TRelCorpo::~TRelCorpo() = default;

TRelBanda *TRelCorpo::Banda(TRelTipoBanda pTipo) const
{
    // The array covers the kinds up to Sumario, index 6. The group kinds, 7 and 8, fall outside it
    // and give nullptr.
    const size_t i = size_t(pTipo);
    return i < FBandas.size() ? FBandas[i].get() : nullptr;
}

TRelBanda &TRelCorpo::CriarBanda(TRelTipoBanda pTipo)
{
    const size_t i = size_t(pTipo);
    // Group kinds must not be asked for here; their bands come from AdicionarGrupo.
    Q_ASSERT(i < FBandas.size());
    // A band that exists is returned with its items and settings untouched.
    if (!FBandas[i]) {
        FBandas[i] = std::make_unique<TRelBanda>(pTipo);
        FBandas[i]->SetCorpo(this);
    }
    return *FBandas[i];
}

TRelGrupo *TRelCorpo::GrupoPorNome(const QString &pNome) const
{
    for (const auto &g : FGrupos)
        if (g->Nome().compare(pNome, Qt::CaseInsensitive) == 0)
            return g.get();
    return nullptr;
}

TRelGrupo &TRelCorpo::AdicionarGrupo(const QString &pNome, const QString &pQuebra)
{
    auto lGrupo = std::make_unique<TRelGrupo>();
    lGrupo->SetNome(pNome);
    lGrupo->SetQuebra(pQuebra);
    lGrupo->Cabecalho().SetCorpo(this);
    lGrupo->Rodape().SetCorpo(this);
    FGrupos.push_back(std::move(lGrupo));
    // The reference stays valid when more groups are added, since each group has its own
    // allocation; the variables below work alike.
    return *FGrupos.back();
}

TRelVariavel &TRelCorpo::AdicionarVariavel(const QString &pNome)
{
    FVariaveis.push_back(std::make_unique<TRelVariavel>());
    FVariaveis.back()->SetNome(pNome);
    return *FVariaveis.back();
}

std::vector<TRelBanda *> TRelCorpo::Bandas() const
{
    std::vector<TRelBanda *> lBandas;
    // Follows the order of the enum. The groups come after the summary, outermost first, each
    // header followed by its own footer.
    for (const auto &b : FBandas)
        if (b)
            lBandas.push_back(b.get());
    for (const auto &g : FGrupos) {
        lBandas.push_back(&g->Cabecalho());
        lBandas.push_back(&g->Rodape());
    }
    return lBandas;
}

TRelItem *TRelCorpo::ItemPorNome(const QString &pNome) const
{
    for (TRelBanda *b : Bandas())
        for (int i = 0; i < b->QuantidadeItens(); ++i) {
            TRelItem *lItem = b->Item(i);
            if (lItem->Nome().compare(pNome, Qt::CaseInsensitive) == 0)
                return lItem;
            // A sub-report is searched in full before the items that follow it, and the first
            // match wins, so a name used twice finds the earlier one. An empty name finds the
            // first unnamed item.
            if (auto *lSub = dynamic_cast<TRelSubRelatorio *>(lItem))
                if (TRelItem *lAchado = lSub->Corpo().ItemPorNome(pNome))
                    return lAchado;
        }
    return nullptr;
}
