/*
 * Pins the pt-BR and invariant settings, the settings shared by the process, and the default Qt
 * locale. FormatSettings returns a reference to one object, which number routines called without
 * settings read. A test that changes that object or the default locale must leave pt-BR in place
 * for the tests that follow.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cstring>

#include "FormatSettings.h"
#include "SysUtils.h"
#include "ZelnarCore.h"

namespace {

TEST(FormatSettings, PtBRTemOsSeparadoresEOsNomesEmPortugues)
{
    const TFormatSettings S = TFormatSettings::PtBR();
    EXPECT_EQ(S.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(S.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(S.DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(S.TimeSeparator, QLatin1Char(':'));
    EXPECT_EQ(S.ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(S.CurrencyString, QStringLiteral("R$"));
    EXPECT_EQ(S.CurrencyDecimals, 2);
    EXPECT_EQ(S.ShortMonthNames[0], QStringLiteral("jan"));
    EXPECT_EQ(S.LongMonthNames[2], QStringLiteral("março"));
    EXPECT_EQ(S.ShortDayNames[0], QStringLiteral("dom")); // Sunday first
    EXPECT_EQ(S.LongDayNames[6], QStringLiteral("sábado"));
    for (const QString &Nome : S.LongMonthNames)
        EXPECT_FALSE(Nome.isEmpty());
}

TEST(FormatSettings, InvariantUsaPontoDecimal)
{
    const TFormatSettings S = TFormatSettings::Invariant();
    EXPECT_EQ(S.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(S.ThousandSeparator, QLatin1Char(','));
    // The thousand separator is not written by FloatToStr.
    EXPECT_EQ(FloatToStr(1234.5, S), QStringLiteral("1234.5"));
    EXPECT_EQ(StrToFloat(QStringLiteral("1234.5"), S), 1234.5);
}

TEST(FormatSettings, ProcessoIniciaEmPtBRQualquerQueSejaOLocaleDaMaquina)
{
    // The test main runs the program's start-up set-up.
    const TFormatSettings Esperado = TFormatSettings::PtBR();
    EXPECT_EQ(FormatSettings().DecimalSeparator, Esperado.DecimalSeparator);
    EXPECT_EQ(FormatSettings().ThousandSeparator, Esperado.ThousandSeparator);
    EXPECT_EQ(FormatSettings().ShortDateFormat, Esperado.ShortDateFormat);
    // Equal addresses show that both calls give the same object, so an assignment through one
    // reference is seen everywhere.
    EXPECT_EQ(&FormatSettings(), &FormatSettings());
}

// LANG=C.UTF-8 (or en_US) gives Qt a locale with the decimal point; the program's own is pt-BR.
TEST(FormatSettings, LocaleDoQtEmPtBRQualquerQueSejaOAmbiente)
{
    // Starts from a locale with a decimal point, so the comma below can come only from the call
    // under test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AplicarConvencoesBrasileiras();
    // A default-constructed QLocale takes the default in force at that moment, so it has to be
    // created after the call.
    const QLocale l;
    EXPECT_EQ(l.decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(l.groupSeparator(), QStringLiteral("."));
    bool lOk = false;
    EXPECT_EQ(l.toDouble(QStringLiteral("3,25"), &lOk), 3.25);
    EXPECT_TRUE(lOk);
    EXPECT_EQ(l.toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(l.toString(QDate(2024, 3, 1), QLocale::ShortFormat), QStringLiteral("01/03/2024"));
    // Passing nullptr only queries. The C locale must keep its point, because strtod and printf
    // follow it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
}

TEST(FormatSettings, RotinasSemArgumentoSeguemAsConfiguracoesDoProcesso)
{
    // A copy, not a reference; otherwise the restore below would assign the object to itself.
    const TFormatSettings Antes = FormatSettings();
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    const QString Texto = FloatToStrF(1234.5, ffNumber, 15, 2);
    double Lido = 0;
    const bool Ok = TryStrToFloat(QStringLiteral("2.5"), Lido);
    // Restored before the checks, and the last one relies on the comma being back.
    FormatSettings() = Antes;
    EXPECT_EQ(Texto, QStringLiteral("1,234.50"));
    EXPECT_TRUE(Ok);
    EXPECT_EQ(Lido, 2.5);
    EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2,5"));
}

} // namespace
