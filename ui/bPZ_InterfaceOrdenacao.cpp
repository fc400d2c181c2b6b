// Grid ordering by a click on a column title.
#include "DBGrids.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsMemDataSet.h"
#include "TBasePesquisaPaginada.h"
#include "TDataSource.h"
#include "TPZInterfaceGridListener.h"
#include "TPZ_Interface.h"

namespace {

// A word as PalavrasDeTopo finds it. Inicio is the index of its first character in the unchanged
// statement, so ReescreverOrdenacao can cut the original text there; Texto is upper case, so
// keywords compare without regard to case.
struct TPalavra {
    int Inicio;
    QString Texto;  // upper case
};

// The words of a statement outside literals, quoted names, comments and parentheses.
QList<TPalavra> PalavrasDeTopo(const QString &s)
{
    // The scan moves one index through the text, and each branch must advance it or the loop would
    // not end. For "select (a order by b) from T" the result is SELECT, FROM and T.
    QList<TPalavra> r;
    int lNivel = 0;
    const int n = s.size();
    for (int i = 0; i < n;) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const QChar q = c;
            ++i;
            while (i < n) {
                // A doubled quote is an escaped quote, so 'O''Brien' stays one literal; an
                // unclosed literal runs to the end of the text.
                if (s.at(i) == q) {
                    if (i + 1 < n && s.at(i + 1) == q) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
            const int f = s.indexOf(QLatin1String("*/"), i + 2);
            i = f < 0 ? n : f + 2;
        } else if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            const int f = s.indexOf(QLatin1Char('\n'), i);
            i = f < 0 ? n : f + 1;
        } else if (c == QLatin1Char('(')) {
            // Text in parentheses is still scanned, so a bracket inside a literal or comment there
            // does not upset the level; only its words are left out. An ORDER BY in a subselect is
            // therefore never taken for the outer one.
            ++lNivel;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --lNivel;
            ++i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const int lInicio = i;
            while (i < n && (s.at(i).isLetterOrNumber() || s.at(i) == QLatin1Char('_') || s.at(i) == QLatin1Char('$')))
                ++i;
            if (lNivel == 0)
                r.append({lInicio, s.mid(lInicio, i - lInicio).toUpper()});
        } else {
            ++i;
        }
    }
    return r;
}

// Finds or creates the listener under a name built from the data set's address. pNovo tells the
// caller whether it still has to hook the listener to the data set's events.
TPZInterfaceGridListener *Ouvinte(TDBGrid *pGrid, TDataSet *pDados, bool &pNovo)
{
    // One listener per grid and data set, kept by the grid.
    const QString lNome = QStringLiteral("PZGridListener_%1").arg(quintptr(pDados), 0, 16);
    for (TComponent *c : pGrid->ComponentList())
        if (auto *l = dynamic_cast<TPZInterfaceGridListener *>(c); l && l->Name() == lNome) {
            pNovo = false;
            return l;
        }
    auto *l = new TPZInterfaceGridListener(pGrid, pGrid);
    l->SetName(lNome);
    pNovo = true;
    return l;
}

}  // namespace

QString TPZ_Interface::ReescreverOrdenacao(const QString &pSQL, int pColuna)
{
    const QString n = QString::number(pColuna);
    // The direction is kept in the statement itself, as a marker comment. The underscores around
    // the number keep column 1 from matching the marker of column 11.
    const bool lAscendente = pSQL.contains(QStringLiteral("/*_%1_ASC_*/").arg(n), Qt::CaseInsensitive);
    const QList<TPalavra> lPalavras = PalavrasDeTopo(pSQL);
    // The last ORDER BY of the outermost statement, and the clause that follows it.
    int lOrder = -1;
    for (int i = 0; i + 1 < lPalavras.size(); ++i)
        if (lPalavras.at(i).Texto == QLatin1String("ORDER") && lPalavras.at(i + 1).Texto == QLatin1String("BY"))
            lOrder = i;
    const auto EhFim = [](const QString &w) {
        return w == QLatin1String("ROWS") || w == QLatin1String("OFFSET") || w == QLatin1String("FETCH")
               || w == QLatin1String("FOR") || w == QLatin1String("WITH");
    };
    int lFim = -1;  // character position of the clause after the ordering
    for (int i = lOrder < 0 ? 0 : lOrder + 2; i < lPalavras.size(); ++i) {
        if (lPalavras.at(i).Texto == QLatin1String("UNION")) {
            lFim = -1;  // a later select: its own clauses are not ours
            continue;
        }
        if (EhFim(lPalavras.at(i).Texto)) {
            lFim = lPalavras.at(i).Inicio;
            break;
        }
    }
    const QString lClausula = QStringLiteral(" order by ") + n
                              + (lAscendente ? QStringLiteral(" DESC /*_%1_DESC_*/").arg(n) : QStringLiteral(" ASC /*_%1_ASC_*/").arg(n))
                              + QStringLiteral(" /*INDEX_%1_*/").arg(n);
    // Cuts at the old ordering, else before the trailing clause, else at the end. With "select a,
    // b from T rows 10" and column 2 the cut is at 19, and "rows 10" is put back after the new
    // ordering.
    const int lCorte = lOrder >= 0 ? lPalavras.at(lOrder).Inicio : (lFim >= 0 ? lFim : pSQL.size());
    QString r = pSQL.left(lCorte) + lClausula;
    if (lFim >= 0)
        r += QLatin1Char(' ') + pSQL.mid(lFim);
    return r;
}

void TPZ_Interface::GridTitleClick(TDBGrid *pGrid, int pColuna)
{
    TField *lCampo = pGrid ? pGrid->CampoDaColuna(pColuna) : nullptr;
    TDataSet *lDados = lCampo ? lCampo->DataSet() : nullptr;
    if (!lDados)
        return;
    auto *lMem = dynamic_cast<TAbsMemDataSet *>(lDados);
    if (!lMem)
        return;
    // A paged search: its statement is re-opened ordered by the column.
    auto *lPesquisa = dynamic_cast<TBasePesquisaPaginada *>(lDados->Owner());
    if (dynamic_cast<TAbsDataSetPaginado *>(lDados) && lPesquisa) {
        // The ordering uses the field's position in the data set, counted from 1, and not the grid
        // column, which may differ. A field not found gives 0 and ends the click.
        const int n = lDados->Fields().IndexOf(lCampo) + 1;
        if (n <= 0)
            return;
        bool lNovo = false;
        TPZInterfaceGridListener *l = Ouvinte(pGrid, lDados, lNovo);
        // Hooked only for a new listener; otherwise each click would wrap the handler once more.
        // The earlier handler still runs first.
        if (lNovo) {
            auto lAnterior = lPesquisa->OnAfterFirstOpen;
            QPointer<TPZInterfaceGridListener> lGuarda(l);
            lPesquisa->OnAfterFirstOpen = [lAnterior, lGuarda](TBasePesquisaPaginada *p) {
                if (lAnterior)
                    lAnterior(p);
                if (lGuarda)
                    lGuarda->QueryAfterOpen(p->DtSet(), p->SQLPaginacaoBase());
            };
        }
        const QString lSQL = ReescreverOrdenacao(lPesquisa->SQLPaginacaoBase(), n);
        try {
            lPesquisa->ReOpenOnTitleClick(lSQL);
        } catch (const std::exception &) {
            lPesquisa->Abrir();  // the search's own statement; the first failure is not reported
        }
        return;
    }
    // Any other in-memory record set: a named index on the column's field.
    try {
        const QString N = QStringLiteral("ORD_CLIQUE_") + lCampo->FieldName();
        const QString I = lMem->IndexName();
        TIndexDef *X = lMem->IndexFind(N);
        const bool lEraDesc = X && (X->Options & ixDescending);
        // Descending only when this column's index is the current one and is ascending, so clicks
        // alternate and another column starts ascending. It is worked out before the indexes
        // change below.
        const bool lDesc = I.compare(N, Qt::CaseInsensitive) == 0 && X && !lEraDesc;
        bool lNovo = false;
        TPZInterfaceGridListener *l = Ouvinte(pGrid, lDados, lNovo);
        if (lNovo) {
            QPointer<TPZInterfaceGridListener> lGuarda(l);
            lMem->AddEventIndex([lGuarda](TAbsMemDataSet *d) {
                if (lGuarda)
                    lGuarda->IndexChange(d);
            });
        }
        lMem->ClearIndex();
        lMem->IndexAdd(N, lCampo->FieldName(), lDesc);
        lMem->First();
    } catch (const std::exception &) {
        // A failed ordering leaves the records with no index set.
        lMem->ClearIndex();
    }
}
