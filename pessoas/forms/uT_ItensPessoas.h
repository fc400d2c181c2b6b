#pragma once
#include "ui/cadastro/TDescricaoTela.h"

// The lists the party screens show, as coded items of their rows.
namespace ItensPessoas {

TItensTela Pessoa(TBaseSistema *);
TItensTela Status(TBaseSistema *);
TItensTela Contribuinte(TBaseSistema *);
TItensTela Regime(TBaseSistema *);
TItensTela UFs(TBaseSistema *);
TItensTela Operadoras(TBaseSistema *);
TItensTela Preferencial(TBaseSistema *);
TItensTela SimNao(TBaseSistema *);
// The match kinds of the name, by position.
TItensTela TiposRazao(TBaseSistema *);

}  // namespace ItensPessoas
