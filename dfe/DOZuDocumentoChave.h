#pragma once
#include <QString>

// Strict checks of an issuer document as it sits inside a key or an XML field: no
// punctuation and no lower case, which the document validators would forgive.

// 14 characters 0-9 or A-Z, accepted by the CNPJ validator.
bool CNPJValidoChave(const QString &ACNPJ);
// 11 digits 0-9, accepted by the CPF validator.
bool CPFValidoChave(const QString &ACPF);
