/*
 * Checks how a TNFe document starts out and how it copies. One helper fills a document from a seed
 * number and a count of items, and its counterpart works out the same values from the same two
 * numbers and compares them, so a copy test only has to name the seed it expects to find. The
 * filler appends to lists while the checker demands exact counts, so the checker suits a document
 * filled once from empty, or one whose lists were replaced by an assignment. The first two tests
 * leave the helpers aside and pin the values of untouched objects.
 */
#include <gtest/gtest.h>

#include "TNFe.h"

namespace {

// A document with a distinct value in a field of every group, tied to ASemente so copies can
// be told apart from their source.
void PreencherNFe(TNFe &ANFe, int ASemente, int AItens)
{
    const QString S = QString::number(ASemente);
    ANFe.infNFe.ID = QStringLiteral("NFe") + S;
    ANFe.infNFe.Versao = 4.00;
    ANFe.Ide.nNF = ASemente;
    ANFe.Ide.natOp = QStringLiteral("VENDA ") + S;
    // The half keeps a fractional part in play: seed 1 gives 45001.5, so a copy that cut the value
    // to a whole number would be noticed.
    ANFe.Ide.dPrevEntrega = 45000.5 + ASemente;
    ANFe.Ide.tpNFDebito = tdMultaJuros;
    ANFe.Ide.cIndOp = S;
    // New() adds an entry on every call, so filling the same document twice leaves two entries
    // here, while plain fields are simply overwritten.
    auto &Ref = ANFe.Ide.NFref.New();
    Ref.refNFe = QStringLiteral("REF") + S;
    Ref.RefNF.nNF = ASemente;
    Ref.RefECF.modelo = ECFModRef2C;
    ANFe.Ide.gCompraGov.tpEnteGov = tcgMunicipios;
    ANFe.Ide.gCompraGov.pRedutor = 12.345678;
    // Two entries with different prefixes let the checker read index 1 and prove that order
    // survives a copy, as well as the count.
    ANFe.Ide.gCompraGov.refDFeAnt.New().refDFEChave = QStringLiteral("ANT1-") + S;
    ANFe.Ide.gCompraGov.refDFeAnt.New().refDFEChave = QStringLiteral("ANT2-") + S;
    ANFe.Ide.gPagAntecipado.refNFe.New().refDFEChave = QStringLiteral("ANTEC-") + S;
    ANFe.Emit.xNome = QStringLiteral("EMITENTE ") + S;
    ANFe.Emit.EnderEmit.xMun = QStringLiteral("CURITIBA");
    ANFe.Emit.CRT = crtSimplesNacional;
    ANFe.Avulsa.vDAR = Currency(ASemente);
    ANFe.Dest.Email = S + QStringLiteral("@x.com.br");
    ANFe.Dest.EnderDest.UF = QStringLiteral("PR");
    ANFe.Retirada.xNome = QStringLiteral("RETIRADA ") + S;
    ANFe.Entrega.cPais = 1058;
    ANFe.autXML.New().CNPJCPF = S;
    for (int i = 0; i < AItens; ++i) {
        auto &Det = ANFe.Det.New();
        Det.Prod.nItem = i + 1;
        // The first arg() fills %1 with the seed and the second fills %2 with the zero-based
        // index, so seed 5 gives "PRODUTO 5-0" for its first item. A later test spells these
        // strings out, so the format can't change here alone.
        Det.Prod.xProd = QStringLiteral("PRODUTO %1-%2").arg(S).arg(i);
        Det.Prod.vUnCom = 1.2345678 * (i + 1);
        // Seed 1 with three items gives 10, 11 and 12, and seed 2 starts at 20. Values of
        // different seeds stay apart as long as a document has at most ten items.
        Det.Imposto.ICMS.vICMS = Currency(ASemente * 10 + i);
        Det.Imposto.IBSCBS.gIBSCBS.gCBS.gRed.pAliqEfet = 0.9 + i;
    }
    ANFe.Total.ICMSTot.vNF = Currency(ASemente * 100);
    ANFe.Total.vNFTot = ASemente * 100.25;
    ANFe.Transp.modFrete = mfSemFrete;
    ANFe.Transp.Vol.New().Lacres.New().nLacre = QStringLiteral("L") + S;
    ANFe.Cobr.Fat.nFat = S;
    ANFe.Cobr.Dup.New().vDup = Currency(ASemente);
    ANFe.pag.vTroco = Currency(ASemente);
    ANFe.pag.New().tBand = bcElo;
    ANFe.infIntermed.CNPJ = S;
    ANFe.InfAdic.infCpl = QStringLiteral("OBS ") + S;
    ANFe.InfAdic.procRef.New().tpAto = taConvenioICMS;
    ANFe.exporta.xLocExporta = S;
    ANFe.compra.xPed = S;
    // The remainder keeps the day between 1 and 28 for any seed that isn't negative: seed 6 gives
    // 7, seed 28 gives 1.
    ANFe.cana.fordia.New().dia = ASemente % 28 + 1;
    ANFe.infNFeSupl.qrCode = QStringLiteral("QR") + S;
    ANFe.signature.DigestValue = QStringLiteral("DIGEST") + S;
    ANFe.procNFe.nProt = QStringLiteral("PROT") + S;
    ANFe.infRespTec.idCSRT = ASemente;
    ANFe.agropecuario.guiaTransito.tpGuia = tpgGTV;
    ANFe.infPAA.Modulus = S;
}

void ConferirNFe(const TNFe &ANFe, int ASemente, int AItens)
{
    const QString S = QString::number(ASemente);
    EXPECT_EQ(ANFe.infNFe.ID, QStringLiteral("NFe") + S);
    EXPECT_EQ(ANFe.Ide.nNF, ASemente);
    EXPECT_EQ(ANFe.Ide.dPrevEntrega, 45000.5 + ASemente);
    EXPECT_EQ(ANFe.Ide.tpNFDebito, tdMultaJuros);
    // List counts use ASSERT because the next lines index into the list. A failed ASSERT leaves
    // only this helper; the calling test carries on.
    ASSERT_EQ(ANFe.Ide.NFref.Count(), 1);
    EXPECT_EQ(ANFe.Ide.NFref[0].refNFe, QStringLiteral("REF") + S);
    EXPECT_EQ(ANFe.Ide.NFref[0].RefNF.nNF, ASemente);
    EXPECT_EQ(ANFe.Ide.NFref[0].RefECF.modelo, ECFModRef2C);
    EXPECT_EQ(ANFe.Ide.gCompraGov.pRedutor, 12.345678);
    ASSERT_EQ(ANFe.Ide.gCompraGov.refDFeAnt.Count(), 2);
    EXPECT_EQ(ANFe.Ide.gCompraGov.refDFeAnt[1].refDFEChave, QStringLiteral("ANT2-") + S);
    ASSERT_EQ(ANFe.Ide.gPagAntecipado.refNFe.Count(), 1);
    EXPECT_EQ(ANFe.Ide.gPagAntecipado.refNFe[0].refDFEChave, QStringLiteral("ANTEC-") + S);
    EXPECT_EQ(ANFe.Emit.xNome, QStringLiteral("EMITENTE ") + S);
    // The filler never sets this field, so 1058 here is the constructor's default, which has to
    // come through the assignment too.
    EXPECT_EQ(ANFe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(ANFe.Emit.CRT, crtSimplesNacional);
    EXPECT_EQ(ANFe.Avulsa.vDAR, Currency(ASemente));
    EXPECT_EQ(ANFe.Dest.Email, S + QStringLiteral("@x.com.br"));
    EXPECT_EQ(ANFe.Retirada.xNome, QStringLiteral("RETIRADA ") + S);
    ASSERT_EQ(ANFe.autXML.Count(), 1);
    EXPECT_EQ(ANFe.autXML[0].CNPJCPF, S);
    ASSERT_EQ(ANFe.Det.Count(), AItens);
    for (int i = 0; i < AItens; ++i) {
        // Adds the item index to any failure reported inside the loop, since the same lines run
        // for every item.
        SCOPED_TRACE(i);
        const auto &Det = ANFe.Det[i];
        EXPECT_EQ(Det.Prod.nItem, i + 1);
        EXPECT_EQ(Det.Prod.xProd, QStringLiteral("PRODUTO %1-%2").arg(S).arg(i));
        // The comparison is exact, with no tolerance: both helpers evaluate the same expression,
        // so any rounding on storing or copying would show up as a failure.
        EXPECT_EQ(Det.Prod.vUnCom, 1.2345678 * (i + 1));
        EXPECT_EQ(Det.Imposto.ICMS.vICMS, Currency(ASemente * 10 + i));
        EXPECT_EQ(Det.Imposto.IBSCBS.gIBSCBS.gCBS.gRed.pAliqEfet, 0.9 + i);
    }
    EXPECT_EQ(ANFe.Total.ICMSTot.vNF, Currency(ASemente * 100));
    EXPECT_EQ(ANFe.Total.vNFTot, ASemente * 100.25);
    EXPECT_EQ(ANFe.Transp.modFrete, mfSemFrete);
    ASSERT_EQ(ANFe.Transp.Vol.Count(), 1);
    ASSERT_EQ(ANFe.Transp.Vol[0].Lacres.Count(), 1);
    EXPECT_EQ(ANFe.Transp.Vol[0].Lacres[0].nLacre, QStringLiteral("L") + S);
    EXPECT_EQ(ANFe.Cobr.Fat.nFat, S);
    ASSERT_EQ(ANFe.Cobr.Dup.Count(), 1);
    EXPECT_EQ(ANFe.pag.vTroco, Currency(ASemente));
    ASSERT_EQ(ANFe.pag.Count(), 1);
    EXPECT_EQ(ANFe.pag[0].tBand, bcElo);
    EXPECT_EQ(ANFe.infIntermed.CNPJ, S);
    EXPECT_EQ(ANFe.InfAdic.infCpl, QStringLiteral("OBS ") + S);
    ASSERT_EQ(ANFe.InfAdic.procRef.Count(), 1);
    EXPECT_EQ(ANFe.InfAdic.procRef[0].tpAto, taConvenioICMS);
    EXPECT_EQ(ANFe.exporta.xLocExporta, S);
    EXPECT_EQ(ANFe.compra.xPed, S);
    ASSERT_EQ(ANFe.cana.fordia.Count(), 1);
    EXPECT_EQ(ANFe.infNFeSupl.qrCode, QStringLiteral("QR") + S);
    EXPECT_EQ(ANFe.signature.DigestValue, QStringLiteral("DIGEST") + S);
    EXPECT_EQ(ANFe.procNFe.nProt, QStringLiteral("PROT") + S);
    EXPECT_EQ(ANFe.infRespTec.idCSRT, ASemente);
    EXPECT_EQ(ANFe.agropecuario.guiaTransito.tpGuia, tpgGTV);
    EXPECT_EQ(ANFe.infPAA.Modulus, S);
}

} // namespace

TEST(TNFe, NewDocumentHasEmptyListsAndTheHeaderDefaults)
{
    const TNFe NFe;
    EXPECT_EQ(NFe.Det.Count(), 0);
    EXPECT_EQ(NFe.pag.Count(), 0);
    EXPECT_EQ(NFe.autXML.Count(), 0);
    EXPECT_EQ(NFe.Ide.NFref.Count(), 0);
    EXPECT_EQ(NFe.Ide.gCompraGov.refDFeAnt.Count(), 0);
    EXPECT_EQ(NFe.infNFe.Versao, 0.0);
    EXPECT_TRUE(NFe.infNFe.ID.isEmpty());
    EXPECT_EQ(NFe.Emit.CRT, crtRegimeNormal);
    EXPECT_EQ(NFe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(NFe.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(NFe.Dest.EnderDest.cPais, 1058);
    EXPECT_EQ(NFe.Dest.EnderDest.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(NFe.Dest.indIEDest, inContribuinte);
    // Unlike the issuer and recipient addresses above, these two groups start with no country at
    // all: code zero and an empty name.
    EXPECT_EQ(NFe.Retirada.cPais, 0);
    EXPECT_TRUE(NFe.Retirada.xPais.isEmpty());
    EXPECT_EQ(NFe.Entrega.cPais, 0);
    EXPECT_TRUE(NFe.Entrega.xPais.isEmpty());

    const TIde &Ide = NFe.Ide;
    EXPECT_EQ(Ide.indPag, ipVista);
    EXPECT_EQ(Ide.tpNF, tnEntrada);
    EXPECT_EQ(Ide.idDest, doInterna);
    EXPECT_EQ(Ide.tpImp, tiSemGeracao);
    EXPECT_EQ(Ide.tpEmis, teNormal);
    EXPECT_EQ(Ide.tpAmb, taProducao);
    EXPECT_EQ(Ide.finNFe, fnNormal);
    EXPECT_EQ(Ide.indFinal, cfNao);
    EXPECT_EQ(Ide.indPres, pcNao);
    EXPECT_EQ(Ide.indIntermed, iiSemOperacao);
    EXPECT_EQ(Ide.procEmi, peAplicativoContribuinte);
    EXPECT_EQ(Ide.tpNFDebito, tdNenhum);
    EXPECT_EQ(Ide.tpNFCredito, tcNenhum);
    EXPECT_EQ(Ide.gCompraGov.tpEnteGov, tcgNenhum);
    EXPECT_EQ(Ide.gCompraGov.tpOperGov, togNenhum);
    EXPECT_EQ(Ide.dEmi, 0.0);
    EXPECT_EQ(Ide.dPrevEntrega, 0.0);

    EXPECT_EQ(NFe.procNFe.cStat, 0);
    EXPECT_TRUE(NFe.signature.URI.isEmpty());
}

TEST(TNFe, NewClosingGroupsHaveTheirDefaults)
{
    const TNFe NFe;
    EXPECT_EQ(NFe.Transp.modFrete, mfContaEmitente);
    EXPECT_EQ(NFe.Transp.Vol.Count(), 0);
    EXPECT_EQ(NFe.Transp.Reboque.Count(), 0);
    EXPECT_EQ(NFe.Total.ISSQNtot.cRegTrib, RTISSMicroempresaMunicipal);
    EXPECT_EQ(NFe.Total.vNFTot, 0.0);
    EXPECT_EQ(NFe.Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF, 0.0);
    EXPECT_EQ(NFe.pag.vTroco, Currency(0));
    EXPECT_EQ(NFe.agropecuario.guiaTransito.tpGuia, tpgNenhum);
    EXPECT_EQ(NFe.agropecuario.defensivo.Count(), 0);
    EXPECT_EQ(NFe.cana.fordia.Count(), 0);
    EXPECT_EQ(NFe.cana.deduc.Count(), 0);
    EXPECT_EQ(NFe.Cobr.Dup.Count(), 0);
    EXPECT_EQ(NFe.InfAdic.obsCont.Count(), 0);

    const TpagCollectionItem Pag;
    EXPECT_EQ(Pag.indPag, ipNenhum);
    EXPECT_EQ(Pag.tPag, fpDinheiro);
    EXPECT_EQ(Pag.tpIntegra, tiNaoInformado);
    // Pins the number behind the "not informed" value as well as the helper that yields it, so a
    // change to either one is caught.
    EXPECT_EQ(static_cast<int>(Pag.tBand), 255);
    EXPECT_EQ(Pag.tBand, ValorNaoInformado<TdznBandeiraCartao>());

    const TprocRefCollectionItem Proc;
    EXPECT_EQ(Proc.indProc, ipSEFAZ);
    EXPECT_EQ(Proc.tpAto, taNenhum);
    EXPECT_EQ(TVolCollectionItem().Lacres.Count(), 0);
}

TEST(TNFe, AssignCopiesEveryGroupAndReplacesTheItems)
{
    // Held by pointer so that the source can be destroyed halfway through the test, before the
    // copy is checked for the last time.
    auto Origem = std::make_unique<TNFe>();
    PreencherNFe(*Origem, 1, 3);
    TNFe Copia;
    // The target starts with another seed and more items, five against three, so anything Assign
    // failed to overwrite or remove would show in the check.
    PreencherNFe(Copia, 2, 5);
    // Remembers where the list lives: Assign has to refill the existing list object, so that
    // pointers to it taken earlier stay usable.
    const TDetCollection *ListaDaCopia = &Copia.Det;
    Copia.Assign(*Origem);
    ConferirNFe(Copia, 1, 3);
    EXPECT_EQ(&Copia.Det, ListaDaCopia);

    // Nothing is shared: changing and then destroying the source leaves the copy as it was.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(&Copia.Det[i], &Origem->Det[i]);
    EXPECT_NE(&Copia.Ide.gCompraGov.refDFeAnt[0], &Origem->Ide.gCompraGov.refDFeAnt[0]);
    // This appends to the three items already there, so the source now holds four, and its plain
    // fields change to seed 3. Item 0 still has its old content, which is why the next line alters
    // it separately.
    PreencherNFe(*Origem, 3, 1);
    Origem->Det[0].Prod.xProd = QStringLiteral("ALTERADO");
    Origem->Ide.gCompraGov.refDFeAnt.Clear();
    Origem.reset();
    ConferirNFe(Copia, 1, 3);
}

TEST(TNFe, AssignFromAnotherClassIsRefused)
{
    TNFe NFe;
    const TProcNFe Proc;
    // Seen through the base class, the argument's static type says nothing about its real class,
    // so acceptance or refusal has to depend on the object itself.
    const TDOZuPersistent &Outro = Proc;
    try {
        NFe.Assign(Outro);
        // Reached only if Assign returns normally, which would mean the foreign class was
        // accepted.
        FAIL() << "no exception";
    } catch (const EConvertError &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Cannot assign a TProcNFe to a TNFe"));
    }
    TNFe Fonte;
    PreencherNFe(Fonte, 4, 2);
    // The same base-class view over a real TNFe must be accepted and copied in full, showing that
    // the refusal above is due to the class and not to the reference type.
    const TDOZuPersistent &MesmaClasse = Fonte;
    NFe.Assign(MesmaClasse);
    ConferirNFe(NFe, 4, 2);
}

TEST(TNFe, WritingTheItemListCopiesItAndLeavesBothIndependent)
{
    TNFe A, B;
    PreencherNFe(B, 5, 2);
    A.Det = B.Det;
    A.pag = B.pag;
    A.Ide.NFref = B.Ide.NFref;
    ASSERT_EQ(A.Det.Count(), 2);
    // The change amount belongs to the list object, not to an entry, so assigning the list must
    // carry it along with the items.
    EXPECT_EQ(A.pag.vTroco, Currency(5));
    A.Det[0].Prod.xProd = QStringLiteral("SO EM A");
    // Growing the source after the copy, then emptying it below, must leave A with its two items
    // and their text.
    B.Det.New();
    EXPECT_EQ(B.Det[0].Prod.xProd, QStringLiteral("PRODUTO 5-0"));
    EXPECT_EQ(A.Det.Count(), 2);
    B.Det.Clear();
    EXPECT_EQ(A.Det[1].Prod.xProd, QStringLiteral("PRODUTO 5-1"));
    EXPECT_EQ(A.Ide.NFref[0].refNFe, QStringLiteral("REF5"));
}

TEST(TNFe, AssigningADocumentToItselfKeepsIt)
{
    TNFe NFe;
    PreencherNFe(NFe, 6, 2);
    // If the target emptied its lists before reading the source, a self-assignment would wipe
    // them; the check expects both items and every single-entry list to be intact.
    NFe.Assign(NFe);
    ConferirNFe(NFe, 6, 2);
}
