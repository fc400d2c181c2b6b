#pragma once
#include <QString>

#include <algorithm>
#include <initializer_list>

#include "Currency.h"
#include "DateUtils.h"
#include "boleto/cnab/TRetornoCnab.h"

// Small text and reading rules the bank classes share.
namespace UtilBancos {

inline QString SoDigitos(const QString &ATexto)
{
    // Most values hold only digits already: kept shared.
    if (std::all_of(ATexto.begin(), ATexto.end(), [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }))
        return ATexto;
    QString lDigitos(ATexto.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(lDigitos.data());
    qsizetype n = 0;
    for (const QChar c : ATexto)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            o[n++] = c.unicode();
    lDigitos.truncate(n);
    return lDigitos;
}

// Letters and digits only, the letters in upper case (CNPJ and CPF, also alphanumeric ones).
inline QString LetrasEDigitos(const QString &ATexto)
{
    if (std::all_of(ATexto.begin(), ATexto.end(), [](QChar c) {
            return (c.unicode() >= u'0' && c.unicode() <= u'9') || (c.unicode() >= u'A' && c.unicode() <= u'Z');
        }))
        return ATexto;
    QString lTexto(ATexto.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(lTexto.data());
    qsizetype n = 0;
    for (const QChar c : ATexto) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))
            o[n++] = u;
        else if (u >= u'a' && u <= u'z')
            o[n++] = char16_t(u - 32);
    }
    lTexto.truncate(n);
    return lTexto;
}

// A text read as a 32-bit whole number, 0 when it is none.
inline int Inteiro(QStringView ATexto) { return int(LerInteiroCnab(ATexto, 0)); }

// Filled on the left (or right) with AChar to ATamanho; a longer text keeps its first characters.
inline QString PadLeft(const QString &AValor, int ATamanho, QChar AChar)
{
    return AValor.size() >= ATamanho ? AValor.left(ATamanho) : AValor.rightJustified(ATamanho, AChar);
}
inline QString PadRight(const QString &AValor, int ATamanho, QChar AChar)
{
    return AValor.size() >= ATamanho ? AValor.left(ATamanho) : AValor.leftJustified(ATamanho, AChar);
}

inline bool Um(int AValor, std::initializer_list<int> AValores)
{
    return std::find(AValores.begin(), AValores.end(), AValor) != AValores.end();
}

// The date in APadrao, or as many zeros when it is not set.
inline QString DataOuZeros(TDateTime AData, const char *APadrao)
{
    // The two day-first patterns of the files without the general formatter.
    const bool lQuatro = qstrcmp(APadrao, "ddmmyyyy") == 0;
    if (AData > 0 && (lQuatro || qstrcmp(APadrao, "ddmmyy") == 0)) {
        int a = 0, m = 0, d = 0;
        DecodeDate(AData, a, m, d);
        if (a >= 1 && a <= 9999) {
            char16_t lDigitos[8];
            int n = 0;
            const auto lDois = [&](int v) {
                lDigitos[n++] = char16_t(u'0' + v / 10 % 10);
                lDigitos[n++] = char16_t(u'0' + v % 10);
            };
            lDois(d);
            lDois(m);
            if (lQuatro)
                lDois(a / 100);
            lDois(a % 100);
            return QString(reinterpret_cast<const QChar *>(lDigitos), n);
        }
    }
    return AData > 0 ? FormatDateTime(QString::fromLatin1(APadrao), AData)
                     : QString(int(qstrlen(APadrao)), u'0');
}

inline QString Trecho(const QString &ALinha, int ADe, int AAte) { return TrechoCnab(ALinha, ADe, AAte).toString(); }

// Day, month and a year of AAnoDigitos digits from ADe.
inline TDateTime LerData(const QString &ALinha, int ADe, int AAnoDigitos, int AJanela)
{
    return LerDataCnab(TrechoCnab(ALinha, ADe, ADe + 1), TrechoCnab(ALinha, ADe + 2, ADe + 3),
                       TrechoCnab(ALinha, ADe + 4, ADe + 3 + AAnoDigitos), AJanela);
}

inline Currency LerValor(const QString &ALinha, int ADe, int AAte) { return LerValorCnab(TrechoCnab(ALinha, ADe, AAte)); }

}  // namespace UtilBancos
