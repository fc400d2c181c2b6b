/*
 * Converts between colour values and "#RRGGBB" texts. Red is the lowest byte of the value and blue
 * the third, so the byte order is the reverse of the text's.
 */
#include "TPZ_Cores.h"

#include "Exception.h"

#include <algorithm>

namespace {

int Byte(const QString &pHex, int pInicio)
{
    // Where the text has already ended this is empty, which raises below.
    const QString digitos = pHex.mid(pInicio, 2);
    bool ok = false;
    const int valor = digitos.toInt(&ok, 16);
    // toInt accepts a sign or blanks; a colour byte is hexadecimal digits only.
    const bool soHex = !digitos.isEmpty() && std::all_of(digitos.begin(), digitos.end(), [](QChar c) {
        return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
    });
    if (!ok || !soHex)
        throw EConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(digitos));
    return valor;
}

} // namespace

QString TPZ_Cores::TColorToHex(TColor pCor)
{
    // Unsigned, so the shifts bring in no sign bits; the top byte is ignored. 0x0080FF gives
    // "#FF8000".
    const quint32 cor = quint32(pCor);
    return QStringLiteral("#%1%2%3")
        .arg(cor & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((cor >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((cor >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

TColor TPZ_Cores::HexToTColor(const QString &pHex)
{
    // Only a missing '#' yields white; bad digits after it raise EConvertError.
    if (!pHex.startsWith(QLatin1Char('#')))
        return clWhite;
    const int r = Byte(pHex, 1);
    const int g = Byte(pHex, 3);
    const int b = Byte(pHex, 5);
    return TColor((b << 16) | (g << 8) | r);
}

bool TPZ_Cores::VerificaHexValido(const QString &pHex)
{
    // Looks at characters only, not at length or the place of '#': an empty text passes, and "#12"
    // passes although HexToTColor raises on it.
    for (const QChar c : pHex) {
        const bool valido = c == QLatin1Char('#') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
                            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!valido)
            return false;
    }
    return true;
}
