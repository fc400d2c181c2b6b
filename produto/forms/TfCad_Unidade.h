#pragma once
#include "produto/TCad_Unidade.h"
#include "produto/TCns_Unidade.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TGradeLista;

// "Cadastro de Unidade": the units of measure, with the list of similar units
// edited in a one-column grid and the abbreviation typed or picked from the
// fiscal units.
class TfCad_Unidade : public TfCad_CadastroPadraoDe<TCad_Unidade, TCns_Unidade> {
    Q_OBJECT
public:
    explicit TfCad_Unidade(TComponent *AOwner);

    TGradeLista *Grd_UnidSimilar = nullptr;
};
