#include <gtest/gtest.h>

#include <QSet>

#include "TDOZuValidador.h"
#include "TPZ_Validacao.h"

namespace {

struct CasoIEValida {
    const char *nome;
    const char *uf;
    const char *ie;
    int posicaoDigito = -1;  // index of a check digit in ie; -1 is the last character
};

// Valid registrations: the states' published samples, and numbers whose check digits were
// worked out with each state's own rule (not the shared weight table).
const CasoIEValida kValidas[] = {
    {"AC_13", "AC", "01.004.823/001-12"},
    {"AC_9", "AC", "012345679"},
    {"AL", "AL", "240000048"},
    {"AP_primeira_faixa", "AP", "030123459"},
    {"AP_primeira_faixa_10_vira_0", "AP", "030000080"},
    {"AP_faixa_do_meio_11_vira_1", "AP", "030170071"},
    {"AP_faixa_do_meio", "AP", "030180009"},
    {"AP_acima_da_faixa", "AP", "030500001"},
    {"AM", "AM", "04.145.871-0"},
    {"BA_8_digitos", "BA", "123456-63"},
    {"BA_9_digitos_modulo_10", "BA", "1000003-06"},
    {"BA_9_digitos_segundo_1", "BA", "012345663"},
    {"BA_9_digitos_modulo_11", "BA", "612345685"},
    {"CE", "CE", "06000001-5"},
    {"DF", "DF", "07300001001-09"},
    {"ES", "ES", "082560331"},
    {"GO", "GO", "10.987.654-7"},
    {"GO_faixa_resto_1_vira_1", "GO", "101100061"},
    {"GO_fora_da_faixa_resto_1_vira_0", "GO", "102000000"},
    {"MA", "MA", "120000385"},
    {"MT_11", "MT", "0013000001-9"},
    {"MT_9_completa_para_11", "MT", "130000019"},
    {"MS", "MS", "283123419"},
    {"MG", "MG", "062.307.904/0081"},
    {"PA", "PA", "15-999999-5"},
    {"PB", "PB", "16000001-7"},
    {"PR", "PR", "123.45678-50"},
    {"PE_9", "PE", "0321418-40"},
    {"PE_14", "PE", "18.1.001.0000004-9"},
    {"PE_14_11_vira_1", "PE", "18100110000131"},
    {"PI", "PI", "193016567"},
    {"RJ", "RJ", "99.999.99-3"},
    {"RN_9", "RN", "20.040.040-1"},
    {"RN_10", "RN", "2004004002"},
    {"RS", "RS", "224/3658792"},
    {"RO_9", "RO", "101.62521-3"},
    {"RO_14", "RO", "0000000062521-3"},
    {"RO_14_11_vira_1", "RO", "00000010000071"},
    {"RR", "RR", "24006628-1"},
    {"SC", "SC", "251.040.852"},
    {"SE", "SE", "27123456-3"},
    {"SP", "SP", "110.042.490.114"},
    {"SP_produtor_rural", "SP", "P-01100424.3/002", 11},
    {"TO_11", "TO", "29010227836"},
    {"TO_11_02", "TO", "29020227836"},
    {"TO_11_03", "TO", "29030227836"},
    {"TO_11_99", "TO", "29990227836"},
    {"TO_9", "TO", "290227836"},
};

class IEValida : public testing::TestWithParam<CasoIEValida> {};

TEST_P(IEValida, AceitaEUmDigitoTrocadoRecusa)
{
    const QString lUF = QString::fromLatin1(GetParam().uf);
    const QString lIE = QString::fromLatin1(GetParam().ie);
    EXPECT_EQ(ValidarIE(lIE, lUF), QString());
    EXPECT_TRUE(TPZ_Validacao::InscricaoValida(lIE, lUF));

    QString lErrada = lIE;
    const qsizetype lPos = GetParam().posicaoDigito < 0 ? lErrada.size() - 1 : GetParam().posicaoDigito;
    const QChar lDigito = lErrada.at(lPos);
    lErrada[lPos] = lDigito == u'9' ? QChar(u'0') : QChar(char16_t(lDigito.unicode() + 1));
    EXPECT_EQ(ValidarIE(lErrada, lUF), QStringLiteral("Insc.Estadual inválida para ") + lUF
                                           + QStringLiteral(" Dígito verificador inválido."));
}

INSTANTIATE_TEST_SUITE_P(Estados, IEValida, testing::ValuesIn(kValidas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(IEValida, TodosOsEstadosTemAmostra)
{
    QSet<QString> lEstados;
    for (const CasoIEValida &c : kValidas)
        lEstados.insert(QString::fromLatin1(c.uf));
    for (const QString &lUF : TPZ_Validacao::ListaUF())
        if (lUF != u"EX")
            EXPECT_TRUE(lEstados.contains(lUF)) << qPrintable(lUF);
}

struct CasoIEInvalida {
    const char *nome;
    const char *uf;
    const char *ie;
    const char *msg;
};

const CasoIEInvalida kInvalidas[] = {
    {"sem_uf", "", "123456789", "Informe a UF no campo Complemento"},
    {"uf_minuscula", "sp", "110042490114", "UF inválido: sp"},
    {"uf_inexistente", "XX", "110042490114", "UF inválido: XX"},
    {"letras", "SP", "11004249011A", "Caracteres inválidos na Inscrição Estadual"},
    {"um_caractere", "SP", "1", "Caracteres inválidos na Inscrição Estadual"},
    {"acento_unicode", "SP", "11004249011É", "Caracteres inválidos na Inscrição Estadual"},
    {"digitos_arabes", "SP", "١١٠٠٤٢٤٩٠١١٤", "Caracteres inválidos na Inscrição Estadual"},
    {"ac_posicao_2", "AC", "023456787", "Insc.Estadual inválida para AC Dígito 2 deveria ser 1 "},
    {"df_lista", "DF", "0930000100109", "Insc.Estadual inválida para DF Dígito 2 deveria ser 7,8 "},
    {"pe_faixa", "PE", "18000100000049", "Insc.Estadual inválida para PE Dígito 3 deveria ser 1-9 "},
    {"p_fora_de_sp", "MG", "P062307904008", "Insc.Estadual inválida para MG Dígito 1 deveria ser 0-9 "},
    {"mt_10_digitos", "MT", "0130000019",
     "Insc.Estadual inválida para MT Tamanho inválido: Esperado 11 caracteres, mas foram digitados somente 10 caracteres."},
    {"longa_demais", "SP", "1100424901140",
     "Insc.Estadual inválida para SP Tamanho inválido: Esperado 12 caracteres, mas foram digitados somente 13 caracteres."},
    {"exterior_sempre_tamanho", "EX", "123456",
     "Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 6 caracteres."},
    {"go_prefixo_12_digito_certo", "GO", "123456789", "Insc.Estadual inválida para GO Prefixo IE Inválido 10 ou 11 / 20 a 29"},
    {"to_09", "TO", "29090227836", "Insc.Estadual inválida para TO Dígito 4 deveria ser 1,2,3 "},
    {"to_00", "TO", "29000227836", "Insc.Estadual inválida para TO Dígito 4 deveria ser 1,2,3 "},
    {"to_91", "TO", "29910227836", "Insc.Estadual inválida para TO Dígito 4 deveria ser 9 "},
    {"to_93", "TO", "29930227836", "Insc.Estadual inválida para TO Dígito 4 deveria ser 9 "},
    {"to_51", "TO", "29510227836", "Insc.Estadual inválida para TO Dígito 3 deveria ser 0,9 "},
    {"go_prefixo_12_digito_errado", "GO", "123456780", "Insc.Estadual inválida para GO Dígito verificador inválido."},
};

class IEInvalida : public testing::TestWithParam<CasoIEInvalida> {};

TEST_P(IEInvalida, Mensagem)
{
    EXPECT_EQ(ValidarIE(QString::fromUtf8(GetParam().ie), QString::fromLatin1(GetParam().uf)),
              QString::fromUtf8(GetParam().msg));
}

INSTANTIATE_TEST_SUITE_P(Regras, IEInvalida, testing::ValuesIn(kInvalidas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(IE, IsentoEmQualquerCaixaSemOlharUF)
{
    EXPECT_EQ(ValidarIE(QStringLiteral("ISENTO"), QString()), QString());
    EXPECT_EQ(ValidarIE(QStringLiteral(" Isento "), QStringLiteral("zz")), QString());
    EXPECT_EQ(ValidarIE(QStringLiteral("isento"), QStringLiteral("SP")), QString());
}

TEST(IE, DigitoCalculadoDoPrimeiroOuDoSegundo)
{
    TDOZuValidador v;
    v.SetTipoDocto(docInscEst);
    v.SetComplemento(QStringLiteral("PR"));
    v.SetExibeDigitoCorreto(true);

    v.SetDocumento(QStringLiteral("1234567860"));  // first digit wrong (5 expected)
    EXPECT_FALSE(v.Validar());
    EXPECT_EQ(v.DigitoCalculado(), QStringLiteral("5"));
    EXPECT_EQ(v.MsgErro(), QStringLiteral("Insc.Estadual inválida para PR Dígito verificador inválido... Calculado: 5"));

    v.SetDocumento(QStringLiteral("1234567851"));  // first right, second wrong (0 expected)
    EXPECT_FALSE(v.Validar());
    EXPECT_EQ(v.DigitoCalculado(), QStringLiteral("0"));

    v.SetDocumento(QStringLiteral("1234567850"));
    EXPECT_TRUE(v.Validar());
    EXPECT_EQ(v.DigitoCalculado(), QStringLiteral("0"));
}

TEST(IE, PreenchimentosDeixamDocumentoValidado)
{
    TDOZuValidador v;
    v.SetTipoDocto(docInscEst);
    v.SetComplemento(QStringLiteral("BA"));
    v.SetDocumento(QStringLiteral("2345663"));  // BA pads to 9 whatever AjustarTamanho says
    EXPECT_FALSE(v.Validar());
    EXPECT_EQ(v.DoctoValidado(), QStringLiteral("002345663"));

    v.SetComplemento(QStringLiteral("SC"));
    v.SetAjustarTamanho(true);
    v.SetDocumento(QStringLiteral("1040852"));  // 7 digits, padded to SC's 9
    v.Validar();
    EXPECT_EQ(v.DoctoValidado(), QStringLiteral("001040852"));
    v.SetDocumento(QStringLiteral("0251040852"));  // one too many: cut to the first 9
    v.Validar();
    EXPECT_EQ(v.DoctoValidado(), QStringLiteral("025104085"));
}

struct CasoFormatoIE {
    const char *nome;
    const char *ie, *uf, *saida;
};

const CasoFormatoIE kFormatos[] = {
    {"ac_9_na_mascara_de_13", "012345679", "AC", "00.000.123/456-79"},
    {"ac_13", "0100482300112", "AC", "01.004.823/001-12"},
    {"mg", "0623079040081", "mg", "062.307.904/0081"},
    {"sp", "110042490114", "SP", "110.042.490.114"},
    {"sp_produtor", "P011004243002", "SP", "P-01100424.3/002"},
    {"pe_curta", "032141840", "PE", "0321418-40"},
    {"pe_longa", "18100100000049", "PE", "18.1.001.0000004-9"},
    {"rn_10", "2004004002", "RN", "20.0.400.400-2"},
    {"to_11", "29010227836", "TO", "29.01.022783-6"},
    {"to_9", "290227836", "TO", "29.022.783-6"},
    {"rs", "2243658792", "RS", "224/3658792"},
    {"sobra_a_esquerda_cai", "12345678901", "AL", "345678901"},
    {"isento_inalterado", " isento", "SP", " isento"},
    {"exterior_uma_casa_por_caractere", "12-34", "EX", "01234"},
    {"uf_desconhecida", "1234", "", "1234"},
};

class FormatarIETeste : public testing::TestWithParam<CasoFormatoIE> {};

TEST_P(FormatarIETeste, PreencheMascaraPelaDireita)
{
    EXPECT_EQ(FormatarIE(QString::fromLatin1(GetParam().ie), QString::fromLatin1(GetParam().uf)),
              QString::fromLatin1(GetParam().saida));
}

INSTANTIATE_TEST_SUITE_P(Mascaras, FormatarIETeste, testing::ValuesIn(kFormatos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(FormatarIETeste, ValidadorFormataTextoLimpo)
{
    TDOZuValidador v;
    v.SetTipoDocto(docInscEst);
    v.SetComplemento(QStringLiteral("SP"));
    v.SetDocumento(QStringLiteral("p-01100424.3/002"));
    EXPECT_EQ(v.Formatar(), QStringLiteral("P-01100424.3/002"));
}

}  // namespace
