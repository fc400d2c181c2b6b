/*
 * Checks that a thrown EConvertError, caught as Exception, returns its text as QString and as
 * UTF-8.
 */
#include <gtest/gtest.h>
#include "Exception.h"

TEST(Exception, CarriesItsMessageAsUtf8)
{
    try {
        throw EConvertError(QStringLiteral("'x' não é válido"));
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("'x' não é válido"));
        EXPECT_STREQ(E.what(), "'x' não é válido");
    }
}
