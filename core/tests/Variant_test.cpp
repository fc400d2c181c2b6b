#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <limits>
#include <ostream>

#include "Currency.h"
#include "DateUtils.h"
#include "Variant.h"

namespace {

// The codes are stored and compared by callers: they must stay Delphi's.
static_assert(varEmpty == 0 && varNull == 1 && varSmallint == 2 && varInteger == 3 && varSingle == 4
              && varDouble == 5 && varCurrency == 6 && varDate == 7 && varBoolean == 11
              && varShortInt == 16 && varByte == 17 && varWord == 18 && varLongWord == 19
              && varInt64 == 20 && varUInt64 == 21 && varString == 0x100 && varUString == 0x102
              && varArray == 0x2000);

// Failure lines name the row instead of dumping its bytes.
template <class T>
auto operator<<(std::ostream &AOut, const T &ACase) -> decltype(ACase.nome, AOut)
{
    return AOut << ACase.nome;
}

TDateTime DT(int y, int m, int d, int h = 0, int n = 0) { return EncodeDateTime(y, m, d, h, n, 0, 0); }

struct TypeCase {
    const char *nome;
    Variant value;
    int type;
};

const TypeCase kTypes[] = {
    {"unassigned", Variant(), 0},
    {"null", Null(), 1},
    {"integer", Variant(42), 3},
    {"int64", Variant(qint64(1) << 40), 20},
    {"uint64", Variant(quint64(1)), 21},
    {"longword", Variant(7u), 19},
    {"single", Variant(1.5f), 4},
    {"double", Variant(1.5), 5},
    {"currency", Variant(Currency(1.5)), 6},
    {"date", Variant::FromDate(45306.0), 7},
    {"boolean", Variant(true), 11},
    {"qstring", Variant(QStringLiteral("x")), 0x102},
    {"literal", Variant("x"), 0x102},
    {"array", VarArrayOf({1, 2}), 0x200C},
};

class VariantType : public testing::TestWithParam<TypeCase> {};

TEST_P(VariantType, KeepsDelphiCode)
{
    EXPECT_EQ(int(VarType(GetParam().value)), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Tabela, VariantType, testing::ValuesIn(kTypes),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- conversions ---------------------------------------------------------------

constexpr const char *kOverflow = "Variant overflow";

struct ConvCase {
    const char *nome;
    Variant value;
    TVarType target;
    Variant expected;    // compared through the target's accessor
    const char *error;   // instead of expected: the exact message
};

const ConvCase kConversions[] = {
    // to Integer
    {"empty_to_integer_is_zero", Variant(), varInteger, 0, nullptr},
    {"true_to_integer_is_minus_one", true, varInteger, -1, nullptr},
    {"false_to_integer", false, varInteger, 0, nullptr},
    {"double_half_to_even_down", 2.5, varInteger, 2, nullptr},
    {"double_half_to_even_up", 3.5, varInteger, 4, nullptr},
    {"negative_half_to_even", -2.5, varInteger, -2, nullptr},
    {"currency_rounds", Currency(1.5001), varInteger, 2, nullptr},
    {"text_integer", "42", varInteger, 42, nullptr},
    {"text_decimal_comma_rounds", "2,5", varInteger, 2, nullptr},
    {"text_letters", "abc", varInteger, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Integer)"},
    {"text_empty", "", varInteger, Variant(), "Could not convert variant of type (UnicodeString) into type (Integer)"},
    {"text_non_ascii", "São", varInteger, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Integer)"},
    {"text_dot_decimal", "1.5", varInteger, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Integer)"},
    {"null_to_integer", Null(), varInteger, Variant(), "Could not convert variant of type (Null) into type (Integer)"},
    {"array_to_integer", VarArrayOf({1}), varInteger, Variant(),
     "Could not convert variant of type (Array Variant) into type (Integer)"},
    {"int64_too_big_for_integer", qint64(3000000000LL), varInteger, Variant(), kOverflow},
    {"huge_text_to_integer", "99999999999999999999999", varInteger, Variant(), kOverflow},
    {"nan_to_integer", std::nan(""), varInteger, Variant(), kOverflow},
    {"uint64_max_to_int64", std::numeric_limits<quint64>::max(), varInt64, Variant(), kOverflow},
    {"text_to_int64", "-9223372036854775808", varInt64, std::numeric_limits<qint64>::min(), nullptr},
    // to Double
    {"text_uses_process_decimal_comma", "1,5", varDouble, 1.5, nullptr},
    {"text_dot_is_not_decimal", "1.5", varDouble, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Double)"},
    {"text_thousands_rejected", "1.234,5", varDouble, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Double)"},
    {"text_empty_to_double", "", varDouble, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Double)"},
    {"null_to_double", Null(), varDouble, Variant(), "Could not convert variant of type (Null) into type (Double)"},
    {"empty_to_double", Variant(), varDouble, 0.0, nullptr},
    {"currency_to_double", Currency(1.2345), varDouble, 1.2345, nullptr},
    {"date_to_double", Variant::FromDate(45306.5), varDouble, 45306.5, nullptr},
    {"true_to_double", true, varDouble, -1.0, nullptr},
    // to string
    {"true_text", true, varUString, "True", nullptr},
    {"false_text", false, varUString, "False", nullptr},
    {"double_text_comma", 1.5, varUString, "1,5", nullptr},
    {"double_fifteen_digits", 0.1 + 0.2, varUString, "0,3", nullptr},
    {"currency_text", Currency(1234.5), varUString, "1234,5", nullptr},
    {"date_text", Variant::FromDate(45306.0), varUString, "15/01/2024", nullptr},
    {"date_time_text", Variant::FromDate(45306.4375), varUString, "15/01/2024 10:30:00", nullptr},
    {"int64_min_text", std::numeric_limits<qint64>::min(), varUString, "-9223372036854775808", nullptr},
    {"uint64_max_text", std::numeric_limits<quint64>::max(), varUString, "18446744073709551615", nullptr},
    {"empty_text", Variant(), varUString, "", nullptr},
    {"null_to_text", Null(), varUString, Variant(),
     "Could not convert variant of type (Null) into type (UnicodeString)"},
    // to Boolean
    {"text_true_any_case", "TRUE", varBoolean, true, nullptr},
    {"text_false", "false", varBoolean, false, nullptr},
    {"text_number_nonzero", "2", varBoolean, true, nullptr},
    {"zero_double_false", 0.0, varBoolean, false, nullptr},
    {"text_yes_is_not_boolean", "sim", varBoolean, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Boolean)"},
    {"null_to_boolean", Null(), varBoolean, Variant(), "Could not convert variant of type (Null) into type (Boolean)"},
    // to Currency
    {"text_to_currency_four_decimals", "1,23456", varCurrency, Currency::FromRaw(12346), nullptr},
    {"double_to_currency", 0.1, varCurrency, Currency::FromRaw(1000), nullptr},
    {"text_letters_to_currency", "R$ 1,00", varCurrency, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Currency)"},
    // to Date
    {"text_to_date", "15/01/2024 10:30", varDate, Variant::FromDate(45306.4375), nullptr},
    {"integer_to_date", 45306, varDate, Variant::FromDate(45306.0), nullptr},
    {"text_not_a_date", "2024-01-15", varDate, Variant(),
     "Could not convert variant of type (UnicodeString) into type (Date)"},
    {"null_to_date", Null(), varDate, Variant(), "Could not convert variant of type (Null) into type (Date)"},
    {"double_beyond_year_9999", 1.0e10, varDate, Variant(),
     "Could not convert variant of type (Double) into type (Date)"},
};

void CheckConversion(const ConvCase &c)
{
    switch (c.target) {
    case varInteger: EXPECT_EQ(c.value.AsInteger(), c.expected.AsInteger()); break;
    case varInt64: EXPECT_EQ(c.value.AsInt64(), c.expected.AsInt64()); break;
    case varDouble: EXPECT_DOUBLE_EQ(c.value.AsDouble(), c.expected.AsDouble()); break;
    case varUString: EXPECT_EQ(c.value.AsString(), c.expected.AsString()); break;
    case varBoolean: EXPECT_EQ(c.value.AsBoolean(), c.expected.AsBoolean()); break;
    case varCurrency: EXPECT_EQ(c.value.AsCurrency().Raw(), c.expected.AsCurrency().Raw()); break;
    case varDate: EXPECT_DOUBLE_EQ(c.value.AsDateTime(), c.expected.AsDateTime()); break;
    default: FAIL() << "no accessor for this target";
    }
}

class VariantConversion : public testing::TestWithParam<ConvCase> {};

TEST_P(VariantConversion, AsDelphi)
{
    const ConvCase &c = GetParam();
    if (!c.error) {
        CheckConversion(c);
        const Variant converted = VarAsType(c.value, c.target);
        EXPECT_EQ(int(converted.VarType()), int(c.target));
        return;
    }
    const QString expected = QString::fromUtf8(c.error);
    for (int viaAsType = 0; viaAsType < 2; ++viaAsType) {
        try {
            if (viaAsType)
                VarAsType(c.value, c.target);
            else
                CheckConversion(c);
            ADD_FAILURE() << "no exception, " << (viaAsType ? "VarAsType" : "accessor");
        } catch (const EVariantOverflowError &e) {
            EXPECT_EQ(e.Message(), expected);
        } catch (const EVariantTypeCastError &e) {
            EXPECT_EQ(e.Message(), expected);
            EXPECT_STRNE(c.error, kOverflow);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, VariantConversion, testing::ValuesIn(kConversions),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Variant, VarToStrTreatsNullAsEmptyText)
{
    EXPECT_EQ(VarToStr(Null()), QString());
    EXPECT_EQ(VarToStr(Unassigned()), QString());
    EXPECT_EQ(VarToStr(Variant(12)), QStringLiteral("12"));
    EXPECT_EQ(VarToStrDef(Null(), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(VarToStrDef(Unassigned(), QStringLiteral("-")), QString());  // only Null takes the default
    EXPECT_DOUBLE_EQ(VarToDateTime(Variant("15/01/2024")), DT(2024, 1, 15));
    EXPECT_THROW(VarToDateTime(Null()), EVariantTypeCastError);
}

struct RangeCase {
    const char *nome;
    Variant value;
    TVarType target;
    bool fits;
};

const RangeCase kRanges[] = {
    {"smallint_fits", -32768, varSmallint, true},
    {"smallint_over", 32768, varSmallint, false},
    {"shortint_under", -129, varShortInt, false},
    {"byte_fits", "255", varByte, true},
    {"byte_negative", -1, varByte, false},
    {"word_over", 65536, varWord, false},
    {"longword_fits", qint64(4294967295LL), varLongWord, true},
    {"longword_negative", -1, varLongWord, false},
    {"uint64_negative", -1, varUInt64, false},
    {"single_over", 1.0e39, varSingle, false},
};

class VariantRange : public testing::TestWithParam<RangeCase> {};

TEST_P(VariantRange, OverflowInsteadOfWrapping)
{
    const RangeCase &c = GetParam();
    if (c.fits) {
        const Variant r = VarAsType(c.value, c.target);
        EXPECT_EQ(int(r.VarType()), int(c.target));
        EXPECT_EQ(r.AsInt64(), c.value.AsInt64());
    } else {
        EXPECT_THROW(VarAsType(c.value, c.target), EVariantOverflowError);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, VariantRange, testing::ValuesIn(kRanges),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Variant, AsTypeKeepsStringKindsAndRefusesOthers)
{
    const Variant s = VarAsType(Variant(1.5), varString);
    EXPECT_EQ(int(s.VarType()), 0x100);
    EXPECT_EQ(s.AsString(), QStringLiteral("1,5"));
    EXPECT_TRUE(VarIsStr(s));
    try {
        VarAsType(Variant(1), varDispatch);
        ADD_FAILURE() << "no exception";
    } catch (const EVariantTypeCastError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type (Integer) into type (Dispatch)"));
    }
    EXPECT_TRUE(VarIsNull(VarAsType(Variant(1), varNull)));
}

// --- comparison ----------------------------------------------------------------

struct CompareCase {
    const char *nome;
    Variant a, b;
    bool equal, less;
};

const CompareCase kComparisons[] = {
    {"null_equals_null", Null(), Null(), true, false},
    {"null_not_zero", Null(), 0, false, true},
    {"null_sorts_first", Null(), -1000, false, true},
    {"value_not_below_null", 1, Null(), false, false},
    {"null_not_unassigned", Null(), Variant(), false, true},
    {"unassigned_is_zero", Variant(), 0, true, false},
    {"unassigned_is_empty_text", Variant(), "", true, false},
    {"unassigned_below_one", Variant(), 1, false, true},
    {"text_read_as_number", "1", 1, true, false},
    {"text_decimal_comma", "1,5", 1.5, true, false},
    {"text_compares_numerically", "10", 9, false, false},
    {"text_case_sensitive", "abc", "ABC", false, false},
    {"text_order", "a", "b", false, true},
    {"non_ascii_text", "ação", "ação", true, false},
    {"true_is_minus_one", true, -1, true, false},
    {"true_is_not_one", true, 1, false, true},
    {"int_and_double", 1, 1.0, true, false},
    {"currency_and_double", Currency(1.5), 1.5, true, false},
    {"currency_order", Currency::FromRaw(1), Currency::FromRaw(2), false, true},
    {"date_and_double", Variant::FromDate(45306.5), 45306.5, true, false},
    {"date_and_text", Variant::FromDate(45306.0), "15/01/2024", true, false},
    {"int64_exact", qint64(9007199254740993LL), qint64(9007199254740992LL), false, false},
    {"uint64_above_int64", std::numeric_limits<quint64>::max(), std::numeric_limits<qint64>::max(), false, false},
    {"arrays_equal", VarArrayOf({1, "a"}), VarArrayOf({1, "a"}), true, false},
    {"arrays_differ", VarArrayOf({1, "a"}), VarArrayOf({1, "b"}), false, true},
};

class VariantCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(VariantCompare, AsDelphi)
{
    const CompareCase &c = GetParam();
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
    EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_EQ(c.a >= c.b, !c.less);
}

INSTANTIATE_TEST_SUITE_P(Tabela, VariantCompare, testing::ValuesIn(kComparisons),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Variant, ComparingTextThatIsNoNumberRaises)
{
    try {
        (void)(Variant("abc") == Variant(1));
        ADD_FAILURE() << "no exception";
    } catch (const EVariantTypeCastError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type (UnicodeString) into type (Double)"));
    }
    EXPECT_THROW((void)(VarArrayOf({1}) == Variant(1)), EVariantInvalidOpError);
}

TEST(Variant, VarCompareValuesReportsNotEqualForClearValues)
{
    EXPECT_EQ(VarCompareValues(Null(), Null()), vrEqual);
    EXPECT_EQ(VarCompareValues(Unassigned(), Unassigned()), vrEqual);
    EXPECT_EQ(VarCompareValues(Null(), Unassigned()), vrNotEqual);
    EXPECT_EQ(VarCompareValues(1, Null()), vrNotEqual);
    EXPECT_EQ(VarCompareValues(Unassigned(), 0), vrNotEqual);
    EXPECT_EQ(VarCompareValues(1, 2), vrLessThan);
    EXPECT_EQ(VarCompareValues("b", "a"), vrGreaterThan);
    EXPECT_EQ(VarCompareValues(2.0, 2), vrEqual);
}

// --- kinds and arrays ----------------------------------------------------------

struct KindCase {
    const char *nome;
    Variant value;
    bool numeric, ordinal, isFloat, str, clear;
};

const KindCase kKinds[] = {
    {"integer", 1, true, true, false, false, false},
    {"boolean_counts_as_ordinal", true, true, true, false, false, false},
    {"currency_is_float", Currency(1), true, false, true, false, false},
    {"double", 1.0, true, false, true, false, false},
    {"date_is_not_numeric", Variant::FromDate(1.0), false, false, false, false, false},
    {"numeric_text_is_text", "1", false, false, false, true, false},
    {"unassigned", Variant(), false, false, false, false, true},
    {"null_is_not_clear", Null(), false, false, false, false, false},
};

class VariantKind : public testing::TestWithParam<KindCase> {};

TEST_P(VariantKind, Predicates)
{
    const KindCase &c = GetParam();
    EXPECT_EQ(VarIsNumeric(c.value), c.numeric);
    EXPECT_EQ(VarIsOrdinal(c.value), c.ordinal);
    EXPECT_EQ(VarIsFloat(c.value), c.isFloat);
    EXPECT_EQ(VarIsStr(c.value), c.str);
    EXPECT_EQ(VarIsClear(c.value), c.clear);
    EXPECT_EQ(VarIsEmpty(c.value), c.clear);
}

INSTANTIATE_TEST_SUITE_P(Tabela, VariantKind, testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(VariantArray, BoundsElementsAndValueSemantics)
{
    Variant a = VarArrayOf({1, "dois", Null(), VarArrayOf({3.5})});
    ASSERT_TRUE(VarIsArray(a));
    EXPECT_EQ(VarArrayDimCount(a), 1);
    EXPECT_EQ(VarArrayLowBound(a, 1), 0);
    EXPECT_EQ(VarArrayHighBound(a, 1), 3);
    EXPECT_EQ(a[1].AsString(), QStringLiteral("dois"));
    EXPECT_TRUE(VarIsNull(a[2]));
    EXPECT_DOUBLE_EQ(a[3][0].AsDouble(), 3.5);

    Variant copy = a;
    copy[0] = 99;
    EXPECT_EQ(a[0].AsInteger(), 1);  // a copy never writes through to the original
    EXPECT_EQ(copy[0].AsInteger(), 99);

    EXPECT_EQ(VarArrayHighBound(VarArrayOf({}), 1), -1);
    EXPECT_FALSE(VarIsArray(Variant(1)));
    EXPECT_EQ(VarArrayDimCount(Variant(1)), 0);
}

TEST(VariantArray, BadAccessRaisesInsteadOfReadingOutOfBounds)
{
    const Variant a = VarArrayOf({1, 2});
    for (const int index : {-1, 2, std::numeric_limits<int>::max()}) {
        try {
            (void)a[index];
            ADD_FAILURE() << "no exception for " << index;
        } catch (const EVariantBadIndexError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Variant or safe array index out of bounds"));
        }
    }
    EXPECT_THROW(VarArrayHighBound(a, 2), EVariantBadIndexError);
    EXPECT_THROW(VarArrayHighBound(Variant(1), 1), EVariantInvalidOpError);
    EXPECT_THROW((void)Variant("x")[0], EVariantInvalidOpError);
}

// --- Qt bridge -----------------------------------------------------------------

TEST(Variant, QVariantBridgeKeepsKindAndValue)
{
    EXPECT_TRUE(VarIsEmpty(Variant::FromQVariant(QVariant())));
    EXPECT_TRUE(VarIsNull(Variant::FromQVariant(QVariant(QMetaType::fromType<int>()))));
    EXPECT_TRUE(VarIsNull(Variant::FromQVariant(Null().ToQVariant())));
    EXPECT_FALSE(Variant().ToQVariant().isValid());

    const Variant values[] = {Variant(42), Variant(qint64(1) << 40), Variant(true), Variant(1.25),
                              Variant(QStringLiteral("ação")), Variant::FromDate(DT(2024, 1, 15, 10, 30)),
                              VarArrayOf({1, "x"})};
    for (const Variant &v : values) {
        const Variant back = Variant::FromQVariant(v.ToQVariant());
        EXPECT_EQ(int(back.VarType()), int(v.VarType())) << v.ToQVariant().typeName();
        EXPECT_TRUE(back == v) << v.ToQVariant().typeName();
    }
    EXPECT_EQ(Variant::FromDate(DT(2024, 1, 15, 10, 30)).ToQVariant().toDateTime(),
              QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
}

} // namespace
