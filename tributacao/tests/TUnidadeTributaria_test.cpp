// The tributary unit rule as the converter, the invoice item and the legacy recalculation
// take it: the row read, the factor, its kind and the EAN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Exception.h"
#include "tributacao/TUnidadeTributaria.h"
#include "uT_TipoComumException.h"

namespace {

// NaN is unequal to everything, itself included, so it is detected with std::isnan and not by
// comparison.
const double kNada = std::numeric_limits<double>::quiet_NaN();  // the kind converts nothing

// Fields up to unitario describe the stored row and the amounts to convert; the remaining ones are
// the expected answer.
struct Caso {
    const char *nome;
    bool existe;
    const char *utiliza;
    // 0 or null multiplies the quantity by the factor, 1 divides it, and another value such as 2
    // gives no converted amounts.
    Variant tipo;
    double fator;
    const char *ean;
    double quantidade, unitario;
    bool utilizaEsperado;
    double quantidadeEsperada, unitarioEsperado;  // kNada: no value
    const char *eanEsperado;
    bool eanValido;
};

// Quantity and unit price move in opposite directions, so the total stays the same: 2 at 10 with
// factor 12 becomes 24 at 10 / 12, and 10 at 3 divided by 4 becomes 2.5 at 12, both pairs still
// giving 20 and 30. ean_loja_recusado has a correct check digit (2 + 3 * 1 = 5, and 10 - 5 = 5),
// yet is refused; ean_digito_errado differs from the valid code in its last digit alone.
const Caso kCasos[] = {
    {"sem_linha", false, "S", Variant(0), 12, "7891000315507", 2, 10, false, 0, 0, "", false},
    {"nao_utiliza", true, "N", Variant(0), 12, "7891000315507", 2, 10, false, 0, 0, "", false},
    {"multiplica", true, "S", Variant(0), 12, "7891000315507", 2, 10, true, 24, 10.0 / 12, "7891000315507", true},
    {"tipo_vazio_multiplica", true, "S", Variant::Null(), 12, "", 2, 10, true, 24, 10.0 / 12, "", false},
    {"divide", true, "S", Variant(1), 4, " 96385074 ", 10, 3, true, 2.5, 12, "96385074", true},
    // 1 / 3 at four places, 10 / 3 at ten, halves away from zero.
    {"arredonda_4_e_10", true, "S", Variant(0), 3, "", 1.0 / 9, 10, true, 0.3333, 3.3333333333, "", false},
    {"outro_tipo_nao_converte", true, "S", Variant(2), 5, "", 2, 10, true, kNada, kNada, "", false},
    {"ean_loja_recusado", true, "S", Variant(0), 1, "2000000000015", 1, 1, true, 1, 1, "", false},
    {"ean_digito_errado", true, "S", Variant(0), 1, "7891000315508", 1, 1, true, 1, 1, "", false},
};

class UnidadeTributaria : public testing::TestWithParam<Caso> {};

TEST_P(UnidadeTributaria, ConverteQuantidadeValorEEan)
{
    const Caso &c = GetParam();
    // A default TLinha stands for a product with no row and must behave like a row that does not
    // use the tributary unit.
    const TUnidadeTributaria::TLinha l =
        c.existe ? TUnidadeTributaria::Linha(Variant(7), Variant(QString::fromLatin1(c.utiliza)),
                                             Variant(QString::fromLatin1(c.ean)), c.tipo, Variant(c.fator), Variant(42))
                 : TUnidadeTributaria::TLinha();
    // No case here has a factor of 0, so the text that would identify the item in the refusal is
    // left empty.
    const TUnidadeTributaria::TValores v = TUnidadeTributaria::Converter(l, c.quantidade, c.unitario, {});
    EXPECT_EQ(v.Utiliza, c.utilizaEsperado);
    EXPECT_EQ(v.Unidade.IsNull(), !c.utilizaEsperado);
    if (c.utilizaEsperado)
        EXPECT_EQ(v.Unidade.AsInteger(), 42);
    // An unknown kind still reports the unit as used; just the two amounts are absent, which
    // differs from the zeros returned when the unit is not used.
    if (std::isnan(c.quantidadeEsperada)) {
        EXPECT_FALSE(v.Quantidade.has_value());
        EXPECT_FALSE(v.ValorUnitario.has_value());
    } else {
        ASSERT_TRUE(v.Quantidade.has_value());
        ASSERT_TRUE(v.ValorUnitario.has_value());
        EXPECT_DOUBLE_EQ(*v.Quantidade, c.quantidadeEsperada);
        // The price is rounded to ten places, so 10 / 12 comes back up to 5e-11 away from the
        // exact quotient; the tolerance leaves room for that.
        EXPECT_NEAR(*v.ValorUnitario, c.unitarioEsperado, 1e-10);
    }
    // Blanks around the code are trimmed, and a refused code comes back empty rather than as
    // typed.
    EXPECT_EQ(v.Ean, QString::fromLatin1(c.eanEsperado));
    EXPECT_EQ(v.EanValido, c.eanValido);
}

INSTANTIATE_TEST_SUITE_P(Casos, UnidadeTributaria, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Each caller names the item its own way; the text after the name is the system's.
TEST(UnidadeTributariaFator, ZeroRecusaComAIdentificacaoDoChamador)
{
    // The factor is null here, not a literal 0: a missing factor is refused in the same way as
    // zero.
    const TUnidadeTributaria::TLinha l = TUnidadeTributaria::Linha(Variant(7), Variant(QStringLiteral("S")), Variant(),
                                                                   Variant(0), Variant(), Variant(42));
    try {
        TUnidadeTributaria::Converter(l, 2, 10, [] { return QStringLiteral("3-PARAFUSO "); });
        FAIL() << "factor 0 accepted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("3-PARAFUSO Fator de conversão, da unidade tributaria igual a 0!"));
    }
}

}  // namespace
