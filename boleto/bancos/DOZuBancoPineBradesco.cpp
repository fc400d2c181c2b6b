/*
 * Runs Pine's remittance and return with Bradesco's numbers. The base class builds the records and
 * calls the overrides here for the digit, the 27-character number field and the issuer code, while
 * the FCorrespondente flag set in the constructor switches off the guarantor record and changes
 * the payment place text.
 */
#include "boleto/bancos/DOZuBancoPineBradesco.h"

#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

TDOZuBancoPineBradesco::TDOZuBancoPineBradesco(TDOZuBanco *AOwner) : TDOZuBancoPine(AOwner)
{
    // The base constructor has already set Pine's values, so these assignments replace them.
    fpNome = QStringLiteral("Bradesco");
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 2;
    FCorrespondente = true;
    fpNumeroCorrespondente = 643;
}

// Módulo 11 of portfolio and number with weights 2 to 7: remainder 1 is "P", 0 is "0".
QString TDOZuBancoPineBradesco::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(7);
    fpModulo.SetDocumento(ATitulo.Carteira() + ATitulo.NossoNumero());
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    // Remainders 2 to 10 give 9 down to 1; 0 and 1 would give 11 and 10, which do not fit one
    // character.
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// Agency (4), portfolio (2), number (11), the account's last seven and "0".
QString TDOZuBancoPineBradesco::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // 4 + 2 + 11 + 7 + 1 = 25 characters, as in Pine's own free field.
    const TDOZuCedente &c = Boleto().Cedente();
    return PadLeft(SoDigitos(c.Agencia()), 4, u'0') + ATitulo.Carteira() + ATitulo.NossoNumero() +
           PadLeft(c.Conta().right(7), 7, u'0') + u'0';
}

QString TDOZuBancoPineBradesco::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.Carteira() + u'/' + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoPineBradesco::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + c.Conta() + u'-' + c.ContaDigito();
}

// Eleven zeros, the number (11) and digit as 13 when the client prints, and three blanks.
QString TDOZuBancoPineBradesco::MontarNossoNumeroRemessa(const TDOZuTitulo &ATitulo)
{
    // Both branches give 13, so the field stays at 11 + 13 + 3 = 27.
    const QString lNumero = Boleto().Cedente().ResponEmissao() == tbCliEmite
                                ? PadLeft(ATitulo.NossoNumero() + CalcularDigitoVerificador(ATitulo), 13, u'0')
                                : QString(13, u'0');
    return QString(11, u'0') + lNumero + QString(3, u' ');
}

QString TDOZuBancoPineBradesco::DefineIndicadorEmissao()
{
    return Boleto().Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral("4") : QStringLiteral("7");
}

void TDOZuBancoPineBradesco::AtribuirNossoNumeroRetorno(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    // Pine's own number is still read first; Bradesco's is stored beside it and does not replace
    // it.
    TDOZuBancoPine::AtribuirNossoNumeroRetorno(ALinha, ATitulo);
    ATitulo.SetNossoNumeroCorrespondente(Trecho(ALinha, 95, 105));
}
