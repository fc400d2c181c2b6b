/*
 * Formats fields, dates and check digits for the bank files. Fixed-width fields and the due-date
 * factor are delegated to shared boleto routines; masks and the modulo 10 and 11 digits are worked
 * out here, the latter two reading their input through Digito.
 */
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

#include "Exception.h"
#include "boleto/FatorVencimento.h"
#include "boleto/cnab/TTextoCnab.h"

namespace {

// Takes only ASCII 0 to 9, so one separator left in a number stops the whole calculation with an
// exception.
int Digito(QChar c)
{
    const char16_t u = c.unicode();
    if (u < u'0' || u > u'9')
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return u - u'0';
}

}  // namespace

QString T_CBUtil::Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita, QChar CaracterAcrescentar)
{
    return FormatarCnab(Texto, TamanhoDesejado, AcrescentarADireita, CaracterAcrescentar);
}

QString T_CBUtil::FormatarComMascara(const QString &StringFormato, const QString &Texto)
{
    const QStringList lPartes = StringFormato.split(u';');
    const QString lMascara = lPartes.value(0);
    // Literals enter the result either way; this only tells whether Texto may contain them too.
    // With "00.00", both "1234" and "12.34" give "12.34".
    const bool lGuardaLiterais = lPartes.size() < 2 || lPartes.at(1) != QStringLiteral("0");
    const QChar lEspaco = lPartes.size() >= 3 && !lPartes.at(2).isEmpty() ? lPartes.at(2).at(0) : QChar(u'_');
    QString lResultado;
    qsizetype t = 0;
    for (qsizetype m = 0; m < lMascara.size(); ++m) {
        QChar c = lMascara.at(m);
        bool lLiteral = true;
        // The quoted character is copied as a literal even if it is a placeholder. A backslash
        // ending the mask stands for itself.
        if (c == u'\\' && m + 1 < lMascara.size()) {
            c = lMascara.at(++m);
        } else if (QStringLiteral("09#LlAaCc").contains(c)) {
            lLiteral = false;
        } else if (QStringLiteral("!><").contains(c)) {
            continue;
        }
        if (lLiteral) {
            lResultado += c;
            // A text that keeps the literals carries them where the mask has them.
            if (lGuardaLiterais && t < Texto.size() && Texto.at(t) == c)
                ++t;
            continue;
        }
        // Placeholders do not check the character they take. A short text is filled with lEspaco,
        // and characters left over are dropped.
        lResultado += t < Texto.size() ? Texto.at(t++) : lEspaco;
    }
    return lResultado;
}

QString T_CBUtil::Modulo10(const QString &Valor)
{
    int lSoma = 0;
    int lPeso = 2;
    for (qsizetype i = Valor.size() - 1; i >= 0; --i) {
        const int lProduto = Digito(Valor.at(i)) * lPeso;
        // Adds the digits of the product, at most 18. For "45": 5*2 gives 1+0, 4*1 gives 4, sum 5,
        // digit 5.
        lSoma += lProduto / 10 + lProduto % 10;
        lPeso = lPeso == 2 ? 1 : 2;
    }
    const int lResto = lSoma % 10;
    return QString::number(lResto == 0 ? 0 : 10 - lResto);
}

QString T_CBUtil::Modulo11(const QString &Valor, int Base, bool Resto)
{
    int lSoma = 0;
    int lPeso = 2;
    for (qsizetype i = Valor.size() - 1; i >= 0; --i) {
        lSoma += Digito(Valor.at(i)) * lPeso;
        // Weights run from 2 to Base, starting at the right, then begin again at 2.
        lPeso = lPeso >= Base ? 2 : lPeso + 1;
    }
    const int lResto = lSoma % 11;
    if (Resto)
        return QString::number(lResto);
    // Ranges from 1 to 11; 10 and 11 become 0. "123" with Base 9 sums 6+6+4=16, remainder 5, digit
    // 6.
    const int lDigito = 11 - lResto;
    return QString::number(lDigito <= 9 ? lDigito : 0);
}

QString T_CBUtil::CalcularFatorVencimento(TDateTime DataDesejada)
{
    return QString::number(FatorVencimentoBoleto(DataDesejada));
}

QString DataDDMMAAAAProprio(TDateTime AData)
{
    int a = 0, m = 0, d = 0;
    DecodeDate(AData, a, m, d);
    return QStringLiteral("%1%2%3").arg(d, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')).arg(a, 4, 10, QChar(u'0'));
}
