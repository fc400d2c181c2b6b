// The taxes of an item ("imposto"): every ICMS variant into the one TICMS, ICMS due to the
// destination state, IPI, II, PIS, COFINS (and their ST forms), ISSQN; and the item's
// observations and referenced document.
#include "TNFeXmlReader.h"

#include <iterator>

#include "dznConversao.h"

namespace {

// Tried in this order; every variant present is read in full, so the last one found stands.
const char *const kVariantesICMS[] = {
    "ICMS00", "ICMS02", "ICMS10", "ICMS15", "ICMS20", "ICMS30", "ICMS40", "ICMS51", "ICMS53", "ICMS60",
    "ICMS61", "ICMS70", "ICMS90", "ICMSSN101", "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500",
    "ICMSSN900", "ICMSPart", "ICMSST",
};

// One row of the table LerICMS walks through: the element's name, the member it goes to, and the
// field type passed to Moeda.
struct TCampoICMS {
    const char *nome;
    Currency TICMS::*campo;
    TDOZuTipoCampo tipo;
};

// The money fields of every variant; the codes and texts are read apart.
const TCampoICMS kCamposICMS[] = {
    {"pRedBC", &TICMS::pRedBC, tcDe2}, {"vBC", &TICMS::vBC, tcDe2}, {"pICMS", &TICMS::pICMS, tcDe2},
    {"vICMSOp", &TICMS::vICMSOp, tcDe2}, {"pDif", &TICMS::pDif, tcDe4}, {"vICMSDif", &TICMS::vICMSDif, tcDe2},
    {"vICMS", &TICMS::vICMS, tcDe2}, {"vBCFCP", &TICMS::vBCFCP, tcDe2}, {"pFCP", &TICMS::pFCP, tcDe2},
    {"vFCP", &TICMS::vFCP, tcDe2}, {"pMVAST", &TICMS::pMVAST, tcDe2}, {"pRedBCST", &TICMS::pRedBCST, tcDe2},
    {"vBCST", &TICMS::vBCST, tcDe2}, {"pICMSST", &TICMS::pICMSST, tcDe2}, {"vICMSST", &TICMS::vICMSST, tcDe2},
    {"vBCFCPST", &TICMS::vBCFCPST, tcDe2}, {"pFCPST", &TICMS::pFCPST, tcDe2}, {"vFCPST", &TICMS::vFCPST, tcDe2},
    {"pBCOp", &TICMS::pBCOp, tcDe2}, {"vBCSTRet", &TICMS::vBCSTRet, tcDe2},
    {"vICMSSTRet", &TICMS::vICMSSTRet, tcDe2}, {"vICMSDeson", &TICMS::vICMSDeson, tcDe2},
    {"vBCFCPSTRet", &TICMS::vBCFCPSTRet, tcDe2}, {"pFCPSTRet", &TICMS::pFCPSTRet, tcDe2},
    {"vFCPSTRet", &TICMS::vFCPSTRet, tcDe2}, {"pST", &TICMS::pST, tcDe4}, {"pCredSN", &TICMS::pCredSN, tcDe2},
    {"vCredICMSSN", &TICMS::vCredICMSSN, tcDe2}, {"vBCSTDest", &TICMS::vBCSTDest, tcDe2},
    {"vICMSSTDest", &TICMS::vICMSSTDest, tcDe2}, {"pRedBCEfet", &TICMS::pRedBCEfet, tcDe2},
    {"vBCEfet", &TICMS::vBCEfet, tcDe2}, {"pICMSEfet", &TICMS::pICMSEfet, tcDe2},
    {"vICMSEfet", &TICMS::vICMSEfet, tcDe2}, {"vICMSSubstituto", &TICMS::vICMSSubstituto, tcDe2},
    {"vICMSSTDeson", &TICMS::vICMSSTDeson, tcDe2}, {"pFCPDif", &TICMS::pFCPDif, tcDe4},
    {"vFCPDif", &TICMS::vFCPDif, tcDe2}, {"vFCPEfet", &TICMS::vFCPEfet, tcDe2},
    {"adRemICMS", &TICMS::adRemICMS, tcDe4}, {"vICMSMono", &TICMS::vICMSMono, tcDe2},
    {"adRemICMSReten", &TICMS::adRemICMSReten, tcDe4}, {"vICMSMonoReten", &TICMS::vICMSMonoReten, tcDe2},
    {"vICMSMonoDif", &TICMS::vICMSMonoDif, tcDe2}, {"adRemICMSRet", &TICMS::adRemICMSRet, tcDe4},
    {"vICMSMonoRet", &TICMS::vICMSMonoRet, tcDe2}, {"qBCMono", &TICMS::qBCMono, tcDe2},
    {"qBCMonoReten", &TICMS::qBCMonoReten, tcDe2}, {"pRedAdRem", &TICMS::pRedAdRem, tcDe2},
    {"qBCMonoRet", &TICMS::qBCMonoRet, tcDe2}, {"vICMSMonoOp", &TICMS::vICMSMonoOp, tcDe2},
    {"qBCMonoDif", &TICMS::qBCMonoDif, tcDe2}, {"adRemICMSDif", &TICMS::adRemICMSDif, tcDe4},
};

// An empty code means "not given" (255) for these two; any other unknown code is the first row.
TdznMotivoDesoneracaoICMS MotivoDesoneracao(const QString &ACodigo)
{
    // Without this test an empty code would come back as the converter's first row and look like a
    // reason the document really gave.
    if (ACodigo.isEmpty())
        return ValorNaoInformado<TdznMotivoDesoneracaoICMS>();
    // The converter needs this flag, but it is not consulted: an unknown code simply takes the
    // fallback value.
    bool ok = false;
    return StrToMotivoDesoneracaoICMS(ok, ACodigo);
}

TdznDeterminacaoBaseIcmsST DeterminacaoBaseST(const QString &ACodigo)
{
    // As for the exemption reason, an absent code must not turn into the first way of fixing the
    // ST base.
    if (ACodigo.isEmpty())
        return ValorNaoInformado<TdznDeterminacaoBaseIcmsST>();
    bool ok = false;
    return StrToDeterminacaoBaseIcmsST(ok, ACodigo);
}

} // namespace

// Reads the taxes of one item into AItem.Imposto. A null node changes nothing. Groups without a
// reader of their own are tested and filled here; the others are handed to their reader with the
// node Filho found, which is null when the group is absent.
void TNFeXmlReader::LerDetImposto(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    TImposto &imp = AItem.Imposto;
    // This approximate total sits directly under "imposto", beside the tax groups and not inside
    // one.
    imp.vTotTrib = Moeda(ANo, QStringLiteral("vTotTrib"));

    if (const TDOZuXmlNode *icms = Filho(ANo, QStringLiteral("ICMS"))) {
        // Each variant goes through the same LerICMS into the same object, so a second variant
        // overwrites what the first one stored. "ICMSPart" and "ICMSST" close the list and are
        // therefore read after the ordinary groups.
        for (const char *variante : kVariantesICMS)
            if (const TDOZuXmlNode *grupo = Filho(icms, QLatin1String(variante)))
                LerICMS(imp.ICMS, grupo);
        // The shared and the withheld-ST groups reuse CST 10/90 and 41/60: the group tells them apart.
        if (Filho(icms, QStringLiteral("ICMSPart"))) {
            // Has to follow the loop, because LerICMS sets CST anew from the element's text. CST
            // 10 inside "ICMSPart" is first cst10 and becomes cstPart10 here; a CST other than 10
            // or 90 stays as read.
            if (imp.ICMS.CST == cst10)
                imp.ICMS.CST = cstPart10;
            else if (imp.ICMS.CST == cst90)
                imp.ICMS.CST = cstPart90;
        } else if (Filho(icms, QStringLiteral("ICMSST"))) {
            // CST 60 inside "ICMSST" becomes cstRep60, while the same code in an "ICMS60" group
            // alone remains cst60, since neither of the two special groups is then found.
            if (imp.ICMS.CST == cst41)
                imp.ICMS.CST = cstRep41;
            else if (imp.ICMS.CST == cst60)
                imp.ICMS.CST = cstRep60;
        }
    }

    // A sibling of "ICMS" and not one of its variants, so it is looked up from ANo and can be
    // present together with any of them. Its percentages are read with the default type of Moeda,
    // like its amounts.
    if (const TDOZuXmlNode *uf = Filho(ANo, QStringLiteral("ICMSUFDest"))) {
        TICMSUFDest &d = imp.ICMSUFDest;
        d.vBCUFDest = Moeda(uf, QStringLiteral("vBCUFDest"));
        d.vBCFCPUFDest = Moeda(uf, QStringLiteral("vBCFCPUFDest"));
        d.pFCPUFDest = Moeda(uf, QStringLiteral("pFCPUFDest"));
        d.pICMSUFDest = Moeda(uf, QStringLiteral("pICMSUFDest"));
        d.pICMSInter = Moeda(uf, QStringLiteral("pICMSInter"));
        d.pICMSInterPart = Moeda(uf, QStringLiteral("pICMSInterPart"));
        d.vFCPUFDest = Moeda(uf, QStringLiteral("vFCPUFDest"));
        d.vICMSUFDest = Moeda(uf, QStringLiteral("vICMSUFDest"));
        d.vICMSUFRemet = Moeda(uf, QStringLiteral("vICMSUFRemet"));
    }
    // No test is needed here: LerIPI returns at once on a null node and leaves the tax as it was.
    LerIPI(imp.IPI, Filho(ANo, QStringLiteral("IPI")));
    if (const TDOZuXmlNode *ii = Filho(ANo, QStringLiteral("II"))) {
        // The member is vBc but the element is "vBC"; the string follows the layout.
        imp.II.vBc = Moeda(ii, QStringLiteral("vBC"));
        imp.II.vDespAdu = Moeda(ii, QStringLiteral("vDespAdu"));
        imp.II.vII = Moeda(ii, QStringLiteral("vII"));
        imp.II.vIOF = Moeda(ii, QStringLiteral("vIOF"));
    }
    LerPIS(imp.PIS, Filho(ANo, QStringLiteral("PIS")));
    // The ST form is a separate element next to "PIS", so it does not pass through LerContribuicao
    // and its four groups.
    if (const TDOZuXmlNode *st = Filho(ANo, QStringLiteral("PISST"))) {
        bool ok = false;
        imp.PISST.vBc = Moeda(st, QStringLiteral("vBC"));
        imp.PISST.pPis = Moeda(st, QStringLiteral("pPIS"));
        // Quantity and rate per unit ask for tcDe4, the type LerContribuicao uses for the same two
        // fields.
        imp.PISST.qBCProd = Moeda(st, QStringLiteral("qBCProd"), tcDe4);
        imp.PISST.vAliqProd = Moeda(st, QStringLiteral("vAliqProd"), tcDe4);
        imp.PISST.vPIS = Moeda(st, QStringLiteral("vPIS"));
        imp.PISST.indSomaPISST = StrToIndSomaPISST(ok, Texto(st, QStringLiteral("indSomaPISST")));
    }
    LerCOFINS(imp.COFINS, Filho(ANo, QStringLiteral("COFINS")));
    // Mirrors the PISST block above with the COFINS names; a change in how one is read usually
    // concerns the other.
    if (const TDOZuXmlNode *st = Filho(ANo, QStringLiteral("COFINSST"))) {
        bool ok = false;
        imp.COFINSST.vBC = Moeda(st, QStringLiteral("vBC"));
        imp.COFINSST.pCOFINS = Moeda(st, QStringLiteral("pCOFINS"));
        imp.COFINSST.qBCProd = Moeda(st, QStringLiteral("qBCProd"), tcDe4);
        imp.COFINSST.vAliqProd = Moeda(st, QStringLiteral("vAliqProd"), tcDe4);
        imp.COFINSST.vCOFINS = Moeda(st, QStringLiteral("vCOFINS"));
        imp.COFINSST.indSomaCOFINSST = StrToIndSomaCOFINSST(ok, Texto(st, QStringLiteral("indSomaCOFINSST")));
    }
    LerISSQN(imp.ISSQN, Filho(ANo, QStringLiteral("ISSQN")));
    // The element "IS" is kept in the member ISel. This call and the next one pass on the tax
    // reform groups of the item.
    LerIS(imp.ISel, Filho(ANo, QStringLiteral("IS")));
    LerIBSCBS(imp.IBSCBS, Filho(ANo, QStringLiteral("IBSCBS")));
}

// Reads any ICMS variant with one set of names, so no variant needs a field list of its own. Names
// the variant does not have are looked up as well, and their members are assigned what the readers
// return for a missing element. The node must not be null; LerDetImposto calls this only for
// variants it found.
void TNFeXmlReader::LerICMS(TICMS &AICMS, const TDOZuXmlNode *ANo)
{
    bool ok = false;
    AICMS.orig = PcnTextoParaOrigemMercadoria(ok, Texto(ANo, QStringLiteral("orig")));
    // CST and CSOSN are both looked up whatever the variant. A group such as "ICMSSN101" carries
    // the second, so the converter of the first is then given the text of a missing element.
    AICMS.CST = PcnTextoParaCSTIcms(ok, Texto(ANo, QStringLiteral("CST")));
    AICMS.CSOSN = PcnTextoParaCSOSN(ok, Texto(ANo, QStringLiteral("CSOSN")));
    AICMS.modBC = StrToDeterminacaoBaseIcms(ok, Texto(ANo, QStringLiteral("modBC")));
    // Uses the local helper and not the converter directly, to keep "not given" apart from a real
    // code; the two exemption reasons below do the same.
    AICMS.modBCST = DeterminacaoBaseST(Texto(ANo, QStringLiteral("modBCST")));
    AICMS.UFST = Texto(ANo, QStringLiteral("UFST"));
    AICMS.motDesICMS = MotivoDesoneracao(Texto(ANo, QStringLiteral("motDesICMS")));
    AICMS.motDesICMSST = MotivoDesoneracao(Texto(ANo, QStringLiteral("motDesICMSST")));
    // Must run before the motRedAdRem test, which looks at the pRedAdRem filled here. A new money
    // field of any variant needs just a row in the table.
    for (const TCampoICMS &c : kCamposICMS)
        AICMS.*c.campo = Moeda(ANo, QLatin1String(c.nome), c.tipo);
    // The reason only means something with a reduction; without one the model keeps its own.
    if (AICMS.pRedAdRem != Currency())
        AICMS.motRedAdRem = StrToMotRedAdRem(ok, Texto(ANo, QStringLiteral("motRedAdRem")));
    const QString deduz = Texto(ANo, QStringLiteral("indDeduzDeson"));
    // Three outcomes: "1" is yes, "0" is no, and any other text, an empty one included, is
    // tieNenhum. An absent element thus stays distinct from an explicit "0".
    AICMS.indDeduzDeson = deduz == QLatin1String("1") ? tieSim : deduz == QLatin1String("0") ? tieNao : tieNenhum;
    AICMS.cBenefRBC = Texto(ANo, QStringLiteral("cBenefRBC"));
}

// Reads the IPI of an item. The starting CST depends on FNFe->Ide.tpNF, so the identification
// group must have been read before the items: an inbound document starts from ipi53 and any other
// from ipi03, until one of the two groups below replaces it.
void TNFeXmlReader::LerIPI(TIPI &AIPI, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    bool ok = false;
    AIPI.clEnq = Texto(ANo, QStringLiteral("clEnq"));
    AIPI.CNPJProd = Texto(ANo, QStringLiteral("CNPJProd"));
    AIPI.cSelo = Texto(ANo, QStringLiteral("cSelo"));
    AIPI.qSelo = Inteiro(ANo, QStringLiteral("qSelo"));
    AIPI.cEnq = Texto(ANo, QStringLiteral("cEnq"));
    // Neither IPITrib nor IPINT: the item is outside the tax, by the document's direction.
    AIPI.CST = FNFe->Ide.tpNF == tnEntrada ? ipi53 : ipi03;
    // Replaces the starting CST. The tax may be figured on a value (vBC and pIPI) or per unit
    // (qUnid and vUnid); both pairs are read without asking which one applies.
    if (const TDOZuXmlNode *trib = Filho(ANo, QStringLiteral("IPITrib"))) {
        AIPI.CST = StrToCstIpi(ok, Texto(trib, QStringLiteral("CST")));
        AIPI.vBC = Moeda(trib, QStringLiteral("vBC"));
        AIPI.qUnid = Moeda(trib, QStringLiteral("qUnid"), tcDe4);
        AIPI.vUnid = Moeda(trib, QStringLiteral("vUnid"), tcDe4);
        AIPI.pIPI = Moeda(trib, QStringLiteral("pIPI"));
        AIPI.vIPI = Moeda(trib, QStringLiteral("vIPI"));
    }
    // This group contributes a CST and no amounts. Being read last, its CST stands if "IPITrib" is
    // there too.
    if (const TDOZuXmlNode *nt = Filho(ANo, QStringLiteral("IPINT")))
        AIPI.CST = StrToCstIpi(ok, Texto(nt, QStringLiteral("CST")));
}

// PIS and COFINS share their four groups ("Aliq", "Qtde", "NT", "Outr" after the tax's name)
// and their fields but for the rate and the amount; a later group's CST wins, as before.
template <class TImposto, class TCST>
void TNFeXmlReader::LerContribuicao(TImposto &AImposto, const TDOZuXmlNode *ANo, const QString &ATributo,
                                    TCST (*AParaCST)(bool &, const QString &), Currency TImposto::*APercentual,
                                    Currency TImposto::*AValor)
{
    bool ok = false;
    // The rate and amount elements are named after the tax: with "PIS" these are "pPIS" and
    // "vPIS", with "COFINS" they are "pCOFINS" and "vCOFINS". ATributo must therefore match the
    // layout's spelling exactly.
    const QString percentual = QLatin1Char('p') + ATributo;
    const QString valor = QLatin1Char('v') + ATributo;
    // Shared by the four groups below; it stores the CST through the converter the caller passed
    // in.
    const auto cst = [&](const TDOZuXmlNode *g) { AImposto.CST = AParaCST(ok, Texto(g, QStringLiteral("CST"))); };
    // Taxed by percentage: the group's name is the tax plus "Aliq", as in "PISAliq". The quantity
    // and the rate per unit are not touched here.
    if (const TDOZuXmlNode *g = Filho(ANo, ATributo + QLatin1String("Aliq"))) {
        cst(g);
        AImposto.vBC = Moeda(g, QStringLiteral("vBC"));
        AImposto.*APercentual = Moeda(g, percentual);
        AImposto.*AValor = Moeda(g, valor);
    }
    // Taxed by quantity: the amount is stored in the same member as above, but vBC and the
    // percentage keep what they had.
    if (const TDOZuXmlNode *g = Filho(ANo, ATributo + QLatin1String("Qtde"))) {
        cst(g);
        AImposto.qBCProd = Moeda(g, QStringLiteral("qBCProd"), tcDe4);
        AImposto.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), tcDe4);
        AImposto.*AValor = Moeda(g, valor);
    }
    // This group gives its CST and nothing else, so the amounts stay unchanged.
    if (const TDOZuXmlNode *g = Filho(ANo, ATributo + QLatin1String("NT")))
        cst(g);
    // The remaining cases may use either method, so the fields of both are read, and they
    // overwrite those of an earlier group.
    if (const TDOZuXmlNode *g = Filho(ANo, ATributo + QLatin1String("Outr"))) {
        cst(g);
        AImposto.vBC = Moeda(g, QStringLiteral("vBC"));
        AImposto.*APercentual = Moeda(g, percentual);
        AImposto.qBCProd = Moeda(g, QStringLiteral("qBCProd"), tcDe4);
        AImposto.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), tcDe4);
        AImposto.*AValor = Moeda(g, valor);
    }
}

// Binds the shared reader to TPIS. The tax's name, its CST converter and the two member pointers
// are all that differ; the other members, such as vBC and qBCProd, must have the same names in
// both tax classes.
void TNFeXmlReader::LerPIS(TPIS &APIS, const TDOZuXmlNode *ANo)
{
    LerContribuicao(APIS, ANo, QStringLiteral("PIS"), PcnTextoParaCSTPis, &TPIS::pPIS, &TPIS::vPIS);
}

// The COFINS counterpart of LerPIS. The order of the last two arguments matters: percentage first,
// then amount. Both are Currency members, so the compiler would accept them swapped.
void TNFeXmlReader::LerCOFINS(TCOFINS &ACOFINS, const TDOZuXmlNode *ANo)
{
    LerContribuicao(ACOFINS, ANo, QStringLiteral("COFINS"), PcnTextoParaCSTCofins, &TCOFINS::pCOFINS, &TCOFINS::vCOFINS);
}

// Fills the service tax of the item, or leaves it alone on a null node. Unlike the ISSQN totals in
// LerTotal, the fields here are read without asking for the layout version.
void TNFeXmlReader::LerISSQN(TISSQN &AISSQN, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    bool ok = false;
    AISSQN.vBC = Moeda(ANo, QStringLiteral("vBC"));
    AISSQN.vAliq = Moeda(ANo, QStringLiteral("vAliq"));
    AISSQN.vISSQN = Moeda(ANo, QStringLiteral("vISSQN"));
    AISSQN.cMunFG = Inteiro(ANo, QStringLiteral("cMunFG"));
    AISSQN.cListServ = Texto(ANo, QStringLiteral("cListServ"));
    AISSQN.cSitTrib = StrToISSQNcSitTrib(ok, Texto(ANo, QStringLiteral("cSitTrib")));
    AISSQN.vDeducao = Moeda(ANo, QStringLiteral("vDeducao"));
    AISSQN.vOutro = Moeda(ANo, QStringLiteral("vOutro"));
    AISSQN.vDescIncond = Moeda(ANo, QStringLiteral("vDescIncond"));
    AISSQN.vDescCond = Moeda(ANo, QStringLiteral("vDescCond"));
    AISSQN.vISSRet = Moeda(ANo, QStringLiteral("vISSRet"));
    AISSQN.indISS = StrToIndISS(ok, Texto(ANo, QStringLiteral("indISS")));
    AISSQN.cServico = Texto(ANo, QStringLiteral("cServico"));
    AISSQN.cMun = Inteiro(ANo, QStringLiteral("cMun"));
    AISSQN.cPais = Inteiro(ANo, QStringLiteral("cPais"));
    AISSQN.nProcesso = Texto(ANo, QStringLiteral("nProcesso"));
    AISSQN.indIncentivo = PcnTextoParaIndIncentivo(ok, Texto(ANo, QStringLiteral("indIncentivo")));
}

// Takes at most one observation of each kind, because the item holds two single objects where
// LerInfAdic fills lists.
void TNFeXmlReader::LerObsItem(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    // Tests its own node, so that either observation can be missing without affecting the other.
    const auto ler = [this](const TDOZuXmlNode *AObs, TobsItem &AAlvo) {
        if (AObs == nullptr)
            return;
        // A missing attribute leaves xCampo as it was, and the text is still read.
        if (const TDOZuXmlAttribute *campo = AObs->Attributes().Items(QStringLiteral("xCampo")))
            AAlvo.xCampo = campo->Content();
        AAlvo.xTexto = Texto(AObs, QStringLiteral("xTexto"));
    };
    ler(Filho(ANo, QStringLiteral("obsCont")), AItem.obsCont);
    ler(Filho(ANo, QStringLiteral("obsFisco")), AItem.obsFisco);
}

// Stores the referenced document's access key and item number; a null node leaves both as they
// were.
void TNFeXmlReader::LerDFeReferenciado(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AItem.DFeReferenciado.chaveAcesso = Texto(ANo, QStringLiteral("chaveAcesso"));
    AItem.DFeReferenciado.nItem = Inteiro(ANo, QStringLiteral("nItem"));
}
