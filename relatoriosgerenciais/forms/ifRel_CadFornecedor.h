#pragma once
#include "relatoriosgerenciais/forms/ifRel_FiltroPadrao.h"

// "Relatório de Fornecedores": the synthetic list by line of business or the
// analytic list with every address.
class TfRel_CadFornecedor : public TfRel_FiltroPadrao {
    Q_OBJECT
public:
    explicit TfRel_CadFornecedor(TComponent *AOwner);
    void GerarClick() override;
};
