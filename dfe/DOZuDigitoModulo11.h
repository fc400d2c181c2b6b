#pragma once
#include <QString>

// Check digits of the access key and of the issuer documents inside it. Kept here until
// the document validators take them over.

// Modulo-11 digit: weights from AFirstWeight to ALastWeight, restarting, applied from the
// rightmost character leftwards; a character counts as its code minus that of '0' (so
// letters of an alphanumeric CNPJ count 17 to 42). r = sum mod 11 gives 11 - r, or "0"
// when r is 0 or 1.
QString DigitoModulo11Chave(const QString &ADocumento, int APesoInicial = 2, int APesoFinal = 9);

// 14 letters or digits, not fourteen zeros, both check digits right.
bool CNPJValidoChave(const QString &ACNPJ);
// 11 digits, not all the same, both check digits right.
bool CPFValidoChave(const QString &ACPF);
