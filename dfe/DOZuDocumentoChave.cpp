/*
 * Requires the exact length and plain characters before the general validators run, so formatted
 * numbers are refused here.
 */
#include "DOZuDocumentoChave.h"
#include "DOZuValidadorCampos.h"
#include <algorithm>

namespace {

// An empty text passes, so callers test the size too.
bool SoCaracteres(const QString &ATexto, bool ALetras)
{
    return std::all_of(ATexto.begin(), ATexto.end(), [ALetras](QChar C) {
        return (C >= u'0' && C <= u'9') || (ALetras && C >= u'A' && C <= u'Z');
    });
}

} // namespace

bool CNPJValidoChave(const QString &ACNPJ)
{
    return ACNPJ.size() == 14 && SoCaracteres(ACNPJ, true) && CNPJValido(ACNPJ);
}

bool CPFValidoChave(const QString &ACPF)
{
    return ACPF.size() == 11 && SoCaracteres(ACPF, false) && CPFValido(ACPF);
}
