/*
 * Leaves the whole calculation to Banco do Brasil's class and changes what is printed, so a change
 * in that base class reaches these boletos too.
 */
#include "boleto/bancos/DOZuBancoPenseBank.h"

#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

TDOZuBancoPenseBank::TDOZuBancoPenseBank(TDOZuBanco *AOwner) : TDOZuBancoBrasil(AOwner)
{
    fpNome = QStringLiteral("Pense Bank");
    fpCodigosMoraAceitos = QStringLiteral("0123");
}

QString TDOZuBancoPenseBank::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return QStringLiteral("000") + TDOZuBancoBrasil::MontarCampoNossoNumero(ATitulo);
}

QString TDOZuBancoPenseBank::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The account goes through an integer, so leading zeros drop: agency "1234" and account
    // "00567" print "1234/567".
    return lCedente.Agencia().trimmed() + u'/' + QString::number(UtilBancos::Inteiro(lCedente.Conta()));
}

QString TDOZuBancoPenseBank::MontarCampoCarteira(const TDOZuTitulo &ATitulo) { return ATitulo.Carteira(); }
