#pragma once
#include "pessoas/forms/TfCad_PapelCadastro.h"

// "Cadastro de Fornecedores".
class TfCad_Fornecedor : public TfCad_PapelCadastro {
    Q_OBJECT
public:
    explicit TfCad_Fornecedor(TComponent *AOwner)
        : TfCad_PapelCadastro(AOwner, TPapelTela::Fornecedor,
                              [](TComponent *o) { return TBase::Create<TCad_Fornecedor>(o); },
                              [](TComponent *o) { return TBase::Create<TCns_Fornecedor>(o); })
    {
    }
    // Refused while a supplier is being added or edited.
    void GetFornecedor(qint32 pFornecedorID) { getRegistro(pFornecedorID, Variant()); }
};
