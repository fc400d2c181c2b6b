/*
 * Checks month limits, leap years, working-day counts, period arithmetic, text formatting and
 * millisecond conversion in TPZ_Date. Tables of cases feed the parameterised suites, and the nome
 * of a row becomes part of the generated test name, so it must be unique in its table and hold
 * just letters, digits and underscores. The remaining tests use fixed dates. Two tests change
 * process-wide state, the global format settings and the configuration reader, and set it again
 * before they end.
 */
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "FormatSettings.h"
#include "TPZ_Date.h"
#include "enums/TDataPadrao.h"
#include "enums/TDiaSemana.h"

namespace {

// Time parts left out are zero, so Data(2024, 6, 20) is midnight at the start of that day.
TDateTime Data(int a, int m, int d, int h = 0, int n = 0, int s = 0, int z = 0)
{
    return EncodeDateTime(a, m, d, h, n, s, z);
}

struct CasoMes {
    const char *nome;
    TDateTime data;
    // When true, the limits move inwards to the nearest weekday: June 2024 runs from Monday 3 to
    // Friday 28 instead of 1 to 30.
    bool soDiasUteis;
    TDateTime primeiro;
    // Expected at 23:59:59.999, the last millisecond of the day, although the inputs are at
    // midnight.
    TDateTime ultimo;
};

const CasoMes kMeses[] = {
    // 1 June 2024 is a Saturday, 30 June a Sunday.
    {"junho_util", Data(2024, 6, 20), true, Data(2024, 6, 3), Data(2024, 6, 28, 23, 59, 59, 999)},
    {"junho_corrido", Data(2024, 6, 20), false, Data(2024, 6, 1), Data(2024, 6, 30, 23, 59, 59, 999)},
    // 1 September 2024 is a Sunday; 30 September a Monday.
    {"setembro_util", Data(2024, 9, 10), true, Data(2024, 9, 2), Data(2024, 9, 30, 23, 59, 59, 999)},
    // 31 August 2024 is a Saturday; 1 August a Thursday.
    {"agosto_util", Data(2024, 8, 5), true, Data(2024, 8, 1), Data(2024, 8, 30, 23, 59, 59, 999)},
    {"fevereiro_bissexto", Data(2024, 2, 10), false, Data(2024, 2, 1), Data(2024, 2, 29, 23, 59, 59, 999)},
};

class MesLimites : public testing::TestWithParam<CasoMes> {};

TEST_P(MesLimites, PrimeiroEUltimoDia)
{
    const CasoMes &c = GetParam();
    EXPECT_EQ(DateTimeToStr(TPZ_Date::FirstDayOfMonth(c.data, c.soDiasUteis)), DateTimeToStr(c.primeiro));
    // A TDateTime is a floating-point count of days, so the last day is not compared with ==; the
    // failure message prints milliseconds, which would otherwise be hard to see.
    EXPECT_TRUE(SameDateTime(TPZ_Date::LastDayOfMonth(c.data, c.soDiasUteis), c.ultimo))
        << FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", TPZ_Date::LastDayOfMonth(c.data, c.soDiasUteis)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Meses, MesLimites, testing::ValuesIn(kMeses),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST(TPZ_Date, PrimeiroDiaGuardaAHora)
{
    // Moving to the first day changes the date alone, whereas LastDayOfMonth moves the time to the
    // end of the day.
    EXPECT_TRUE(SameDateTime(TPZ_Date::FirstDayOfMonth(Data(2024, 6, 20, 14, 30), false), Data(2024, 6, 1, 14, 30)));
}

TEST(TPZ_Date, AnoBissexto)
{
    // 2000 is divisible by 400 and so is a leap year; 1900 is divisible by 100 but not by 400 and
    // is not.
    EXPECT_TRUE(TPZ_Date::AnoBissexto(2000));
    EXPECT_TRUE(TPZ_Date::AnoBissexto(2024));
    EXPECT_FALSE(TPZ_Date::AnoBissexto(1900));
    EXPECT_FALSE(TPZ_Date::AnoBissexto(2023));
    EXPECT_EQ(TPZ_Date::MesQtdeDias(Data(2024, 2, 5)), 29);
    EXPECT_EQ(TPZ_Date::MesQtdeDias(Data(2023, 2, 5)), 28);
}

struct CasoDiasUteis {
    const char *nome;
    TDateTime ini, fim;
    // Whether Saturdays count: from Friday 7 to Monday 10 June the result is 2 without them and 3
    // with them.
    bool sabado;
    int dias;
};

// 2024-06-07 is a Friday.
const CasoDiasUteis kDiasUteis[] = {
    {"sexta_a_segunda", Data(2024, 6, 7), Data(2024, 6, 10), false, 2},
    {"sexta_a_segunda_com_sabado", Data(2024, 6, 7), Data(2024, 6, 10), true, 3},
    {"mesmo_dia", Data(2024, 6, 7), Data(2024, 6, 7), false, 0},
    {"invertido", Data(2024, 6, 10), Data(2024, 6, 7), false, 0},
    {"duas_semanas", Data(2024, 6, 3), Data(2024, 6, 14), false, 10},
    // The end counts only when its time of day is reached.
    {"fim_antes_da_hora_do_inicio", Data(2024, 6, 7, 12), Data(2024, 6, 10, 8), false, 1},
};

class DiasUteis : public testing::TestWithParam<CasoDiasUteis> {};

TEST_P(DiasUteis, ContaOsDoisExtremos)
{
    const CasoDiasUteis &c = GetParam();
    // Both ends count when the period spans several days, yet an equal or inverted start and end
    // gives 0. From Friday 12:00 to Monday 08:00 the result is 1, since Monday 12:00 is not
    // reached.
    EXPECT_EQ(TPZ_Date::DiasUteis(c.ini, c.fim, c.sabado), c.dias);
}

INSTANTIATE_TEST_SUITE_P(Periodos, DiasUteis, testing::ValuesIn(kDiasUteis),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST(TPZ_Date, PeriodosESemana)
{
    // Whole days are cut towards zero: 2 days and 23 hours give 2, and the same period reversed
    // gives -2, not -3.
    EXPECT_EQ(TPZ_Date::PeriodoQtdeDias(Data(2024, 6, 1), Data(2024, 6, 3, 23)), 2);
    EXPECT_EQ(TPZ_Date::PeriodoQtdeDias(Data(2024, 6, 3, 23), Data(2024, 6, 1)), -2);
    // A period of no length is valid; an inverted one is not, and neither is one where either end
    // is the zero date.
    EXPECT_TRUE(TPZ_Date::PeriodoValido(Data(2024, 6, 1), Data(2024, 6, 1)));
    EXPECT_FALSE(TPZ_Date::PeriodoValido(Data(2024, 6, 2), Data(2024, 6, 1)));
    EXPECT_FALSE(TPZ_Date::PeriodoValido(0, Data(2024, 6, 1)));
    EXPECT_FALSE(TPZ_Date::PeriodoValido(Data(2024, 6, 1), 0));
    EXPECT_TRUE(TPZ_Date::FinalDeSemana(Data(2024, 6, 8)));
    EXPECT_TRUE(TPZ_Date::FinalDeSemana(Data(2024, 6, 9, 23, 59)));
    EXPECT_FALSE(TPZ_Date::FinalDeSemana(Data(2024, 6, 7)));
    EXPECT_EQ(TPZ_Date::GetDiaDaSemana(Data(2024, 6, 9)), TDsm_Domingo);
    EXPECT_EQ(TPZ_Date::GetDiaDaSemana(Data(2024, 6, 10)), TDsm_Segunda);
    EXPECT_EQ(TPZ_Date::GetDiaDaSemana(Data(2024, 6, 8)), TDsm_Sábado);
}

TEST(TPZ_Date, RetornoDataNoFormatoDoOperador)
{
    // RetornoData writes its text by the global settings, so they are fixed to the Brazilian
    // format here and put back at the end for the tests that follow.
    const TFormatSettings lAntes = FormatSettings();
    FormatSettings() = TFormatSettings::PtBR();
    // 2024 is a leap year, so three days after 27 February pass through the 29th and reach 1
    // March.
    EXPECT_EQ(TPZ_Date::RetornoData(Data(2024, 2, 27), 3), "01/03/2024");
    EXPECT_EQ(TPZ_Date::RetornoData(Data(2024, 1, 1), -1), "31/12/2023");
    FormatSettings() = lAntes;
}

TEST(TPZ_Date, FormatarTimeSomaOsDias)
{
    // Days are folded into the hours, which may exceed 23 and are not padded: 1.5 days are 36
    // hours, and 2 days plus 03:04:05 are 51:04:05.
    EXPECT_EQ(TPZ_Date::FormatarTime(1.5), "36:00:00");
    EXPECT_EQ(TPZ_Date::FormatarTime(75.0 / MinsPerDay), "1:15:00");
    EXPECT_EQ(TPZ_Date::FormatarTime(0), "0:00:00");
    EXPECT_EQ(TPZ_Date::FormatarTime(2 + EncodeTime(3, 4, 5, 0)), "51:04:05");
    // Rounded to the millisecond, a hair below a whole day is that day.
    EXPECT_EQ(TPZ_Date::FormatarTime(1.0 - 1e-9), "24:00:00");
}

TEST(TPZ_Date, MilissegundosIdaEVolta)
{
    EXPECT_EQ(TPZ_Date::DateTimeToBigInt(0), 0);
    // 1.5 days times 86,400,000 milliseconds a day.
    EXPECT_EQ(TPZ_Date::DateTimeToBigInt(1.5), 129600000);
    const TDateTime lMomento = Data(2024, 6, 20, 13, 45, 12, 345);
    EXPECT_TRUE(SameDateTime(TPZ_Date::BigIntToDateTime(TPZ_Date::DateTimeToBigInt(lMomento)), lMomento));
    // The sign is dropped on the way back: a negative count gives the same moment as its positive
    // one.
    EXPECT_TRUE(SameDateTime(TPZ_Date::BigIntToDateTime(-129600000), 1.5));
}

struct CasoPesquisa {
    const char *nome;
    TDataPadrao padrao;
    const char *inicial;
    const char *final_;
};

const CasoPesquisa kPesquisa[] = {
    {"sessenta", TSessenta, "21/04/2024", "20/06/2024"},
    {"trinta", TTrintaDias, "21/05/2024", "20/06/2024"},
    {"cento_e_oitenta", TCentOitenta, "23/12/2023", "20/06/2024"},
    {"em_branco", TEmBranco, "", ""},
};

class PesquisaPadrao : public testing::TestWithParam<CasoPesquisa> {};

TEST_P(PesquisaPadrao, PeriodoPorConfiguracao)
{
    const CasoPesquisa &c = GetParam();
    // The reference day is passed in, which keeps the expected texts fixed. Thirty days before 20
    // June is 21 May; the blank setting gives two empty texts.
    const auto [lInicial, lFinal] = TPZ_Date::PeriodoPesquisaPadrao(c.padrao, QDate(2024, 6, 20));
    EXPECT_EQ(lInicial, QString::fromLatin1(c.inicial));
    EXPECT_EQ(lFinal, QString::fromLatin1(c.final_));
}

INSTANTIATE_TEST_SUITE_P(Padroes, PesquisaPadrao, testing::ValuesIn(kPesquisa),
                         [](const auto &i) { return std::string(i.param.nome); });

struct EditData {
    int Tag = 0;
    // Starts with a date, so a text left untouched cannot pass for one that was written.
    QString Texto = QStringLiteral("01/01/2000");
    void SetTag(int pTag) { Tag = pTag; }
    void SetText(const QString &pTexto) { Texto = pTexto; }
};

TEST(TPZ_Date, GetPesquisaPadraoLeAConfiguracaoEMarcaAsEdits)
{
    SetLeitorSysCfgGeralPadrao([] {
        TSysCfgGeralPadrao c;
        c.PesquisaDataPadrao = TTrintaDias;
        return c;
    });
    EditData lIni, lFim;
    TPZ_Date::GetPesquisaPadrao(lIni, lFim);
    EXPECT_EQ(lIni.Tag, -998);
    EXPECT_EQ(lFim.Tag, -998);
    EXPECT_EQ(lIni.Texto, QDate::currentDate().addDays(-30).toString("dd/MM/yyyy"));
    EXPECT_EQ(lFim.Texto, QDate::currentDate().toString("dd/MM/yyyy"));

    SetLeitorSysCfgGeralPadrao([] {
        TSysCfgGeralPadrao c;
        c.PesquisaDataPadrao = TEmBranco;
        return c;
    });
    // The same edits are reused and still hold the dates of the first call, so empty texts show
    // that the blank setting clears them.
    TPZ_Date::GetPesquisaPadrao(lIni, lFim);
    EXPECT_TRUE(lIni.Texto.isEmpty());
    EXPECT_TRUE(lFim.Texto.isEmpty());
    // The reader is shared by the whole process, so the lambda set above is replaced by an empty
    // one.
    SetLeitorSysCfgGeralPadrao({});
}

}  // namespace
