/*
 * Runs a table of variants through the emptiness test and its negation, expecting unassigned, null
 * and zero-length text to count as empty, while blanks, zeros and false count as values.
 */
#include "TPZ_Variant.h"

#include <gtest/gtest.h>

namespace {

struct CasoVariant {
    const char *nome;
    Variant valor;
    bool vazio;
};

const CasoVariant kVariants[] = {
    {"unassigned", Variant::Unassigned(), true},
    {"null", Variant::Null(), true},
    {"texto_vazio", Variant(QString()), true},
    {"texto_com_brancos", Variant(QStringLiteral("  ")), false},
    {"texto", Variant("a"), false},
    {"zero_inteiro", Variant(0), false},
    {"zero_real", Variant(0.0), false},
    {"falso", Variant(false), false},
};

class IsEmptyOrNull : public testing::TestWithParam<CasoVariant> {};

TEST_P(IsEmptyOrNull, EVazioOuNulo)
{
    const auto &c = GetParam();
    EXPECT_EQ(TPZ_Variant::IsEmptyOrNull(c.valor), c.vazio);
    // The negation is a function of its own, so each row checks that the two disagree.
    EXPECT_EQ(TPZ_Variant::IsNotEmptyOrNotNull(c.valor), !c.vazio);
}

INSTANTIATE_TEST_SUITE_P(Casos, IsEmptyOrNull, testing::ValuesIn(kVariants),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
