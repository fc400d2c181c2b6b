#pragma once
#include <QString>
#include <QtGlobal>

// A colour as the stored themes keep it: 0x00BBGGRR, red in the low byte.
using TColor = qint32;

// Colours to and from "#RRGGBB" text, as the theme settings store them.
class TPZ_Cores {
public:
    TPZ_Cores() = delete;

    static constexpr TColor clWhite = 0xFFFFFF;

    static QString TColorToHex(TColor pCor);
    // Text not starting with "#" is white; bad hexadecimal raises EConvertError.
    static TColor HexToTColor(const QString &pHex);
    // Only checks the characters: "#", digits and A-F in either case.
    static bool VerificaHexValido(const QString &pHex);
};
