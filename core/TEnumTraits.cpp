/*
 * Holds the non-template helpers behind the enumeration templates: the range error and the
 * comparison of names without case.
 */
#include "TEnumTraits.h"

#include "Exception.h"

namespace ZelnarEnumDetalhe {

void RaiseOrdinalInvalido(const char *pEnumeracao, int pOrdinal, int pCount)
{
    throw ERangeError(QStringLiteral("Valor %1 fora da faixa de %2 (0 a %3)")
                          .arg(pOrdinal)
                          .arg(QString::fromLatin1(pEnumeracao))
                          .arg(pCount - 1));
}

bool MesmoNomeIgnorandoCaixa(std::string_view pNome, const QString &pTexto)
{
    // The names are slices of one list with no terminating zero, so the length must go along.
    return QString::fromUtf8(pNome.data(), qsizetype(pNome.size())).compare(pTexto, Qt::CaseInsensitive) == 0;
}

}  // namespace ZelnarEnumDetalhe
