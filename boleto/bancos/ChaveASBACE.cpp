#include "boleto/bancos/ChaveASBACE.h"

#include "boleto/EDOZuBoleto.h"

namespace ChaveASBACE {

namespace {

int Digito(QStringView AChave, QChar c)
{
    if (c.unicode() < u'0' || c.unicode() > u'9')
        throw EDOZuBoleto(QStringLiteral("Chave ASBACE \"%1\": só pode ter dígitos").arg(AChave.toString()));
    return c.unicode() - u'0';
}

}  // namespace

int RestoModuloOnze(QStringView ADigitos, int AMaiorPeso)
{
    int lSoma = 0;
    int lPeso = 2;
    for (qsizetype i = ADigitos.size() - 1; i >= 0; --i) {
        lSoma += Digito(ADigitos, ADigitos.at(i)) * lPeso;
        lPeso = lPeso >= AMaiorPeso ? 2 : lPeso + 1;
    }
    return lSoma % 11;
}

QString Digitos(QStringView AChave)
{
    const QStringView lChave = AChave.left(23);
    int lSoma = 0;
    int lPeso = 2;
    for (qsizetype i = lChave.size() - 1; i >= 0; --i) {
        const int lProduto = Digito(lChave, lChave.at(i)) * lPeso;
        lSoma += lProduto > 9 ? lProduto - 9 : lProduto;
        lPeso = lPeso == 2 ? 1 : 2;
    }
    int lPrimeiro = lSoma % 10 == 0 ? 0 : 10 - lSoma % 10;
    // A remainder of 1 has no second digit: the first one goes up and the second is worked
    // out again (at most once more: the new first digit changes the remainder).
    for (;;) {
        const QString lComPrimeiro = lChave.toString() + QChar(char16_t(u'0' + lPrimeiro));
        const int lResto = RestoModuloOnze(lComPrimeiro, 7);
        if (lResto != 1)
            return QString(QChar(char16_t(u'0' + lPrimeiro))) + QString::number(lResto == 0 ? 0 : 11 - lResto);
        lPrimeiro = (lPrimeiro + 1) % 10;
    }
}

}  // namespace ChaveASBACE
