// The readings of a return's fields: numbers, amounts and dates as every reader decodes them.
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Exception.h"
#include "boleto/cnab/TRetornoCnab.h"

namespace {

constexpr int kJanela = 1975;  // two-digit years 75-99 are 19YY, 00-74 are 20YY

struct CasoNumero {
    const char *nome;
    const char *texto;
    TLeituraCnab leitura;
    // The reading a row doesn't ask for stays 0 and isn't compared.
    qint64 inteiro;     // Inteiro readings
    qint64 centavos;    // Valor readings, in cents
};

// Inteiro accepts blanks before the digits but not after, while Valor trims both sides. Leading
// zeros don't count towards the size: 1234567890 fits in 32 bits with eleven zeros in front, while
// 9999999999 is beyond 2147483647 and gives the default. Valor stops at sixteen digits, and what
// it can't read becomes zero rather than the default.
const CasoNumero kNumeros[] = {
    {"inteiro_simples", "0042", TLeituraCnab::Inteiro, 42, 0},
    {"inteiro_brancos_antes", "  17", TLeituraCnab::Inteiro, 17, 0},
    {"inteiro_sinal", "-005", TLeituraCnab::Inteiro, -5, 0},
    {"inteiro_zeros_nao_contam", "000000000001234567890", TLeituraCnab::Inteiro, 1234567890, 0},
    {"inteiro_alem_de_32_bits_e_o_padrao", "9999999999", TLeituraCnab::Inteiro, -1, 0},
    {"inteiro_letra_e_o_padrao", "12A4", TLeituraCnab::Inteiro, -1, 0},
    {"inteiro_branco_depois_e_o_padrao", "12 ", TLeituraCnab::Inteiro, -1, 0},
    {"inteiro_vazio_e_o_padrao", "    ", TLeituraCnab::Inteiro, -1, 0},
    {"inteiro_so_zeros", "0000", TLeituraCnab::Inteiro, 0, 0},
    // Past the end of a short line (a Banco do Brasil 400 return without the assignor's
    // agency): the field has no characters at all.
    {"inteiro_campo_ausente_e_o_padrao", "", TLeituraCnab::Inteiro, -1, 0},
    {"valor_campo_ausente_e_zero", "", TLeituraCnab::Valor, 0, 0},
    {"valor_centavos", "0000000012345", TLeituraCnab::Valor, 0, 12345},
    {"valor_brancos_em_volta", "  123  ", TLeituraCnab::Valor, 0, 123},
    {"valor_dezesseis_digitos", "9999999999999999", TLeituraCnab::Valor, 0, 9999999999999999},
    {"valor_dezessete_digitos_e_zero", "12345678901234567", TLeituraCnab::Valor, 0, 0},
    {"valor_letra_e_zero", "00012X3", TLeituraCnab::Valor, 0, 0},
    {"valor_negativo", "-150", TLeituraCnab::Valor, 0, -150},
};

class LeituraNumeroCnab : public testing::TestWithParam<CasoNumero> {};

TEST_P(LeituraNumeroCnab, LeComoOsLeitores)
{
    const CasoNumero &c = GetParam();
    const QString lTexto = QString::fromLatin1(c.texto);
    // The default is -1 so that a refused integer differs from a field of zeros, which reads as 0.
    const TLidoCnab lLido = LerCampoCnab(lTexto, 1, int(lTexto.size()), c.leitura, -1, kJanela);
    // Texto keeps the field as it stands in the line, outer blanks included.
    EXPECT_EQ(lLido.Texto, QStringView(lTexto));
    // The raw amount counts ten-thousandths, hence the factor of 100: 12345 cents are 1234500.
    if (c.leitura == TLeituraCnab::Inteiro)
        EXPECT_EQ(lLido.Inteiro, c.inteiro);
    else
        EXPECT_EQ(lLido.Valor.Raw(), c.centavos * 100);
}

INSTANTIATE_TEST_SUITE_P(Campos, LeituraNumeroCnab, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoData {
    const char *nome;
    const char *texto;
    TLeituraCnab leitura;
    int ano, mes, dia;  // 0: no date
};

// The window of 75 applies to the plain two-digit reading: 74 is 2074 and 75 is 1975. The strict
// two-digit one splits at 70 although it is passed the same window: 70 is 1970 and 69 is 2069.
// Days are checked against month and leap year, so 29 February exists in 2000 but not in 1900 or
// 2100. In the readings that aren't strict, what isn't a date gives 0 and no error.
const CasoData kDatas[] = {
    {"ddmmaa_janela_20", "280274", TLeituraCnab::DataDDMMYY, 2074, 2, 28},
    {"ddmmaa_janela_19", "010175", TLeituraCnab::DataDDMMYY, 1975, 1, 1},
    {"ddmmaaaa", "31122025", TLeituraCnab::DataDDMMYYYY, 2025, 12, 31},
    {"bissexto_2000", "29022000", TLeituraCnab::DataDDMMYYYY, 2000, 2, 29},
    {"nao_bissexto_1900", "29021900", TLeituraCnab::DataDDMMYYYY, 0, 0, 0},
    {"nao_bissexto_2100", "29022100", TLeituraCnab::DataDDMMYYYY, 0, 0, 0},
    {"dia_31_de_abril", "31042025", TLeituraCnab::DataDDMMYYYY, 0, 0, 0},
    {"mes_13", "01132025", TLeituraCnab::DataDDMMYYYY, 0, 0, 0},
    {"ano_zero", "01010000", TLeituraCnab::DataDDMMYYYY, 0, 0, 0},
    {"zeros", "000000", TLeituraCnab::DataDDMMYY, 0, 0, 0},
    {"brancos", "      ", TLeituraCnab::DataDDMMYY, 0, 0, 0},
    {"estrita_aaaa", "01017000", TLeituraCnab::DataDDMMYYYYEstrita, 7000, 1, 1},
    {"estrita_aa_19", "311270", TLeituraCnab::DataDDMMYYEstrita, 1970, 12, 31},
    {"estrita_aa_20", "010169", TLeituraCnab::DataDDMMYYEstrita, 2069, 1, 1},
    {"ou_vazia_invalida", "32012025", TLeituraCnab::DataDDMMYYYYOuVazia, 0, 0, 0},
    {"ou_zeros_zeros", "00000000", TLeituraCnab::DataDDMMYYYYOuZeros, 0, 0, 0},
    {"ou_zeros_data", "15082024", TLeituraCnab::DataDDMMYYYYOuZeros, 2024, 8, 15},
};

class LeituraDataCnab : public testing::TestWithParam<CasoData> {};

TEST_P(LeituraDataCnab, DataOuNenhuma)
{
    const CasoData &c = GetParam();
    const QString lTexto = QString::fromLatin1(c.texto);
    const TLidoCnab lLido = LerCampoCnab(lTexto, 1, int(lTexto.size()), c.leitura, 0, kJanela);
    // A row with year 0 expects the value 0, and EncodeDate isn't called for it.
    EXPECT_EQ(lLido.Data, c.ano ? EncodeDate(c.ano, c.mes, c.dia) : 0);
}

INSTANTIATE_TEST_SUITE_P(Campos, LeituraDataCnab, testing::ValuesIn(kDatas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Every day of three centuries (and the leap days around them) reads as EncodeDate makes it.
TEST(LeituraDataCnab, TodosOsDiasComoEncodeDate)
{
    for (TDateTime d = EncodeDate(1899, 12, 25); d <= EncodeDate(2200, 3, 5); d += 1) {
        int lAno = 0, lMes = 0, lDia = 0;
        DecodeDate(d, lAno, lMes, lDia);
        // Zero padding keeps the parts at fixed columns: 5 March 2025 must be 05032025.
        const QString lTexto = QStringLiteral("%1%2%3")
                                   .arg(lDia, 2, 10, QLatin1Char('0'))
                                   .arg(lMes, 2, 10, QLatin1Char('0'))
                                   .arg(lAno, 4, 10, QLatin1Char('0'));
        // ASSERT stops at the first wrong day; with EXPECT a broken reader could report some
        // hundred and ten thousand of them.
        ASSERT_EQ(LerCampoCnab(lTexto, 1, 8, TLeituraCnab::DataDDMMYYYY, 0, kJanela).Data, d) << qPrintable(lTexto);
        ASSERT_EQ(LerCampoCnab(lTexto, 1, 8, TLeituraCnab::DataDDMMYYYYEstrita, 0, kJanela).Data, d)
            << qPrintable(lTexto);
    }
    // A four-digit year skips the window: 0001 is year 1 and not 2001.
    EXPECT_EQ(LerDataCnab(u"01", u"01", u"0001", kJanela), EncodeDate(1, 1, 1));
    EXPECT_EQ(LerDataCnab(u"31", u"12", u"9999", kJanela), EncodeDate(9999, 12, 31));
}

TEST(LeituraDataCnab, EstritaSemDataRecusa)
{
    const QString lTexto = QStringLiteral("31022025");
    // What the plain readings turn into 0 or into the default throws in the strict ones: 31
    // February here, and 12A4 below, which gave -1 as a plain Inteiro.
    EXPECT_THROW(LerCampoCnab(lTexto, 1, 8, TLeituraCnab::DataDDMMYYYYEstrita, 0, kJanela), EConvertError);
    EXPECT_THROW(LerCampoCnab(QStringLiteral("12A4"), 1, 4, TLeituraCnab::InteiroEstrito, 0, kJanela), EConvertError);
}

}  // namespace
