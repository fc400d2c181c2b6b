// Cora and Asaas: barcodes and printed fields, and every CNAB file refused with their messages.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoAsaas.h"
#include "boleto/bancos/DOZuBancoCora.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Pins the printed number, the beneficiary code and the 44-digit code built from one title, then
// takes the CNPJ away to show that the free field depends on it.
TEST(BancoCora, CodigoDeBarrasECampos)
{
    auto b = Boleto(cobBancoCora, c400);
    b->Cedente().SetCNPJCPF(QStringLiteral("12.345.678/0001-95"));
    b->Cedente().SetAgencia(QStringLiteral("0001"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("9"));
    // The first eight digits of the CNPJ, punctuation dropped, come before the number padded to
    // ten: 123 becomes 0000000123.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("12345678" "0000000123"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("4039")));
    EXPECT_EQ(lCodigo.mid(9, 10), QStringLiteral("0000015075"));
    // The free field is 25 digits: five zeros, 8 of the CNPJ, 10 of the number and 2 of the
    // wallet, so wallet "9" has to be padded to "09".
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("00000" "12345678" "0000000123" "09"));
    EXPECT_EQ(b->Banco().BancoClass().GetLocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do CORA"));
    // Without the beneficiary's number the code would have 36 digits.
    b->Cedente().SetCNPJCPF(QString());
    EXPECT_TRUE(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }).contains(QStringLiteral("Cedente.CNPJCPF")));
}

TEST(BancoAsaas, CodigoDeBarrasECampos)
{
    auto b = Boleto(cobBancoAsaas, c400);
    b->Cedente().SetAgencia(QStringLiteral("0001"));
    b->Cedente().SetAgenciaDigito(QString());
    b->Cedente().SetConta(QStringLiteral("0000123"));
    b->Cedente().SetContaDigito(QStringLiteral("4"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("12345"), QStringLiteral("09"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("000012345"));
    // Leading zeros of the account are dropped for printing, and an empty agency digit leaves no
    // hyphen behind "0001".
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001 / 123-4"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("4619")));
    // Here 3 + 11 + 9 + 2 digits fill the 25 places; neither agency nor account appears in them.
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("111") + QString(11, u'0') + QStringLiteral("000012345" "09"));
    b->Cedente().SetConta(QStringLiteral("0000000"));
    // Stripping the zeros of an all-zero account must leave one "0", not an empty field before the
    // hyphen.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001 / 0-4"));
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().EhObrigatorioAgenciaDV(); }), QStringLiteral("(nada)"));
}

// Each file operation of the two classes, by layout: refused with the class and the operation,
// before any line is written or any title read.
TEST(BancosSemArquivo, RemessaERetornoRecusados)
{
    // The wording differs by class ("Remessa 400" against "Remessa CNAB400"), so each row spells
    // out its own operation names.
    struct TCaso {
        TDOZuTipoCobranca Tipo;
        TDOZuLayoutRemessa Layout;
        const char *Classe, *Remessa, *Retorno;
    } const kCasos[] = {
        {cobBancoCora, c400, "TDOZuBancoCora", "Remessa 400", "Retorno 400"},
        {cobBancoCora, c240, "TDOZuBancoCora", "Remessa 240", "Retorno 240"},
        {cobBancoAsaas, c400, "TDOZuBancoAsaas", "Remessa CNAB400", "Retorno CNAB400"},
        {cobBancoAsaas, c240, "TDOZuBancoAsaas", "Remessa CNAB240", "Retorno CNAB240"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Remessa);
        auto b = Boleto(k.Tipo, k.Layout);
        Titulo(*b, QStringLiteral("1"), QStringLiteral("09"));
        // Both arguments go into one arg() call, which replaces %1 and %2 in a single pass.
        const auto lMensagem = [&](const char *AOperacao) {
            return QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                .arg(QString::fromLatin1(k.Classe), QString::fromLatin1(AOperacao));
        };
        // Declared outside the lambda so that it can be inspected after the refusal: the
        // assignment does not happen when Bytes raises, and the array stays empty.
        QByteArray lBytes;
        EXPECT_EQ(Mensagem([&] { lBytes = Bytes(*b); }), lMensagem(k.Remessa));
        EXPECT_TRUE(lBytes.isEmpty());
        TStringList lLinhas;
        lLinhas.Add(QStringLiteral("cabeçalho"));
        EXPECT_EQ(Mensagem([&] {
                      // Each layout has its own reading method, called here on the bank class
                      // directly.
                      if (k.Layout == c400)
                          b->Banco().BancoClass().LerRetorno400(lLinhas);
                      else
                          b->Banco().BancoClass().LerRetorno240(lLinhas);
                  }),
                  lMensagem(k.Retorno));
    }
    // Through the component: a CNAB 240 file of Asaas.
    auto b = Boleto(cobBancoAsaas, c240);
    // Bank 461 stands in columns 1 to 3 of both records and "2" in column 143 marks a return, so
    // the file gets as far as the bank class before it is refused.
    const QString lBanco = QStringLiteral("461");
    EXPECT_EQ(Mensagem([&] {
                  LerRetorno(*b, {TLinha(240).Por(1, lBanco + QStringLiteral("00000")).Por(143, "2").Texto(),
                                  TLinha(240).Por(1, lBanco + QStringLiteral("99999")).Texto()});
              }),
              QStringLiteral("ESSE METODO TDOZuBancoAsaas Retorno CNAB240 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"));
    EXPECT_EQ(b->ListadeBoletos().Count(), 0);
}

}  // namespace
