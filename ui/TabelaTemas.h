#pragma once
#include <array>

#include "TCoresSistema.h"

// The built-in themes: 0 to 12 classic, 13 to 25 dashboard 2 (13 is its default).
constexpr int QuantidadeTemas = 26;
constexpr int TemaPadraoDashboard2 = 13;
const std::array<TCoresSistema, QuantidadeTemas> &TabelaTemas();
