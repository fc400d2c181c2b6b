#pragma once
#include <QString>

// What typing or pasting may leave in a stored text. Control characters never
// do: an NF-e refuses them, and a tab or an ESC in a name only hides. A one-line
// text takes tabs and line breaks as blanks (a pasted address stays readable);
// a text of several lines keeps its line breaks, as "\n".
class TTextoDigitado {
public:
    static QString Limpo(const QString &pTexto, bool pVariasLinhas);
    static bool TemControles(const QString &pTexto, bool pVariasLinhas);
};
