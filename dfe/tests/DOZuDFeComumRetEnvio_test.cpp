/*
 * Checks how the reply to a batch submission is read from XML into an object. A small builder
 * produces replies with or without the environment and the receipt block, and the tests follow
 * what LerXml fills in, what it leaves untouched and when it returns false.
 */
#include <gtest/gtest.h>

#include "DOZuDFeComumRetEnvio.h"

namespace {

// A null ATpAmb omits the element entirely. The blanks around the version are deliberate, since
// the reader must trim them.
QByteArray Resposta(const char *ATpAmb, bool AComInfRec)
{
    QByteArray r = "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\" 4.00 \">";
    if (ATpAmb)
        r += QByteArray("<tpAmb>") + ATpAmb + "</tpAmb>";
    r += "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF>";
    if (AComInfRec)
        r += "<dhRecbto>2024-03-05T14:07:09-03:00</dhRecbto><infRec><nRec>351000012345678</nRec><tMed>1</tMed>"
             "<dhRecbto>2024-03-05T14:07:09-03:00</dhRecbto></infRec>";
    return r + "</retEnviNFe>";
}

TEST(TretEnvDFe, LeRespostaCompleta)
{
    TretEnvDFe r;
    r.XmlRetorno = Resposta("2", true);
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.tpAmb, taHomologacao);
    EXPECT_EQ(r.cStat, 103);
    EXPECT_EQ(r.cUF, 35);
    EXPECT_EQ(r.verAplic, QStringLiteral("SP_NFE_PL009_V4"));
    EXPECT_EQ(r.xMotivo, QStringLiteral("Lote recebido com sucesso"));
    EXPECT_EQ(r.infRec().nRec, QStringLiteral("351000012345678"));
    EXPECT_EQ(r.infRec().tMed, 1);
    // The clock time is kept as written and the -03:00 offset is not applied.
    EXPECT_DOUBLE_EQ(r.infRec().dhRecbto, EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
}

TEST(TretEnvDFe, SemTpAmbFalhaDepoisDaVersao)
{
    TretEnvDFe r;
    // A marker value: the version is read first, and a missing environment stops the reading
    // before cStat is touched.
    r.cStat = 999;
    r.XmlRetorno = Resposta(nullptr, true);
    EXPECT_FALSE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.cStat, 999);
    // An environment of 3 is present but not accepted, and fails like a missing one.
    r.XmlRetorno = Resposta("3", true);
    EXPECT_FALSE(r.LerXml());
}

TEST(TretEnvDFe, SemInfRecMantemOAnterior)
{
    TretEnvDFe r;
    r.infRec().nRec = QStringLiteral("anterior");
    r.XmlRetorno = Resposta("1", false);
    EXPECT_TRUE(r.LerXml());
    EXPECT_EQ(r.tpAmb, taProducao);
    // A reply without the block does not clear the old receipt, so an object reused for several
    // replies can still hold the previous number.
    EXPECT_EQ(r.infRec().nRec, QStringLiteral("anterior"));
}

TEST(TretEnvDFe, EntradasRuinsLeemFalso)
{
    TretEnvDFe r;
    // Nothing has been assigned to XmlRetorno yet.
    EXPECT_FALSE(r.LerXml());
    // In turn: a root that is never closed, text that is not XML, and dates that cannot be
    // converted. Each must end in a false result and not in an exception.
    const QByteArray kRuins[] = {"<retEnviNFe><tpAmb>2</tpAmb>", "nada", "<retEnviNFe><tpAmb>2</tpAmb><dhRecbto>x</dhRecbto>"
                                 "<infRec><dhRecbto>32/13/2024</dhRecbto></infRec></retEnviNFe>"};
    for (const QByteArray &x : kRuins) {
        r.XmlRetorno = x;
        EXPECT_FALSE(r.LerXml()) << x.constData();
    }
}

} // namespace
