/*
 * Guards the copying and the number handling of the invoice's closing groups: totals, transport
 * and sugar cane. Each test fills an object, copies it with Assign where copying matters, and
 * compares exact values, so a forgotten nested group or a changed rounding shows up.
 */
#include <gtest/gtest.h>

#include "NFeFechamento.h"

TEST(TTotal, AssignCopiesTheReformTotalsWithTheirNestedGroups)
{
    TTotal Origem;
    // Every group gets a value of its own, so a copy that mixes up two groups fails. This one has
    // five decimals, one more than Currency keeps.
    Origem.vNFTot = 1234.56789;
    Origem.ICMSTot.qBCMonoRet = Currency(3);
    Origem.ISSQNtot.cRegTrib = RTISSMEEPP;
    Origem.retTrib.vRetPrev = Currency(1);
    Origem.ISTot.vIS = 7.5;
    Origem.IBSCBSTot.vBCIBSCBS = 1000.01;
    Origem.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF = 1.1;
    Origem.IBSCBSTot.gIBS.gIBSMunTot.vDevTrib = 2.2;
    Origem.IBSCBSTot.gCBS.vCredPresCondSus = 3.3;
    Origem.IBSCBSTot.gMono.vCBSMonoRet = 4.4;
    Origem.IBSCBSTot.gEstornoCred.vIBSEstCred = 5.5;

    TTotal Copia;
    Copia.Assign(Origem);
    EXPECT_EQ(Copia.vNFTot, 1234.56789);
    EXPECT_EQ(Copia.ICMSTot.qBCMonoRet, Currency(3));
    EXPECT_EQ(Copia.ISSQNtot.cRegTrib, RTISSMEEPP);
    EXPECT_EQ(Copia.retTrib.vRetPrev, Currency(1));
    EXPECT_EQ(Copia.ISTot.vIS, 7.5);
    EXPECT_EQ(Copia.IBSCBSTot.vBCIBSCBS, 1000.01);
    EXPECT_EQ(Copia.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF, 1.1);
    EXPECT_EQ(Copia.IBSCBSTot.gIBS.gIBSMunTot.vDevTrib, 2.2);
    EXPECT_EQ(Copia.IBSCBSTot.gCBS.vCredPresCondSus, 3.3);
    EXPECT_EQ(Copia.IBSCBSTot.gMono.vCBSMonoRet, 4.4);
    EXPECT_EQ(Copia.IBSCBSTot.gEstornoCred.vIBSEstCred, 5.5);
}

TEST(TTransp, CopyingAVolumeCopiesItsSealsInOrder)
{
    TTransp Origem;
    auto &Vol = Origem.Vol.New();
    Vol.qVol = 2;
    Vol.pesoB = Currency(10.5);
    Vol.Lacres.New().nLacre = QStringLiteral("A");
    Vol.Lacres.New().nLacre = QStringLiteral("B");
    Origem.Reboque.New().placa = QStringLiteral("ABC1D23");

    TTransp Copia;
    Copia.Assign(Origem);
    ASSERT_EQ(Copia.Vol.Count(), 1);
    const auto &Lacres = Copia.Vol[0].Lacres;
    ASSERT_EQ(Lacres.Count(), 2);
    EXPECT_EQ(Lacres[0].nLacre, QStringLiteral("A"));
    EXPECT_EQ(Lacres[1].nLacre, QStringLiteral("B"));
    // Different addresses show that the seals were duplicated; with shared ones, editing the copy
    // would change the source.
    EXPECT_NE(&Lacres[0], &Vol.Lacres[0]);
    EXPECT_EQ(Copia.Vol[0].pesoB, Currency(10.5));
    EXPECT_EQ(Copia.Reboque[0].placa, QStringLiteral("ABC1D23"));
}

TEST(Tcana, QuantitiesAreDoublesAndValuesFourDecimals)
{
    Tcana Cana;
    Cana.qTotMes = 1.1234567;
    Cana.vFor = 1.23456;
    // Exact halves (0.03125 and 0.09375 are binary fractions) round to the even neighbour.
    Cana.fordia.New().qtde = 0.03125;
    Cana.fordia.New().qtde = 0.09375;
    Cana.deduc.New().vDed = Currency(3);
    EXPECT_EQ(Cana.qTotMes, 1.1234567);
    // Raw() is the value times 10000 as an integer: 1.23456 becomes 12345.6 and rounds to 12346.
    EXPECT_EQ(Cana.vFor.Raw(), 12346);
    // 0.03125 scales to 312.5 and goes down to 312, where rounding halves up would give 313.
    // 0.09375 scales to 937.5 and goes up to 938, which rules out plain truncation.
    EXPECT_EQ(Cana.fordia[0].qtde.Raw(), 312);
    EXPECT_EQ(Cana.fordia[1].qtde.Raw(), 938);

    Tcana Copia;
    Copia.Assign(Cana);
    EXPECT_EQ(Copia.deduc.Count(), 1);
    EXPECT_EQ(Copia.fordia.Count(), 2);
}
