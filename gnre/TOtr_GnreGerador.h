#pragma once
#include <QString>
#include <memory>

#include "gnre/TGNREGuia.h"

// The batch step's small operations: the code lists of a state's configuration, the picker
// loop, the characters XML does not take, and a batch-result answer read without the
// component (layout 1.00 lines).
class TOtr_GnreGerador {
public:
    TOtr_GnreGerador() = delete;

    // Asks until the operator chooses: the choice cannot be skipped. Refused when nobody can
    // be asked or the list is empty, since then no choice can ever come.
    static int EscolheTipoBasico(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos);
    // Exact comparison: no trimming, letter case counts.
    static bool ValidaTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos);
    static int IndexTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos);
    // Trimmed, then "&", double quote, apostrophe, "<" and ">" as character references.
    static QString RetiraCaracteresInvalidos(const QString &pString);

    // The answer of a result query read into the program's record; a version 1 answer's
    // result lines become processed guides and rejections, blanks taking the guide's values.
    // Malformed numbers and dates take their defaults; text that is not XML raises.
    static std::unique_ptr<TGNREResultadoLoteRetorno> RetornoProcessamentoLoteGnre(
        const TGNREGuia &pGuia, const QString &pRetornoProcessamentoLoteGnre);
};
