#pragma once
#include <QString>

#include "TEnumTraits.h"

// Weighted-sum check digits: the módulo 11 of CPF, CNPJ, PIS and SUFRAMA and the
// módulo 10 with digit-summed products that banks use. Callers set the weights and the
// formula, call Calcular and read the results.
ZELNAR_ENUM(TDOZuCalcDigFormula, frModulo11, frModulo10PIS, frModulo10);

class TDOZuCalcDigito {
public:
    TDOZuCalcDigito() = default;

    int MultiplicadorInicial() const { return FMultiplicadorInicial; }
    void SetMultiplicadorInicial(int AValue) { FMultiplicadorInicial = AValue; }
    int MultiplicadorFinal() const { return FMultiplicadorFinal; }
    void SetMultiplicadorFinal(int AValue) { FMultiplicadorFinal = AValue; }
    // Starting weight of the rightmost character, honoured only inside the ascending cycle.
    int MultiplicadorAtual() const { return FMultiplicadorAtual; }
    void SetMultiplicadorAtual(int AValue) { FMultiplicadorAtual = AValue; }
    TDOZuCalcDigFormula FormulaDigito() const { return FFormulaDigito; }
    void SetFormulaDigito(TDOZuCalcDigFormula AValue) { FFormulaDigito = AValue; }
    QString Documento() const { return FDocumento; }
    void SetDocumento(const QString &AValue) { FDocumento = AValue; }

    int DigitoFinal() const { return FDigitoFinal; }
    int SomaDigitos() const { return FSomaDigitos; }
    int ModuloFinal() const { return FModuloFinal; }

    // Weights 2 to 9, módulo 11; Documento and the last results are kept.
    void CalculoPadrao();
    void Calcular();
    // The same over a text held elsewhere; Documento is left as it is.
    void Calcular(QStringView ADocumento);

private:
    int FMultiplicadorInicial = 2;
    int FMultiplicadorFinal = 9;
    int FMultiplicadorAtual = 0;
    TDOZuCalcDigFormula FFormulaDigito = frModulo11;
    QString FDocumento;
    int FDigitoFinal = 0;
    int FSomaDigitos = 0;
    int FModuloFinal = 0;
};
