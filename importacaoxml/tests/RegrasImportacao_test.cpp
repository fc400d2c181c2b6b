/*
 * Checks static conversion rules of the XML import against tables of cases, with no fixture state.
 * Each table row holds a test name, the input and the expected result, and a parameterised suite
 * passes it to one static method. Two plain tests add a rounded margin figure and the repair of
 * unit text.
 */
#include <gtest/gtest.h>

#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"
#include "notafiscal/TOtr_NfeXmlToNotaFiscal.h"

// The rules of an import that need no database: the entry CFOP, the adjusted MVA, the
// vehicle plate and the unit text read back.

namespace {

struct CasoCfop {
    const char *nome, *saida;
    bool industria;
    const char *entrada;
};
// The first digit turns outgoing into incoming: 5 to 1, 6 to 2, 7 to 3. industria then decides
// within some families: 5101 gives 1101 with it and 1102 without. A code already incoming, or an
// empty one, comes back unchanged.
const CasoCfop kCfops[] = {
    {"venda_comercio", "5101", false, "1102"},
    {"venda_industria", "5101", true, "1101"},
    {"revenda_comercio", "5102", false, "1102"},
    {"st_sempre", "5405", true, "1403"},
    {"st_comercio", "5401", false, "1403"},
    {"st_industria_troca_digito", "5401", true, "1401"},
    {"interestadual_comercio", "6101", false, "2102"},
    {"interestadual_industria", "6101", true, "2101"},
    {"devolucao_armazem", "6502", true, "2501"},
    {"combustivel", "5655", false, "1652"},
    {"exterior", "7101", false, "3101"},
    {"entrada_fica", "1102", false, "1102"},
    {"vazio", "", false, ""},
};
class CfopEntrada : public testing::TestWithParam<CasoCfop> {};
TEST_P(CfopEntrada, ConverteSaidaEmEntrada)
{
    const CasoCfop &c = GetParam();
    EXPECT_EQ(TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ConverterCfopEntrada(QString::fromLatin1(c.saida), c.industria),
              QString::fromLatin1(c.entrada));
}
// nome becomes part of the gtest name, so it must be unique in its table and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cfops, CfopEntrada, testing::ValuesIn(kCfops),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoMva {
    const char *nome;
    double mva, interna, icms, esperado;
};
// A zero internal rate or a zero margin must give 0 outside the formula, which for margin 0, 18
// and 12 would give 7.32.
const CasoMva kMvas[] = {
    {"icms12_interna18", 40, 18, 12, (1.4 * 0.88 / 0.82 - 1) * 100},
    {"icms7_interna18", 40, 18, 7, (1.4 * 0.93 / 0.82 - 1) * 100},
    {"icms4_interna17", 40, 17, 4, (1.4 * 0.96 / 0.83 - 1) * 100},
    {"icms18_mantem", 40, 18, 18, 40},
    {"icms12_sem_interna", 40, 0, 12, 0},
    {"sem_mva", 0, 18, 12, 0},
    {"sem_mva_outra_aliquota", 0, 18, 18, 0},
};
class Mva : public testing::TestWithParam<CasoMva> {};
TEST_P(Mva, AjustaPelaAliquotaInterestadual)
{
    const CasoMva &c = GetParam();
    EXPECT_NEAR(TOtr_NotaFiscalVerificaListaProdutos::MvaAjustado(c.mva, c.interna, c.icms), c.esperado, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Mvas, Mva, testing::ValuesIn(kMvas),
                         [](const auto &info) { return std::string(info.param.nome); });

// 1.4 * 0.88 / 0.82 is 1.50244, hence 50.24 to two decimals.
TEST(Mva, Doze_Quarenta_Dezoito_DaCinquentaVirgulaVinteQuatro)
{
    EXPECT_NEAR(TOtr_NotaFiscalVerificaListaProdutos::MvaAjustado(40, 18, 12), 50.24, 0.005);
}

struct CasoPlaca {
    const char *nome, *lida, *normalizada;
};
// "  AB12  " has eight characters, as many as "ABC-1234", so the raw length alone cannot tell a
// valid plate.
const CasoPlaca kPlacas[] = {
    {"sem_traco", "ABC1234", "ABC-1234"}, {"com_traco", "ABC-1234", "ABC-1234"}, {"curta", "AB-12", ""},
    {"vazia", "", ""},                    {"mercosul", "BRA2E19", "BRA-2E19"},   {"brancos", "  AB12  ", ""},
};
class Placa : public testing::TestWithParam<CasoPlaca> {};
TEST_P(Placa, Normaliza)
{
    EXPECT_EQ(TOtr_NfeXmlToNotaFiscal::NormalizarPlaca(QString::fromLatin1(GetParam().lida)),
              QString::fromLatin1(GetParam().normalizada));
}
INSTANTIATE_TEST_SUITE_P(Placas, Placa, testing::ValuesIn(kPlacas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The repair applies only when the characters, taken as bytes, form valid UTF-8: C3 81 becomes Á,
// while the lone C7 of "PÇ" lacks its continuation byte.
TEST(Unidade, TextoUtf8LidoComoAnsiVoltaAoOriginal)
{
    // "CXÁ" as UTF-8 bytes read one by one in Windows-1252.
    const QString lLida = QString::fromLatin1("CX\xC3\x81");
    EXPECT_EQ(TOtr_NfeXmlToNotaFiscal::CorrigirUnidade(lLida), QStringLiteral("CXÁ"));
    EXPECT_EQ(TOtr_NfeXmlToNotaFiscal::CorrigirUnidade(QStringLiteral("UN")), QStringLiteral("UN"));
    // A real accented unit is no UTF-8 once in Windows-1252: it stays.
    EXPECT_EQ(TOtr_NfeXmlToNotaFiscal::CorrigirUnidade(QStringLiteral("PÇ")), QStringLiteral("PÇ"));
}

}  // namespace
