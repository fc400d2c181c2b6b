/*
 * Checks the 44-character document access key from both ends: it is assembled from its fields,
 * then validated, cut back into those fields and formatted for print. One table of finished keys
 * drives assembly, validation and the field readers, so a change to a field's offset shows up on
 * both the writing and the reading side. A second table holds malformed keys that must be refused.
 * The rest covers the numeric code, drawn or given, and the modulo 11 digit shared by keys and by
 * the CNPJ and CPF checks.
 */
#include <gtest/gtest.h>
#include "DOZuChaveAcesso.h"
#include "DOZuDocumentoChave.h"
#include "Exception.h"
#include "TDOZuValidador.h"

namespace {

// Keys built by hand and their check digits worked out apart from the code under test.
struct CasoChave {
    // Becomes the suffix of the generated test name, so it must be unique in the table and use
    // just letters, digits and underscores.
    const char *nome;
    int cUF, ano, mes;
    const char *documento;
    // An extra of -1 leaves the code its eight positions. Any digit there goes in after tpEmis and
    // the code shrinks to seven, so in the model 66 row 12345678 is written, and read back, as
    // 1234567.
    int modelo, serie, numero, tpEmis, codigo, extra;
    const char *chave;
    const char *emitente;  // what ChaveAcessoCNPJCPF reads back
    int codigoLido;
};
// A key reads as UF 2, year and month 4, document 14, model 2, series 3, number 9, tpEmis 1, code
// 8 and check digit 1. The first row splits as 35 2405 11222333000181 55 001 000000123 1 87654321
// 9. The CPF row fills its document field with three leading zeros, which the reader drops again.
const CasoChave kChaves[] = {
    {"nfe_cnpj", 35, 2024, 5, "11.222.333/0001-81", 55, 1, 123, 1, 87654321, -1,
     "35240511222333000181550010000001231876543219", "11222333000181", 87654321},
    {"nfce_cnpj_alfanumerico", 35, 2025, 1, "12.ABC.345/01DE-35", 65, 2, 4567, 1, 24681357, -1,
     "35250112ABC34501DE35650020000045671246813570", "12ABC34501DE35", 24681357},
    {"nfe_cpf_serie_920", 35, 2024, 5, "111.444.777-35", 55, 920, 77, 1, 13572468, -1,
     "35240500011144477735559200000000771135724689", "11144477735", 13572468},
    {"nf3e_digito_extra_corta_codigo", 35, 2024, 5, "11222333000181", 66, 1, 1, 1, 12345678, 1,
     "35240511222333000181660010000000011112345670", "11222333000181", 1234567},
};
class ChaveAcesso : public testing::TestWithParam<CasoChave> {};

TEST_P(ChaveAcesso, MontaValidaECorta)
{
    const auto &C = GetParam();
    const QString Esperada = QString::fromLatin1(C.chave);
    // Day 15 leaves no trace in the key, which carries just the two-digit year and the month.
    const QString Chave = MontarChaveAcesso(C.cUF, EncodeDate(C.ano, C.mes, 15), QString::fromUtf8(C.documento),
                                            C.serie, C.numero, C.tpEmis, C.codigo, C.modelo, C.extra);
    EXPECT_EQ(Chave, Esperada);
    EXPECT_TRUE(ValidarChaveAcesso(Esperada));
    EXPECT_TRUE(ValidarChaveAcesso(QStringLiteral("NFe") + Esperada));
    int Digito = -1;
    // An assertion, because Digito means nothing when the calculation fails and the next line
    // compares it.
    ASSERT_TRUE(CalcularDigitoChave(Esperada.left(43), Digito));
    EXPECT_EQ(QString::number(Digito), Esperada.right(1));
    // The same digit must come from the general modulo 11 routine run over the first 43
    // characters, so the two calculations cannot drift apart.
    EXPECT_EQ(::DigitoModulo11(Esperada.left(43), 2, 9), Esperada.right(1));

    // The readers get the key with its prefix, so each offset has to be counted after the three
    // letters.
    const QString Id = QStringLiteral("NFe") + Esperada;
    EXPECT_EQ(ChaveAcessoCodigoUF(Id), C.cUF);
    EXPECT_EQ(ChaveAcessoModelo(Id), QString::number(C.modelo));
    EXPECT_EQ(ChaveAcessoCNPJCPF(Id), QString::fromLatin1(C.emitente));
    EXPECT_EQ(ChaveAcessoSerie(Id), C.serie);
    EXPECT_EQ(ChaveAcessoNumero(Id), C.numero);
    EXPECT_EQ(ChaveAcessoTipoEmissao(Id), C.tpEmis);
    EXPECT_EQ(ChaveAcessoCodigoNumerico(Id), C.codigoLido);
    EXPECT_EQ(ChaveAcessoDigito(Id), Esperada.right(1).toInt());
}
INSTANTIATE_TEST_SUITE_P(Modelos, ChaveAcesso, testing::ValuesIn(kChaves),
                         [](const auto &info) { return std::string(info.param.nome); });

// Model 59 has a nine-digit series, a six-digit number, a six-digit code and no emission type,
// which therefore reads as 0. After the model, this key splits as 900001234 000321 123456 5.
TEST(ChaveAcesso, Modelo59TemOutroLeiaute)
{
    const QString Chave = QStringLiteral("CFe35240511222333000181599000012340003211234565");
    EXPECT_TRUE(ValidarChaveAcesso(Chave));
    EXPECT_EQ(ChaveAcessoTipoEmissao(Chave), 0);
    EXPECT_EQ(ChaveAcessoSerie(Chave), 900001234);
    EXPECT_EQ(ChaveAcessoNumero(Chave), 321);
    EXPECT_EQ(ChaveAcessoCodigoNumerico(Chave), 123456);
}

struct ChaveInvalida { const char *nome; const char *chave; };
// The first row is a valid key without its check digit and the second is the same key with one
// character too many. The UF, month and CNPJ rows carry a recomputed check digit, otherwise they
// would be refused for the digit and prove nothing about their field.
const ChaveInvalida kInvalidas[] = {
    {"curta_43", "3524051122233300018155001000000123187654321"},
    {"longa_45", "352405112223330001815500100000012318765432190"},
    {"digito_errado", "35240511222333000181550010000001231876543218"},
    {"uf_00", "00240511222333000181550010000001231876543213"},
    {"mes_13", "35241311222333000181550010000001231876543214"},
    {"cnpj_digito_errado", "35240511222333000182550010000001231876543210"},
    {"vazia", ""},
};
class ChaveAcessoInvalida : public testing::TestWithParam<ChaveInvalida> {};
TEST_P(ChaveAcessoInvalida, Recusada)
{
    EXPECT_FALSE(ValidarChaveAcesso(QString::fromLatin1(GetParam().chave)));
}
INSTANTIATE_TEST_SUITE_P(Casos, ChaveAcessoInvalida, testing::ValuesIn(kInvalidas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The invalid keys above must fail only for the reason they are named after.
TEST(ChaveAcessoInvalida, SoOCampoNomeadoEstaErrado)
{
    const auto DigitoCerto = [](const char *AChave) {
        // D is read after the call has succeeded, an order that the && below guarantees.
        int D = -1;
        return CalcularDigitoChave(QString::fromLatin1(AChave).left(43), D)
               && QString::number(D) == QString::fromLatin1(AChave).right(1);
    };
    EXPECT_TRUE(DigitoCerto("00240511222333000181550010000001231876543213"));
    EXPECT_TRUE(DigitoCerto("35241311222333000181550010000001231876543214"));
    EXPECT_TRUE(DigitoCerto("35240511222333000182550010000001231876543210"));
}

TEST(ChaveAcesso, CodigoNumerico)
{
    // -5 is written as zeros; 0 and -1 draw a code that is neither forbidden nor the number.
    const QString Zeros = MontarChaveAcesso(35, EncodeDate(2024, 5, 1), QStringLiteral("11222333000181"), 1, 8, 1,
                                            -5, 55);
    // Offset 35 is the sum of the fields before the code: 2+4+14+2+3+9+1.
    EXPECT_EQ(Zeros.mid(35, 8), QStringLiteral("00000000"));
    for (const int Pedido : {0, -1}) {
        // The code is drawn at random, so one pass could miss a bad draw; the first bad one stops
        // the test and prints its value.
        for (int i = 0; i < 200; ++i) {
            const QString Chave = MontarChaveAcesso(35, EncodeDate(2024, 5, 1), QStringLiteral("11222333000181"),
                                                    1, 12345678, 1, Pedido, 55);
            const int Codigo = ChaveAcessoCodigoNumerico(Chave);
            ASSERT_TRUE(CodigoNumericoValido(Codigo, 12345678, 8)) << Codigo;
            ASSERT_TRUE(ValidarChaveAcesso(Chave));
        }
    }
}

TEST(ChaveAcesso, CodigosProibidos)
{
    // With document number 1 no refusal here can come from equality with the number. What is
    // refused is one digit repeated or a run counting upwards, which may wrap from 9 to 0. The
    // code is padded to its width first, so 1234567 counts as 01234567 at width 8.
    for (const int Codigo : {0, 11111111, 99999999, 12345678, 90123456, 1234567})
        EXPECT_FALSE(CodigoNumericoValido(Codigo, 1, 8)) << Codigo;
    for (const int Codigo : {0, 7777777, 1234567, 9012345, 123456})
        EXPECT_FALSE(CodigoNumericoValido(Codigo, 1, 7)) << Codigo;
    // A code equal to the document number is refused even though its digits form no forbidden
    // pattern.
    EXPECT_FALSE(CodigoNumericoValido(4242, 4242, 8));
    EXPECT_TRUE(CodigoNumericoValido(87654321, 1, 8));
    EXPECT_TRUE(CodigoNumericoValido(12345678, 1, 7));  // a forbidden 8-digit run is a plain 7-digit code
}

TEST(ChaveAcesso, CamposLargosSaoCortadosAEsquerda)
{
    const QString Chave = MontarChaveAcesso(35, EncodeDate(2024, 5, 1), QStringLiteral("111.444.777-35"), 1000, 1, 1,
                                            87654321, 55);
    // Series 1000 does not fit in three positions and keeps its leading digits, giving 100. Offset
    // 22 is where the series starts, after UF, date, document and model.
    EXPECT_EQ(Chave.mid(22, 3), QStringLiteral("100"));
    EXPECT_EQ(Chave.mid(6, 14), QStringLiteral("00011144477735"));
}

TEST(ChaveAcesso, LetrasMinusculasDoCNPJNaoQuebramODigito)
{
    // The letters must be raised to upper case before the digit is calculated, since a character's
    // value comes from its code; the result is the same key as the upper-case row of the table.
    const QString Chave = MontarChaveAcesso(35, EncodeDate(2025, 1, 1), QStringLiteral("12.abc.345/01de-35"), 2, 4567,
                                            1, 24681357, 65);
    EXPECT_EQ(Chave, QStringLiteral("35250112ABC34501DE35650020000045671246813570"));
}

TEST(ChaveAcesso, CodigoNumericoComModeloInvalidoLevanta)
{
    // These 19 characters end before the model at offset 20. The model decides where the code
    // lies, so without it the reader raises instead of returning a number.
    EXPECT_THROW(ChaveAcessoCodigoNumerico(QStringLiteral("3524051122233300018")), EConvertError);
}

TEST(ChaveAcesso, DigitosDaChave)
{
    // What comes back is the run of digits at the end of the text, so a final letter leaves
    // nothing.
    EXPECT_EQ(DigitosDaChave(QStringLiteral("A1B23")), QStringLiteral("23"));
    EXPECT_EQ(DigitosDaChave(QStringLiteral("A1B2C")), QString());
    EXPECT_EQ(DigitosDaChave(QStringLiteral("NFe3524")), QStringLiteral("3524"));
}

TEST(ChaveAcesso, Formatacao)
{
    EXPECT_EQ(FormatarChaveAcesso(QStringLiteral("NFe35240511222333000181550010000001231876543219")),
              QStringLiteral("3524 0511 2223 3300 0181 5500 1000 0001 2318 7654 3219"));
    // Groups of four are cut from the left, and an incomplete last group stays short.
    EXPECT_EQ(FormatarChaveAcesso(QStringLiteral("123456")), QStringLiteral("1234 56"));
    EXPECT_EQ(FormatarNumeroDocumento(QStringLiteral("123")), QStringLiteral("000.000.123"));
    // The number is trimmed, filled with zeros to nine digits and cut to its first nine when
    // longer.
    EXPECT_EQ(FormatarNumeroDocumento(QStringLiteral(" 123456789012 ")), QStringLiteral("123.456.789"));
}

struct CasoModulo11 { const char *nome; const char *texto; int primeiro, ultimo; const char *digito; };
// Weights run from right to left, from primeiro up to ultimo and round again. For 112223330001 the
// weighted sum is 102, the remainder by 11 is 3, and 11-3 gives 8. Letters count as their
// character code minus 48, so A is 17; 12ABC34501DE sums to 459, remainder 8, digit 3. A CPF uses
// weights up to 11, so its ten digits never repeat one.
const CasoModulo11 kModulo11[] = {
    {"cnpj_primeiro_digito", "112223330001", 2, 9, "8"},
    {"cnpj_segundo_digito", "1122233300018", 2, 9, "1"},
    {"cnpj_alfanumerico", "12ABC34501DE", 2, 9, "3"},
    {"cpf_primeiro_digito", "111444777", 2, 11, "3"},
    {"cpf_segundo_digito", "1114447773", 2, 11, "5"},
    {"resto_zero_ou_um_da_zero", "0", 2, 9, "0"},
};
class DigitoModulo11 : public testing::TestWithParam<CasoModulo11> {};
TEST_P(DigitoModulo11, Calcula)
{
    const auto &C = GetParam();
    // The leading :: is required: inside this test the bare name means the fixture class, not the
    // function.
    EXPECT_EQ(::DigitoModulo11(QString::fromLatin1(C.texto), C.primeiro, C.ultimo), QString::fromLatin1(C.digito));
}
INSTANTIATE_TEST_SUITE_P(Documentos, DigitoModulo11, testing::ValuesIn(kModulo11),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DigitoModulo11, DocumentosDoEmitente)
{
    EXPECT_TRUE(CNPJValidoChave(QStringLiteral("11222333000181")));
    EXPECT_TRUE(CNPJValidoChave(QStringLiteral("12ABC34501DE35")));
    // Fourteen zeros satisfy the arithmetic, since a sum of 0 gives digit 0, so they need a
    // refusal of their own. The CPF of eleven ones below is the same case: both of its sums leave
    // remainder 10 and give digit 1.
    EXPECT_FALSE(CNPJValidoChave(QStringLiteral("00000000000000")));
    EXPECT_FALSE(CNPJValidoChave(QStringLiteral("11222333000182")));
    EXPECT_FALSE(CNPJValidoChave(QStringLiteral("1122233300018")));
    EXPECT_TRUE(CPFValidoChave(QStringLiteral("11144477735")));
    EXPECT_FALSE(CPFValidoChave(QStringLiteral("11111111111")));
    EXPECT_FALSE(CPFValidoChave(QStringLiteral("11144477734")));
}

} // namespace
