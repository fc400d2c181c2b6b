#pragma once
#include <QString>

// Small text helpers shared by the validator's units; ASCII only, since a document
// number is made of ASCII digits and letters whatever else Unicode calls a digit.
namespace DOZuValidadorUtil {

inline bool IsDigito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
inline bool IsLetra(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
inline bool IsDigitoOuLetra(QChar c) { return IsDigito(c) || IsLetra(c); }

// A number of an outside answer as an integer: its integral part when it fits, else 0.
// Converting a double out of range (1e300, NaN) to an integer is undefined behaviour.
inline qint64 Int64DeNumero(double d) { return d >= -0x1p63 && d < 0x1p63 ? qint64(d) : 0; }
inline int IntDeNumero(double d) { return d > -2147483649.0 && d < 2147483648.0 ? int(d) : 0; }

inline bool SoDigitos(const QString &S)
{
    for (const QChar c : S)
        if (!IsDigito(c))
            return false;
    return true;
}

// Zeros in front up to ATamanho; a text as long or longer keeps its first ATamanho.
inline QString AjustarZeros(const QString &S, int ATamanho)
{
    if (S.size() >= ATamanho)
        return S.left(ATamanho);
    return QString(ATamanho - S.size(), u'0') + S;
}

template <typename Pred>
QString Filtrar(const QString &S, Pred AManter)
{
    QString lResultado;
    lResultado.reserve(S.size());
    for (const QChar c : S)
        if (AManter(c))
            lResultado.append(c);
    return lResultado;
}
inline QString ApenasDigitos(const QString &S) { return Filtrar(S, IsDigito); }
inline QString ApenasDigitosELetras(const QString &S) { return Filtrar(S, IsDigitoOuLetra); }

// Delphi's Trim: drops characters up to #32 at both ends.
inline QString TrimDelphi(const QString &S)
{
    qsizetype i = 0, j = S.size();
    while (i < j && S.at(i).unicode() <= 32)
        ++i;
    while (j > i && S.at(j - 1).unicode() <= 32)
        --j;
    return (i == 0 && j == S.size()) ? S : S.mid(i, j - i);
}

inline QString MaiusculasAscii(const QString &S)
{
    QString lResultado(S);
    for (qsizetype i = 0; i < lResultado.size(); ++i) {
        const char16_t u = lResultado.at(i).unicode();
        if (u >= u'a' && u <= u'z')
            lResultado[i] = QChar(char16_t(u - 32));
    }
    return lResultado;
}

}  // namespace DOZuValidadorUtil
