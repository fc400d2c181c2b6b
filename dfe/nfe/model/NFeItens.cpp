/*
 * Turns a vehicle's fuel code into its printed description by a table lookup, falling back to the
 * code's own text.
 */
#include "NFeItens.h"

#include "SysUtils.h"

QString TveicProd::CombDescricao() const
{
    // Position carries the code: entry n - 1 describes code n, so a line inserted or removed
    // midway shifts all later codes.
    static constexpr const char *kCombustiveis[] = {
        "01 - ALCOOL",
        "02 - GASOLINA",
        "03 - DIESEL",
        "04 - GASOGENIO",
        "05 - GAS METANO",
        "06 - ELETRICO/FONTE INTERNA",
        "07 - ELETRICO/FONTE EXTERNA",
        "08 - GASOL/GAS NATURAL COMBUSTIVEL",
        "09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
        "10 - DIESEL/GAS NATURAL COMBUSTIVEL",
        "11 - VIDE/CAMPO/OBSERVACAO",
        "12 - ALCOOL/GAS NATURAL VEICULAR",
        "13 - GASOLINA/GAS NATURAL VEICULAR",
        "14 - DIESEL/GAS NATURAL VEICULAR",
        "15 - GAS NATURAL VEICULAR",
        "16 - ALCOOL/GASOLINA",
        "17 - GASOLINA/ALCOOL/GAS NATURAL",
        "18 - GASOLINA/ELETRICO",
    };
    // "02" and "2" are the same code; an unreadable one comes back as it was written.
    const int Codigo = StrToIntDef(tpComb, 0);
    // Code 18 reads entry 17; 19, or the 0 given for unreadable text, would fall outside the
    // table.
    if (Codigo >= 1 && Codigo <= static_cast<int>(std::size(kCombustiveis)))
        return QString::fromLatin1(kCombustiveis[Codigo - 1]);
    return tpComb;
}
