/*
 * Sets up the general role form for accountancy by passing it the role value and two factories,
 * one for the record, one for the query.
 */
#pragma once
#include "pessoas/forms/TfCad_PapelCadastro.h"

// "Cadastro de Contabilidade".
class TfCad_Contabilidade : public TfCad_PapelCadastro {
    Q_OBJECT
public:
    explicit TfCad_Contabilidade(TComponent *AOwner)
        : TfCad_PapelCadastro(AOwner, TPapelTela::Contabilidade,
                              [](TComponent *o) { return TBase::Create<TCad_Contabilidade>(o); },
                              [](TComponent *o) { return TBase::Create<TCns_Contabilidade>(o); })
    {
    }
};
