#pragma once
#include <QString>

// The text rules of the global screen search, apart from the menu entries they
// judge: typed text and an entry's path compare without accents or case, and
// the words of the text must all occur in the path (a run in double quotes is
// one word).
namespace uTOtr_GlobalSearchMenu {

QString TextoNormalizado(const QString &pTexto);
// pAlvo and pTextoNormalizado already normalised; pSemPalavrasCasa: the answer
// when the text holds no word.
bool CasaPesquisa(const QString &pAlvo, const QString &pTextoNormalizado, bool pSemPalavrasCasa);

} // namespace uTOtr_GlobalSearchMenu
