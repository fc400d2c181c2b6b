#pragma once
#include "reports/TRelCorpo.h"
#include "reports/TRelItem.h"

// A report inside a band: its own bands, groups and variables over a detail
// pipeline, printed where it sits and flowing onto further pages as needed.
// Its box gives the left edge, the width and the top; the band resumes below
// the last row it printed.
class TRelSubRelatorio : public TRelItem {
public:
    const char *Tipo() const override { return "subrelatorio"; }
    TRelCorpo &Corpo() { return FCorpo; }
    const TRelCorpo &Corpo() const { return FCorpo; }

    void Propriedades(TRelVisitante &pVisitante) override;

private:
    TRelCorpo FCorpo;
};
