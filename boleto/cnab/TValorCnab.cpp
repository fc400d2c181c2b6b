#include "boleto/cnab/TValorCnab.h"

#include <cmath>

TValorCnab TValorCnab::Real(double AValor)
{
    TValorCnab lValor;
    lValor.FTipo = TTipo::Real;
    lValor.FReal = AValor;
    return lValor;
}

TValorCnab TValorCnab::Data(TDateTime AValor)
{
    TValorCnab lValor;
    lValor.FTipo = TTipo::Data;
    lValor.FReal = AValor;
    return lValor;
}

double ArredondarABNT(double AValor, int ACasas)
{
    const double lPotencia = std::pow(10.0, ACasas);
    const double lAbsoluto = std::fabs(AValor) * lPotencia;
    double lInteiro = std::floor(lAbsoluto);
    const double lResto = lAbsoluto - lInteiro;
    // The binary form of an exact half such as 1.015 * 100 lies a hair below it: a gap
    // of that size still counts as the half.
    constexpr double kRuidoBinario = 1e-9;
    constexpr double kAlemDaMetade = 0.00001;
    if (lResto > 0.5 + kAlemDaMetade)
        lInteiro += 1;
    else if (lResto >= 0.5 - kRuidoBinario && std::fmod(lInteiro, 2.0) != 0)
        lInteiro += 1;
    const double lResultado = lInteiro / lPotencia;
    return AValor < 0 ? -lResultado : lResultado;
}
