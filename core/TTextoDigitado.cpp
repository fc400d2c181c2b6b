/*
 * Cleans typed or pasted text of control characters and line breaks. Limpo first asks TemControles
 * and rebuilds the text only when there is something to change.
 */
#include "TTextoDigitado.h"

namespace {

bool QuebraDeLinha(QChar c)
{
    // U+2028 and U+2029 are separators, not control characters, so a test of the category alone
    // would miss them.
    return c == u'\n' || c == u'\r' || c == QChar(0x0085) || c == QChar(0x2028) || c == QChar(0x2029);
}

}  // namespace

QString TTextoDigitado::Limpo(const QString &pTexto, bool pVariasLinhas)
{
    if (!TemControles(pTexto, pVariasLinhas))
        return pTexto;
    QString r;
    r.reserve(pTexto.size());
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto.at(i);
        // Breaks and tabs are tested before the category, since the last branch would drop them
        // and join the words: "a\r\nb\tc" becomes "a b c" on one line.
        if (QuebraDeLinha(c)) {
            // CR LF is one break.
            if (c == u'\r' && i + 1 < pTexto.size() && pTexto.at(i + 1) == u'\n')
                ++i;
            r += pVariasLinhas ? QChar(u'\n') : QChar(u' ');
        } else if (c == u'\t') {
            r += QChar(u' ');
        } else if (c.category() != QChar::Other_Control) {
            r += c;
        }
    }
    return r;
}

bool TTextoDigitado::TemControles(const QString &pTexto, bool pVariasLinhas)
{
    // Only "\n" in a text of several lines is let through; a lone "\r" still counts, so Limpo
    // turns it into "\n".
    for (const QChar c : pTexto)
        if (c.category() == QChar::Other_Control || QuebraDeLinha(c))
            if (!(pVariasLinhas && c == u'\n'))
                return true;
    return false;
}
