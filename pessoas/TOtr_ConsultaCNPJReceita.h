#pragma once
#include "TDOZuConsultaCNPJ.h"

class TCad_Cadastro;
class TCad_CadastroEnderecoFaturamento;

// Fills a new company's name and billing address from the public company
// registry: four providers in a fixed order, the first that answers wins; a
// provider that fails is passed over in silence.
class TOtr_ConsultaCNPJReceita {
public:
    explicit TOtr_ConsultaCNPJReceita(TCad_Cadastro *AOwner);
    void Execute();

    // The providers' addresses: installation settings (tests point them at loopback).
    static TDOZuConsultaCNPJURLs &URLs();

private:
    void Copiar();

    TCad_Cadastro *FOwner;
    TCad_CadastroEnderecoFaturamento *FEndereco;
    TDOZuConsultaCNPJ FDozuConsulta;
};
