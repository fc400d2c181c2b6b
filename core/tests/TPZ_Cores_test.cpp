/*
 * Checks the conversion between TColor values and "#RRGGBB" text in both directions, and the
 * separate test of which characters may appear in such text. The two notations hold the channels
 * in opposite order, so the table includes a colour with three different bytes. Text without the
 * leading "#" falls back to white, while bad digits after it raise EConvertError.
 */
#include "TPZ_Cores.h"

#include "Exception.h"

#include <gtest/gtest.h>

namespace {

struct CasoCor {
    const char *nome;
    TColor cor;
    const char *hex;
};

// TColor keeps red in the low byte.
const CasoCor kCores[] = {
    {"branco", 0xFFFFFF, "#FFFFFF"},
    {"preto", 0x000000, "#000000"},
    {"vermelho", 0x0000FF, "#FF0000"},
    {"verde", 0x00FF00, "#00FF00"},
    {"azul", 0xFF0000, "#0000FF"},
    {"misto", 0x1A2B3C, "#3C2B1A"},
};

class Cores : public testing::TestWithParam<CasoCor> {};

// The text produced is upper case, but lower case is accepted on the way back. For "misto",
// 0x1A2B3C has red 3C in the low byte, so it reads "#3C2B1A".
TEST_P(Cores, IdaEVolta)
{
    const auto &c = GetParam();
    EXPECT_EQ(TPZ_Cores::TColorToHex(c.cor), QLatin1String(c.hex));
    EXPECT_EQ(TPZ_Cores::HexToTColor(QLatin1String(c.hex)), c.cor);
    EXPECT_EQ(TPZ_Cores::HexToTColor(QString::fromLatin1(c.hex).toLower()), c.cor);
}

INSTANTIATE_TEST_SUITE_P(Casos, Cores, testing::ValuesIn(kCores),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(HexToTColor, SemCerquilhaBrancoHexInvalidoLevanta)
{
    EXPECT_EQ(TPZ_Cores::HexToTColor("FF0000"), TPZ_Cores::clWhite);
    EXPECT_EQ(TPZ_Cores::HexToTColor(""), TPZ_Cores::clWhite);
    EXPECT_THROW(TPZ_Cores::HexToTColor("#GG0000"), EConvertError);
    EXPECT_THROW(TPZ_Cores::HexToTColor("#FF"), EConvertError);
    // A sign in front of a digit must not be taken as part of a number, although the text has the
    // right length.
    EXPECT_THROW(TPZ_Cores::HexToTColor("#-10000"), EConvertError);
    try {
        TPZ_Cores::HexToTColor("#00ZZ00");
    } catch (const EConvertError &e) {
        // Each pair is converted on its own with a "$" prefix, so the message names the middle
        // pair and not the whole colour.
        EXPECT_EQ(e.Message(), "'$ZZ' is not a valid integer value");
    }
    // The system colour constants carry a high byte that is not resolved.
    EXPECT_EQ(TPZ_Cores::TColorToHex(TColor(0xFF00000F)), "#0F0000");
}

TEST(VerificaHexValido, SoOsCaracteres)
{
    EXPECT_TRUE(TPZ_Cores::VerificaHexValido("#a1B2c3"));
    // Empty text has no wrong character and so passes; a true result does not mean that
    // HexToTColor will accept the text.
    EXPECT_TRUE(TPZ_Cores::VerificaHexValido(""));
    EXPECT_TRUE(TPZ_Cores::VerificaHexValido("12#"));  // position and length are not checked
    EXPECT_FALSE(TPZ_Cores::VerificaHexValido("#12345G"));
    EXPECT_FALSE(TPZ_Cores::VerificaHexValido("# 12345"));
}

} // namespace
