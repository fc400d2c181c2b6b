/*
 * Table-driven checks of the field validators for Brazilian fiscal documents: registration
 * numbers, state and city codes, countries, barcodes and address numbers. Most tables pair an
 * input with its expected answer and feed one parameterised test, and the row name becomes the
 * test name. Small wrappers bring validators with extra parameters to a common signature, so they
 * can share a table and the final robustness test. Other tests count the entries of the built-in
 * code lists, use today's year and pin down which routines raise instead of returning false.
 */
#include <gtest/gtest.h>
#include "DOZuDocumentoChave.h"
#include "DOZuValidadorCampos.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TDOZuValidador.h"
#include <climits>
#include <cmath>

namespace {

// Samples with check digits worked out by hand; RE and drawback are checked against 2024.
constexpr int kAno = 24;
// Fixes the year, so the samples do not expire. UsaOAnoDeHoje covers the calls that leave it out.
bool RE(const QString &S) { return ValidarNumeroRE(S, kAno); }
bool Drawback(const QString &S) { return ValidarNumeroDrawback(S, kAno); }
bool UF(const QString &S) { return ValidarSiglaUF(S); }
bool CNPJouCPF(const QString &S) { return CNPJouCPFValido(S); }
bool IESP(const QString &S) { return InscricaoEstadualValida(S, QStringLiteral("SP")); }

struct CasoTexto {
    // Used as the test name, so it is limited to letters, digits and underscores and may not
    // repeat within the table.
    const char *nome;
    bool (*validar)(const QString &);
    const char *texto;  // UTF-8
    bool valido;
};
// RE accepts the previous, current and next year; drawback still accepts two years ahead. The
// drawback samples for 2021 and 2027 carry correct digits, so only the year rejects them. For
// 241234565 the weights 2 to 9 from the right give 127, remainder 6, digit 5. ISUF 600000010 sums
// to 56, remainder 1, and 11 minus 1 does not fit one digit, so it becomes 0. With surplus digits
// ISUF reads the first nine, while an 11-digit drawback uses the last nine. Non-ASCII digits do
// not count.
const CasoTexto kCasosTexto[] = {
    {"re_vazio", RE, "", true},
    {"re_doze_zeros", RE, "000000000000", true},
    {"re_ano_atual", RE, "241234567001", true},
    {"re_ano_anterior_sequencia_999", RE, "230000000999", true},
    {"re_ano_seguinte", RE, "250000000001", true},
    {"re_dois_anos_depois", RE, "260000000001", false},
    {"re_dois_anos_antes", RE, "220000000001", false},
    {"re_sequencia_000", RE, "241234567000", false},
    {"re_onze_digitos", RE, "24123456700", false},
    {"re_treze_digitos", RE, "2412345670011", false},
    {"re_com_letra", RE, "24123456700A", false},
    {"re_pontuado", RE, "24/1234567-001", false},

    {"drawback_nove_digitos", Drawback, "241234565", true},
    {"drawback_onze_usa_os_ultimos_nove", Drawback, "99241234565", true},
    {"drawback_pontuado", Drawback, "24.123456-5", true},
    {"drawback_dois_anos_depois", Drawback, "261234560", true},
    {"drawback_tres_anos_depois", Drawback, "271234563", false},
    {"drawback_tres_anos_antes", Drawback, "211234567", false},
    {"drawback_digito_errado", Drawback, "241234564", false},
    {"drawback_dez_digitos", Drawback, "2412345650", false},
    {"drawback_digitos_unicode_nao_contam", Drawback, "２41234565", false},

    {"recopi_valido", ValidarNumeroRECOPI, "20160512000000001282", true},
    {"recopi_outro", ValidarNumeroRECOPI, "12345678901234567837", true},
    {"recopi_pontuado", ValidarNumeroRECOPI, "2024.0101.1200.0000.0168", true},
    {"recopi_primeiro_digito_errado", ValidarNumeroRECOPI, "20160512000000001292", false},
    {"recopi_segundo_digito_errado", ValidarNumeroRECOPI, "20160512000000001283", false},
    {"recopi_dezenove_digitos", ValidarNumeroRECOPI, "2016051200000000128", false},
    {"recopi_vinte_e_um_digitos", ValidarNumeroRECOPI, "201605120000000012820", false},

    {"nve_maiusculas", ValidarCodigoNVE, "AB1234", true},
    {"nve_minusculas", ValidarCodigoNVE, "ab1234", true},
    {"nve_digito_na_segunda", ValidarCodigoNVE, "A11234", false},
    {"nve_letra_no_fim", ValidarCodigoNVE, "AB123C", false},
    {"nve_curto", ValidarCodigoNVE, "AB123", false},
    {"nve_longo", ValidarCodigoNVE, "AB12345", false},
    {"nve_letra_acentuada", ValidarCodigoNVE, "ÁB1234", false},

    {"aamm_janeiro", ValidarPeriodoAAMM, "2401", true},
    {"aamm_dezembro", ValidarPeriodoAAMM, "2412", true},
    {"aamm_mes_00", ValidarPeriodoAAMM, "2400", false},
    {"aamm_mes_13", ValidarPeriodoAAMM, "2413", false},
    {"aamm_tres_digitos", ValidarPeriodoAAMM, "241", false},
    {"aamm_com_letra", ValidarPeriodoAAMM, "24a1", false},
    {"aamm_sinal", ValidarPeriodoAAMM, "24-1", false},
    {"aamm_digitos_largos", ValidarPeriodoAAMM, "２４０１", false},

    {"isuf_valido", ValidarISUF, "100110002", true},
    {"isuf_resto_1_da_zero", ValidarISUF, "600000010", true},
    {"isuf_pontuado", ValidarISUF, "20.0400.401", true},
    {"isuf_mais_de_nove_digitos", ValidarISUF, "1001100027", true},
    {"isuf_digito_errado", ValidarISUF, "100110003", false},
    {"isuf_oito_digitos", ValidarISUF, "10011000", false},

    {"uf_sp", UF, "SP", true},
    {"uf_exterior", UF, "EX", true},
    {"uf_minuscula", UF, "sp", false},
    {"uf_desconhecida", UF, "XX", false},
    {"uf_vazia", UF, "", false},
    {"uf_trecho_da_lista", UF, "AC.AL", false},
    {"uf_entre_pontos", UF, ".SP.", false},

    {"numerico", TextoEhNumerico, "0123", true},
    {"numerico_vazio", TextoEhNumerico, "", false},
    {"numerico_espaco", TextoEhNumerico, " 1", false},
    {"numerico_sinal", TextoEhNumerico, "-1", false},
    {"numerico_digito_arabe", TextoEhNumerico, "١", false},

    {"cnpj_pontuado", CNPJValido, "11.222.333/0001-81", true},
    {"cnpj_alfanumerico", CNPJValido, "12ABC34501DE35", true},
    {"cnpj_digito_errado", CNPJValido, "11222333000182", false},
    {"cnpj_vazio", CNPJValido, "", false},
    {"cpf_pontuado", CPFValido, "111.444.777-35", true},
    {"cpf_digitos_iguais", CPFValido, "11111111111", false},
    {"cpf_vazio", CPFValido, "", false},
    {"cnpj_ou_cpf_cnpj", CNPJouCPF, "11222333000181", true},
    {"cnpj_ou_cpf_cpf", CNPJouCPF, "11144477735", true},
    {"cnpj_ou_cpf_cpf_errado", CNPJouCPF, "11144477734", false},
    {"ie_sp", IESP, "110.042.490.114", true},
    {"ie_sp_digito_errado", IESP, "110.042.490.115", false},
    {"gtin13", GTINValido, "7891000315507", true},
    {"gtin8", GTINValido, "12345670", true},
    {"gtin_digito_errado", GTINValido, "7891000315508", false},
    {"gtin_letras", GTINValido, "78910003155A7", false},
    {"prefixo_gtin_brasil", PrefixoGTINValido, "7898357410015", true},
    {"prefixo_gtin_reservado", PrefixoGTINValido, "1400000000007", false},
};
class ValidadorCampoTexto : public testing::TestWithParam<CasoTexto> {};
TEST_P(ValidadorCampoTexto, Responde)
{
    const auto &C = GetParam();
    // The text is decoded as UTF-8, which keeps the accented letter and the wide digits as single
    // characters; a Latin-1 reading would turn them into other input.
    EXPECT_EQ(C.validar(QString::fromUtf8(C.texto)), C.valido);
}
INSTANTIATE_TEST_SUITE_P(Campos, ValidadorCampoTexto, testing::ValuesIn(kCasosTexto),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoInteiro {
    const char *nome;
    bool (*validar)(int);
    int valor;
    bool valido;
};
// City codes are a state code, four digits and a check digit. For 355030 the weights 1 and 2
// alternate and two-digit products are added up: 3+1+5+0+3+0 is 12, and 8 completes 20, hence
// 3550308. INT_MIN is listed because it has no positive counterpart, so taking its absolute value
// would overflow.
const CasoInteiro kCasosInteiro[] = {
    {"item_101", ValidarItemListaServico, 101, true},
    {"item_1401", ValidarItemListaServico, 1401, true},
    {"item_4001", ValidarItemListaServico, 4001, true},
    {"item_1707_fora_da_lista", ValidarItemListaServico, 1707, false},
    {"item_109", ValidarItemListaServico, 109, false},
    {"item_0", ValidarItemListaServico, 0, false},
    {"item_negativo", ValidarItemListaServico, -101, false},

    {"uf_35", ValidarCodigoUFIBGE, 35, true},
    {"uf_90", ValidarCodigoUFIBGE, 90, true},
    {"uf_91", ValidarCodigoUFIBGE, 91, true},
    {"uf_11", ValidarCodigoUFIBGE, 11, true},
    {"uf_10", ValidarCodigoUFIBGE, 10, false},
    {"uf_99", ValidarCodigoUFIBGE, 99, false},
    {"uf_negativa", ValidarCodigoUFIBGE, -35, false},

    {"municipio_sao_paulo", ValidarCodigoMunicipio, 3550308, true},
    {"municipio_rio", ValidarCodigoMunicipio, 3304557, true},
    {"municipio_brasilia", ValidarCodigoMunicipio, 5300108, true},
    {"municipio_manaus", ValidarCodigoMunicipio, 1302603, true},
    {"municipio_exterior", ValidarCodigoMunicipio, 9999999, true},
    {"municipio_digito_errado", ValidarCodigoMunicipio, 3550307, false},
    {"municipio_seis_digitos", ValidarCodigoMunicipio, 355030, false},
    {"municipio_oito_digitos", ValidarCodigoMunicipio, 35503080, false},
    {"municipio_uf_10", ValidarCodigoMunicipio, 1000001, false},
    {"municipio_zeros_no_meio", ValidarCodigoMunicipio, 3500005, false},
    // 2201911 carries the digit the rule gives, but only the listed 2201919 exists.
    {"municipio_prefixo_isento_outro_digito", ValidarCodigoMunicipio, 2201911, false},
    {"municipio_negativo", ValidarCodigoMunicipio, -3550308, false},
    {"municipio_minimo", ValidarCodigoMunicipio, INT_MIN, false},
    {"municipio_maximo", ValidarCodigoMunicipio, INT_MAX, false},
};
class ValidadorCampoInteiro : public testing::TestWithParam<CasoInteiro> {};
TEST_P(ValidadorCampoInteiro, Responde)
{
    const auto &C = GetParam();
    EXPECT_EQ(C.validar(C.valor), C.valido);
}
INSTANTIATE_TEST_SUITE_P(Campos, ValidadorCampoInteiro, testing::ValuesIn(kCasosInteiro),
                         [](const auto &info) { return std::string(info.param.nome); });

// These nine codes are accepted although their last digit is not the computed one. Both routines
// must agree on them: the first accepts the full code, and the second completes the six-digit
// prefix with the listed digit.
TEST(ValidarCodigoMunicipio, IsentosPassamSemDigito)
{
    for (const int Codigo : {2201919, 2202251, 2201988, 2611533, 3117836, 3152131, 4305871, 5203939, 5203962}) {
        EXPECT_TRUE(ValidarCodigoMunicipio(Codigo)) << Codigo;
        EXPECT_EQ(CodigoMunicipioComDigito(QString::number(Codigo).left(6)), QString::number(Codigo));
    }
}

// The code lists are long: a dropped or doubled run shows up in the count.
TEST(ValidadorCampoListas, TamanhoDasListas)
{
    int Itens = 0;
    // Starts below zero to show that negative values add nothing to the count.
    for (int i = -10; i <= 10000; ++i)
        Itens += ValidarItemListaServico(i) ? 1 : 0;
    EXPECT_EQ(Itens, 193);
    int Paises = 0;
    // Starts at 0 because a negative code raises, and stops at 9999 because longer codes are read
    // by their last four digits and would count countries again.
    for (int i = 0; i <= 9999; ++i)
        Paises += ValidarCodigoPais(i) == 1 ? 1 : 0;
    EXPECT_EQ(Paises, 254);
    int UFs = 0;
    for (int i = -100; i <= 100; ++i)
        UFs += ValidarCodigoUFIBGE(i) ? 1 : 0;
    // The 26 states and the Federal District, plus the special codes 90 and 91.
    EXPECT_EQ(UFs, 29);
}

struct CasoPais {
    const char *nome;
    int codigo;
    // Three answers: 1 for a listed country, 0 for an unlisted code whose check digit is right, -1
    // for a wrong digit.
    int16_t resultado;
};
// Codes are treated as four digits with zeros in front. For 19, read as 0019, the sum is 1 times
// 2, and 11 minus 2 gives the 9 it ends in; 18 fails. Code 0 leaves remainder zero, which asks for
// digit 0, so 1 is wrong. 11058 is read as 1058.
const CasoPais kPaises[] = {
    {"brasil_listado", 1058, 1},
    {"argentina_listada_com_zero", 639, 1},
    {"longo_usa_os_quatro_ultimos", 11058, 1},
    {"digito_certo", 19, 0},
    {"digito_errado", 18, -1},
    {"resto_zero_com_digito_zero", 0, 0},
    {"resto_zero_pede_digito_zero", 1, -1},
};
// From here on the class hides the function of the same name inside this namespace, so calls need
// the leading ::. The unqualified call in TamanhoDasListas compiles only because it comes earlier.
// The same holds for the other suites named after a function.
class ValidarCodigoPais : public testing::TestWithParam<CasoPais> {};
TEST_P(ValidarCodigoPais, Responde)
{
    EXPECT_EQ(::ValidarCodigoPais(GetParam().codigo), GetParam().resultado);
}
INSTANTIATE_TEST_SUITE_P(Paises, ValidarCodigoPais, testing::ValuesIn(kPaises),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ValidarCodigoPaisNegativo, LevantaErroDeConversao)
{
    // A negative code is neither stripped of its sign nor answered with -1, which would read as a
    // mere wrong digit; callers that may hold one must expect the exception.
    EXPECT_THROW(::ValidarCodigoPais(-1058), EConvertError);
    EXPECT_THROW(::ValidarCodigoPais(INT_MIN), EConvertError);
}

struct CasoMunicipioDigito {
    const char *nome;
    const char *entrada;
    const char *saida;
};
// Only the first six characters matter: a seventh is replaced by the computed digit, and what
// follows is ignored. Numeric input that cannot be a city comes back as the text "Codigo
// Invalido", so callers must compare the result before using it as a code.
const CasoMunicipioDigito kMunicipiosDigito[] = {
    {"seis_digitos", "355030", "3550308"},
    {"setimo_trocado_pelo_calculado", "3550300", "3550308"},
    {"alem_do_setimo_ignorado", "35503081", "3550308"},
    {"resto_zero", "530010", "5300108"},
    {"exterior", "9999999", "9999999"},
    {"isento", "220191", "2201919"},
    {"isento_com_outro_digito", "2201911", "2201919"},
    {"curto", "12", "Codigo Invalido"},
    {"vazio", "", "Codigo Invalido"},
    {"uf_invalida", "100000", "Codigo Invalido"},
    {"zeros_no_meio", "350000", "Codigo Invalido"},
};
class CodigoMunicipioComDigito : public testing::TestWithParam<CasoMunicipioDigito> {};
TEST_P(CodigoMunicipioComDigito, Completa)
{
    EXPECT_EQ(::CodigoMunicipioComDigito(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().saida));
}
INSTANTIATE_TEST_SUITE_P(Municipios, CodigoMunicipioComDigito, testing::ValuesIn(kMunicipiosDigito),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CodigoMunicipioComDigitoErro, CaractereNaoNumericoLevanta)
{
    // Each sample has at least six characters, so it gets past the length check and fails on a
    // letter, a wide digit or a trailing blank.
    for (const char *Entrada : {"AB1234", "35x308", "3５5030", "35503 "}) {
        try {
            ::CodigoMunicipioComDigito(QString::fromUtf8(Entrada));
            // Non-fatal, so the remaining samples still run after one fails to raise.
            ADD_FAILURE() << Entrada << " did not raise";
        } catch (const EConvertError &E) {
            // Only the ending is compared, which leaves the start free to quote the offending
            // text.
            EXPECT_TRUE(E.Message().endsWith(QStringLiteral("is not a valid integer value"))) << E.Message().toStdString();
        }
    }
}

struct CasoModelo {
    const char *nome;
    int modelo;
    double versao;
    bool valido;
};
// Layout 3.10 accepts model 1 alone, while 4.00 adds model 2. Comparisons with NaN are false, so a
// check written as "not below 4" would let that row through; it must answer false.
const CasoModelo kModelos[] = {
    {"v3_modelo_1", 1, 3.10, true},
    {"v3_modelo_2", 2, 3.10, false},
    {"v4_modelo_1", 1, 4.00, true},
    {"v4_modelo_2", 2, 4.00, true},
    {"v4_modelo_55", 55, 4.00, false},
    {"v4_modelo_0", 0, 4.00, false},
    {"versao_nan", 1, std::nan(""), false},
};
class ValidarModeloNFReferenciada : public testing::TestWithParam<CasoModelo> {};
TEST_P(ValidarModeloNFReferenciada, Responde)
{
    EXPECT_EQ(::ValidarModeloNFReferenciada(GetParam().modelo, GetParam().versao), GetParam().valido);
}
INSTANTIATE_TEST_SUITE_P(Versoes, ValidarModeloNFReferenciada, testing::ValuesIn(kModelos),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoEndereco {
    const char *nome;
    bool zeros;
    const char *numero;
    const char *resultado;
};
// Padding to three digits applies only to numeric text and comes after trimming, so " 7" with a
// tab becomes 007. Longer numbers are not cut, S/N stays as it is, and blank input gives an empty
// text, not 000.
const CasoEndereco kEnderecos[] = {
    {"um_digito", true, "7", "007"},
    {"dois_digitos", true, "12", "012"},
    {"tres_digitos", true, "123", "123"},
    {"quatro_digitos", true, "1234", "1234"},
    {"sem_numero", true, "S/N", "S/N"},
    {"apara_antes_de_completar", true, " 7\t", "007"},
    {"vazio", true, "  ", ""},
    {"sem_zeros_so_apara", false, " 7 ", "7"},
};
class AjustarNumeroEndereco : public testing::TestWithParam<CasoEndereco> {};
TEST_P(AjustarNumeroEndereco, Ajusta)
{
    const auto &C = GetParam();
    EXPECT_EQ(::AjustarNumeroEndereco(C.zeros, QString::fromUtf8(C.numero)), QString::fromUtf8(C.resultado));
}
INSTANTIATE_TEST_SUITE_P(Numeros, AjustarNumeroEndereco, testing::ValuesIn(kEnderecos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Without a year given, the current one is used.
TEST(ValidadorCampoAno, UsaOAnoDeHoje)
{
    // Two digits with a leading zero when needed, so a year ending in 05 gives "05" and keeps the
    // numbers at their required length.
    const QString Ano = QStringLiteral("%1").arg(YearOf(Date()) % 100, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(ValidarNumeroRE(Ano + QStringLiteral("0000000001")));
    const QString Base = Ano + QStringLiteral("123456");
    // The digit has to be computed, since the year takes part in the sum; with 24 in front it is
    // the 5 seen in the table above.
    EXPECT_TRUE(ValidarNumeroDrawback(Base + DigitoModulo11(Base, 2, 9)));
    // Three years ahead is well outside the RE window, which reaches only one year forward. The
    // remainder by 100 carries it over the turn of a century.
    const QString Longe = QStringLiteral("%1").arg((YearOf(Date()) + 3) % 100, 2, 10, QLatin1Char('0'));
    EXPECT_FALSE(ValidarNumeroRE(Longe + QStringLiteral("0000000001")));
}

// Inside a key or an XML field the document must already be bare and upper case, although
// the validators forgive punctuation and lower case in what an operator types.
TEST(DocumentoDaChave, NaoAceitaPontuacaoNemMinusculas)
{
    EXPECT_TRUE(CNPJValido(QStringLiteral("12abc34501de35")));
    EXPECT_FALSE(CNPJValidoChave(QStringLiteral("12abc34501de35")));
    EXPECT_TRUE(CNPJValidoChave(QStringLiteral("12ABC34501DE35")));
    EXPECT_FALSE(CNPJValidoChave(QStringLiteral("11.222.333/0001-81")));
    // A blank and 13 digits make 14 characters, so a check of the length alone would let this
    // through.
    EXPECT_FALSE(CNPJValidoChave(QStringLiteral(" 1222333000181")));
    EXPECT_FALSE(CPFValidoChave(QStringLiteral("111.444.777-35")));
    // Eleven characters, the last a full-width 5. Qt's isDigit accepts such a character, so the
    // check has to compare against the ASCII digits.
    EXPECT_FALSE(CPFValidoChave(QStringLiteral("1114447773５")));
}

// Whatever the operator types, the checks answer instead of crashing.
TEST(ValidadorCampoEntradaRuim, NuncaQuebra)
{
    // Several samples have a length that some validator expects, 20 for RECOPI or 12 for RE, so
    // they get beyond the length check into the digit handling. The others are a null text, a very
    // long one, an unpaired surrogate and embedded null characters.
    const QString Ruins[] = {
        QString(),
        QStringLiteral("abcdefghijklmnopqrst"),
        QString(5000, QLatin1Char('9')),
        QStringLiteral("١٢٣٤٥٦٧٨٩٠١٢"),
        QStringLiteral("１２３４５６７８９０"),
        QString(QChar(0xD800)) + QStringLiteral("12345"),
        QString(12, QChar(0)),
        QStringLiteral("-1-1-1-1-1-1"),
    };
    // The answers are ignored here; only the absence of an exception counts. A new text validator
    // should be added to this list as well as to the table.
    bool (*const kTexto[])(const QString &) = {
        RE, Drawback, ValidarNumeroRECOPI, ValidarCodigoNVE, ValidarPeriodoAAMM, UF, ValidarISUF,
        TextoEhNumerico, CNPJValido, CPFValido, CNPJouCPF, IESP, GTINValido, PrefixoGTINValido,
    };
    for (const QString &Ruim : Ruins) {
        for (const auto Validar : kTexto)
            EXPECT_NO_THROW(Validar(Ruim));
        EXPECT_NO_THROW(::AjustarNumeroEndereco(true, Ruim));
        // Not wrapped in EXPECT_NO_THROW because EConvertError is a legitimate outcome here. An
        // exception of another type still escapes and fails the test.
        try {
            ::CodigoMunicipioComDigito(Ruim);
        } catch (const EConvertError &) {
            // The one failure this routine reports by raising.
        }
    }
    EXPECT_FALSE(ValidarNumeroRE(QString(5000, QLatin1Char('9'))));
    // Nine characters, the right length for ISUF, but Arabic digits, which must not be taken for
    // ASCII ones.
    EXPECT_FALSE(ValidarISUF(QStringLiteral("١٢٣٤٥٦٧٨٩")));
}

} // namespace
