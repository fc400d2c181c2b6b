#pragma once
#include "testkit/tela/TCad_Amostra.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// The sample registration screen: every kind of a screen description on four
// pages (the search page with two collapsible boxes, the main page with two
// sub-pages, one over the address entity, and a page of items), the base's own
// controls renamed and placed, and an extra command button (F11). What the
// screen adds by hand is the selection and the simple search's button.
class TfCad_Amostra : public TfCad_CadastroPadraoDe<TCad_Amostra, TCns_Amostra> {
    Q_OBJECT
public:
    explicit TfCad_Amostra(TComponent *AOwner);

    TCad_AmostraEndereco *FEndereco;
    TCad_AmostraItem *FItens;
    int Selecionado = 0;  // the ID chosen with F11
};
