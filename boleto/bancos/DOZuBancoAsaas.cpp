/*
 * Builds the barcode's free field and the printed number and account from the title and the
 * assignor's data. The header writers and return readers all end in Recusar, which throws, so no
 * file work gets past its first step.
 */
#include "boleto/bancos/DOZuBancoAsaas.h"

#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

TDOZuBancoAsaas::TDOZuBancoAsaas(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNome = QStringLiteral("ASAAS");
    fpNumero = 461;
    fpDigito = 8;
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// "111", zeros up to twenty, the number in nine digits and the portfolio.
QString TDOZuBancoAsaas::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The width is subtracted from the filler and added back by the number, so the middle part
    // stays at 20. With a two-digit portfolio that makes 3 + 11 + 9 + 2 = 25 characters.
    return QStringLiteral("111") + QString(20 - fpTamanhoMaximoNossoNum, u'0') +
           PadLeft(ATitulo.NossoNumero().trimmed(), fpTamanhoMaximoNossoNum, u'0') + ATitulo.Carteira();
}

QString TDOZuBancoAsaas::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) { return ATitulo.NossoNumero(); }

QString TDOZuBancoAsaas::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    QString lConta = c.Conta();
    // Stops at the last character, so an account of zeros prints as "0".
    while (lConta.size() > 1 && lConta.startsWith(u'0'))
        lConta.remove(0, 1);
    return c.Agencia() + QStringLiteral(" / ") + lConta + u'-' + c.ContaDigito();
}

void TDOZuBancoAsaas::Recusar(const char *AOperacao) const
{
    throw EDOZuBoletoAsaasException(QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                                        .arg(QStringLiteral("TDOZuBancoAsaas"), QString::fromLatin1(AOperacao)));
}

void TDOZuBancoAsaas::GerarRegistroHeader400(int, TStringList &) { Recusar("Remessa CNAB400"); }
// Needs no return value because Recusar is declared noreturn.
QString TDOZuBancoAsaas::GerarRegistroHeader240(int) { Recusar("Remessa CNAB240"); }
void TDOZuBancoAsaas::LerRetorno400(TStringList &) { Recusar("Retorno CNAB400"); }
void TDOZuBancoAsaas::LerRetorno240(TStringList &) { Recusar("Retorno CNAB240"); }
