// The tax-reform groups: the item's "IS" and "IBSCBS" with their subgroups, the totals
// "ISTot" and "IBSCBSTot", and the government purchase and advance payment of "ide".
// Their decimals are doubles that keep every digit read.
#include "TNFeXmlReader.h"

#include <QRegularExpression>

#include "DOZuDFeConversao.h"
#include "dznConversao.h"

namespace {

// The empty text is the "none" member; anything else must be a code of the table.
TCSTIBSCBS CSTIBSCBS(const QString &ACodigo)
{
    // Both the item's CST and the CSTReg of the regular taxation pass through here. Without the
    // test, an empty text would reach the table lookup as if it were a code.
    return ACodigo.isEmpty() ? cstNenhum : TextoParaCSTIBSCBS(ACodigo);
}

} // namespace

// Reads "competApur" below the given group and returns a full date, since the target field has no
// month-only form. "2026-03" becomes 1 March 2026. A text of any other shape raises EConvertError,
// so a group that calls this cannot be read without a well-formed month.
TDateTime TNFeXmlReader::MesDeApuracao(const TDOZuXmlNode *ANo)
{
    // A year and a month ("2026-03", also with "/" or "."): the first day of that month.
    const QString texto = Texto(ANo, QStringLiteral("competApur"));
    // Static, so the pattern is built on the first call and reused. The anchors reject a full date
    // such as "2026-03-15", and the two digits reject "2026-3".
    static const QRegularExpression kMes(QStringLiteral("^(\\d{4})[-/.](\\d{2})$"));
    const QRegularExpressionMatch m = kMes.match(texto);
    // An empty text fails the pattern too and ends here. The "-01" is added only for the message,
    // which then shows the whole date that was being formed: "2026-3" is reported as "2026-3-01".
    if (!m.hasMatch())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto + QStringLiteral("-01")));
    // The pattern checks the shape and not the range, so "2026-13" gets this far and month 13 is
    // passed to EncodeDate.
    return EncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), 1);
}

// Fills the item's selective tax group, or leaves it untouched when the node is absent. For
// adRemIS the presence of "pISEspec" decides, not its content: if it holds 1.2500 and "adRemIS"
// holds 1.3000, 1.25 is stored, and an empty "pISEspec" still keeps "adRemIS" from being read.
void TNFeXmlReader::LerIS(TgIS &AIS, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AIS.CSTIS = Texto(ANo, QStringLiteral("CSTIS"));
    AIS.cClassTribIS = Texto(ANo, QStringLiteral("cClassTribIS"));
    AIS.vBCIS = Decimal(ANo, QStringLiteral("vBCIS"));
    AIS.pIS = Decimal(ANo, QStringLiteral("pIS"));
    // "pISEspec" in the published layout; "adRemIS" in the drafts before it.
    AIS.adRemIS = Filho(ANo, QStringLiteral("pISEspec")) != nullptr ? Decimal(ANo, QStringLiteral("pISEspec"), tcDe4)
                                                                     : Decimal(ANo, QStringLiteral("adRemIS"), tcDe4);
    AIS.uTrib = Texto(ANo, QStringLiteral("uTrib"));
    AIS.qTrib = Decimal(ANo, QStringLiteral("qTrib"), tcDe4);
    AIS.vIS = Decimal(ANo, QStringLiteral("vIS"));
}

// Reads the classification codes of the item and then each subgroup that is present. The subgroups
// are not treated as alternatives: several may be filled from one node, and nothing here checks
// that they fit the CST.
void TNFeXmlReader::LerIBSCBS(TIBSCBS &AIBSCBS, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    bool ok = false;
    AIBSCBS.CST = CSTIBSCBS(Texto(ANo, QStringLiteral("CST")));
    AIBSCBS.cClassTrib = Texto(ANo, QStringLiteral("cClassTrib"));
    AIBSCBS.indDoacao = PcnTextoParaIndicadorEx(ok, Texto(ANo, QStringLiteral("indDoacao")));
    // The larger subgroups have their own readers, which accept the null pointer of an absent
    // child; the short ones are read in place under an if.
    LerGIBSCBS(AIBSCBS.gIBSCBS, Filho(ANo, QStringLiteral("gIBSCBS")));
    LerGIBSCBSMono(AIBSCBS.gIBSCBSMono, Filho(ANo, QStringLiteral("gIBSCBSMono")));
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gTransfCred"))) {
        AIBSCBS.gTransfCred.vIBS = Decimal(no, QStringLiteral("vIBS"));
        AIBSCBS.gTransfCred.vCBS = Decimal(no, QStringLiteral("vCBS"));
    }
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gAjusteCompet"))) {
        // This call can throw, and it is not caught here. The amounts of this group and all later
        // subgroups would then stay unread, while those already filled keep their values.
        AIBSCBS.gAjusteCompet.competApur = MesDeApuracao(no);
        AIBSCBS.gAjusteCompet.vIBS = Decimal(no, QStringLiteral("vIBS"));
        AIBSCBS.gAjusteCompet.vCBS = Decimal(no, QStringLiteral("vCBS"));
    }
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gEstornoCred"))) {
        AIBSCBS.gEstornoCred.vIBSEstCred = Decimal(no, QStringLiteral("vIBSEstCred"));
        AIBSCBS.gEstornoCred.vCBSEstCred = Decimal(no, QStringLiteral("vCBSEstCred"));
    }
    LerGCredPresOper(AIBSCBS.gCredPresOper, Filho(ANo, QStringLiteral("gCredPresOper")));
    // The second group with a month of its own, under the same rule: once the group is present, a
    // malformed "competApur" ends the reading with an exception.
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gCredPresIBSZFM"))) {
        AIBSCBS.gCredPresIBSZFM.competApur = MesDeApuracao(no);
        AIBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM = StrToTpCredPresIBSZFM(Texto(no, QStringLiteral("tpCredPresIBSZFM")));
        AIBSCBS.gCredPresIBSZFM.vCredPresIBSZFM = Decimal(no, QStringLiteral("vCredPresIBSZFM"));
    }
}

// Reads the base, the state and municipal shares of IBS, and then CBS and the two comparison
// groups. Amounts are copied, not calculated: with vIBSUF 0.10, vIBSMun 0.05 and vIBS 0.14 in the
// document, vIBS stays 0.14.
void TNFeXmlReader::LerGIBSCBS(TgIBSCBS &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AGrupo.vBC = Decimal(ANo, QStringLiteral("vBC"), tcDe4);
    if (const TDOZuXmlNode *uf = Filho(ANo, QStringLiteral("gIBSUF"))) {
        AGrupo.gIBSUF.pIBSUF = Decimal(uf, QStringLiteral("pIBSUF"), tcDe4);
        // The same node is passed on, because "gDif", "gDevTrib" and "gRed" are children of
        // "gIBSUF" alongside its rate and amount.
        LerDifDevRed(AGrupo.gIBSUF, uf);
        AGrupo.gIBSUF.vIBSUF = Decimal(uf, QStringLiteral("vIBSUF"));
    }
    if (const TDOZuXmlNode *mun = Filho(ANo, QStringLiteral("gIBSMun"))) {
        AGrupo.gIBSMun.pIBSMun = Decimal(mun, QStringLiteral("pIBSMun"), tcDe4);
        LerDifDevRed(AGrupo.gIBSMun, mun);
        AGrupo.gIBSMun.vIBSMun = Decimal(mun, QStringLiteral("vIBSMun"));
    }
    AGrupo.vIBS = Decimal(ANo, QStringLiteral("vIBS"));
    LerGCBS(AGrupo.gCBS, Filho(ANo, QStringLiteral("gCBS")));
    LerGTribRegular(AGrupo.gTribRegular, Filho(ANo, QStringLiteral("gTribRegular")));
    LerGTribCompraGov(AGrupo.gTribCompraGov, Filho(ANo, QStringLiteral("gTribCompraGov")));
}

// Shared by the state, municipal and CBS groups. It is a template because those are separate types
// that only have to offer gDif, gDevTrib and gRed with the same inner names; a type lacking one
// fails to compile. The definition is in this source file, so a call from another one would need
// it made visible or instantiated there.
template <class TGrupo>
void TNFeXmlReader::LerDifDevRed(TGrupo &AGrupo, const TDOZuXmlNode *ANo)
{
    // The node is not tested for null first: the callers have already done so. Each of the three
    // parts is optional and independent of the others.
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gDif"))) {
        AGrupo.gDif.pDif = Decimal(no, QStringLiteral("pDif"), tcDe4);
        AGrupo.gDif.vDif = Decimal(no, QStringLiteral("vDif"));
    }
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gDevTrib"))) {
        AGrupo.gDevTrib.pDevTrib = Decimal(no, QStringLiteral("pDevTrib"), tcDe4);
        AGrupo.gDevTrib.vDevTrib = Decimal(no, QStringLiteral("vDevTrib"));
    }
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gRed"))) {
        AGrupo.gRed.pRedAliq = Decimal(no, QStringLiteral("pRedAliq"), tcDe4);
        AGrupo.gRed.pAliqEfet = Decimal(no, QStringLiteral("pAliqEfet"), tcDe4);
    }
}

// CBS has no state and municipal split, so rate, reductions and amount lie directly in one group,
// and LerDifDevRed gets the group itself.
void TNFeXmlReader::LerGCBS(TgCBS &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AGrupo.pCBS = Decimal(ANo, QStringLiteral("pCBS"), tcDe4);
    LerDifDevRed(AGrupo, ANo);
    // Only the CBS group has this part, which is why it is read here and not in the shared
    // template.
    if (const TDOZuXmlNode *zfm = Filho(ANo, QStringLiteral("gALCZFMCBS"))) {
        AGrupo.gALCZFMCBS.tpALCZFMCBS = TextoParaTpALCZFMCBS(Texto(zfm, QStringLiteral("tpALCZFMCBS")));
        AGrupo.gALCZFMCBS.nProcSuframa = Texto(zfm, QStringLiteral("nProcSuframa"));
        AGrupo.gALCZFMCBS.pAliqEfetRegCBS = Decimal(zfm, QStringLiteral("pAliqEfetRegCBS"), tcDe4);
        AGrupo.gALCZFMCBS.vTribRegCBS = Decimal(zfm, QStringLiteral("vTribRegCBS"));
    }
    AGrupo.vCBS = Decimal(ANo, QStringLiteral("vCBS"));
}

// Every rate here is paired with its amount, for state, municipality and CBS in turn. The node is
// a child of "gIBSCBS", so it is reached only when that group exists.
void TNFeXmlReader::LerGTribRegular(TgTribRegular &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    // Goes through the same helper as the main CST, so an empty code becomes cstNenhum here too.
    AGrupo.CSTReg = CSTIBSCBS(Texto(ANo, QStringLiteral("CSTReg")));
    AGrupo.cClassTribReg = Texto(ANo, QStringLiteral("cClassTribReg"));
    AGrupo.pAliqEfetRegIBSUF = Decimal(ANo, QStringLiteral("pAliqEfetRegIBSUF"), tcDe4);
    AGrupo.vTribRegIBSUF = Decimal(ANo, QStringLiteral("vTribRegIBSUF"));
    AGrupo.pAliqEfetRegIBSMun = Decimal(ANo, QStringLiteral("pAliqEfetRegIBSMun"), tcDe4);
    AGrupo.vTribRegIBSMun = Decimal(ANo, QStringLiteral("vTribRegIBSMun"));
    AGrupo.pAliqEfetRegCBS = Decimal(ANo, QStringLiteral("pAliqEfetRegCBS"), tcDe4);
    AGrupo.vTribRegCBS = Decimal(ANo, QStringLiteral("vTribRegCBS"));
}

// Has the same three pairs as LerGTribRegular but other tag names and no classification code, so
// the two readers cannot share their field names.
void TNFeXmlReader::LerGTribCompraGov(TgTribCompraGov &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AGrupo.pAliqIBSUF = Decimal(ANo, QStringLiteral("pAliqIBSUF"), tcDe4);
    AGrupo.vTribIBSUF = Decimal(ANo, QStringLiteral("vTribIBSUF"));
    AGrupo.pAliqIBSMun = Decimal(ANo, QStringLiteral("pAliqIBSMun"), tcDe4);
    AGrupo.vTribIBSMun = Decimal(ANo, QStringLiteral("vTribIBSMun"));
    AGrupo.pAliqCBS = Decimal(ANo, QStringLiteral("pAliqCBS"), tcDe4);
    AGrupo.vTribCBS = Decimal(ANo, QStringLiteral("vTribCBS"));
}

// Reads the single-phase taxation, where rates (adRem...) apply to a quantity (qBCMono) and not to
// a value. Four optional groups come first, then the item's two totals, which are copied and not
// summed from the groups.
void TNFeXmlReader::LerGIBSCBSMono(TgIBSCBSMono &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gMonoPadrao"))) {
        TgMonoPadrao &g = AGrupo.gMonoPadrao;
        g.qBCMono = Decimal(no, QStringLiteral("qBCMono"), tcDe4);
        g.adRemIBS = Decimal(no, QStringLiteral("adRemIBS"), tcDe4);
        g.adRemCBS = Decimal(no, QStringLiteral("adRemCBS"), tcDe4);
        g.vIBSMono = Decimal(no, QStringLiteral("vIBSMono"));
        g.vCBSMono = Decimal(no, QStringLiteral("vCBSMono"));
    }
    // gMonoReten and gMonoRet carry the same fields, named with the group's suffix.
    const auto retencao = [&](const QString &AGrupo, const QString &ASufixo, double &AqBC, double &AadRemIBS,
                              double &AvIBS, double &AadRemCBS, double &AvCBS) {
        // Inside the lambda AGrupo is the tag name, hiding the method's parameter of that name;
        // ANo is still the method's node. The structure to fill is reached only through the double
        // references.
        const TDOZuXmlNode *no = Filho(ANo, AGrupo);
        if (no == nullptr)
            return;
        // The suffix completes each tag: "qBCMono" with "Reten" gives "qBCMonoReten", and with
        // "Ret" gives "qBCMonoRet".
        AqBC = Decimal(no, QStringLiteral("qBCMono") + ASufixo, tcDe4);
        AadRemIBS = Decimal(no, QStringLiteral("adRemIBS") + ASufixo, tcDe4);
        AvIBS = Decimal(no, QStringLiteral("vIBSMono") + ASufixo);
        AadRemCBS = Decimal(no, QStringLiteral("adRemCBS") + ASufixo, tcDe4);
        AvCBS = Decimal(no, QStringLiteral("vCBSMono") + ASufixo);
    };
    TgMonoReten &rt = AGrupo.gMonoReten;
    // The order of the last five arguments matters: base, IBS rate, IBS amount, CBS rate, CBS
    // amount. All are double references, so a swapped pair would compile and put values in the
    // wrong fields.
    retencao(QStringLiteral("gMonoReten"), QStringLiteral("Reten"), rt.qBCMonoReten, rt.adRemIBSReten, rt.vIBSMonoReten,
             rt.adRemCBSReten, rt.vCBSMonoReten);
    TgMonoRet &r = AGrupo.gMonoRet;
    retencao(QStringLiteral("gMonoRet"), QStringLiteral("Ret"), r.qBCMonoRet, r.adRemIBSRet, r.vIBSMonoRet, r.adRemCBSRet,
             r.vCBSMonoRet);
    // This group has percentages and amounts but no quantity, so it does not fit the lambda and is
    // read on its own.
    if (const TDOZuXmlNode *no = Filho(ANo, QStringLiteral("gMonoDif"))) {
        TgMonoDif &g = AGrupo.gMonoDif;
        g.pDifIBS = Decimal(no, QStringLiteral("pDifIBS"), tcDe4);
        g.vIBSMonoDif = Decimal(no, QStringLiteral("vIBSMonoDif"));
        g.pDifCBS = Decimal(no, QStringLiteral("pDifCBS"), tcDe4);
        g.vCBSMonoDif = Decimal(no, QStringLiteral("vCBSMonoDif"));
    }
    // The totals are children of the outer node and are read even when none of the four groups is
    // there.
    AGrupo.vTotIBSMonoItem = Decimal(ANo, QStringLiteral("vTotIBSMonoItem"));
    AGrupo.vTotCBSMonoItem = Decimal(ANo, QStringLiteral("vTotCBSMonoItem"));
}

// Reads one base and one credit code that serve both taxes, followed by the rate and amounts of
// each tax.
void TNFeXmlReader::LerGCredPresOper(TgCredPresOper &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AGrupo.vBCCredPres = Decimal(ANo, QStringLiteral("vBCCredPres"));
    const QString codigo = Texto(ANo, QStringLiteral("cCredPres"));
    // Empty is mapped to cpNenhum before the lookup, the same guard that CSTIBSCBS gives the CST
    // codes.
    AGrupo.cCredPres = codigo.isEmpty() ? cpNenhum : TextoParaCCredPres(codigo);
    LerGCredPres(AGrupo.gIBSCredPres, Filho(ANo, QStringLiteral("gIBSCredPres")));
    LerGCredPres(AGrupo.gCBSCredPres, Filho(ANo, QStringLiteral("gCBSCredPres")));
}

// Called once for IBS and once for CBS, which share a type here. Both credit amounts are read
// independently, so either or both may be filled.
void TNFeXmlReader::LerGCredPres(TgIBSCBSCredPres &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AGrupo.pCredPres = Decimal(ANo, QStringLiteral("pCredPres"), tcDe4);
    AGrupo.vCredPres = Decimal(ANo, QStringLiteral("vCredPres"));
    AGrupo.vCredPresCondSus = Decimal(ANo, QStringLiteral("vCredPresCondSus"));
}

void TNFeXmlReader::LerISTot(TISTot &AISTot, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AISTot.vIS = Decimal(ANo, QStringLiteral("vIS"));
}

// Fills the document totals from their own element. They are not built from the items, so a
// difference between the two stays visible to whoever compares them.
void TNFeXmlReader::LerIBSCBSTot(TIBSCBSTot &AIBSCBSTot, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    AIBSCBSTot.vBCIBSCBS = Decimal(ANo, QStringLiteral("vBCIBSCBS"));
    if (const TDOZuXmlNode *ibs = Filho(ANo, QStringLiteral("gIBS"))) {
        TgIBSTot &g = AIBSCBSTot.gIBS;
        // In the totals "vDif" and "vDevTrib" lie directly under the group, whereas in an item
        // they are inside "gDif" and "gDevTrib"; LerDifDevRed would therefore find nothing here.
        // The members also carry a "Tot" suffix that the tags lack.
        if (const TDOZuXmlNode *uf = Filho(ibs, QStringLiteral("gIBSUF"))) {
            g.gIBSUFTot.vDif = Decimal(uf, QStringLiteral("vDif"));
            g.gIBSUFTot.vDevTrib = Decimal(uf, QStringLiteral("vDevTrib"));
            g.gIBSUFTot.vIBSUF = Decimal(uf, QStringLiteral("vIBSUF"));
        }
        if (const TDOZuXmlNode *mun = Filho(ibs, QStringLiteral("gIBSMun"))) {
            g.gIBSMunTot.vDif = Decimal(mun, QStringLiteral("vDif"));
            g.gIBSMunTot.vDevTrib = Decimal(mun, QStringLiteral("vDevTrib"));
            g.gIBSMunTot.vIBSMun = Decimal(mun, QStringLiteral("vIBSMun"));
        }
        // These three are read from "gIBS" itself, after its state and municipal parts, and do not
        // depend on either being present.
        g.vIBS = Decimal(ibs, QStringLiteral("vIBS"));
        g.vCredPres = Decimal(ibs, QStringLiteral("vCredPres"));
        g.vCredPresCondSus = Decimal(ibs, QStringLiteral("vCredPresCondSus"));
    }
    if (const TDOZuXmlNode *cbs = Filho(ANo, QStringLiteral("gCBS"))) {
        TgCBSTot &g = AIBSCBSTot.gCBS;
        g.vDif = Decimal(cbs, QStringLiteral("vDif"));
        g.vDevTrib = Decimal(cbs, QStringLiteral("vDevTrib"));
        g.vCBS = Decimal(cbs, QStringLiteral("vCBS"));
        g.vCredPres = Decimal(cbs, QStringLiteral("vCredPres"));
        g.vCredPresCondSus = Decimal(cbs, QStringLiteral("vCredPresCondSus"));
    }
    // All single-phase totals share one flat group, so the plain, "Reten" and "Ret" amounts are
    // told apart only by their tag suffix.
    if (const TDOZuXmlNode *mono = Filho(ANo, QStringLiteral("gMono"))) {
        TgMono &g = AIBSCBSTot.gMono;
        g.vIBSMono = Decimal(mono, QStringLiteral("vIBSMono"));
        g.vCBSMono = Decimal(mono, QStringLiteral("vCBSMono"));
        g.vIBSMonoReten = Decimal(mono, QStringLiteral("vIBSMonoReten"));
        g.vCBSMonoReten = Decimal(mono, QStringLiteral("vCBSMonoReten"));
        g.vIBSMonoRet = Decimal(mono, QStringLiteral("vIBSMonoRet"));
        g.vCBSMonoRet = Decimal(mono, QStringLiteral("vCBSMonoRet"));
    }
    if (const TDOZuXmlNode *est = Filho(ANo, QStringLiteral("gEstornoCred"))) {
        AIBSCBSTot.gEstornoCred.vIBSEstCred = Decimal(est, QStringLiteral("vIBSEstCred"));
        AIBSCBSTot.gEstornoCred.vCBSEstCred = Decimal(est, QStringLiteral("vCBSEstCred"));
    }
}

// Reads the government purchase data. Both codes map an empty text to their "none" member before
// the table is asked, so an empty element is not looked up as a code.
void TNFeXmlReader::LerGCompraGov(TgCompraGov &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    const QString ente = Texto(ANo, QStringLiteral("tpEnteGov"));
    AGrupo.tpEnteGov = ente.isEmpty() ? tcgNenhum : TextoParaTpEnteGov(ente);
    AGrupo.pRedutor = Decimal(ANo, QStringLiteral("pRedutor"), tcDe4);
    const QString operacao = Texto(ANo, QStringLiteral("tpOperGov"));
    AGrupo.tpOperGov = operacao.isEmpty() ? togNenhum : TextoParaTpOperGov(operacao);
    // The list of earlier documents has no wrapper element: its nodes are direct children of this
    // group, so the group's own node is passed with the tag to collect.
    LerRefDFe(AGrupo.refDFeAnt, ANo, QStringLiteral("refDFeAnt"));
}

// The group consists only of references, read by the same helper as above under another tag name.
void TNFeXmlReader::LerGPagAntecipado(TgPagAntecipado &AGrupo, const TDOZuXmlNode *ANo)
{
    if (ANo == nullptr)
        return;
    LerRefDFe(AGrupo.refNFe, ANo, QStringLiteral("refNFe"));
}

// Appends one entry per child named ANome, in document order. The list is not cleared first, so a
// second call on the same list would add to it.
void TNFeXmlReader::LerRefDFe(TDFErefCollection &ALista, const TDOZuXmlNode *ANo, const QString &ANome)
{
    // The key is the text of the element itself and is stored as it is; repeated keys give
    // repeated entries.
    for (const TDOZuXmlNode *no : Filhos(ANo, ANome))
        ALista.New().refDFEChave = TextoDe(no);
}
