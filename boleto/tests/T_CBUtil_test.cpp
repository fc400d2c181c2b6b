// The own layer's field formatter, check digits and due-date factor.
#include <gtest/gtest.h>

#include "Exception.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

namespace {

struct CasoFormatar {
    const char *Nome;
    const char *Texto;
    int Tamanho;
    bool AcrescentarADireita;
    char16_t Caracter;
    const char *Esperado;
};

const CasoFormatar kFormatar[] = {
    {"acao_direita_zeros", "ação", 6, false, u'0', "00ACAO"},
    {"joao_aparado_cortado_a_direita", "  João  ", 3, true, u' ', "JOA"},
    {"vazio_zeros", "", 5, false, u'0', "00000"},
    {"vazio_preenchimento_nao_letra_vira_branco", "", 5, false, u'#', "     "},
    {"numero_mantem_ultimos", "12345", 3, false, u'0', "345"},
    {"texto_mantem_primeiros", "12345", 3, true, u' ', "123"},
    {"interrogacao_vira_branco", "A?B", 3, true, u' ', "A B"},
    {"preenchimento_minusculo_sai_maiusculo", "1", 3, true, u'x', "1XX"},
    {"largura_zero_vazio", "ABC", 0, true, u' ', ""},
    {"cedilha_e_til", "Conceição", 9, true, u' ', "CONCEICAO"},
};

class Formatar : public testing::TestWithParam<CasoFormatar> {};

TEST_P(Formatar, CampoDeLarguraFixa)
{
    const CasoFormatar &c = GetParam();
    EXPECT_EQ(T_CBUtil::Formatar(QString::fromUtf8(c.Texto), c.Tamanho, c.AcrescentarADireita, QChar(c.Caracter)).toStdString(),
              c.Esperado);
}

INSTANTIATE_TEST_SUITE_P(T_CBUtil, Formatar, testing::ValuesIn(kFormatar),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(T_CBUtil, Modulo10)
{
    EXPECT_EQ(T_CBUtil::Modulo10(QStringLiteral("1234")), QStringLiteral("4"));  // 8+3+4+1 = 16
    EXPECT_EQ(T_CBUtil::Modulo10(QString()), QStringLiteral("0"));
    // 9*2 = 18 adds 1 and 8; with 1*1 the sum is 10, a multiple of ten.
    EXPECT_EQ(T_CBUtil::Modulo10(QStringLiteral("0019")), QStringLiteral("0"));
    EXPECT_THROW(T_CBUtil::Modulo10(QStringLiteral("12a")), EConvertError);
}

TEST(T_CBUtil, Modulo11DigitoOuResto)
{
    EXPECT_EQ(T_CBUtil::Modulo11(QStringLiteral("001"), 9, false), QStringLiteral("9"));
    EXPECT_EQ(T_CBUtil::Modulo11(QStringLiteral("001"), 9, true), QStringLiteral("2"));
    // 5 * 2 = 10: the remainder comes back as two characters, and 11 - 10 is the digit 1.
    EXPECT_EQ(T_CBUtil::Modulo11(QStringLiteral("5"), 9, true), QStringLiteral("10"));
    EXPECT_EQ(T_CBUtil::Modulo11(QStringLiteral("5"), 9, false), QStringLiteral("1"));
    // Remainders 0 and 1 both give the digit 0 (6 * 2 = 12 leaves 1).
    EXPECT_EQ(T_CBUtil::Modulo11(QStringLiteral("6"), 9, false), QStringLiteral("0"));
    EXPECT_EQ(T_CBUtil::Modulo11(QStringLiteral("0"), 9, false), QStringLiteral("0"));
    // Base 2 keeps the weight at 2: 2*(1+1+1) = 6.
    EXPECT_EQ(T_CBUtil::Modulo11(QStringLiteral("111"), 2, true), QStringLiteral("6"));
    EXPECT_THROW(T_CBUtil::Modulo11(QStringLiteral("1 2"), 9, false), EConvertError);
}

TEST(T_CBUtil, FatorVencimentoRecomecaEm1000EmVezDeChegarACincoDigitos)
{
    struct Caso {
        int Ano, Mes, Dia;
        const char *Fator;
    };
    const Caso kCasos[] = {
        {2000, 7, 3, "1000"},   {2025, 2, 21, "9999"}, {2025, 2, 22, "1000"},
        {2025, 2, 23, "1001"},  {2049, 10, 13, "9999"},
        // The own layer's 10000 would push the barcode to 45 digits: the cycle goes on.
        {2049, 10, 14, "1000"},
        // Before the count began there is no factor; the unset date is one of those days.
        {1997, 10, 7, "0"},     {1997, 10, 6, "0"},    {1899, 12, 30, "0"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Fator);
        EXPECT_EQ(T_CBUtil::CalcularFatorVencimento(EncodeDate(c.Ano, c.Mes, c.Dia) + 0.75).toStdString(), c.Fator);
    }
}

TEST(T_CBUtil, FormatarComMascaraDeCPFECNPJ)
{
    EXPECT_EQ(T_CBUtil::FormatarComMascara(QStringLiteral("000.000.000-00;0;_"), QStringLiteral("11144477735")),
              QStringLiteral("111.444.777-35"));
    EXPECT_EQ(T_CBUtil::FormatarComMascara(QStringLiteral("00.000.000/0000-00;0;_"), QStringLiteral("12345678000195")),
              QStringLiteral("12.345.678/0001-95"));
}

}  // namespace
