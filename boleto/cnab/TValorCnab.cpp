/*
 * Tags a double as a rate or a date, since both sit in the same FReal member.
 */
#include "boleto/cnab/TValorCnab.h"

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

