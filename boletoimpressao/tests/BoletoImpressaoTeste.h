#pragma once
#include <QString>

#include "Currency.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"

// Titles of the printing tests: the own layer's test parties at the bank asked for,
// R$ 1.234,56 due on 15 March 2027, processed on 10 February 2027.
namespace BoletoTeste {

inline TOtr_CobBanc_TiTulo Titulo(const char *ABanco, const char *ANossoNumero = "12345", qint32 ACliente = 1,
                                  qint32 AConta = 1)
{
    TOtr_CobBanc_TiTulo t;
    // The own layer's parties and account, with the beneficiary's code and address besides.
    PreencherPartes(t, ABanco);
    TOtr_CobBanc_Cedente &c = t.Cedente();
    c.SetCodigoCedente(QStringLiteral("1234567"));
    c.SetDigitoCodigoCedente(QStringLiteral("6"));
    c.Endereco().SetRua(QStringLiteral("Avenida Brasil"));
    c.Endereco().SetNumero(QStringLiteral("500"));
    c.Endereco().SetBairro(QStringLiteral("Centro"));
    c.Endereco().SetCidade(QStringLiteral("Curitiba"));
    c.Endereco().SetEstado(QStringLiteral("PR"));
    c.Endereco().SetCEP(QStringLiteral("80010000"));
    c.ContaBancaria().SetPostoBeneficiario(QStringLiteral("03"));
    const QString lBanco = QString::fromLatin1(ABanco);
    t.SetCarteira(lBanco == QLatin1String("341") ? QStringLiteral("109")
                  : lBanco == QLatin1String("001") ? QStringLiteral("17")
                  : lBanco == QLatin1String("104") ? QStringLiteral("14")
                  : lBanco == QLatin1String("399") ? QStringLiteral("CNR")
                                                   : QStringLiteral("1"));
    t.SetNossoNumero(QString::fromLatin1(ANossoNumero));
    t.SetSeuNumero(QStringLiteral("77"));
    t.SetNumeroDocumento(QStringLiteral("NF1520-1"));
    t.SetDataDocumento(EncodeDate(2027, 2, 10));
    t.SetDataProcessamento(EncodeDate(2027, 2, 10));
    t.SetDataVencimento(EncodeDate(2027, 3, 15));
    t.SetValorDocumento(Currency::FromRaw(12345600));
    t.SetEspecieDocumento(TEspT_DM_DuplicatMercant);
    t.SetByteGeracao(QStringLiteral("2"));
    t.SetNroParcela(1);
    t.SetQuantidadeParcela(3);
    t.SetClienteID(ACliente);
    t.SetContaID(AConta);
    return t;
}

// What AAcao raised, or an empty text when it raised nothing.
template <class F>
QString Mensagem(F AAcao)
{
    try {
        AAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

}  // namespace BoletoTeste
