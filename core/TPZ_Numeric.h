#pragma once
#include <QString>

#include "Currency.h"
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

    // The program's rounding rules, each under one name (core's Round and RoundTo round
    // half to even on the binary value, SimpleRoundTo half away from zero on it):
    // pValue × 10^pDecimals, cleaned of binary noise at 15 significant digits, rounded
    // half away from zero (pParaMais: money, quantities and taxes) or half toward zero,
    // and scaled back.
    static double Arredondar(double pValue, int pDecimals, bool pParaMais = true);
    // A money value at the system's decimal places (CasasDecimaisGerais), half away from zero.
    static double ArredondarValor(double pValue);
    // An item's goods value: quantity (four places) times unit value (ten places), to
    // pCasas places half away from zero. The database's FN_PRODUTO_VALOR answers the same.
    static double ValorBruto(double pQuantidade, double pValorUnitario, int pCasas = 2);
    // A sale price computed from cost and margin, at the purchase settings' places: 1 to 5
    // places half away from zero; any other setting keeps the value as computed.
    static double ArredondarPrecoCalculado(double pValue, int pCasas);
    // A money value in whole cents, half away from zero (Arredondar at two places): amounts
    // typed with two decimals compared or collected without binary noise.
    static qint64 Centavos(double pValue);
    // ABNT NBR 5891 (the banks' interest): a dropped part above one half rounds up, below
    // one half down, exactly one half to the even last digit; a part more than 0.00001
    // beyond the half counts as above. The sign is kept.
    static double ArredondarABNT(double pValue, int pDecimals);
    static double Truncar(double pValue, int pDecimals);
    // Money as fixed point: pValue rounded to pDecimals (0 to 4) places, halves away from
    // zero, exactly on the stored ten-thousandths.
    static Currency ArredondarCurrency(const Currency &pValue, int pDecimals);

    static double GetRandom(int pMaxInteger, int pCasasDecimais);
};
