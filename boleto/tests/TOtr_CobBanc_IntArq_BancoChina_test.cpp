// Banco da China: the generic CNAB 400 header with the bank's code, the bank's own detail
// record, its return reader and rejection texts; no boleto numbers and no CNAB 240.
#include <gtest/gtest.h>

#include <functional>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BancoChina.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// Cedente code, participant number and carteira are set here because the detail record writes or
// depends on them; the code 987654, for example, fills positions 18-37 with leading zeros.
TOtr_CobBanc_TiTulo TituloChina(const char *ASeuNumero = "PED-1")
{
    TOtr_CobBanc_TiTulo t = TituloTeste("083", "1", ASeuNumero);
    t.Cedente().SetCodigoCedente(QStringLiteral("987654"));
    t.SetNumeroParticipante(QStringLiteral("PARC-7"));
    t.SetCarteira(QStringLiteral("21"));
    return t;
}

QStringList GerarChina(const QList<TOtr_CobBanc_TiTulo> &ATitulos)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_BancoChina>(ATitulos, CobBancLA_CNAB400);
}

// For one title the file has three records, and the number at 395-400 counts all of them, header
// and trailer included: 000001 to 000003.
TEST(BancoChina, CabecalhoComOCodigoDoBanco)
{
    const QStringList l = GerarChina({TituloChina()});
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Pos(l[0], 1, 19), "01REMESSA01COBRANCA");
    EXPECT_EQ(Pos(l[0], 77, 79), "083");
    EXPECT_EQ(Pos(l[0], 80, 94), "BANCO DA CHINA ");
    EXPECT_EQ(Pos(l[0], 109, 117), std::string(9, ' '));
    EXPECT_EQ(Pos(l[0], 395, 400), "000001");
    EXPECT_EQ(Pos(l[2], 1, 1), "9");
    EXPECT_EQ(Pos(l[2], 395, 400), "000003");
}

// The ranges cover positions 1 to 400 without a gap, so a change to any field of the record shows
// up here under its own range.
TEST(BancoChina, DetalheCampoACampo)
{
    TOtr_CobBanc_TiTulo t = TituloChina();
    t.SetNumeroDocumento(QStringLiteral("NF-4711"));
    t.SetValorMoraJuros(Currency(0.25));
    t.SetEspecieDocumento(TEspT_AP_ApoliceSeguro);
    t.SetDataProtesto(t.DataVencimento() + 10);
    const QString d = GerarChina({t})[1];
    ASSERT_EQ(d.size(), 400);
    // Several ranges join neighbouring fields. 121-139 is the due date 100325 and then 150,00 as
    // thirteen digits in cents; 327-351 is the postal code, the city in fifteen characters and the
    // state; 392-394 is ten days to protest and then a 0.
    const std::pair<std::pair<int, int>, const char *> kCampos[] = {
        {{1, 3}, "102"},
        {{4, 17}, "12345678000195"},
        {{18, 37}, "00000000000000987654"},
        {{38, 62}, "PARC-7                   "},
        {{63, 107}, "                                             "},
        {{108, 110}, "101"},
        {{111, 120}, "NF-4711   "},
        {{121, 139}, "1003250000000015000"},
        {{140, 150}, "0000000008N"},
        {{151, 160}, "1002250000"},
        {{161, 173}, "0000000000025"},
        {{174, 218}, "000000000000000000000000000000000000000000000"},
        {{219, 234}, "0100011144477735"},
        {{235, 274}, "JOSE DA SILVA                           "},
        {{275, 314}, "RUA DAS FLORES 100 APTO 2               "},
        {{315, 326}, "CENTRO      "},
        {{327, 351}, "01310100SAO PAULO      SP"},
        {{352, 391}, "                                        "},
        {{392, 394}, "100"},
        {{395, 400}, "000002"},
    };
    for (const auto &[lFaixa, lEsperado] : kCampos)
        EXPECT_EQ(Pos(d, lFaixa.first, lFaixa.second), lEsperado) << lFaixa.first << "-" << lFaixa.second;
}

TEST(BancoChina, EspecieCarteiraProtestoEMovimento)
{
    // This title has both the Indicacao kind and no carteira; its record must show 00 at 148-149
    // and 6 at 108, where a title with carteira 21 has 1.
    TOtr_CobBanc_TiTulo lIndicacao = TituloChina();
    lIndicacao.SetEspecieDocumento(TEspT_DMI_DuplicatMercantIndicacao);
    lIndicacao.SetCarteira(QString());
    TOtr_CobBanc_TiTulo lBaixa = TituloChina();
    lBaixa.SetTipoOcorrencia(2);
    lBaixa.SetEspecieDocumento(TEspT_Outros);
    // A protest date before the due date would make the count negative; the record must show 00
    // days, the same as a title with no protest date set.
    lBaixa.SetDataProtesto(lBaixa.DataVencimento() - 1);
    const QStringList l = GerarChina({lIndicacao, lBaixa, TituloChina()});
    ASSERT_EQ(l.size(), 5);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(l[i].size(), 400);
        EXPECT_EQ(Pos(l[i], 1, 1), "1");
        // The header is record 1, so the title at index i has number i + 1, filled to six digits:
        // index 3 gives 000004.
        EXPECT_EQ(Pos(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0').toStdString());
    }
    EXPECT_EQ(Pos(l[1], 148, 149), "00");
    EXPECT_EQ(Pos(l[1], 108, 108), "6");
    EXPECT_EQ(Pos(l[2], 109, 110), "02");
    EXPECT_EQ(Pos(l[2], 148, 149), "99");
    EXPECT_EQ(Pos(l[2], 392, 393), "00");
    EXPECT_EQ(Pos(l[3], 148, 149), "01");
    EXPECT_EQ(Pos(l[3], 392, 393), "00");
}

// The title reaches the bank's class through code 083, and the four number methods end in an
// "Abstract Error" exception. Code that prints boletos must not expect a barcode, line or nosso
// número from this bank.
TEST(BancoChina, SemNumerosDeBoletoNemCnab240)
{
    const TOtr_CobBanc_TiTulo t = TituloChina();
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), S("Abstract Error"));
    EXPECT_EQ(Mensagem([&] { t.RepresentacaoNumerica(); }), S("Abstract Error"));
    EXPECT_EQ(Mensagem([&] { t.NossoNumeroCompleto(); }), S("Abstract Error"));
    EXPECT_EQ(Mensagem([&] { t.NossoNumeroFormatado(); }), S("Abstract Error"));
    TOtr_CobBanc_IntArq_BancoChina b;
    EXPECT_EQ(b.GetLocalPagamentoPadrao(),
              S("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO BANCO DA CHINA\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO BANCO DA CHINA"));
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB240);
    c.Titulos().Add(t);
    QStringList l;
    // The call is made twice because one check looks at the exception's type and the next at its
    // text.
    EXPECT_THROW(b.GerarRemessa(c, l), TExceptionValidacao);
    EXPECT_EQ(Mensagem([&] { b.GerarRemessa(c, l); }), S("Recurso nao compativel!"));
    // An empty list is enough: the refusal comes before any look at the lines, unlike a reader
    // that would complain of an empty return.
    EXPECT_EQ(Mensagem([&] { b.LerRetorno240(c, {}); }), S("Recurso nao compativel!"));
}

QString Linha(std::initializer_list<std::pair<int, QString>> ACampos) { return LinhaCom(400, ACampos); }

// The bank code at 77 can be changed to build another bank's file. The date has a two-digit year,
// so 120325 is read as 12 March 2025.
QString Cabecalho(const char *ABanco = "083", const char *AData = "120325")
{
    return Linha({{1, S("02RETORNO01COBRANCA")}, {47, S("ZELNAR COMERCIO LTDA")}, {77, S(ABanco)}, {95, S(AData)},
                  {101, S("00042")}, {395, S("000001")}});
}

// The zeros from 153 to 292 are laid down first, so that amount fields not filled here are still
// numeric; the title's amount at 153 and the paid amount at 254 are then written over them. Put
// after those two, the zeros would wipe them out.
QString Detalhe(const char *AInscricao, const char *ASeuNumero, const char *AData)
{
    return Linha({{1, S("1")}, {2, S(AInscricao)}, {4, S("12345678000195")}, {38, S(ASeuNumero)}, {63, S("00001234")},
                  {107, S("21")}, {109, S("06")}, {111, S(AData)}, {117, S("NF-4711")}, {153, QString(140, u'0')},
                  {153, S("0000000015000")}, {169, S("1234")}, {173, S("5")}, {254, S("0000000014900")},
                  {347, S("JOSE DA SILVA")}});
}

// The record of type 4 between the two details gives no title, so three inner lines yield two
// titles.
TEST(BancoChina, RetornoLido)
{
    const QStringList r{Cabecalho(),
                        Detalhe("02", "", "010170"),
                        Linha({{1, S("4")}}),
                        Detalhe("77", "PED-2", "311269"),
                        Linha({{1, S("9")}})};
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_BancoChina b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    EXPECT_EQ(c.DataArquivo(), EncodeDate(2025, 3, 12));
    EXPECT_EQ(c.NumeroArquivo(), 42);
    ASSERT_EQ(c.Titulos().Count(), 2);
    const TOtr_CobBanc_TiTulo &t = c.Titulos().GetItem(0);
    EXPECT_EQ(t.Cedente().TipoInscricao(), CobBancTi_PessoaJuridica);
    EXPECT_EQ(t.Cedente().Nome(), S("ZELNAR COMERCIO LTDA"));
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), S("083"));
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia(), S("1234"));
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta(), S("5"));
    // The first detail has a blank seu número, so the title is to be found by its nosso número;
    // the second brings PED-2 and the flag is false.
    EXPECT_TRUE(t.RetornoNossoNumero());
    EXPECT_EQ(t.NossoNumero(), S("00001234"));
    EXPECT_EQ(t.NumeroDocumento(), S("NF-4711"));
    EXPECT_EQ(t.Carteira(), S("21"));
    EXPECT_EQ(t.OcorrenciaOriginal(), S("06"));
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal(), S("06-Liquidação Normal"));
    // Together with 311269 in the second detail, this fixes where two-digit years turn: 70 is read
    // as 1970 and 69 as 2069.
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(1970, 1, 1));
    // The detail built here has no credit date of its own, and the title shows the occurrence date
    // in its place.
    EXPECT_EQ(t.DataCredito(), EncodeDate(1970, 1, 1));
    EXPECT_EQ(t.ValorDocumento(), Currency(150));
    EXPECT_EQ(t.ValorPago(), Currency(149));
    // The payer's name as the 29 characters hold it.
    EXPECT_EQ(t.Sacado().Nome(), S("JOSE DA SILVA").leftJustified(29));
    EXPECT_EQ(t.MotivoRejeicaoComando(), QString());
    const TOtr_CobBanc_TiTulo &t2 = c.Titulos().GetItem(1);
    EXPECT_FALSE(t2.RetornoNossoNumero());
    EXPECT_EQ(t2.SeuNumero(), S("PED-2"));
    EXPECT_EQ(t2.DataOcorrencia(), EncodeDate(2069, 12, 31));
    // An inscription code the bank does not use keeps the one read before.
    EXPECT_EQ(t2.Cedente().TipoInscricao(), CobBancTi_PessoaJuridica);
}

// Everything but the code 341 at 77-79 matches a valid file, so the message can come from the bank
// check alone.
TEST(BancoChina, RetornoDeOutroBanco)
{
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_BancoChina b;
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, {Cabecalho("341"), Detalhe("02", "", "010170"), Linha({{1, S("9")}})}); }),
              S("Este não é um retorno de cobrança do banco 083 - Banco da China"));
}

TEST(BancoChina, TextosDeRejeicao)
{
    // Codes are matched as two characters of text: "3" is not taken for "03". Unknown, empty and
    // "00" codes give an empty text and no exception. The texts are compared exactly, down to the
    // double space after "Gerencial -".
    const std::pair<const char *, const char *> kCasos[] = {
        {"03", "CEP inválido - Cobrador não Localizado"},
        {"AB", "Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
        {"DC", "Análise Gerencial -  Cedente com limite cancelado"},
        {"HD", "Título com Aceite"},
        {"00", ""},
        {"ZZ", ""},
        {"", ""},
        {"3", ""},
    };
    for (const auto &[lCodigo, lTexto] : kCasos)
        EXPECT_EQ(TOtr_CobBanc_IntArq_BancoChina::GetDescricaoMotivoRejeicao(S(lCodigo)), S(lTexto)) << lCodigo;
}

}  // namespace
