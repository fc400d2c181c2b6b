#pragma once
#include "produto/TCad_UnidadeFiscal.h"
#include "produto/TCns_UnidadeFiscal.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de Unidade Fiscal": the fiscal units. The command panel starts
// hidden, so the screen searches and shows; its edit operations work only
// where the panel is shown.
class TfCad_UnidadeFiscal : public TfCad_CadastroPadraoDe<TCad_UnidadeFiscal, TCns_UnidadeFiscal> {
    Q_OBJECT
public:
    explicit TfCad_UnidadeFiscal(TComponent *AOwner);
};
