#pragma once
#include <QString>

#include "Variant.h"
#include "enums/TPercentualTipo.h"

// Rounding, percentages, prices and amounts in words. Arredondar is the one rounding
// rule for money, quantities and taxes in the whole program.
class TPZ_Numeric {
public:
    TPZ_Numeric() = delete;

    static double GetValor(double pValorTotal, double pPerc);
    static double GetPerc(double pValorTotal, double pValorPerc);
    static double GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo);
    static double GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo);

    static bool IsInteger(const QString &pValue);
    static double VariantToFloat(const Variant &pVariant, double pPadrao);
    static int VariantToInt(const Variant &pVariant, int pPadrao);

    // False for a last digit 1, 3, 5, 7 or 9 of the number's text; zero is even.
    static bool VerificarParidade(double pNro);

    // The amount in Portuguese words for receipts and promissory notes, spaces as printed.
    // Raises EArgumentException outside 0 to 999.999.999.999,99.
    static QString NroExtenso(double pValor);

    // pValue × 10^pDecimals, cleaned of binary noise at 15 significant digits, rounded
    // half away from zero (pParaMais) or half toward zero, and scaled back.
    static double Arredondar(double pValue, int pDecimals, bool pParaMais);
    static double Truncar(double pValue, int pDecimals);

    static double GetRandom(int pMaxInteger, int pCasasDecimais);
};
