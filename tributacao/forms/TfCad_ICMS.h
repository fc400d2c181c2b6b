#pragma once
#include "tributacao/TCad_ICMS.h"
#include "tributacao/TCns_TabelaUF.h"
#include "tributacao/forms/TfCad_TabelaUF.h"

// "Cadastro de ICMS": the ICMS tables, each with its 29 rows of rates by state.
// The flags of a row change by a click or Space while the table is edited;
// F5 on "Observação" picks a standard text.
class TfCad_ICMS : public TfCad_TabelaUFDe<TCad_ICMS, TCad_ICMSUF, TCns_ICMS> {
    Q_OBJECT
public:
    explicit TfCad_ICMS(TComponent *AOwner);

    // The observation of the current row, from the standard texts.
    void EscolherObservacao();
};
