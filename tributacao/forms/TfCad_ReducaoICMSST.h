#pragma once
#include "tributacao/TCad_ReducaoICMSST.h"
#include "tributacao/TCns_TabelaUF.h"
#include "tributacao/forms/TfCad_TabelaUF.h"

// "Cadastro de Redução de ICMS ST": the reductions of the ST base by state (28
// rows, abroad excluded), each with its two yes/no flags, changed by a click or
// Space while the table is edited. No exponent can be typed into a reduction.
class TfCad_ReducaoICMSST : public TfCad_TabelaUFDe<TCad_ReducaoICMSST, TCad_ReducaoICMSSTUF, TCns_ReducaoICMSST> {
    Q_OBJECT
public:
    explicit TfCad_ReducaoICMSST(TComponent *AOwner);
};
