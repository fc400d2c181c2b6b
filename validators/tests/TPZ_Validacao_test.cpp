/*
 * Checks the functions of TPZ_Validacao: yes/no tests of document numbers, masks for display,
 * modulus 11 digits and the placeholders of initial values. Tables pair a function pointer with
 * one input and one expected answer, and a single parameterised test runs each table. Some rules
 * differ from those of TDOZuValidador, such as lower-case CNPJ letters and GTIN prefixes, and the
 * expectations pin those differences. The flag test borrows the global DadosGerais and puts its
 * value back, while the placeholder tests read their values from a fixture.
 */
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Exception.h"
#include "TDadosGerais.h"
#include "TDOZuValidador.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"

namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

struct CasoBool {
    const char *nome;
    bool (*funcao)(const QString &);
    const char *entrada;
    // False also covers malformed input: a letter in a CEI or a time of 25:61 must give false, not
    // an exception.
    bool esperado;
};

// Similar functions part ways on the same number: 2000000000008 has a correct digit (2 x 1 = 2, 10
// - 2 = 8), so DigitoGtinConfere accepts it, but Ean13 refuses its prefix. CNPJ 11.111.111/1111-80
// passes because the sums 58 and 78 leave 3 and 1, digits 8 and 0. CEI 123456789010 has the
// weighted sum 173, and 7 + 3 = 10 gives the digit 0. PISValido drops the first of twelve stored
// digits, so an 11-digit PIS ends up one short.
const CasoBool kBooleanos[] = {
    {"cnpj_uns_com_digitos_certos", TPZ_Validacao::CNPJValido, "11.111.111/1111-80", true},
    {"cnpj_catorze_iguais", TPZ_Validacao::CNPJValido, "11111111111111", false},
    {"cnpj_alfanumerico", TPZ_Validacao::CNPJValido, "12.ABC.345/01DE-35", true},
    {"cnpj_alfanumerico_minusculo_recusado", TPZ_Validacao::CNPJValido, "12.abc.345/01de-35", false},
    {"cnpj_digito_errado", TPZ_Validacao::CNPJValido, "11.222.333/0001-80", false},
    {"cpf_valido", TPZ_Validacao::CPFValido, "529.982.247-25", true},
    {"cpf_nove_primeiros_iguais", TPZ_Validacao::CPFValido, "111.111.111-11", false},
    {"cpf_dez_digitos", TPZ_Validacao::CPFValido, "5299822472", false},
    {"cnpj_cpf_com_cpf", TPZ_Validacao::CNPJ_CPF_Valido, "529.982.247-25", true},
    {"cnpj_cpf_com_cnpj", TPZ_Validacao::CNPJ_CPF_Valido, "11.222.333/0001-81", true},
    {"cnpj_cpf_alfanumerico", TPZ_Validacao::CNPJ_CPF_Valido, "12ABC34501DE35", true},
    {"cnpj_cpf_doze", TPZ_Validacao::CNPJ_CPF_Valido, "529982247250", false},
    {"cei_valido", TPZ_Validacao::CEIValido, "111111111118", true},
    {"cei_soma_com_dezena", TPZ_Validacao::CEIValido, "123456789010", true},
    {"cei_digito_errado", TPZ_Validacao::CEIValido, "123456789011", false},
    {"cei_doze_iguais", TPZ_Validacao::CEIValido, "000000000000", false},
    {"cei_pontuado_nao_reduzido", TPZ_Validacao::CEIValido, "11.111.111.111-8", false},
    {"cei_letra_responde_falso", TPZ_Validacao::CEIValido, "11111111111A", false},
    {"ip_valido", TPZ_Validacao::IPValido, "192.168.0.1", true},
    {"ip_fora_da_faixa", TPZ_Validacao::IPValido, "192.168.0.256", false},
    {"ip_so_dois_pontos_responde_falso", TPZ_Validacao::IPValido, "192.168.0", false},
    {"ip_letras_responde_falso", TPZ_Validacao::IPValido, "a.b.c.d", false},
    {"ip_quarta_parte_com_ponto", TPZ_Validacao::IPValido, "1.2.3.4.5", false},
    {"uf_ex", TPZ_Validacao::UFValido, "EX", true},
    {"uf_minuscula", TPZ_Validacao::UFValido, "sp", false},
    {"uf_tres_letras", TPZ_Validacao::UFValido, "SPX", false},
    {"hora_valida", TPZ_Validacao::HoraValida, "12:32", true},
    {"hora_mascara_vazia", TPZ_Validacao::HoraValida, "  :  ", false},
    {"hora_malformada_responde_falso", TPZ_Validacao::HoraValida, "25:61", false},
    {"ean13", TPZ_Validacao::Ean13, "7891000315507", true},
    {"ean13_comeca_com_2", TPZ_Validacao::Ean13, "2000000000008", false},
    {"ean13_prefixo_recusado", TPZ_Validacao::Ean13, "1400000000007", false},
    {"ean12_qualquer_prefixo", TPZ_Validacao::Ean12, "036000291452", true},
    {"ean8", TPZ_Validacao::Ean8, "96385074", true},
    {"ean14", TPZ_Validacao::Ean14, "17891000315504", true},
    {"ean18", TPZ_Validacao::Ean18, "123456789012345675", true},
    {"ean18_errado", TPZ_Validacao::Ean18, "123456789012345676", false},
    {"ean_qualquer", TPZ_Validacao::Ean, "7891000315507", true},
    {"ean_com_pontuacao", TPZ_Validacao::Ean, "789-1000315507", false},
    {"ean_digito_errado", TPZ_Validacao::Ean, "7891000315508", false},
    {"digito_ean13_da_loja_prefixo_2", TPZ_Validacao::DigitoGtinConfere, "2000000000008", true},
    {"digito_ean13_prefixo_sem_gs1", TPZ_Validacao::DigitoGtinConfere, "1400000000007", true},
    {"digito_ean13_errado", TPZ_Validacao::DigitoGtinConfere, "2000000000009", false},
    {"digito_ean8", TPZ_Validacao::DigitoGtinConfere, "96385074", true},
    {"digito_upc12", TPZ_Validacao::DigitoGtinConfere, "036000291452", true},
    {"digito_gtin14", TPZ_Validacao::DigitoGtinConfere, "17891000315504", true},
    {"digito_comprimento_sem_digito", TPZ_Validacao::DigitoGtinConfere, "1234567890", false},
    {"digito_com_letra", TPZ_Validacao::DigitoGtinConfere, "200000000000A", false},
    {"prefixo_789", TPZ_Validacao::PrefixoGtinValido, "7891000315507", true},
    {"prefixo_200_recusado_aqui", TPZ_Validacao::PrefixoGtinValido, "2001234567893", false},
    {"prefixo_curto", TPZ_Validacao::PrefixoGtinValido, "78", false},
    {"prefixo_com_letra", TPZ_Validacao::PrefixoGtinValido, "7A9", false},
    {"pis_forma_guardada", TPZ_Validacao::PISValido, "0120.34567.89/9", true},
    {"pis_onze_digitos_perde_o_primeiro", TPZ_Validacao::PISValido, "12034567899", false},
};

class ValidacaoBool : public testing::TestWithParam<CasoBool> {};

TEST_P(ValidacaoBool, Responde)
{
    EXPECT_EQ(GetParam().funcao(U(GetParam().entrada)), GetParam().esperado);
}

// The mask table reuses the instance name Validacao; the two suites stay apart through their
// fixture classes.
INSTANTIATE_TEST_SUITE_P(Validacao, ValidacaoBool, testing::ValuesIn(kBooleanos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Validacao, ListasDePrefixoSaoDistintas)
{
    // The validator's GS1 table accepts 200 (in-store numbers); the screens' list does not.
    EXPECT_EQ(ValidarPrefixoGTIN(QStringLiteral("2001234567893")), QString());
    EXPECT_FALSE(TPZ_Validacao::PrefixoGtinValido(QStringLiteral("2001234567893")));
}

TEST(Validacao, InscricaoValidaUsaOValidador)
{
    EXPECT_TRUE(TPZ_Validacao::InscricaoValida(QStringLiteral("110.042.490.114"), QStringLiteral("SP")));
    // The number that passes for SP must fail for MG, which shows that the UF selects the rule.
    EXPECT_FALSE(TPZ_Validacao::InscricaoValida(QStringLiteral("110.042.490.114"), QStringLiteral("MG")));
    EXPECT_TRUE(TPZ_Validacao::InscricaoValida(QStringLiteral("ISENTO"), QString()));
}

TEST(Validacao, ListaUF)
{
    const QStringList &l = TPZ_Validacao::ListaUF();
    // Fatal, since first() and last() need a non-empty list. The 28 entries are the 26 states, DF
    // and EX.
    ASSERT_EQ(l.size(), 28);
    EXPECT_EQ(l.first(), QStringLiteral("EX"));
    EXPECT_EQ(l.last(), QStringLiteral("SP"));
    // The list is not alphabetical, and this pins a position inside it: sorting it or inserting
    // before DF breaks the test.
    EXPECT_EQ(l.indexOf(QStringLiteral("DF")), 20);
}

struct CasoMascara {
    const char *nome;
    QString (*funcao)(const QString &);
    const char *entrada, *saida;
};

// The length decides what comes back. PIS is padded on the left to twelve digits, so 12345678901
// becomes 012345678901, and an empty one leaves the bare separators. FoneSetMask pads nine digits
// to ten, 0123456789, and takes 01 as the area code; twelve digits give an empty string.
// CNPJSetMaskNoError answers a wrong length with an empty string, where CNPJSetMask throws.
const CasoMascara kMascaras[] = {
    {"cnpj", TPZ_Validacao::CNPJSetMask, "11222333000181", "11.222.333/0001-81"},
    {"cnpj_alfanumerico_mantem_caixa", TPZ_Validacao::CNPJSetMask, "12abc34501de35", "12.abc.345/01de-35"},
    {"cnpj_sem_erro_curto", TPZ_Validacao::CNPJSetMaskNoError, "123", ""},
    {"cpf", TPZ_Validacao::CPFSetMask, "52998224725", "529.982.247-25"},
    {"cnpj_cpf_vazio", TPZ_Validacao::CNPJ_CPFSetMask, "", ""},
    {"cnpj_cpf_onze", TPZ_Validacao::CNPJ_CPFSetMask, "529.982.247-25", "529.982.247-25"},
    {"cnpj_cpf_catorze", TPZ_Validacao::CNPJ_CPFSetMask, "12ABC34501DE35", "12.ABC.345/01DE-35"},
    {"cep", TPZ_Validacao::CEPSetMask, "01310100", "01310-100"},
    {"inscr_mun_sp", TPZ_Validacao::InscrMunSPSetMask, "12345678", "1.234.567-8"},
    {"inscr_mun_sp_curta", TPZ_Validacao::InscrMunSPSetMask, "123", "1.23.-"},
    {"ie_isento", TPZ_Validacao::IESetMask, "isento", "ISENTO"},
    {"ie_doze", TPZ_Validacao::IESetMask, "110042490114", "110.042.490.114"},
    {"ie_outra", TPZ_Validacao::IESetMask, "0623079040081", "0623079040081"},
    {"cnae", TPZ_Validacao::CNAESetMask, "4711302", "4711-3/02"},
    {"cnae_curto", TPZ_Validacao::CNAESetMask, "471130", ""},
    {"pis_onze", TPZ_Validacao::PISSetMask, "12345678901", "0123.45678.90/1"},
    {"pis_doze", TPZ_Validacao::PISSetMask, "012345678901", "0123.45678.90/1"},
    {"pis_vazio", TPZ_Validacao::PISSetMask, "", "../"},
    {"fone_oito", TPZ_Validacao::FoneSetMask, "12345678", "(00) 1234-5678"},
    {"fone_dez", TPZ_Validacao::FoneSetMask, "1234567890", "(12) 3456-7890"},
    {"fone_onze", TPZ_Validacao::FoneSetMask, "(12) 34567-8901", "(12) 34567-8901"},
    {"fone_nove_completa_dez", TPZ_Validacao::FoneSetMask, "123456789", "(01) 2345-6789"},
    {"fone_doze", TPZ_Validacao::FoneSetMask, "123456789012", ""},
};

class ValidacaoMascara : public testing::TestWithParam<CasoMascara> {};

TEST_P(ValidacaoMascara, Aplica)
{
    EXPECT_EQ(GetParam().funcao(U(GetParam().entrada)), U(GetParam().saida));
}

INSTANTIATE_TEST_SUITE_P(Validacao, ValidacaoMascara, testing::ValuesIn(kMascaras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Validacao, MascarasLevantamTExceptionValidacao)
{
    const std::pair<QString (*)(const QString &), const char *> kCasos[] = {
        {TPZ_Validacao::CNPJSetMask, "CNPJ Invalido!"},
        {TPZ_Validacao::CPFSetMask, "CPF Invalido!"},
        {TPZ_Validacao::CNPJ_CPFSetMask, "CNPJ/CPF Invalido!"},
        {TPZ_Validacao::CEPSetMask, "CEP Invalido!"},
    };
    for (const auto &[lFuncao, lMensagem] : kCasos) {
        try {
            // Twelve digits fit none of these masks: CNPJ takes 14, CPF 11 and CEP 8.
            lFuncao(QStringLiteral("123456789012"));
            // Not fatal, so the remaining functions are still tried; the text names the one that
            // returned without throwing.
            ADD_FAILURE() << lMensagem;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(lMensagem));
        }
    }
}

TEST(Validacao, SetFoneMaskSemPreencher)
{
    // Eleven digits get no blank after the area code here, unlike in FoneSetMask.
    EXPECT_EQ(TPZ_Validacao::setFoneMask(QStringLiteral("12345678901"), false), QStringLiteral("(12)34567-8901"));
    EXPECT_EQ(TPZ_Validacao::setFoneMask(QStringLiteral("1234567890"), false), QStringLiteral("(12) 3456-7890"));
    // Without padding the mask is filled from the left as far as the digits go; with padding the
    // same 123 moves to the end of ten digits.
    EXPECT_EQ(TPZ_Validacao::setFoneMask(QStringLiteral("123"), false), QStringLiteral("(12) 3-"));
    EXPECT_EQ(TPZ_Validacao::setFoneMask(QStringLiteral("123"), true), QStringLiteral("(00) 0000-0123"));
}

// The two functions close differently: GetModulo11 turns a result of 10 or 11 into 1, Modulo11Dig2
// turns it into 0. In the last check, ten ones with weights 2 to 11 sum to 65, remainder 10, digit
// 1; restarting after 9 would give 49 and the digit 6.
TEST(Validacao, Modulos11)
{
    // Boleto rule: remainders 0, 1 and 10 give 1.
    const std::pair<const char *, int> kBoleto[] = {{"1", 9}, {"0", 1}, {"5", 1}, {"6", 1}, {"4", 3}, {"", 1}};
    // Weights start at 2 on the right: "1" gives 2 and 11 - 2 = 9, "4" gives 8 and the digit 3,
    // "5" gives 10, and "6" gives 12, remainder 1.
    for (const auto &[lNumero, lDigito] : kBoleto)
        EXPECT_EQ(TPZ_Validacao::GetModulo11(QString::fromLatin1(lNumero)), lDigito) << lNumero;
    // The first digit comes from 3 x 2 + 2 x 3 + 1 x 4 = 16, remainder 5, digit 6. It then joins
    // the number: 1236 gives 34, remainder 1, and the resulting 10 is written as 0.
    EXPECT_EQ(TPZ_Validacao::Modulo11Dig2(QStringLiteral("123")), QStringLiteral("60"));
    // Ten digits: weights keep rising past 9 instead of restarting.
    EXPECT_EQ(TPZ_Validacao::Modulo11Dig2(QStringLiteral("1111111111")), QStringLiteral("10"));
}

TEST(Validacao, HomologacaoOnlySegueOContextoGlobal)
{
    // Fatal, because the next lines dereference the pointer; the global object must exist before
    // this test runs.
    ASSERT_NE(DadosGerais, nullptr);
    // Kept for the last line, since other tests in the same process share the object.
    const bool lAntes = DadosGerais->HomologacaoOnly();
    DadosGerais->SetHomologacaoOnly(true);
    EXPECT_TRUE(TPZ_Validacao::HomologacaoOnly());
    DadosGerais->SetHomologacaoOnly(false);
    EXPECT_FALSE(TPZ_Validacao::HomologacaoOnly());
    DadosGerais->SetHomologacaoOnly(lAntes);
}

// gtest builds a new fixture object for each test, so clearing Funcionario in Marcadores does not
// reach DataComDias.
class ValorInicial : public testing::Test {
protected:
    // In order, the values behind [EMPRESA], [USUARIO], [VENDEDOR], [CLIENTE] and [DATA]. The
    // numbers differ from each other, so a swapped field shows.
    TValorInicialContexto FContexto{3, 7, Variant(12), 5, EncodeDate(2024, 2, 28)};
};

// A placeholder replaces the whole text and is not expanded in place: [EMPRESA][CLIENTE] gives 5,
// not 35.
TEST_F(ValorInicial, Marcadores)
{
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[EMPRESA]"), FContexto), QStringLiteral("3"));
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[USUARIO]"), FContexto), QStringLiteral("7"));
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[VENDEDOR]"), FContexto), QStringLiteral("12"));
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[CLIENTE]"), FContexto), QStringLiteral("5"));
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("sem marcador"), FContexto), QStringLiteral("sem marcador"));
    // Later placeholders win.
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[EMPRESA][CLIENTE]"), FContexto), QStringLiteral("5"));
    // A null Variant must give an empty string, not a zero.
    FContexto.Funcionario = Variant::Null();
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[VENDEDOR]"), FContexto), QString());
}

TEST_F(ValorInicial, DataComDias)
{
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[DATA]"), FContexto), QStringLiteral("28/02/2024"));
    // 2024 has a 29 February, so two days after the 28th is 1 March.
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[DATA]+2"), FContexto), QStringLiteral("01/03/2024"));
    EXPECT_EQ(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[DATA] - 1"), FContexto), QStringLiteral("27/02/2024"));
    // An offset that is not a number reaches the caller as a conversion error; the plain date is
    // not returned in its place.
    EXPECT_THROW(TPZ_Validacao::ConverteValorInicial(QStringLiteral("[DATA]+x"), FContexto), EConvertError);
}

}  // namespace
