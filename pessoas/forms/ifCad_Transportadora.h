/*
 * Sets up the shared party registration screen for the Transportadora role by handing the base
 * class that role and two factories, one per entity class, each creating its object under the
 * owner it is given.
 */
#pragma once
#include "pessoas/forms/TfCad_PapelCadastro.h"

// "Cadastro de Transportadora".
class TfCad_Transportadora : public TfCad_PapelCadastro {
    Q_OBJECT
public:
    explicit TfCad_Transportadora(TComponent *AOwner)
        : TfCad_PapelCadastro(AOwner, TPapelTela::Transportadora,
                              [](TComponent *o) { return TBase::Create<TCad_Transportadora>(o); },
                              [](TComponent *o) { return TBase::Create<TCns_Transportadora>(o); })
    {
    }
};
