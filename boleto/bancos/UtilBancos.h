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
    QString lDigitos;
    for (const QChar c : ATexto)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            lDigitos += c;
    return lDigitos;
}

// Letters and digits only, the letters in upper case (CNPJ and CPF, also alphanumeric ones).
inline QString LetrasEDigitos(const QString &ATexto)
{
    QString lTexto;
    for (const QChar c : ATexto) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))
            lTexto += c;
        else if (u >= u'a' && u <= u'z')
            lTexto += QChar(char16_t(u - 32));
    }
    return lTexto;
}

// A text read as a 32-bit whole number, 0 when it is none.
inline int Inteiro(const QString &ATexto) { return int(LerInteiroCnab(ATexto, 0)); }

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
