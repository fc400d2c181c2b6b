/*
 * Checks decimal text conversion and the table of default account-configuration keys. Numbers are
 * written with TextoDecimal and read back through LerDecimal, then older regional texts are only
 * read; the key table is checked by its size, end entries, flag totals and the EhSegredo lookup.
 * The tests share no data, but the first changes the process-wide default QLocale and sets it back
 * to C at its end.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "cobranca/uTCfg_XMLconfiguracao.h"
#include "cobranca/uTOtr_ContaCorrenteConfigDefault.h"

namespace {

// Two decimals turned 0.033 into 0.03 in every snapshot: decimals keep full precision.
TEST(XMLconfiguracao, DecimaisComPrecisaoTotalEFormaRegionalAntigaAindaLida)
{
    // Under a comma-decimal locale, 0.033 must still be written with a point.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct {
        double Valor;
        const char *Texto;
    } kEscritos[] = {{0.033, "0.033"}, {1234567.89, "1234567.89"}, {-2.5, "-2.5"}, {0, "0"}, {30, "30"}};
    for (const auto &c : kEscritos) {
        EXPECT_EQ(TCfg_XMLconfiguracao::TextoDecimal(c.Valor), QLatin1String(c.Texto));
        double v = -1;
        ASSERT_TRUE(TCfg_XMLconfiguracao::LerDecimal(QLatin1String(c.Texto), v));
        EXPECT_EQ(v, c.Valor);
    }
    // Forms that are read but not written: 1.234.567,89 loses its grouping points, and outer
    // blanks are ignored.
    struct {
        const char *Texto;
        double Valor;
    } kLidos[] = {{"0,04", 0.04}, {"1.234.567,89", 1234567.89}, {"1.234,50", 1234.5}, {"0,50", 0.5}, {" 2,00 ", 2}};
    for (const auto &c : kLidos) {
        double v = -1;
        ASSERT_TRUE(TCfg_XMLconfiguracao::LerDecimal(QLatin1String(c.Texto), v)) << c.Texto;
        EXPECT_DOUBLE_EQ(v, c.Valor) << c.Texto;
    }
    // The 7 shows that a failed read leaves the caller's value untouched.
    double v = 7;
    EXPECT_FALSE(TCfg_XMLconfiguracao::LerDecimal(QStringLiteral("dois"), v));
    EXPECT_EQ(v, 7);
    QLocale::setDefault(QLocale::c());
}

TEST(ContaCorrenteConfigDefault, CinquentaETresChavesSeisNoDocumentoETresSegredos)
{
    const auto c = TOtr_ContaCorrenteConfigDefault::Chaves();
    ASSERT_EQ(c.size(), 53u);
    EXPECT_STREQ(c.front().Nome, "ACEITE");
    EXPECT_STREQ(c.back().Nome, "BYTE_GERACAO_SICREDI");
    int lMeio = 0, lSegredos = 0;
    for (const auto &k : c) {
        lMeio += k.Meio;
        lSegredos += k.Segredo;
    }
    EXPECT_EQ(lMeio, 6);
    EXPECT_EQ(lSegredos, 3);
    EXPECT_TRUE(TOtr_ContaCorrenteConfigDefault::EhSegredo(QStringLiteral("FVIRTUAL_WS_CLIENT_SECRET")));
    EXPECT_FALSE(TOtr_ContaCorrenteConfigDefault::EhSegredo(QStringLiteral("WS_CLIENT_ID")));
}

}  // namespace
