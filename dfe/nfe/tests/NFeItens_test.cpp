/*
 * Exercises the invoice item model purely in memory, covering construction defaults, copying,
 * numeric precision and the fuel description lookup; no XML is read or written. Each test builds
 * its own objects, so there is no shared state and no required order. The copy tests fill a source
 * with distinct values, copy it, compare field by field and then alter the source to show that the
 * copy does not follow. The fuel cases are driven by a table whose rows feed one parameterised
 * test.
 */
#include <gtest/gtest.h>

#include "NFeItens.h"

// Pins the state an item has before anything is set. Some enumerations start at an ordinary code,
// such as ipi00 or pis01, so the field alone cannot tell "never set" from "set to that code";
// changing a default therefore changes what an untouched item means.
TEST(TDetCollectionItem, NewItemHasEmptyGroupsAndTheLayoutDefaults)
{
    const TDetCollectionItem Det;
    const TProd &Prod = Det.Prod;
    EXPECT_EQ(Prod.indEscala, ieNenhum);
    EXPECT_EQ(Prod.IndTot, itSomaTotalNFe);
    EXPECT_EQ(Prod.indBemMovelUsado, tieNenhum);
    EXPECT_EQ(Prod.tpCredPresIBSZFM, tcpNenhum);
    // EXPECT does not stop the test, so the remaining lists are still checked when one of them is
    // not empty.
    for (int Count : {Prod.NVE.Count(), Prod.DI.Count(), Prod.detExport.Count(), Prod.rastro.Count(),
                      Prod.med.Count(), Prod.arma.Count(), Prod.CredPresumido.Count(),
                      Prod.comb.origComb.Count()})
        EXPECT_EQ(Count, 0);
    EXPECT_EQ(Prod.veicProd.tpOP, toVendaConcessionaria);
    EXPECT_EQ(Prod.veicProd.condVeic, cvAcabado);
    EXPECT_TRUE(Det.obsCont.xCampo.isEmpty());
    EXPECT_TRUE(Det.obsFisco.xTexto.isEmpty());
    EXPECT_EQ(Det.vItem, Currency(0));
    // A new item has no elements of these types in its lists, so temporaries are built to look at
    // their defaults.
    EXPECT_EQ(TDICollectionItem().tpViaTransp, tvMaritima);
    EXPECT_EQ(TDICollectionItem().tpIntermedio, tiContaPropria);
    EXPECT_EQ(TArmaCollectionItem().tpArma, taUsoPermitido);
    EXPECT_EQ(TorigCombCollectionItem().indImport, iiNacional);

    const TImposto &Imp = Det.Imposto;
    EXPECT_EQ(Imp.ICMS.CST, cstVazio);
    EXPECT_EQ(Imp.ICMS.CSOSN, csosnVazio);
    EXPECT_EQ(Imp.ICMS.orig, oeNacional);
    EXPECT_EQ(Imp.ICMS.modBC, dbiMargemValorAgregado);
    EXPECT_EQ(Imp.ICMS.modBCST, dbisPrecoTabelado);
    EXPECT_EQ(Imp.ICMS.motDesICMS, mdiTaxi);
    EXPECT_EQ(Imp.ICMS.motRedAdRem, motTranspColetivo);
    EXPECT_EQ(Imp.ICMS.indDeduzDeson, tieNenhum);
    EXPECT_EQ(Imp.ICMS.vICMS, Currency(0));
    EXPECT_EQ(Imp.IPI.CST, ipi00);
    EXPECT_EQ(Imp.PIS.CST, pis01);
    EXPECT_EQ(Imp.COFINS.CST, cof01);
    EXPECT_EQ(Imp.PISST.indSomaPISST, ispNenhum);
    EXPECT_EQ(Imp.COFINSST.indSomaCOFINSST, iscNenhum);
    EXPECT_EQ(Imp.ISSQN.cSitTrib, ISSQNcSitTribVazio);
    EXPECT_EQ(Imp.ISSQN.indISSRet, iirSim);
    EXPECT_EQ(Imp.ISSQN.indISS, iiExigivel);
    EXPECT_EQ(Imp.ISSQN.indIncentivo, iiSim);

    // Amounts in these groups are compared with a plain 0.0, while the ICMS amount above is a
    // Currency.
    const TIBSCBS &IBSCBS = Imp.IBSCBS;
    EXPECT_EQ(IBSCBS.CST, cstNenhum);
    EXPECT_EQ(IBSCBS.indDoacao, tieNenhum);
    EXPECT_EQ(IBSCBS.gCredPresOper.cCredPres, cpNenhum);
    EXPECT_EQ(IBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM, tcpNenhum);
    EXPECT_EQ(IBSCBS.gIBSCBS.gCBS.gALCZFMCBS.tpALCZFMCBS, tpALCZFMCBSnOpInd);
    EXPECT_EQ(IBSCBS.gIBSCBS.gTribRegular.CSTReg, cstNenhum);
    EXPECT_EQ(IBSCBS.gIBSCBS.gIBSUF.gDif.vDif, 0.0);
    EXPECT_EQ(IBSCBS.gIBSCBSMono.gMonoPadrao.vIBSMono, 0.0);
    EXPECT_EQ(Imp.ISel.vIS, 0.0);
}

// Checks that Assign replaces the target's content at both list levels and leaves no element
// shared with the source.
TEST(TDetCollectionItem, AssignCopiesImportDeclarationsWithTheirAdditions)
{
    TDetCollectionItem Origem;
    for (int d = 0; d < 2; ++d) {
        // A reference to the element now in the list, so the writes below land in Origem and not
        // in a local copy.
        auto &DI = Origem.Prod.DI.New();
        DI.nDi = QStringLiteral("DI%1").arg(d);
        // The number encodes both positions: d = 0 gives 0, 1, 2 and d = 1 gives 10, 11, 12. An
        // addition copied under the wrong declaration, or out of order, would show in the
        // comparison.
        for (int a = 0; a < 3; ++a)
            DI.adi.New().nAdicao = d * 10 + a;
    }
    Origem.Prod.indBemMovelUsado = tieSim;
    Origem.Prod.tpCredPresIBSZFM = tcpBensCapital;
    Origem.Prod.veicProd.chassi = QStringLiteral("9BW");
    Origem.Prod.comb.encerrante.nBico = 4;
    Origem.Prod.comb.ICMSCons.UFcons = QStringLiteral("SC");
    Origem.Prod.comb.origComb.New().cUFOrig = 41;
    // Eight decimals on purpose: a copy passing through a four-decimal type would lose the tail.
    Origem.Prod.CredPresumido.New().pCredPresumido = 1.23456789;
    Origem.Prod.SetCFOP(QStringLiteral("5102"));
    Origem.DFeReferenciado.nItem = 3;
    Origem.obsFisco.xTexto = QStringLiteral("fisco");
    Origem.pDevol = Currency(50);

    TDetCollectionItem Copia;
    // The target starts with one declaration holding one addition. If Assign appended instead of
    // replacing, the count below would be 3 and not 2.
    Copia.Prod.DI.New().adi.New();
    Copia.Assign(Origem);
    // ASSERT rather than EXPECT, because the loop indexes the list and must not run with a wrong
    // count.
    ASSERT_EQ(Copia.Prod.DI.Count(), 2);
    for (int d = 0; d < 2; ++d) {
        EXPECT_NE(&Copia.Prod.DI[d], &Origem.Prod.DI[d]);
        EXPECT_EQ(Copia.Prod.DI[d].nDi, QStringLiteral("DI%1").arg(d));
        ASSERT_EQ(Copia.Prod.DI[d].adi.Count(), 3);
        for (int a = 0; a < 3; ++a) {
            EXPECT_NE(&Copia.Prod.DI[d].adi[a], &Origem.Prod.DI[d].adi[a]);
            EXPECT_EQ(Copia.Prod.DI[d].adi[a].nAdicao, d * 10 + a);
        }
    }
    EXPECT_EQ(Copia.Prod.indBemMovelUsado, tieSim);
    EXPECT_EQ(Copia.Prod.tpCredPresIBSZFM, tcpBensCapital);
    EXPECT_EQ(Copia.Prod.veicProd.chassi, QStringLiteral("9BW"));
    EXPECT_EQ(Copia.Prod.comb.encerrante.nBico, 4);
    EXPECT_EQ(Copia.Prod.comb.ICMSCons.UFcons, QStringLiteral("SC"));
    ASSERT_EQ(Copia.Prod.comb.origComb.Count(), 1);
    EXPECT_EQ(Copia.Prod.comb.origComb[0].cUFOrig, 41);
    EXPECT_EQ(Copia.Prod.CredPresumido[0].pCredPresumido, 1.23456789);
    EXPECT_EQ(Copia.Prod.CFOP, QStringLiteral("5102"));
    EXPECT_EQ(Copia.DFeReferenciado.nItem, 3);
    EXPECT_EQ(Copia.obsFisco.xTexto, QStringLiteral("fisco"));
    EXPECT_EQ(Copia.pDevol, Currency(50));

    // Emptying a nested list of the source must leave the copy's three additions in place.
    Origem.Prod.DI[0].adi.Clear();
    EXPECT_EQ(Copia.Prod.DI[0].adi.Count(), 3);
}

// Covers plain assignment of a single list, without going through the item's Assign.
TEST(TDetCollectionItem, WritingAProductListCopiesIt)
{
    TProd A, B;
    B.rastro.New().nLote = QStringLiteral("L1");
    B.NVE.New().NVE = QStringLiteral("AA0001");
    A.rastro = B.rastro;
    A.NVE = B.NVE;
    // Changing the source element after the assignment separates a copy of the elements from a
    // copy of references to them.
    B.rastro[0].nLote = QStringLiteral("L2");
    EXPECT_EQ(A.rastro[0].nLote, QStringLiteral("L1"));
    EXPECT_EQ(A.NVE[0].NVE, QStringLiteral("AA0001"));
}

// Quantities are rounded to the nearest fourth decimal, not cut: 1.23456 scaled by 10000 is
// 12345.6 and is held as 12346, while 2.00004 gives 20000.4 and is held as 20000. The unit price
// keeps its ten decimals.
TEST(TProd, UnitPricesKeepAllTheirDecimalsWhileQuantitiesKeepFour)
{
    TProd Prod;
    Prod.vUnCom = 10.1234567891;
    Prod.qCom = 1.23456;
    Prod.qTrib = 2.00004;
    EXPECT_EQ(Prod.vUnCom, 10.1234567891);
    EXPECT_EQ(Prod.qCom.Raw(), 12346);
    EXPECT_EQ(Prod.qTrib.Raw(), 20000);
}

// Raw() is the value times 10000, so 18.0 is held as 180000 and 0.65 as 6500. Assigning the
// integer 3 must scale the same way and give 30000.
TEST(TImposto, RatesAreHeldWithFourDecimals)
{
    TImposto Imp;
    Imp.ICMS.pICMS = 18.0;
    Imp.PIS.pPIS = 0.65;
    Imp.COFINS.pCOFINS = 3;
    EXPECT_EQ(Imp.ICMS.pICMS.Raw(), 180000);
    EXPECT_EQ(Imp.PIS.pPIS.Raw(), 6500);
    EXPECT_EQ(Imp.COFINS.pCOFINS.Raw(), 30000);
}

// Sets fields across the tax groups to values that differ from their defaults where the defaults
// are pinned above, so a member left out of Assign is noticed.
TEST(TImposto, AssignCopiesSinglePhaseFieldsAndTheReformGroups)
{
    TImposto Origem;
    Origem.vTotTrib = Currency(1.5);
    Origem.ICMS.CST = cst61;
    Origem.ICMS.adRemICMSRet = Currency(1.2345);
    Origem.ICMS.qBCMonoRet = Currency(100);
    Origem.ICMS.motRedAdRem = motOutros;
    Origem.ICMS.cBenefRBC = QStringLiteral("PR800001");
    // The "not informed" marker is the number 255, checked through a cast below. The copy must
    // carry it unchanged and not fall back to the default dbisPrecoTabelado.
    Origem.ICMS.modBCST = ValorNaoInformado<TdznDeterminacaoBaseIcmsST>();
    Origem.IPI.qSelo = 3;
    Origem.II.vIOF = Currency(2);
    Origem.PISST.indSomaPISST = ispPISSTCompoe;
    Origem.COFINS.vBCProd = Currency(7);
    Origem.ISSQN.nProcesso = QStringLiteral("P1");
    Origem.ICMSUFDest.vICMSUFRemet = Currency(9);
    Origem.ISel.CSTIS = QStringLiteral("000");
    Origem.IBSCBS.CST = cst200;
    Origem.IBSCBS.cClassTrib = QStringLiteral("200001");
    Origem.IBSCBS.indDoacao = tieSim;
    // Each of the three taxes gets a different subgroup filled (deferral 1, refund 2, reduction
    // 60), so values mixed up between the taxes would not match.
    Origem.IBSCBS.gIBSCBS.gIBSUF.gDif.pDif = 1;
    Origem.IBSCBS.gIBSCBS.gIBSMun.gDevTrib.vDevTrib = 2;
    Origem.IBSCBS.gIBSCBS.gCBS.gRed.pRedAliq = 60;
    Origem.IBSCBS.gIBSCBS.gCBS.gALCZFMCBS.nProcSuframa = QStringLiteral("S1");
    Origem.IBSCBS.gIBSCBSMono.gMonoDif.pDifCBS = 4;
    Origem.IBSCBS.gAjusteCompet.competApur = 45658;
    Origem.IBSCBS.gCredPresOper.gCBSCredPres.vCredPresCondSus = 0.123456;
    Origem.IBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM = tcpBensInformaticaOutros;

    TImposto Copia;
    Copia.Assign(Origem);
    EXPECT_EQ(Copia.vTotTrib, Currency(1.5));
    EXPECT_EQ(Copia.ICMS.CST, cst61);
    EXPECT_EQ(Copia.ICMS.adRemICMSRet, Currency(1.2345));
    EXPECT_EQ(Copia.ICMS.qBCMonoRet, Currency(100));
    EXPECT_EQ(Copia.ICMS.motRedAdRem, motOutros);
    EXPECT_EQ(Copia.ICMS.cBenefRBC, QStringLiteral("PR800001"));
    EXPECT_EQ(static_cast<int>(Copia.ICMS.modBCST), 255);
    EXPECT_EQ(Copia.IPI.qSelo, 3);
    EXPECT_EQ(Copia.II.vIOF, Currency(2));
    EXPECT_EQ(Copia.PISST.indSomaPISST, ispPISSTCompoe);
    EXPECT_EQ(Copia.COFINS.vBCProd, Currency(7));
    EXPECT_EQ(Copia.ISSQN.nProcesso, QStringLiteral("P1"));
    EXPECT_EQ(Copia.ICMSUFDest.vICMSUFRemet, Currency(9));
    EXPECT_EQ(Copia.ISel.CSTIS, QStringLiteral("000"));
    EXPECT_EQ(Copia.IBSCBS.CST, cst200);
    EXPECT_EQ(Copia.IBSCBS.cClassTrib, QStringLiteral("200001"));
    EXPECT_EQ(Copia.IBSCBS.indDoacao, tieSim);
    EXPECT_EQ(Copia.IBSCBS.gIBSCBS.gIBSUF.gDif.pDif, 1.0);
    EXPECT_EQ(Copia.IBSCBS.gIBSCBS.gIBSMun.gDevTrib.vDevTrib, 2.0);
    EXPECT_EQ(Copia.IBSCBS.gIBSCBS.gCBS.gRed.pRedAliq, 60.0);
    EXPECT_EQ(Copia.IBSCBS.gIBSCBS.gCBS.gALCZFMCBS.nProcSuframa, QStringLiteral("S1"));
    EXPECT_EQ(Copia.IBSCBS.gIBSCBSMono.gMonoDif.pDifCBS, 4.0);
    EXPECT_EQ(Copia.IBSCBS.gAjusteCompet.competApur, 45658.0);
    EXPECT_EQ(Copia.IBSCBS.gCredPresOper.gCBSCredPres.vCredPresCondSus, 0.123456);
    EXPECT_EQ(Copia.IBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM, tcpBensInformaticaOutros);

    // The deferral, refund and reduction groups of the three taxes are the copy's own.
    const auto &G = Copia.IBSCBS.gIBSCBS;
    const auto &O = Origem.IBSCBS.gIBSCBS;
    EXPECT_NE(&G.gIBSUF.gDif, &O.gIBSUF.gDif);
    EXPECT_NE(&G.gIBSMun.gDevTrib, &O.gIBSMun.gDevTrib);
    EXPECT_NE(&G.gCBS.gRed, &O.gCBS.gRed);
    // Zeroing the source's rate after the copy must leave 60 in Copia.
    Origem.IBSCBS.gIBSCBS.gCBS.gRed.pRedAliq = 0;
    EXPECT_EQ(Copia.IBSCBS.gIBSCBS.gCBS.gRed.pRedAliq, 60.0);
}

struct CasoComb {
    const char *nome;
    const char *tpComb;
    const char *descricao;
};

// The three spellings of 1 share one description, so leading zeros do not matter to the lookup.
// The values 0, 19 and -1 lie just outside or below the described codes tested here and, like text
// that is no number, come back exactly as given.
const CasoComb kCasosComb[] = {
    {"um", "1", "01 - ALCOOL"},
    {"um_com_zero", "01", "01 - ALCOOL"},
    {"um_com_dois_zeros", "001", "01 - ALCOOL"},
    {"onze", "11", "11 - VIDE/CAMPO/OBSERVACAO"},
    {"dezoito", "18", "18 - GASOLINA/ELETRICO"},
    {"zero", "0", "0"},
    {"dezenove", "19", "19"},
    {"vazio", "", ""},
    {"letras", "XX", "XX"},
    {"negativo", "-1", "-1"},
};

// Holds no state; it only binds the table's row type to TEST_P. It shares its name with the method
// under test, which is reached through the object.
class CombDescricao : public testing::TestWithParam<CasoComb> {};

TEST_P(CombDescricao, DescreveOCodigoOuDevolveOTexto)
{
    TveicProd Veic;
    Veic.tpComb = QString::fromLatin1(GetParam().tpComb);
    EXPECT_EQ(Veic.CombDescricao(), QString::fromLatin1(GetParam().descricao));
}

// The row's nome becomes part of the test name, so it must be unique and use only letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Combustiveis, CombDescricao, testing::ValuesIn(kCasosComb),
                         [](const auto &info) { return std::string(info.param.nome); });
