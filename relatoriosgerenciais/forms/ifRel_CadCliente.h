#pragma once
#include "relatoriosgerenciais/forms/ifRel_FiltroPadrao.h"

// "Relatório de Cliente": the analytic list or the plain synthetic list of the
// customers the filters choose; every filter is optional.
class TfRel_CadCliente : public TfRel_FiltroPadrao {
    Q_OBJECT
public:
    explicit TfRel_CadCliente(TComponent *AOwner);

    void CmbBox_TipoChange();
    void GerarClick() override;
    // The company stays as it was; every other filter returns to its default.
    void LimparClick() override;
};
