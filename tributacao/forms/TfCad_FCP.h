#pragma once
#include "tributacao/TCad_FCP.h"
#include "tributacao/TCns_TabelaUF.h"
#include "tributacao/forms/TfCad_TabelaUF.h"

// " FCP - Fundo de Combate à Pobreza": the FCP tables with their 29 rates by
// state. After a save or a deletion the search lists every table.
class TfCad_FCP : public TfCad_TabelaUFDe<TCad_FCP, TCad_FCPUF, TCns_FCP> {
    Q_OBJECT
public:
    explicit TfCad_FCP(TComponent *AOwner);

    void Excluir() override;

protected:
    void DepoisDeGravar() override { ListarTodas(); }

private:
    void ListarTodas();
};
