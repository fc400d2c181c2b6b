#pragma once
#include "pessoas/TCns_Cadastro.h"

// The companies the per-company parameters screen lists: parties flagged as
// companies, by code, legal name, trade name and CNPJ/CPF; status 1 or 2 filters,
// any other lists every status.
class TCns_EmpresaParametros : public TCns_Cadastro {
public:
    using TCns_Cadastro::TCns_Cadastro;

    QString RetornaFiltro() override;
};
