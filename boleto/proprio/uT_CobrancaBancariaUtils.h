#pragma once
#include <QChar>
#include <QString>

#include "DateUtils.h"

// Fixed-width fields and check digits of the own CNAB layer.
class T_CBUtil {
public:
    // Exactly ATamanhoDesejado characters: upper case, accents folded, cut on the side the
    // alignment drops (a right-aligned value keeps its last characters).
    static QString Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita, QChar CaracterAcrescentar);
    // Texto laid into an edit mask ("000.000.000-00;0;_"): "0" and "9" take a digit, "L",
    // "l", "A", "a", "C" and "c" any character, "\" quotes the next one; other characters are
    // literals. The second part 0 leaves the literals out of the result.
    static QString FormatarComMascara(const QString &StringFormato, const QString &Texto);
    // Raise EConvertError for a character that is not a digit.
    static QString Modulo10(const QString &Valor);
    static QString Modulo11(const QString &Valor, int Base, bool Resto);
    // The barcode's due-date factor, the same routine as the boleto component's.
    static QString CalcularFatorVencimento(TDateTime DataDesejada);
};

// A date as DDMMYYYY, the CNAB 240 form.
QString DataDDMMAAAAProprio(TDateTime AData);
