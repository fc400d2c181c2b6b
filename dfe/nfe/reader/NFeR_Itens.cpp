// The items ("det") and their product group with its lists: imports, exports, traceability,
// vehicle, medicines, weapons and fuel.
#include "TNFeXmlReader.h"

#include "dznConversao.h"

// Turns one item node into a new entry of FNFe->Det: product data first, then taxes, the
// impostoDevol group, observations and references. LerDet holds the entry and passes it by
// reference; LerProd reads the plain fields and hands nested groups to smaller readers, which
// write into the same entry's Prod. There, a group that occurs once arrives as a possibly null
// pointer that its reader tests, while repeated groups come from loops over existing nodes and are
// appended with New(). No reader returns a value, so the result is the state left in FNFe.
void TNFeXmlReader::LerDet(const TDOZuXmlNode *ANo)
{
    // New() has to run before Count() is taken: with two items already read, the count is then 3
    // and this item gets number 3, whereas the reverse order would give it 2. The entry also
    // exists before anything is read, so an item without "prod" still takes a place and a number.
    TDetCollectionItem &item = FNFe->Det.New();
    // Items are numbered by their place in the document; the "nItem" attribute is not trusted.
    item.Prod.nItem = FNFe->Det.Count();
    item.infAdProd = Texto(ANo, QStringLiteral("infAdProd"));
    // The child may be absent, in which case LerProd gets nullptr and returns at once, leaving
    // Prod with only the number set above.
    LerProd(item, Filho(ANo, QStringLiteral("prod")));
    LerDetImposto(item, Filho(ANo, QStringLiteral("imposto")));
    // pDevol sits directly in the group but vIPIDevol one level deeper, inside "IPI". A group
    // without "IPI" therefore sets the percentage and leaves the amount as it was.
    if (const TDOZuXmlNode *devol = Filho(ANo, QStringLiteral("impostoDevol"))) {
        item.pDevol = Moeda(devol, QStringLiteral("pDevol"));
        if (const TDOZuXmlNode *ipi = Filho(devol, QStringLiteral("IPI")))
            item.vIPIDevol = Moeda(ipi, QStringLiteral("vIPIDevol"));
    }
    LerObsItem(item, Filho(ANo, QStringLiteral("obsItem")));
    // This is a child of the item node itself, not of "prod", and is taken as written; it is not
    // added up from the product and tax amounts.
    item.vItem = Moeda(ANo, QStringLiteral("vItem"));
    LerDFeReferenciado(item, Filho(ANo, QStringLiteral("DFeReferenciado")));
}

// Fills the product part of an item that LerDet has just added. Plain fields are copied by tag
// name, and the groups follow, each through its own reader. No value is checked against another:
// vProd is what the document says, even if qCom times vUnCom gives something else.
void TNFeXmlReader::LerProd(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TProd &p = AItem.Prod;
    // Receives the success flag of the code converters below. It is not tested in this method, so
    // the member that a converter returns is stored whatever the flag says.
    bool ok = false;
    p.cProd = Texto(ANo, QStringLiteral("cProd"));
    p.cEAN = Texto(ANo, QStringLiteral("cEAN"));
    p.cBarra = Texto(ANo, QStringLiteral("cBarra"));
    p.xProd = Texto(ANo, QStringLiteral("xProd"));
    p.NCM = Texto(ANo, QStringLiteral("NCM"));
    p.CEST = Texto(ANo, QStringLiteral("CEST"));
    // When this test is false the block is skipped even if the elements are present, and the
    // fields keep the values they had in the new item. A field that must be read for every layout
    // belongs outside it.
    if (Desde(4.00)) {
        p.indEscala = StrToIndEscala(ok, Texto(ANo, QStringLiteral("indEscala")));
        p.CNPJFab = Texto(ANo, QStringLiteral("CNPJFab"));
        p.cBenef = Texto(ANo, QStringLiteral("cBenef"));
        // Each "gCred" node becomes one entry, in document order. With none, the loop does not run
        // and nothing is added.
        for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("gCred"))) {
            TCredPresumidoCollectionItem &c = p.CredPresumido.New();
            c.cCredPresumido = Texto(no, QStringLiteral("cCredPresumido"));
            c.pCredPresumido = Decimal(no, QStringLiteral("pCredPresumido"), tcDe4);
            c.vCredPresumido = Decimal(no, QStringLiteral("vCredPresumido"));
        }
    }
    p.tpCredPresIBSZFM = StrToTpCredPresIBSZFM(Texto(ANo, QStringLiteral("tpCredPresIBSZFM")));
    p.EXTIPI = Texto(ANo, QStringLiteral("EXTIPI"));
    // The value goes in through SetCFOP rather than by assignment; a direct write to the field
    // would go round whatever the setter does.
    p.SetCFOP(ObterConteudo(Filho(ANo, QStringLiteral("CFOP")), tcEsp).AsString());
    p.uCom = Texto(ANo, QStringLiteral("uCom"));
    p.qCom = Moeda(ANo, QStringLiteral("qCom"), tcDe4);
    // Unit prices ask for ten decimals and come through Decimal, unlike the quantity and the total
    // beside them, which come through Moeda. vUnTrib below follows the same rule, so the two
    // should be changed together.
    p.vUnCom = Decimal(ANo, QStringLiteral("vUnCom"), tcDe10);
    p.vProd = Moeda(ANo, QStringLiteral("vProd"));
    p.cEANTrib = Texto(ANo, QStringLiteral("cEANTrib"));
    p.cBarraTrib = Texto(ANo, QStringLiteral("cBarraTrib"));
    p.uTrib = Texto(ANo, QStringLiteral("uTrib"));
    p.qTrib = Moeda(ANo, QStringLiteral("qTrib"), tcDe4);
    p.vUnTrib = Decimal(ANo, QStringLiteral("vUnTrib"), tcDe10);
    p.vFrete = Moeda(ANo, QStringLiteral("vFrete"));
    p.vSeg = Moeda(ANo, QStringLiteral("vSeg"));
    p.vDesc = Moeda(ANo, QStringLiteral("vDesc"));
    p.vOutro = Moeda(ANo, QStringLiteral("vOutro"));
    p.IndTot = StrToIndicadorTotal(ok, Texto(ANo, QStringLiteral("indTot")));
    p.xPed = Texto(ANo, QStringLiteral("xPed"));
    p.nItemPed = Texto(ANo, QStringLiteral("nItemPed"));
    p.nRECOPI = Texto(ANo, QStringLiteral("nRECOPI"));
    p.nFCI = Texto(ANo, QStringLiteral("nFCI"));
    p.indBemMovelUsado = PcnTextoParaIndicadorEx(ok, Texto(ANo, QStringLiteral("indBemMovelUsado")));
    // Here the repeated element holds the value itself, so its own text is read with TextoDe;
    // Texto would look for a child tag.
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("NVE")))
        p.NVE.New().NVE = TextoDe(no);
    // LerDI appends, so the list is emptied first; otherwise earlier entries would stay in front
    // of those read now. The same pairing of Clear() and loop is used for detExport, rastro, med
    // and arma.
    p.DI.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("DI")))
        LerDI(AItem, no);
    p.detExport.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("detExport")))
        LerDetExport(AItem, no);
    p.rastro.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("rastro")))
        LerRastro(AItem, no);
    // Prod holds a single vehicle, not a list, so there is nothing to clear or loop over, and the
    // possibly null child is left for LerVeicProd to test.
    LerVeicProd(AItem, Filho(ANo, QStringLiteral("veicProd")));
    p.med.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("med")))
        LerMed(AItem, no);
    p.arma.Clear();
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("arma")))
        LerArma(AItem, no);
    LerComb(AItem, Filho(ANo, QStringLiteral("comb")));
}

// Adds one import declaration per call. ANo is not tested for null, because LerProd calls this
// only with nodes it found.
void TNFeXmlReader::LerDI(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    TDICollectionItem &di = AItem.Prod.DI.New();
    bool ok = false;
    di.nDi = Texto(ANo, QStringLiteral("nDI"));
    di.dDi = Data(ANo, QStringLiteral("dDI"));
    di.xLocDesemb = Texto(ANo, QStringLiteral("xLocDesemb"));
    di.UFDesemb = Texto(ANo, QStringLiteral("UFDesemb"));
    di.dDesemb = Data(ANo, QStringLiteral("dDesemb"));
    // Both codes pass through an integer, so "07" finds the table's "7".
    di.tpViaTransp = StrToTipoViaTransp(ok, QString::number(Inteiro(ANo, QStringLiteral("tpViaTransp"))));
    di.vAFRMM = Moeda(ANo, QStringLiteral("vAFRMM"));
    di.tpIntermedio = StrToTipoIntermedio(ok, QString::number(Inteiro(ANo, QStringLiteral("tpIntermedio"))));
    // This helper is given the whole node and no tag name, so the choice of the element to read is
    // made there and not here.
    di.CNPJ = ObterCNPJCPF(ANo);
    di.UFTerceiro = Texto(ANo, QStringLiteral("UFTerceiro"));
    di.cExportador = Texto(ANo, QStringLiteral("cExportador"));
    di.adi.Clear();
    // The additions belong to the declaration just created, not to the product: two "DI" nodes
    // with three "adi" each give two entries holding three apiece.
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("adi"))) {
        TAdiCollectionItem &adi = di.adi.New();
        // Both numbers become integers, so "001" is stored as 1, while nDraw below stays text and
        // keeps its leading zeros.
        adi.nAdicao = Inteiro(no, QStringLiteral("nAdicao"));
        adi.nSeqAdi = Inteiro(no, QStringLiteral("nSeqAdic"));
        adi.cFabricante = Texto(no, QStringLiteral("cFabricante"));
        adi.vDescDI = Moeda(no, QStringLiteral("vDescDI"));
        adi.nDraw = Texto(no, QStringLiteral("nDraw"));
    }
}

// One entry is added per node even when "exportInd" is missing; nRE, chNFe and qExport then keep
// what New() gave them.
void TNFeXmlReader::LerDetExport(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    TdetExportCollectionItem &e = AItem.Prod.detExport.New();
    e.nDraw = Texto(ANo, QStringLiteral("nDraw"));
    if (const TDOZuXmlNode *ind = Filho(ANo, QStringLiteral("exportInd"))) {
        e.nRE = Texto(ind, QStringLiteral("nRE"));
        e.chNFe = Texto(ind, QStringLiteral("chNFe"));
        e.qExport = Moeda(ind, QStringLiteral("qExport"), tcDe4);
    }
}

// Adds one batch per "rastro" node. The batch quantity is read with three decimals, not the four
// used for qCom and qTrib.
void TNFeXmlReader::LerRastro(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    TRastroCollectionItem &r = AItem.Prod.rastro.New();
    r.nLote = Texto(ANo, QStringLiteral("nLote"));
    r.qLote = Moeda(ANo, QStringLiteral("qLote"), tcDe3);
    r.dFab = Data(ANo, QStringLiteral("dFab"));
    r.dVal = Data(ANo, QStringLiteral("dVal"));
    r.cAgreg = Texto(ANo, QStringLiteral("cAgreg"));
}

// Writes into the item's single veicProd member; without the element that member is left
// untouched.
void TNFeXmlReader::LerVeicProd(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TveicProd &v = AItem.Prod.veicProd;
    bool ok = false;
    v.tpOP = StrToTipoOperacaoVeiculo(ok, Texto(ANo, QStringLiteral("tpOp")));
    v.chassi = Texto(ANo, QStringLiteral("chassi"));
    v.cCor = Texto(ANo, QStringLiteral("cCor"));
    v.xCor = Texto(ANo, QStringLiteral("xCor"));
    v.pot = Texto(ANo, QStringLiteral("pot"));
    v.Cilin = Texto(ANo, QStringLiteral("cilin"));
    // Weights, like power and displacement above, are kept as text, so they are not numbers to
    // calculate with until converted.
    v.pesoL = Texto(ANo, QStringLiteral("pesoL"));
    v.pesoB = Texto(ANo, QStringLiteral("pesoB"));
    v.nSerie = Texto(ANo, QStringLiteral("nSerie"));
    v.tpComb = Texto(ANo, QStringLiteral("tpComb"));
    v.nMotor = Texto(ANo, QStringLiteral("nMotor"));
    v.CMT = Texto(ANo, QStringLiteral("CMT"));
    v.dist = Texto(ANo, QStringLiteral("dist"));
    v.anoMod = Inteiro(ANo, QStringLiteral("anoMod"));
    v.anoFab = Inteiro(ANo, QStringLiteral("anoFab"));
    v.tpPint = Texto(ANo, QStringLiteral("tpPint"));
    v.tpVeic = Inteiro(ANo, QStringLiteral("tpVeic"));
    v.espVeic = Inteiro(ANo, QStringLiteral("espVeic"));
    v.VIN = Texto(ANo, QStringLiteral("VIN"));
    v.condVeic = StrToCondicaoVeiculo(ok, Texto(ANo, QStringLiteral("condVeic")));
    v.cMod = Texto(ANo, QStringLiteral("cMod"));
    v.cCorDENATRAN = Texto(ANo, QStringLiteral("cCorDENATRAN"));
    v.lota = Inteiro(ANo, QStringLiteral("lota"));
    v.tpRest = Inteiro(ANo, QStringLiteral("tpRest"));
}

// Adds one medicine per node. Its batch number, quantity and dates come from the "med" node and
// stay in this entry; they are not copied to or from the rastro list.
void TNFeXmlReader::LerMed(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    TMedCollectionItem &m = AItem.Prod.med.New();
    m.cProdANVISA = Texto(ANo, QStringLiteral("cProdANVISA"));
    m.xMotivoIsencao = Texto(ANo, QStringLiteral("xMotivoIsencao"));
    m.nLote = Texto(ANo, QStringLiteral("nLote"));
    m.qLote = Moeda(ANo, QStringLiteral("qLote"), tcDe3);
    m.dFab = Data(ANo, QStringLiteral("dFab"));
    m.dVal = Data(ANo, QStringLiteral("dVal"));
    m.vPMC = Moeda(ANo, QStringLiteral("vPMC"));
}

void TNFeXmlReader::LerArma(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    TArmaCollectionItem &a = AItem.Prod.arma.New();
    bool ok = false;
    a.tpArma = StrToTipoArma(ok, Texto(ANo, QStringLiteral("tpArma")));
    a.nSerie = Texto(ANo, QStringLiteral("nSerie"));
    a.nCano = Texto(ANo, QStringLiteral("nCano"));
    a.descr = Texto(ANo, QStringLiteral("descr"));
}

// Fills the single fuel member of the product. Each subgroup is tested on its own, so one that is
// absent leaves its fields alone and does not stop the rest from being read.
void TNFeXmlReader::LerComb(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TComb &c = AItem.Prod.comb;
    c.cProdANP = Inteiro(ANo, QStringLiteral("cProdANP"));
    // The layout, the schema and our writer call it pMixGN; "qMixGN" exists nowhere.
    c.pMixGN = Moeda(ANo, QStringLiteral("pMixGN"), tcDe4);
    c.descANP = Texto(ANo, QStringLiteral("descANP"));
    c.pGLP = Moeda(ANo, QStringLiteral("pGLP"), tcDe4);
    c.pGNn = Moeda(ANo, QStringLiteral("pGNn"), tcDe4);
    c.pGNi = Moeda(ANo, QStringLiteral("pGNi"), tcDe4);
    c.vPart = Moeda(ANo, QStringLiteral("vPart"));
    c.CODIF = ObterConteudo(Filho(ANo, QStringLiteral("CODIF")), tcEsp).AsString();
    c.qTemp = Moeda(ANo, QStringLiteral("qTemp"), tcDe4);
    c.UFcons = Texto(ANo, QStringLiteral("UFCons"));
    c.ICMSCons.UFcons = Texto(ANo, QStringLiteral("UFcons"));
    if (const TDOZuXmlNode *cide = Filho(ANo, QStringLiteral("CIDE"))) {
        c.CIDE.qBCProd = Moeda(cide, QStringLiteral("qBCProd"), tcDe4);
        c.CIDE.vAliqProd = Moeda(cide, QStringLiteral("vAliqProd"), tcDe4);
        c.CIDE.vCIDE = Moeda(cide, QStringLiteral("vCIDE"));
    }
    if (const TDOZuXmlNode *enc = Filho(ANo, QStringLiteral("encerrante"))) {
        c.encerrante.nBico = Inteiro(enc, QStringLiteral("nBico"));
        c.encerrante.nBomba = Inteiro(enc, QStringLiteral("nBomba"));
        c.encerrante.nTanque = Inteiro(enc, QStringLiteral("nTanque"));
        c.encerrante.vEncIni = Moeda(enc, QStringLiteral("vEncIni"), tcDe3);
        c.encerrante.vEncFin = Moeda(enc, QStringLiteral("vEncFin"), tcDe3);
    }
    c.pBio = Moeda(ANo, QStringLiteral("pBio"), tcDe4);
    // One entry per origin: nodes with pOrig 60 and 40 give two entries. That the shares add up to
    // 100 is not checked.
    for (const TDOZuXmlNode *no : Filhos(ANo, QStringLiteral("origComb"))) {
        TorigCombCollectionItem &o = c.origComb.New();
        bool ok = false;
        o.indImport = StrToIndImport(ok, Texto(no, QStringLiteral("indImport")));
        o.cUFOrig = Inteiro(no, QStringLiteral("cUFOrig"));
        o.pOrig = Moeda(no, QStringLiteral("pOrig"), tcDe4);
    }
    // The element is "ICMSComb" but the member is plain ICMS; this is the fuel's own tax group,
    // apart from the item's "imposto".
    if (const TDOZuXmlNode *icms = Filho(ANo, QStringLiteral("ICMSComb"))) {
        c.ICMS.vBCICMS = Moeda(icms, QStringLiteral("vBCICMS"));
        c.ICMS.vICMS = Moeda(icms, QStringLiteral("vICMS"));
        c.ICMS.vBCICMSST = Moeda(icms, QStringLiteral("vBCICMSST"));
        c.ICMS.vICMSST = Moeda(icms, QStringLiteral("vICMSST"));
    }
    if (const TDOZuXmlNode *inter = Filho(ANo, QStringLiteral("ICMSInter"))) {
        c.ICMSInter.vBCICMSSTDest = Moeda(inter, QStringLiteral("vBCICMSSTDest"));
        c.ICMSInter.vICMSSTDest = Moeda(inter, QStringLiteral("vICMSSTDest"));
    }
    if (const TDOZuXmlNode *cons = Filho(ANo, QStringLiteral("ICMSCons"))) {
        c.ICMSCons.vBCICMSSTCons = Moeda(cons, QStringLiteral("vBCICMSSTCons"));
        c.ICMSCons.vICMSSTCons = Moeda(cons, QStringLiteral("vICMSSTCons"));
        c.ICMSCons.UFcons = Texto(cons, QStringLiteral("UFCons"));
    }
}
