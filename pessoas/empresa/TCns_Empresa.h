#pragma once
#include "pessoas/TCns_Cadastro.h"

// The company search: the party search over parties with CHK_EMPRESA 'S'.
class TCns_Empresa : public TCns_Cadastro {
public:
    using TCns_Cadastro::TCns_Cadastro;

    QString RetornaFiltro() override;
};
