#pragma once
#include <QString>

#include "TPZ_Cores.h"

class QWidget;

// A colour kept both as its stored value and as "#RRGGBB": the order-status
// screen's colour edit and its swatch. A value that is not a plain RGB colour
// (a system colour, -1) is "no colour": -1 and an empty text.
class TManipulaCor {
public:
    TColor Cor() const { return FCor; }
    void SetCor(TColor pCor);
    QString HexaCor() const { return FHexaCor; }
    void SetHexaCor(const QString &pHexa);

    static bool Validate(TColor pCor);
    static bool ValidateLength(const QString &pTexto);
    // The same rule SetHexaCor converts with, so a text that passes is never stored as -1.
    static bool Validate(const QString &pTexto);

    // Only for the edit named BtnEd_Cor: shows the text and paints the swatch.
    void Repaint(QWidget *pTextControl, QWidget *pColorControl);
    void Repaint(QWidget *pTextControl, QWidget *pColorControl, TColor pCor);

    static QString ColorToHexa(TColor pCor);
    // -1 when the text is not "#" and six hexadecimal digits.
    static TColor HexaToColor(const QString &pTexto);
    // Trimmed, upper case, "#" in front of a non-empty text that lacks it.
    static QString Normalizar(const QString &pTexto);

private:
    TColor FCor = 0;
    QString FHexaCor;
};
