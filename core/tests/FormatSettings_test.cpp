#include <gtest/gtest.h>

#include "FormatSettings.h"
#include "SysUtils.h"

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
    EXPECT_EQ(&FormatSettings(), &FormatSettings());
}

TEST(FormatSettings, RotinasSemArgumentoSeguemAsConfiguracoesDoProcesso)
{
    const TFormatSettings Antes = FormatSettings();
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    const QString Texto = FloatToStrF(1234.5, ffNumber, 15, 2);
    double Lido = 0;
    const bool Ok = TryStrToFloat(QStringLiteral("2.5"), Lido);
    FormatSettings() = Antes;
    EXPECT_EQ(Texto, QStringLiteral("1,234.50"));
    EXPECT_TRUE(Ok);
    EXPECT_EQ(Lido, 2.5);
    EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2,5"));
}

} // namespace
