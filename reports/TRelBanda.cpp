/*
 * Keeps the items of a band, passes the band's settings to a visitor and looks for faults in how
 * items are set up and placed. The band owns its items, and adding or removing one keeps the
 * item's pointer to its band in step with that ownership. The two checks return a message for the
 * first fault they meet, or an empty string. One judges a single item against the kind of band it
 * stands in, the other judges the items of a band together, because regions refer to each other by
 * name.
 */
#include "reports/TRelBanda.h"

#include "reports/TRelCodigoBarras.h"
#include "reports/TRelPropriedades.h"
#include "reports/TRelSubRelatorio.h"

namespace {

// An unnamed item is called by its type, so a message still says what it is about.
QString NomeDoItem(const TRelItem &pItem)
{
    return pItem.Nome().isEmpty() ? QString::fromLatin1(pItem.Tipo()) : pItem.Nome();
}

}  // namespace

TRelItem *TRelBanda::Adicionar(std::unique_ptr<TRelItem> pItem)
{
    // The item must not be null, since it is used here before it is stored.
    pItem->SetBanda(this);
    FItens.push_back(std::move(pItem));
    // The pointer stays good while the list grows: the vector moves its unique_ptrs, not the items
    // they own.
    return FItens.back().get();
}

std::unique_ptr<TRelItem> TRelBanda::Retirar(TRelItem *pItem)
{
    for (auto it = FItens.begin(); it != FItens.end(); ++it)
        if (it->get() == pItem) {
            // Ownership has to leave the vector before the erase, which would otherwise destroy
            // the item.
            std::unique_ptr<TRelItem> r = std::move(*it);
            FItens.erase(it);
            r->SetBanda(nullptr);
            return r;
        }
    return nullptr;
}

void TRelBanda::Propriedades(TRelVisitante &pVisitante)
{
    // kRelTiposBanda lists its names in the order of the enum, and the last argument of these
    // calls repeats the value a new band starts with.
    pVisitante.Enum("tipo", FTipo, kRelTiposBanda, TRelTipoBanda::Detalhe);
    pVisitante.Real("altura", FAltura, 0);
    pVisitante.Logico("visivel", FVisivel, true);
    pVisitante.Logico("nova-pagina", FNovaPagina, false);
    pVisitante.Logico("imprimir-na-primeira-pagina", FImprimirNaPrimeiraPagina, true);
    pVisitante.Logico("apos-detalhe", FAposDetalhe, false);
    pVisitante.Cor("fundo", FFundo, QColor());
    pVisitante.Cor("fundo-alternado", FFundoAlternado, QColor());
}

TRelRegiao *TRelBanda::RegiaoPorNome(const QString &pNome) const
{
    // The first match wins, and ProblemaDasRegioes counts on that to spot a repeated name.
    for (const auto &i : FItens)
        if (auto *r = dynamic_cast<TRelRegiao *>(i.get()); r && r->Nome().compare(pNome, Qt::CaseInsensitive) == 0)
            return r;
    return nullptr;
}

// pItem is written only when a fault is found, so a caller that reads it without looking at the
// message must set it beforehand.
QString TRelBanda::ProblemaDasRegioes(TRelItem **pItem) const
{
    const auto lFalha = [&](TRelItem *i, const QString &pMotivo) {
        if (pItem)
            *pItem = i;
        return pMotivo;
    };
    for (const auto &u : FItens) {
        TRelItem *i = u.get();
        if (dynamic_cast<TRelRegiao *>(i)) {
            if (i->Nome().trimmed().isEmpty())
                return lFalha(i, QStringLiteral("região sem nome"));
            // The lookup gives the first region of that name, so a second one gets a pointer that
            // is not its own. "Topo" and "TOPO" clash, as case is ignored.
            if (RegiaoPorNome(i->Nome()) != i)
                return lFalha(i, QStringLiteral("região \"%1\" repetida na banda").arg(i->Nome()));
        }
        if (i->Regiao().isEmpty())
            continue;
        TRelRegiao *lDona = RegiaoPorNome(i->Regiao());
        if (!lDona)
            return lFalha(i, QStringLiteral("o item \"%1\" está na região \"%2\", que não existe na banda")
                                 .arg(NomeDoItem(*i), i->Regiao()));
        // A chain longer than the band's items has gone round in a circle.
        for (size_t n = 0; lDona && n <= FItens.size(); ++n) {
            // With A inside B and B inside A, the walk from A goes to B, then back to A, and stops
            // here. A plain item placed in that circle never meets itself: the count ends its
            // walk, and the fault is left for the regions' own turn.
            if (lDona == i)
                return lFalha(i, QStringLiteral("a região \"%1\" está dentro de si mesma").arg(i->Nome()));
            // A name that leads to no region also ends the walk; the region that carries it is
            // reported when the outer loop reaches it.
            lDona = lDona->Regiao().isEmpty() ? nullptr : RegiaoPorNome(lDona->Regiao());
        }
    }
    return QString();
}

QString RelProblemaDoItem(const TRelItem &pItem, TRelTipoBanda pBanda, bool pEmSubrelatorio)
{
    if (auto *cb = dynamic_cast<const TRelCodigoBarras *>(&pItem)) {
        if (!TRelCodigoBarras::RotacaoValida(cb->Rotacao()))
            return QStringLiteral("rotação %1 inválida no código de barras \"%2\" (0, 90, 180 ou 270)")
                .arg(cb->Rotacao())
                .arg(NomeDoItem(pItem));
        // Text runs are drawn upright: the digits of a turned symbol would stand apart from its bars.
        if (cb->Rotacao() != 0 && cb->MostrarTexto())
            return QStringLiteral("o código de barras \"%1\" girado não mostra texto").arg(NomeDoItem(pItem));
    }
    if (auto *t = dynamic_cast<const TRelTexto *>(&pItem); t && t->Rotacao() != 0) {
        // Text takes no half turn, unlike the barcode above, which accepts 180.
        if (t->Rotacao() != 90 && t->Rotacao() != 270)
            return QStringLiteral("rotação %1 inválida no texto \"%2\" (0, 90 ou 270)")
                .arg(t->Rotacao())
                .arg(NomeDoItem(pItem));
        if (t->Esticar() || t->QuebraLinha())
            return QStringLiteral("o texto \"%1\" girado não estica nem quebra linhas").arg(NomeDoItem(pItem));
    }
    // Only a sub-report with Secao set is held to these places; the others pass in whatever band
    // or region they stand.
    if (auto *s = dynamic_cast<const TRelSubRelatorio *>(&pItem); s && s->Secao()) {
        const bool lBandaDoCorpo = pBanda == TRelTipoBanda::Titulo || pBanda == TRelTipoBanda::Detalhe ||
                                   pBanda == TRelTipoBanda::Sumario || pBanda == TRelTipoBanda::CabecalhoGrupo ||
                                   pBanda == TRelTipoBanda::RodapeGrupo;
        if (pEmSubrelatorio || !lBandaDoCorpo)
            return QStringLiteral("a seção \"%1\" fica numa banda do corpo do relatório, fora de outros subrelatórios "
                                  "e das bandas de página e de coluna")
                .arg(NomeDoItem(pItem));
        if (!pItem.Regiao().isEmpty())
            return QStringLiteral("a seção \"%1\" não fica numa região").arg(NomeDoItem(pItem));
    }
    return QString();
}
