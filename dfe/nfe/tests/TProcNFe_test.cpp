/*
 * Exercises the TProcNFe record in two ways: what a fresh instance holds, and what Assign carries
 * from one instance to another. The first test pins the defaults, with texts empty, numbers zero
 * and the environment set to production. The second fills a source, assigns it and compares field
 * by field, then raises an alert in the copy's generator to show that each record keeps a
 * generator of its own.
 */
#include <gtest/gtest.h>

#include "TProcNFe.h"

TEST(TProcNFe, NewRecordIsEmpty)
{
    const TProcNFe Proc;
    EXPECT_EQ(Proc.cStat, 0);
    EXPECT_EQ(Proc.cMsg, 0);
    EXPECT_EQ(Proc.dhRecbto, 0.0);
    EXPECT_EQ(Proc.tpAmb, taProducao);
    for (const QString &Texto : {Proc.PathNFe, Proc.PathRetConsReciNFe, Proc.PathRetConsSitNFe,
                                 Proc.verAplic, Proc.chNFe, Proc.nProt, Proc.digVal, Proc.xMotivo,
                                 Proc.Versao, Proc.xMsg, Proc.XML_NFe, Proc.XML_prot})
        EXPECT_TRUE(Texto.isEmpty());
    EXPECT_TRUE(Proc.Gerador().ListaDeAlertas.isEmpty());
}

TEST(TProcNFe, AssignCopiesTheSixteenFieldsButNotTheGenerator)
{
    // The values set here differ from the defaults checked above, so a field that Assign skips
    // shows up as a mismatch. That is why tpAmb becomes taHomologacao: production would match even
    // without being copied.
    TProcNFe Origem;
    Origem.PathNFe = QStringLiteral("a.xml");
    Origem.PathRetConsReciNFe = QStringLiteral("b.xml");
    Origem.PathRetConsSitNFe = QStringLiteral("c.xml");
    Origem.tpAmb = taHomologacao;
    Origem.verAplic = QStringLiteral("SVRS2025");
    Origem.chNFe = QStringLiteral("41250100000000000000550010000000011000000010");
    // A quarter of a day has an exact binary form, so the plain equality check on this double
    // holds.
    Origem.dhRecbto = 45678.25;
    Origem.nProt = QStringLiteral("141250000000001");
    Origem.digVal = QStringLiteral("abc=");
    Origem.cStat = 100;
    Origem.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    Origem.Versao = QStringLiteral("4.00");
    Origem.cMsg = 7;
    Origem.xMsg = QStringLiteral("msg");
    Origem.XML_NFe = QStringLiteral("<NFe/>");
    Origem.XML_prot = QStringLiteral("<protNFe/>");

    TProcNFe Copia;
    Copia.Assign(Origem);
    EXPECT_EQ(Copia.PathNFe, Origem.PathNFe);
    EXPECT_EQ(Copia.PathRetConsReciNFe, Origem.PathRetConsReciNFe);
    EXPECT_EQ(Copia.PathRetConsSitNFe, Origem.PathRetConsSitNFe);
    EXPECT_EQ(Copia.tpAmb, taHomologacao);
    EXPECT_EQ(Copia.verAplic, Origem.verAplic);
    EXPECT_EQ(Copia.chNFe, Origem.chNFe);
    EXPECT_EQ(Copia.dhRecbto, 45678.25);
    EXPECT_EQ(Copia.nProt, Origem.nProt);
    EXPECT_EQ(Copia.digVal, Origem.digVal);
    EXPECT_EQ(Copia.cStat, 100);
    EXPECT_EQ(Copia.xMotivo, Origem.xMotivo);
    EXPECT_EQ(Copia.Versao, QStringLiteral("4.00"));
    EXPECT_EQ(Copia.cMsg, 7);
    EXPECT_EQ(Copia.xMsg, Origem.xMsg);
    EXPECT_EQ(Copia.XML_NFe, Origem.XML_NFe);
    EXPECT_EQ(Copia.XML_prot, Origem.XML_prot);

    EXPECT_NE(&Copia.Gerador(), &Origem.Gerador());
    // Different addresses alone would not rule out a shared alert list, so one alert goes into the
    // copy and the source's list must stay empty.
    Copia.Gerador().wAlerta(QStringLiteral("X01"), QStringLiteral("chNFe"), QStringLiteral("Chave"),
                            QStringLiteral("inválida"));
    EXPECT_FALSE(Copia.Gerador().ListaDeAlertas.isEmpty());
    EXPECT_TRUE(Origem.Gerador().ListaDeAlertas.isEmpty());
}
