// The small text rules the bank classes share.
#include <gtest/gtest.h>

#include "SysUtils.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

// The day-first patterns written without the general formatter give its very digits.
TEST(UtilBancos, DataOuZerosComoOFormatador)
{
    // The dates cover a leap day, the last four-digit year and times late in the day: 0.999 is
    // about 23:58, so a rounding to the nearest day would show the next date.
    const TDateTime kDatas[] = {EncodeDate(2026, 1, 10), EncodeDate(1999, 12, 31) + 0.75, EncodeDate(2000, 2, 29),
                                EncodeDate(9999, 12, 31), EncodeDate(1900, 1, 1), EncodeDate(2048, 7, 4) + 0.999};
    for (const TDateTime d : kDatas)
        for (const char *p : {"ddmmyy", "ddmmyyyy", "yyyymmdd"})
            EXPECT_EQ(DataOuZeros(d, p), FormatDateTime(QString::fromLatin1(p), d)) << p << ' ' << d;
    // Zero and negative dates give as many zeros as the pattern has letters, which keeps the
    // field's width.
    EXPECT_EQ(DataOuZeros(0, "ddmmyyyy"), QStringLiteral("00000000"));
    EXPECT_EQ(DataOuZeros(-1, "ddmmyy"), QStringLiteral("000000"));
}

TEST(UtilBancos, SoDigitosELetrasEDigitos)
{
    EXPECT_EQ(SoDigitos(QStringLiteral("01310-100")), QStringLiteral("01310100"));
    EXPECT_EQ(SoDigitos(QStringLiteral("1234")), QStringLiteral("1234"));
    EXPECT_EQ(SoDigitos(QString()), QString());
    EXPECT_EQ(LetrasEDigitos(QStringLiteral("12.ab3/C4-5")), QStringLiteral("12AB3C45"));
    EXPECT_EQ(LetrasEDigitos(QStringLiteral("12AB3C45")), QStringLiteral("12AB3C45"));
    // Accented letters are dropped, not turned into plain ones as T_CBUtil::Formatar does.
    EXPECT_EQ(LetrasEDigitos(QStringLiteral("ção")), QStringLiteral("O"));
}
