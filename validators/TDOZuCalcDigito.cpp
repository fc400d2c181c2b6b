#include "TDOZuCalcDigito.h"

#include <cstdint>

void TDOZuCalcDigito::CalculoPadrao()
{
    FMultiplicadorInicial = 2;
    FMultiplicadorFinal = 9;
    FMultiplicadorAtual = 0;
    FFormulaDigito = frModulo11;
}

void TDOZuCalcDigito::Calcular() { Calcular(QStringView(FDocumento)); }

void TDOZuCalcDigito::Calcular(QStringView ADocumento)
{
    FSomaDigitos = 0;
    FDigitoFinal = 0;
    FModuloFinal = 0;

    const bool lCrescente = FMultiplicadorInicial <= FMultiplicadorFinal;
    int lPeso = (FMultiplicadorAtual >= FMultiplicadorInicial && FMultiplicadorAtual <= FMultiplicadorFinal)
                    ? FMultiplicadorAtual
                    : FMultiplicadorInicial;

    // 32-bit sum that wraps like the original integer arithmetic instead of being
    // undefined on a pathological text; real documents stay far below the limit.
    uint32_t lSoma = 0;
    const QChar *lDados = ADocumento.data();
    const bool lSomarAlgarismos = FFormulaDigito == frModulo10;
    for (qsizetype i = ADocumento.size() - 1; i >= 0; --i) {
        const int32_t lValor = int32_t(lDados[i].unicode()) - 48;
        int32_t lProduto = int32_t(uint32_t(lPeso) * uint32_t(lValor));
        if (lSomarAlgarismos && lProduto > 9) {
            // The first two decimal digits of the product: 16 gives 7.
            while (lProduto >= 100)
                lProduto /= 10;
            lProduto = lProduto / 10 + lProduto % 10;
        }
        lSoma += uint32_t(lProduto);

        if (lCrescente) {
            if (++lPeso > FMultiplicadorFinal)
                lPeso = FMultiplicadorInicial;
        } else {
            if (--lPeso < FMultiplicadorFinal)
                lPeso = FMultiplicadorInicial;
        }
    }
    FSomaDigitos = int32_t(lSoma);

    // Truncating remainder: a negative sum (punctuation weighs below zero) ends in digit 0.
    switch (FFormulaDigito) {
    case frModulo11:
        FModuloFinal = FSomaDigitos % 11;
        FDigitoFinal = FModuloFinal >= 2 ? 11 - FModuloFinal : 0;
        break;
    case frModulo10PIS:
        FModuloFinal = FSomaDigitos % 11;
        FDigitoFinal = 11 - FModuloFinal;
        if (FDigitoFinal >= 10)
            FDigitoFinal = 0;
        break;
    case frModulo10:
        FModuloFinal = FSomaDigitos % 10;
        FDigitoFinal = 10 - FModuloFinal;
        if (FDigitoFinal >= 10)
            FDigitoFinal = 0;
        break;
    }
}
