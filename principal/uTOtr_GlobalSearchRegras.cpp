/*
 * Matches a typed search text against a target, first as one piece and then word by word. Both
 * strings must have gone through TextoNormalizado, because the comparison itself is exact.
 */
#include "principal/uTOtr_GlobalSearchRegras.h"

#include <QRegularExpression>
#include <QStringList>

#include "TPZ_String.h"

namespace {

// Words of the search text; a run in double quotes is one word.
QStringList Palavras(QString pTexto)
{
    // Arrows and commas only separate words, so a pasted menu path can be searched.
    pTexto.replace(QStringLiteral("->"), QStringLiteral(" ")).replace(QLatin1Char(','), QLatin1Char(' '));
    QStringList l;
    static const QRegularExpression kPalavra(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    auto it = kPalavra.globalMatch(pTexto);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString p = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
        // Empty or blank quotes yield no word.
        if (!p.trimmed().isEmpty())
            l << p;
    }
    return l;
}

} // namespace

QString uTOtr_GlobalSearchMenu::TextoNormalizado(const QString &pTexto)
{
    return TPZ_String::SemAcento(pTexto.trimmed()).toUpper();
}

bool uTOtr_GlobalSearchMenu::CasaPesquisa(const QString &pAlvo, const QString &pTextoNormalizado, bool pSemPalavrasCasa)
{
    if (!pTextoNormalizado.isEmpty() && pAlvo.contains(pTextoNormalizado))
        return true;
    // Word order does not matter: "NOTA FISCAL" is not contained in "FISCAL NOTA", yet both words
    // are, so it matches.
    const QStringList lPalavras = Palavras(pTextoNormalizado);
    if (lPalavras.isEmpty())
        return pSemPalavrasCasa;
    for (const QString &p : lPalavras)
        if (!pAlvo.contains(p))
            return false;
    return true;
}
