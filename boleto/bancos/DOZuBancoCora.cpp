/*
 * Joins the root of the beneficiary's CNPJ/CPF to the title's number, once for the printed number
 * and once for the barcode's free field, and turns the CNAB entry points into exceptions. Both
 * paths read the beneficiary from the slip at the moment of the call, so its data must be set
 * first. The four file methods meet in one helper that throws.
 */
#include "boleto/bancos/DOZuBancoCora.h"

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

TDOZuBancoCora::TDOZuBancoCora(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 9;
    fpNome = QStringLiteral("CORA");
    fpNumero = 403;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoCarteira = 2;
}

QString TDOZuBancoCora::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Punctuation goes before the cut, so "12.345.678/0001-00" contributes "12345678".
    return LetrasEDigitos(Boleto().Cedente().CNPJCPF()).left(8) + ATitulo.NossoNumero();
}

QString TDOZuBancoCora::MontarCampoCodigoCedente(const TDOZuTitulo &) { return Boleto().Cedente().Agencia(); }

// "00000", the printed number and the portfolio. Without the beneficiary's eight characters or a
// two-digit portfolio the barcode would not have its 44 digits: refused naming the field.
QString TDOZuBancoCora::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString lRaiz = LetrasEDigitos(Boleto().Cedente().CNPJCPF()).left(8);
    if (lRaiz.size() != 8)
        throw EDOZuBoleto(QStringLiteral("Título %1: o código de barras do Cora leva os oito primeiros dígitos do "
                                         "CNPJ/CPF do beneficiário (Cedente.CNPJCPF), que tem %2.")
                              .arg(ATitulo.NossoNumero())
                              .arg(lRaiz.size()));
    if (ATitulo.Carteira().size() != 2)
        throw EDOZuBoleto(QStringLiteral("Título %1: o código de barras do Cora leva a carteira em dois dígitos "
                                         "(Carteira \"%2\").")
                              .arg(ATitulo.NossoNumero(), ATitulo.Carteira()));
    // The parts add up to the 25 positions of the free field, 5 + 8 + 10 + 2, which counts on the
    // number arriving with its ten digits.
    return QStringLiteral("00000") + lRaiz + ATitulo.NossoNumero() + ATitulo.Carteira();
}

void TDOZuBancoCora::Recusar(const char *AOperacao) const
{
    throw EDOZuBoletoCoraException(QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                                       .arg(QStringLiteral("TDOZuBancoCora"), QString::fromLatin1(AOperacao)));
}

void TDOZuBancoCora::GerarRegistroHeader400(int, TStringList &) { Recusar("Remessa 400"); }
// No return is needed after the call because Recusar is declared [[noreturn]].
QString TDOZuBancoCora::GerarRegistroHeader240(int) { Recusar("Remessa 240"); }
void TDOZuBancoCora::LerRetorno400(TStringList &) { Recusar("Retorno 400"); }
void TDOZuBancoCora::LerRetorno240(TStringList &) { Recusar("Retorno 240"); }
