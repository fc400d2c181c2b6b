#pragma once
#include <QString>

// Secrets kept in the settings tables and files (passwords, tokens, client
// secrets, the CSC and SAT keys): stored enciphered under the installation's
// credentials key (CREDENCIAIS), in the marked form the fiscal-document settings
// use. A value not in that form is an older clear one and reads as it is.
// Values are never logged.
class TSysCfgSegredo {
public:
    TSysCfgSegredo() = delete;

    // The clear secret. A protected value that the key does not open raises
    // TExceptionErroInterno with a text that says which setting, never the value.
    static QString Ler(const QString &pArmazenado, const QString &pNome);
    // As Ler, for the passwords whose older form is the reversible scrambling of
    // TPZ_Criptografia (not clear text).
    static QString LerEmbaralhado(const QString &pArmazenado, const QString &pNome);
    // The protected form of a secret; empty stays empty.
    static QString Proteger(const QString &pSegredo);
    static bool Protegido(const QString &pArmazenado);
};
