#pragma once
#include "reports/TRelCorpo.h"
#include "reports/TRelItem.h"

// A report inside a band: its own bands, groups and variables over a detail
// pipeline, printed where it sits and flowing onto further pages as needed.
// Its box gives the left edge, the width and the top; the band resumes below
// the last row it printed.
//
// A section prints as pages of its own instead: it starts on a new page, its
// page header and footer take the place of the report's on each of its pages,
// and what follows it starts on a new page again.
class TRelSubRelatorio : public TRelItem {
public:
    const char *Tipo() const override { return "subrelatorio"; }
    TRelCorpo &Corpo() { return FCorpo; }
    const TRelCorpo &Corpo() const { return FCorpo; }

    bool Secao() const { return FSecao; }
    void SetSecao(bool pValue) { FSecao = pValue; }
    // A section numbers its pages from 1, and PAGINAS counts them.
    bool ReiniciaPaginas() const { return FReiniciaPaginas; }
    void SetReiniciaPaginas(bool pValue) { FReiniciaPaginas = pValue; }

    // Detail rows in columns inside the box, filled as the page's columns are.
    int Colunas() const { return FColunas; }
    void SetColunas(int pValue) { FColunas = pValue < 1 ? 1 : pValue; }
    // Zero shares the box's width between the columns, less the spaces between them.
    double LarguraColuna() const { return FLarguraColuna; }
    void SetLarguraColuna(double pValue) { FLarguraColuna = pValue; }
    double EspacoColunas() const { return FEspacoColunas; }
    void SetEspacoColunas(double pValue) { FEspacoColunas = pValue; }
    TRelOrdemColunas OrdemColunas() const { return FOrdemColunas; }
    void SetOrdemColunas(TRelOrdemColunas pValue) { FOrdemColunas = pValue; }
    double LarguraDaColuna() const;
    // Left edge of a column from the box's left edge.
    double PosicaoColuna(int pColuna) const { return pColuna * (LarguraDaColuna() + FEspacoColunas); }

    void Propriedades(TRelVisitante &pVisitante) override;

private:
    TRelCorpo FCorpo;
    bool FSecao = false;
    bool FReiniciaPaginas = false;
    int FColunas = 1;
    double FLarguraColuna = 0;
    double FEspacoColunas = 0;
    TRelOrdemColunas FOrdemColunas = TRelOrdemColunas::Atravessar;
};
