/*
 * Computes modulo-11 check digits and tests CNPJ and CPF numbers by recomputing their last two
 * digits from the ones before and comparing.
 */
#include "DOZuDigitoModulo11.h"

QString DigitoModulo11Chave(const QString &ADocumento, int APesoInicial, int APesoFinal)
{
    if (APesoFinal < APesoInicial)
        return QStringLiteral("0");
    // For "12" with the default weights the sum is 2*2 + 1*3 = 7, so the digit is 11 - 7 = 4.
    long long Soma = 0;
    int Peso = APesoInicial;
    for (qsizetype i = ADocumento.size() - 1; i >= 0; --i) {
        Soma += static_cast<long long>(ADocumento.at(i).unicode() - u'0') * Peso;
        Peso = Peso >= APesoFinal ? APesoInicial : Peso + 1;
    }
    // A negative sum (characters below '0') must still give a remainder in 0..10.
    const int Resto = static_cast<int>(((Soma % 11) + 11) % 11);
    return Resto < 2 ? QStringLiteral("0") : QString::number(11 - Resto);
}

bool CNPJValidoChave(const QString &ACNPJ)
{
    if (ACNPJ.size() != 14)
        return false;
    for (const QChar C : ACNPJ)
        if (!((C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'Z')))
            return false;
    // Only the first twelve positions may hold letters; the digits are decimal.
    if (!ACNPJ.at(12).isDigit() || !ACNPJ.at(13).isDigit())
        return false;
    // Zeros sum to 0 and yield the digits "00", so the arithmetic alone would accept them.
    if (ACNPJ == QStringLiteral("00000000000000"))
        return false;
    const QString D1 = DigitoModulo11Chave(ACNPJ.left(12));
    const QString D2 = DigitoModulo11Chave(ACNPJ.left(12) + D1);
    return ACNPJ.right(2) == D1 + D2;
}

bool CPFValidoChave(const QString &ACPF)
{
    if (ACPF.size() != 11)
        return false;
    for (const QChar C : ACPF)
        if (C < u'0' || C > u'9')
            return false;
    // Repeated digits can pass the arithmetic: eleven ones give sums 54 and 65, both with
    // remainder 10 and digit 1.
    if (ACPF.count(ACPF.at(0)) == 11)
        return false;
    // Weights 2 to 11 cover ten digits without restarting.
    const QString D1 = DigitoModulo11Chave(ACPF.left(9), 2, 11);
    const QString D2 = DigitoModulo11Chave(ACPF.left(9) + D1, 2, 11);
    return ACPF.right(2) == D1 + D2;
}
