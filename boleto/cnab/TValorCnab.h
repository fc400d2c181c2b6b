#pragma once
#include <QString>

#include "Currency.h"
#include "DateUtils.h"

// One value a CNAB field takes from the model: a text, a whole number, an amount (four
// decimals, exact), a floating value (interest and fine rates) or a date. The field's kind
// decides how it is written; the value only says what it holds.
class TValorCnab {
public:
    enum class TTipo : quint8 { Vazio, Texto, Inteiro, Moeda, Real, Data };

    TValorCnab() = default;
    TValorCnab(const QString &ATexto) : FTipo(TTipo::Texto), FTexto(ATexto) {}
    TValorCnab(QString &&ATexto) : FTipo(TTipo::Texto), FTexto(std::move(ATexto)) {}
    TValorCnab(QLatin1StringView ATexto) : FTipo(TTipo::Texto), FTexto(ATexto) {}
    TValorCnab(int AValor) : FTipo(TTipo::Inteiro), FInteiro(AValor) {}
    TValorCnab(qint64 AValor) : FTipo(TTipo::Inteiro), FInteiro(AValor) {}
    TValorCnab(const Currency &AValor) : FTipo(TTipo::Moeda), FInteiro(AValor.Raw()) {}
    // Doubles are rates and dates alike: say which.
    static TValorCnab Real(double AValor);
    static TValorCnab Data(TDateTime AValor);

    TTipo Tipo() const { return FTipo; }
    bool Vazio() const { return FTipo == TTipo::Vazio; }
    const QString &Texto() const { return FTexto; }
    qint64 Inteiro() const { return FInteiro; }
    Currency Moeda() const { return Currency::FromRaw(FInteiro); }
    double Numero() const { return FReal; }
    TDateTime DataHora() const { return FReal; }

private:
    TTipo FTipo = TTipo::Vazio;
    QString FTexto;
    qint64 FInteiro = 0;
    double FReal = 0;
};
