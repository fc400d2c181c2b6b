#pragma once
#include <QColor>
#include <QPixmap>

// Small pictures drawn from the icon font (button glyphs), cached by code
// point, size and colour; and the dashboard-2 magnifiers of the image module.
class TGlifos {
public:
    TGlifos() = delete;
    // One Font Awesome code point drawn centred in a square of pLado pixels.
    static QPixmap Glifo(char32_t pCodigo, int pLado, const QColor &pCor);
    // TDM_LoadImages' magnifiers (the image module is created on first use).
    static QPixmap LupaDashboard2();
    static QPixmap LupaGrandeDashboard2();
};
