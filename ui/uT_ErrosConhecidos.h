#pragma once
#include <QString>
#include <span>

// Error texts the operator meets in English or in the database's wording (a
// violated constraint, a conversion error of a data control, a procedure line)
// and the short Portuguese explanation shown in their place. Rows are tried in
// order; the first whose key occurs in the message (letter case significant)
// wins, so a key that is part of an earlier, longer one only catches what that
// row leaves. No widget here: the exception forms and their tests share it.

class TErrosConhecidos {
public:
    // How a row's key is written: Firebird's message forms take names only.
    enum TForma {
        Literal,                   // the key itself
        ChaveEstrangeira,          // constraint, table
        ChaveEstrangeiraPrefixo,   // constraint name cut before its closing quote
        ChavePrimaria,             // constraint, table
        ChavePrimariaTresEspacos,  // the same with three blanks before "constraint"
        IndiceUnico,               // index
        IndiceUnicoPrefixo,        // index name cut before its closing quote
        Coluna,                    // table, column
        ColunaNula,                // table, column, value null
    };
    struct TLinha {
        int Numero;
        TForma Forma;
        const char *Nome1;
        const char *Nome2;
        const char *Texto;  // a lone CR is a line break
    };

    TErrosConhecidos() = delete;

    static std::span<const TLinha> Linhas();
    // The full key of a row, as it occurs in the error message.
    static QString Chave(const TLinha &pLinha);
    static QString Texto(const TLinha &pLinha);

    // The index of the first row whose key occurs in pMensagem; -1 when none does.
    static int Localizar(const QString &pMensagem);
    // The row's text for a known message; otherwise the message unchanged.
    static QString Traduzir(const QString &pMensagem);
    static bool Traduzir(const QString &pMensagem, QString &pTexto);
};
