// The tax-reform groups of an item: the selective tax (IS) and IBSCBS with its sub-groups.
#include "TNFeXmlWriter.h"

#include "DOZuDFeConversao.h"
#include "SysUtils.h"

namespace {

// Descriptions needed by more than one group are kept here once, so the wording cannot drift
// between them. kDescCST, for instance, goes with CSTIS, CST and CSTReg alike.
const QString kDescCST = QStringLiteral("Código da situação tributária ");
const QString kDescClassTrib = QStringLiteral("Código de Classificação Tributária do IBS e CBS");
const QString kDescVIBS = QStringLiteral("Valor da IBS");
const QString kDescVCBS = QStringLiteral("Valor da CBS");
const QString kDescAliquota = QStringLiteral("Valor da alíquota");
const QString kDescTributo = QStringLiteral("Valor do Tributo");

// Reduces a date to year and month, dropping the day: 15 March 2026 becomes "2026-03". The result
// has seven characters, which is why both competApur fields, in gAjusteCompet and in
// gCredPresIBSZFM, pass 7 as minimum and maximum length.
QString Competencia(TDateTime AData)
{
    return FormatDateTime(QStringLiteral("yyyy-mm"), AData);
}

} // namespace

// A government purchase needs both an entity type and an operation type in gCompraGov; one without
// the other does not count. The answer is the same for the whole document and affects gIBSCBS in
// two places: gRed is added under each of the three rates, and gTribCompraGov is added at the end.
bool TNFeXmlWriter::CompraGovernamental() const
{
    const TgCompraGov &g = FNFe->Ide.gCompraGov;
    return g.tpEnteGov != tcgNenhum && g.tpOperGov != togNenhum;
}

// Builds the selective tax group and returns a node in all cases, unlike CriarGrupoIBSCBS, which
// may return null. Nothing here tests whether the item carries the tax at all, so the caller has
// to decide that first.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoIS(const TgIS &IS)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("IS"));
    AddNodeEm(no, tcStr, QStringLiteral("UB03"), QStringLiteral("CSTIS"), 3, 3, 1, IS.CSTIS, kDescCST);
    AddNodeEm(no, tcStr, QStringLiteral("UB04"), QStringLiteral("cClassTribIS"), 6, 6, 1, IS.cClassTribIS, kDescClassTrib);
    // Either a unit or a quantity brings in both fields. With uTrib "KG" and qTrib 0, or with
    // uTrib empty and qTrib 2, the flag is true and both values are passed on, so neither is
    // handled without the other.
    const bool unidade = !IS.uTrib.isEmpty() || IS.qTrib > 0;
    // When none of these is filled in, the group ends after its two classification codes. A single
    // filled value opens the whole block: a vIS of 10 with a zero base still hands vBCIS, pIS and
    // vIS to AddNodeEm.
    if (IS.vBCIS > 0 || IS.pIS > 0 || IS.qTrib > 0 || IS.vIS > 0 || !IS.uTrib.isEmpty()) {
        AddNodeEm(no, tcDe2, QStringLiteral("UB06"), QStringLiteral("vBCIS"), 1, 15, 1, IS.vBCIS,
                  QStringLiteral("Valor da Base de Cálculo do Imposto Seletivo"));
        AddNodeEm(no, tcDe2, QStringLiteral("UB07"), QStringLiteral("pIS"), 1, 5, 1, IS.pIS,
                  QStringLiteral("Alíquota do Imposto Seletivo"));
        // The specific rate is "pISEspec" in the published layout, with up to four decimals.
        AddNodeEm(no, tcDe4, QStringLiteral("UB08"), QStringLiteral("pISEspec"), 1, 8, 0, IS.adRemIS,
                  QStringLiteral("Alíquota específica por unidade de medida apropriada"));
        // The unit fields are added between the specific rate and vIS. The NF-e schema fixes the
        // sequence of elements, so the order of these calls is part of the output format and not a
        // matter of style.
        if (unidade) {
            AddNodeEm(no, tcStr, QStringLiteral("UB09"), QStringLiteral("uTrib"), 1, 6, 1, IS.uTrib,
                      QStringLiteral("Unidade Tributável"));
            AddNodeEm(no, tcDe4, QStringLiteral("UB10"), QStringLiteral("qTrib"), 1, 15, 0, IS.qTrib,
                      QStringLiteral("Quantidade Tributável"));
        }
        AddNodeEm(no, tcDe2, QStringLiteral("UB11"), QStringLiteral("vIS"), 1, 15, 1, IS.vIS,
                  QStringLiteral("Valor do Imposto Seletivo"));
    }
    return no;
}

// Builds the group for one item: the classification codes, then at most one tax group chosen by
// the CST, then an optional credit reversal and at most one presumed credit group. It returns null
// when the item is not classified, so callers must allow for that. Amounts are written as the
// record holds them; nothing is calculated here or compared with the rates.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoIBSCBS(const TIBSCBS &IBSCBS)
{
    // Both codes are required, so a CST without a cClassTrib gives no group. The test comes before
    // the flag is set and before a node is created; a skipped item therefore neither asks for
    // document totals nor leaves a node to be freed.
    if (IBSCBS.CST == cstNenhum || IBSCBS.cClassTrib.isEmpty())
        return nullptr;
    // Tells CriarGrupoIBSCBSTot that at least one item carries this group; while the flag is
    // false, that method returns null whatever amounts the totals hold. The flag is only set here,
    // never cleared, and it has to be set before CriarGrupoTotal runs, so the items must be built
    // first.
    FpGerarGrupoIBSCBSTot = true;
    // Model 55 is the NF-e, as opposed to the consumer document, model 65. Some tax groups below
    // are written for model 55 alone: with another model, cst550 leaves an IBSCBS that has its
    // codes but no gIBSCBS.
    const bool nfe = FNFe->Ide.modelo == 55;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("IBSCBS"));
    AddNodeEm(no, tcStr, QStringLiteral("UB12"), QStringLiteral("CST"), 3, 3, 1, CSTIBSCBSParaTexto(IBSCBS.CST), kDescCST);
    AddNodeEm(no, tcStr, QStringLiteral("UB13"), QStringLiteral("cClassTrib"), 6, 6, 1, IBSCBS.cClassTrib, kDescClassTrib);
    if (IBSCBS.indDoacao == tieSim)
        AddNodeEm(no, tcStr, QStringLiteral("#3"), QStringLiteral("indDoacao"), 1, 1, 0, QStringLiteral("1"),
                  QStringLiteral("Informar quando doação"));

    // The cases exclude one another, so an item gets gIBSCBS, gIBSCBSMono, gTransfCred,
    // gAjusteCompet or none of them. Data filled in for a group that the CST does not select is
    // left out silently: gTransfCred amounts under cst000, for example, never reach the XML.
    switch (IBSCBS.CST) {
    case cst000: case cst200: case cst220: case cst510:
        no->AppendChild(CriarGrupoGIBSCBS(IBSCBS.gIBSCBS));
        break;
    case cst515: case cst550: case cst830:
        if (nfe)
            no->AppendChild(CriarGrupoGIBSCBS(IBSCBS.gIBSCBS));
        break;
    case cst620:
        no->AppendChild(CriarGrupoGIBSCBSMono(IBSCBS.gIBSCBSMono));
        break;
    case cst800:
        if (nfe)
            no->AppendChild(CriarGrupoGTransfCred(IBSCBS.gTransfCred));
        break;
    case cst811:
        if (nfe)
            no->AppendChild(CriarGrupoGAjusteCompet(IBSCBS.gAjusteCompet));
        break;
    // A CST not listed above gets no tax group. It keeps the codes already written, and the credit
    // groups below are still considered for it.
    default:
        break;
    }

    const TgEstornoCred &estorno = IBSCBS.gEstornoCred;
    // Either amount opens the reversal group. On a model 55 document whose debit type is
    // tdPerdaEmEstoque, the group is written even when both amounts are zero, so
    // CriarGrupoGEstornoCred cannot count on a positive value.
    if (estorno.vIBSEstCred > 0 || estorno.vCBSEstCred > 0 || (nfe && FNFe->Ide.tpNFDebito == tdPerdaEmEstoque))
        no->AppendChild(CriarGrupoGEstornoCred(estorno));

    // The operation credit takes precedence: if cCredPres and tpCredPresIBSZFM are both set, only
    // gCredPresOper is written. The choice rests on the codes and not on the amounts, so a code
    // with zero amounts still opens its group.
    if (IBSCBS.gCredPresOper.cCredPres != cpNenhum)
        no->AppendChild(CriarGrupoGCredPresOper(IBSCBS.gCredPresOper));
    else if (IBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM != tcpNenhum)
        no->AppendChild(CriarGrupoGCredPresIBSZFM(IBSCBS.gCredPresIBSZFM));
    return no;
}

// Writes the base, the state and municipal parts of the IBS, their joint vIBS, and then the CBS.
// The three rate groups have no guard and are built even at a zero rate. vIBS is read from the
// record and not added up from vIBSUF and vIBSMun, so whoever fills the record must keep the three
// in agreement.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGIBSCBS(const TgIBSCBS &gIBSCBS)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gIBSCBS"));
    AddNodeEm(no, tcDe2, QStringLiteral("UB16"), QStringLiteral("vBC"), 1, 15, 1, gIBSCBS.vBC, QStringLiteral("Valor da BC do ICMS"));
    no->AppendChild(CriarGrupoGIBSUF(gIBSCBS.gIBSUF));
    no->AppendChild(CriarGrupoGIBSMun(gIBSCBS.gIBSMun));
    AddNodeEm(no, tcDe2, QStringLiteral("UB35"), QStringLiteral("vIBS"), 1, 15, 1, gIBSCBS.vIBS, kDescVIBS);
    no->AppendChild(CriarGrupoGCBS(gIBSCBS.gCBS));
    // This group is opened by its own CSTReg, independently of the CST that led to gIBSCBS.
    if (gIBSCBS.gTribRegular.CSTReg != cstNenhum)
        no->AppendChild(CriarGrupoGTribRegular(gIBSCBS.gTribRegular));
    if (CompraGovernamental())
        no->AppendChild(CriarGrupoGTribCompraGov(gIBSCBS.gTribCompraGov));
    return no;
}

// Adds the optional groups that state IBS, municipal IBS and CBS have in common, in the order
// gDif, gDevTrib, gRed. The three callers run it after writing the rate and before writing the
// amount, so the groups land between the two. A change of condition or order here affects all
// three taxes at once.
void TNFeXmlWriter::AnexarGruposDaAliquota(TDOZuXmlNode *AGrupo, const TgDif &gDif, const TgDevTrib &gDevTrib,
                                           const TgRed &gRed)
{
    // Deferral is opened by its percentage, while the refund below is opened by its amount. A vDif
    // of 5 with pDif 0 is left out, whereas a vDevTrib of 5 with pDevTrib 0 is written.
    if (gDif.pDif > 0)
        AGrupo->AppendChild(CriarGrupoGDif(gDif));
    if (gDevTrib.vDevTrib > 0)
        AGrupo->AppendChild(CriarGrupoGDevTrib(gDevTrib));
    // A government purchase declares the reduction even at zero.
    if (gRed.pRedAliq > 0 || gRed.pAliqEfet > 0 || CompraGovernamental())
        AGrupo->AppendChild(CriarGrupoGRed(gRed));
}

// Frames the optional groups between a rate with four decimals and an amount with two.
// CriarGrupoGIBSMun and CriarGrupoGCBS follow the same pattern with their own tags, so a change to
// this frame usually has to be repeated in both.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGIBSUF(const TgIBSUF &gIBSUF)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gIBSUF"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB18"), QStringLiteral("pIBSUF"), 1, 7, 1, gIBSUF.pIBSUF,
              QStringLiteral("Alíquota do IBS de competência das UF"));
    AnexarGruposDaAliquota(no, gIBSUF.gDif, gIBSUF.gDevTrib, gIBSUF.gRed);
    AddNodeEm(no, tcDe2, QStringLiteral("UB35"), QStringLiteral("vIBSUF"), 1, 15, 1, gIBSUF.vIBSUF,
              QStringLiteral("Valor do IBS de competência da UF"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGIBSMun(const TgIBSMun &gIBSMun)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gIBSMun"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB18"), QStringLiteral("pIBSMun"), 1, 7, 1, gIBSMun.pIBSMun,
              QStringLiteral("Alíquota do IBS de competência do Município"));
    AnexarGruposDaAliquota(no, gIBSMun.gDif, gIBSMun.gDevTrib, gIBSMun.gRed);
    AddNodeEm(no, tcDe2, QStringLiteral("UB35"), QStringLiteral("vIBSMun"), 1, 15, 1, gIBSMun.vIBSMun,
              QStringLiteral("Valor do IBS de competência do Município"));
    return no;
}

// Follows the frame of the two IBS parts, with one extra step before the amount: data for
// gALCZFMCBS is turned into an alert instead of an element.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGCBS(const TgCBS &gCBS)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gCBS"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB61"), QStringLiteral("pCBS"), 1, 7, 1, gCBS.pCBS, QStringLiteral("Alíquota da CBS"));
    AnexarGruposDaAliquota(no, gCBS.gDif, gCBS.gDevTrib, gCBS.gRed);
    // The published layout has no gALCZFMCBS inside gCBS and rejects a document that carries
    // it: the group is built (its own alerts included) but only reported, never written.
    if (gCBS.gALCZFMCBS.pAliqEfetRegCBS > 0 || gCBS.gALCZFMCBS.vTribRegCBS > 0) {
        // The node is never appended to a parent, so nothing else would release it and it has to
        // be deleted here. Without the delete, each item that carries this data would leak a node.
        delete CriarGrupoGALCZFMCBS(gCBS.gALCZFMCBS);
        RegistrarAlerta(QStringLiteral("UB66a"), QStringLiteral("gALCZFMCBS"),
                        QStringLiteral("Grupo de alíquota zero da CBS nas áreas de livre comércio e ZFM"),
                        QStringLiteral("Grupo não previsto no leiaute em vigor; não foi gerado"));
    }
    AddNodeEm(no, tcDe2, QStringLiteral("UB83"), QStringLiteral("vCBS"), 1, 15, 1, gCBS.vCBS, QStringLiteral("Valor da CBS"));
    return no;
}

// This builder, like those for gDevTrib and gRed, does not test its input: AnexarGruposDaAliquota
// has already decided that the group is wanted. A new caller has to make that decision itself.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGDif(const TgDif &gDif)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gDif"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB22"), QStringLiteral("pDif"), 1, 7, 1, gDif.pDif, QStringLiteral("Percentual do diferimento"));
    AddNodeEm(no, tcDe2, QStringLiteral("UB23"), QStringLiteral("vDif"), 1, 15, 1, gDif.vDif, QStringLiteral("Valor do Diferimento"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGDevTrib(const TgDevTrib &gDevTrib)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gDevTrib"));
    AddNodeEm(no, tcDe4, QStringLiteral("#1"), QStringLiteral("pDevTrib"), 1, 7, 0, gDevTrib.pDevTrib,
              QStringLiteral("Percentual de devolução do IBS"));
    AddNodeEm(no, tcDe2, QStringLiteral("#2"), QStringLiteral("vDevTrib"), 1, 15, 1, gDevTrib.vDevTrib,
              QStringLiteral("Valor do tributo devolvido"));
    return no;
}

// Can be reached with both figures at zero, because a government purchase asks for the group
// regardless of them.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGRed(const TgRed &gRed)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gRed"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB27"), QStringLiteral("pRedAliq"), 1, 7, 1, gRed.pRedAliq,
              QStringLiteral("Percentual da redução de alíquota"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB28"), QStringLiteral("pAliqEfet"), 1, 7, 1, gRed.pAliqEfet,
              QStringLiteral("Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo"));
    return no;
}

// Writes a CST and classification code of its own, then a rate and an amount each for state,
// municipality and CBS. The fields are passed on unconditionally, so once CSTReg opens the group,
// zero rates and amounts go along with the filled ones.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGTribRegular(const TgTribRegular &gTribRegular)
{
    const TgTribRegular &r = gTribRegular;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gTribRegular"));
    AddNodeEm(no, tcStr, QStringLiteral("#56"), QStringLiteral("CSTReg"), 3, 3, 1, CSTIBSCBSParaTexto(r.CSTReg), kDescCST);
    AddNodeEm(no, tcStr, QStringLiteral("#57"), QStringLiteral("cClassTribReg"), 6, 6, 1, r.cClassTribReg, kDescClassTrib);
    AddNodeEm(no, tcDe4, QStringLiteral("#58"), QStringLiteral("pAliqEfetRegIBSUF"), 1, 7, 1, r.pAliqEfetRegIBSUF, kDescAliquota);
    AddNodeEm(no, tcDe2, QStringLiteral("#59"), QStringLiteral("vTribRegIBSUF"), 1, 15, 1, r.vTribRegIBSUF, kDescTributo);
    AddNodeEm(no, tcDe4, QStringLiteral("#60"), QStringLiteral("pAliqEfetRegIBSMun"), 1, 7, 1, r.pAliqEfetRegIBSMun, kDescAliquota);
    AddNodeEm(no, tcDe2, QStringLiteral("#61"), QStringLiteral("vTribRegIBSMun"), 1, 15, 1, r.vTribRegIBSMun, kDescTributo);
    AddNodeEm(no, tcDe4, QStringLiteral("#62"), QStringLiteral("pAliqEfetRegCBS"), 1, 7, 1, r.pAliqEfetRegCBS, kDescAliquota);
    AddNodeEm(no, tcDe2, QStringLiteral("#63"), QStringLiteral("vTribRegCBS"), 1, 15, 1, r.vTribRegCBS, kDescTributo);
    return no;
}

// The same three pairs of rate and amount as in gTribRegular, but without codes. The document's
// gCompraGov opens this group, not the item's own figures, so an item with nothing filled in here
// still gets it.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGTribCompraGov(const TgTribCompraGov &gTribCompraGov)
{
    const TgTribCompraGov &g = gTribCompraGov;
    const QString id = QStringLiteral("#1");
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gTribCompraGov"));
    AddNodeEm(no, tcDe4, id, QStringLiteral("pAliqIBSUF"), 1, 7, 1, g.pAliqIBSUF, QStringLiteral("Aliquota do IBS UF"));
    AddNodeEm(no, tcDe2, id, QStringLiteral("vTribIBSUF"), 1, 15, 1, g.vTribIBSUF, QStringLiteral("Valor da Tributação do IBS UF"));
    AddNodeEm(no, tcDe4, id, QStringLiteral("pAliqIBSMun"), 1, 7, 1, g.pAliqIBSMun, QStringLiteral("Aliquota do IBS Municipal"));
    AddNodeEm(no, tcDe2, id, QStringLiteral("vTribIBSMun"), 1, 15, 1, g.vTribIBSMun,
              QStringLiteral("Valor da Tributação do IBS Municipal"));
    AddNodeEm(no, tcDe4, id, QStringLiteral("pAliqCBS"), 1, 7, 1, g.pAliqCBS, QStringLiteral("Aliquota do CBS"));
    AddNodeEm(no, tcDe2, id, QStringLiteral("vTribCBS"), 1, 15, 1, g.vTribCBS, QStringLiteral("Valor da Tributação do CBS"));
    return no;
}

// CriarGrupoGCBS calls this only for the alerts that adding the fields may register and then
// deletes the node. Checks made through these calls therefore still matter, although the element
// itself does not reach the document.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGALCZFMCBS(const TgALCZFMCBS &gALCZFMCBS)
{
    const TgALCZFMCBS &g = gALCZFMCBS;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gALCZFMCBS"));
    AddNodeEm(no, tcStr, QStringLiteral("UB66b"), QStringLiteral("tpALCZFMCBS"), 1, 1, 1, TpALCZFMCBSParaTexto(g.tpALCZFMCBS),
              QStringLiteral("Tipo de aplicação da alíquota zero da CBS"));
    AddNodeEm(no, tcStr, QStringLiteral("UB66c"), QStringLiteral("nProcSuframa"), 8, 12, 0, g.nProcSuframa,
              QStringLiteral("Número do processo na Suframa para o item comercializado"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB66d"), QStringLiteral("pAliqEfetRegCBS"), 1, 7, 1, g.pAliqEfetRegCBS,
              QStringLiteral("Percentual efetivo sem a redução"));
    AddNodeEm(no, tcDe2, QStringLiteral("UB66e"), QStringLiteral("vTribRegCBS"), 1, 15, 1, g.vTribRegCBS,
              QStringLiteral("Valor efetivo sem a redução"));
    return no;
}

// Each of the four subgroups is opened by its own figures, so an item can have several of them or
// none. The two item totals are written in every case, after the subgroups, and come from the
// record instead of being added up here.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGIBSCBSMono(const TgIBSCBSMono &gIBSCBSMono)
{
    const TgIBSCBSMono &m = gIBSCBSMono;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gIBSCBSMono"));
    const TgMonoPadrao &p = m.gMonoPadrao;
    // The quantity takes no part in this test. A qBCMono of 100 with both rates and both amounts
    // at zero leaves gMonoPadrao out, and the retention subgroups below treat their quantities the
    // same way.
    if (p.adRemIBS > 0 || p.adRemCBS > 0 || p.vIBSMono > 0 || p.vCBSMono > 0)
        no->AppendChild(CriarGrupoGMonoPadrao(p));
    const TgMonoReten &rt = m.gMonoReten;
    if (rt.adRemIBSReten > 0 || rt.vIBSMonoReten > 0 || rt.adRemCBSReten > 0 || rt.vCBSMonoReten > 0)
        no->AppendChild(CriarGrupoGMonoReten(rt));
    const TgMonoRet &r = m.gMonoRet;
    if (r.adRemIBSRet > 0 || r.vIBSMonoRet > 0 || r.adRemCBSRet > 0 || r.vCBSMonoRet > 0)
        no->AppendChild(CriarGrupoGMonoRet(r));
    const TgMonoDif &d = m.gMonoDif;
    if (d.pDifIBS > 0 || d.vIBSMonoDif > 0 || d.pDifCBS > 0 || d.vCBSMonoDif > 0)
        no->AppendChild(CriarGrupoGMonoDif(d));
    AddNodeEm(no, tcDe2, QStringLiteral("UB104"), QStringLiteral("vTotIBSMonoItem"), 1, 15, 1, m.vTotIBSMonoItem,
              QStringLiteral("Total de IBS Monofásico."));
    AddNodeEm(no, tcDe2, QStringLiteral("UB105"), QStringLiteral("vTotCBSMonoItem"), 1, 15, 1, m.vTotCBSMonoItem,
              QStringLiteral("Total da CBS Monofásica"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGMonoPadrao(const TgMonoPadrao &gMonoPadrao)
{
    const TgMonoPadrao &p = gMonoPadrao;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gMonoPadrao"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB85"), QStringLiteral("qBCMono"), 1, 15, 0, p.qBCMono, QStringLiteral("Quantidade tributada"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB86"), QStringLiteral("adRemIBS"), 1, 7, 1, p.adRemIBS, QStringLiteral("Alíquota ad rem do IBS"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB87"), QStringLiteral("adRemCBS"), 1, 7, 1, p.adRemCBS, QStringLiteral("Alíqutoa ad rem da CBS"));
    AddNodeEm(no, tcDe2, QStringLiteral("UB88"), QStringLiteral("vIBSMono"), 1, 15, 1, p.vIBSMono,
              QStringLiteral("Valor do IBS monofásico"));
    AddNodeEm(no, tcDe2, QStringLiteral("UB89"), QStringLiteral("vCBSMono"), 1, 15, 1, p.vCBSMono,
              QStringLiteral("Valor da CBS monofásica"));
    return no;
}

// Differs from gMonoRet only in element name, tag suffix and wording, so both go through
// CriarGrupoMonoRetencao. The braced list fills TValoresMonoRetencao by position: quantity, IBS
// rate, IBS amount, CBS rate, CBS amount. Swapping two entries could still compile and would put
// values under the wrong tags.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGMonoReten(const TgMonoReten &gMonoReten)
{
    const TgMonoReten &r = gMonoReten;
    return CriarGrupoMonoRetencao(QStringLiteral("gMonoReten"), QStringLiteral("Reten"), QStringLiteral("sujeito a retenção"),
                                  QStringLiteral("sujeita a retenção"),
                                  {r.qBCMonoReten, r.adRemIBSReten, r.vIBSMonoReten, r.adRemCBSReten, r.vCBSMonoReten});
}

// Reads the fields ending in Ret, which are easily confused with those ending in Reten above; the
// suffix passed on has to match the record being read.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGMonoRet(const TgMonoRet &gMonoRet)
{
    const TgMonoRet &r = gMonoRet;
    return CriarGrupoMonoRetencao(QStringLiteral("gMonoRet"), QStringLiteral("Ret"), QStringLiteral("retido anteriormente"),
                                  QStringLiteral("retida anteriormente"),
                                  {r.qBCMonoRet, r.adRemIBSRet, r.vIBSMonoRet, r.adRemCBSRet, r.vCBSMonoRet});
}

// Joins each base name with the suffix to form the tag: "vIBSMono" becomes "vIBSMonoReten" with
// "Reten" and "vIBSMonoRet" with "Ret". The situation is passed in two forms because Portuguese
// adjectives agree in gender: the masculine goes with imposto and IBS, the feminine with
// quantidade and CBS.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoMonoRetencao(const QString &AGrupo, const QString &ASufixo,
                                                    const QString &ASituacaoM, const QString &ASituacaoF,
                                                    const TValoresMonoRetencao &AValores)
{
    const QString descAdRem = QStringLiteral("Alíquota ad rem do imposto ") + ASituacaoM;
    TDOZuXmlNode *no = Document()->CreateElement(AGrupo);
    AddNodeEm(no, tcDe4, QStringLiteral("UB91"), QStringLiteral("qBCMono") + ASufixo, 1, 15, 0, AValores.qBC,
              QStringLiteral("Quantidade tributada ") + ASituacaoF);
    AddNodeEm(no, tcDe4, QStringLiteral("UB92"), QStringLiteral("adRemIBS") + ASufixo, 1, 7, 1, AValores.adRemIBS, descAdRem);
    AddNodeEm(no, tcDe2, QStringLiteral("UB93"), QStringLiteral("vIBSMono") + ASufixo, 1, 15, 1, AValores.vIBS,
              QStringLiteral("Valor do IBS monofásico ") + ASituacaoM);
    AddNodeEm(no, tcDe4, QStringLiteral("UB92"), QStringLiteral("adRemCBS") + ASufixo, 1, 7, 1, AValores.adRemCBS, descAdRem);
    AddNodeEm(no, tcDe2, QStringLiteral("UB93"), QStringLiteral("vCBSMono") + ASufixo, 1, 15, 1, AValores.vCBS,
              QStringLiteral("Valor da CBS monofásica ") + ASituacaoF);
    return no;
}

// Has a separate percentage for each tax and, unlike the other three single-phase subgroups, no
// quantity.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGMonoDif(const TgMonoDif &gMonoDif)
{
    const TgMonoDif &d = gMonoDif;
    const QString descPDif = QStringLiteral("Percentual do diferimento do imposto monofásico");
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gMonoDif"));
    AddNodeEm(no, tcDe4, QStringLiteral("UB100"), QStringLiteral("pDifIBS"), 1, 7, 1, d.pDifIBS, descPDif);
    AddNodeEm(no, tcDe2, QStringLiteral("UB101"), QStringLiteral("vIBSMonoDif"), 1, 15, 1, d.vIBSMonoDif,
              QStringLiteral("Valor do IBS mono diferido."));
    AddNodeEm(no, tcDe4, QStringLiteral("UB102"), QStringLiteral("pDifCBS"), 1, 7, 1, d.pDifCBS, descPDif);
    AddNodeEm(no, tcDe2, QStringLiteral("UB103"), QStringLiteral("vCBSMonoDif"), 1, 15, 1, d.vCBSMonoDif,
              QStringLiteral("Valor do CBS Mono diferido."));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGTransfCred(const TgTransfCred &gTransfCred)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gTransfCred"));
    AddNodeEm(no, tcDe2, QStringLiteral("UB85"), QStringLiteral("vIBS"), 1, 15, 1, gTransfCred.vIBS, kDescVIBS);
    AddNodeEm(no, tcDe2, QStringLiteral("UB86"), QStringLiteral("vCBS"), 1, 15, 1, gTransfCred.vCBS, kDescVCBS);
    return no;
}

// The month comes from Competencia, so the day held in competApur has no effect on the output.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGAjusteCompet(const TgAjusteCompet &gAjusteCompet)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gAjusteCompet"));
    AddNodeEm(no, tcStr, QStringLiteral("UB112"), QStringLiteral("competApur"), 7, 7, 1, Competencia(gAjusteCompet.competApur));
    AddNodeEm(no, tcDe2, QStringLiteral("UB113"), QStringLiteral("vIBS"), 1, 15, 1, gAjusteCompet.vIBS, kDescVIBS);
    AddNodeEm(no, tcDe2, QStringLiteral("UB114"), QStringLiteral("vCBS"), 1, 15, 1, gAjusteCompet.vCBS, kDescVCBS);
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGEstornoCred(const TgEstornoCred &gEstornoCred)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gEstornoCred"));
    AddNodeEm(no, tcDe2, QStringLiteral("#1"), QStringLiteral("vIBSEstCred"), 1, 7, 1, gEstornoCred.vIBSEstCred,
              QStringLiteral("Valor do IBS a ser estornado"));
    AddNodeEm(no, tcDe2, QStringLiteral("#1"), QStringLiteral("vCBSEstCred"), 1, 15, 1, gEstornoCred.vCBSEstCred,
              QStringLiteral("Valor do CBS a ser estornado"));
    return no;
}

// Writes the base and the credit code, then one subgroup per tax. A subgroup is opened by its
// percentage alone: a vCredPres of 30 with pCredPres 0 is not written.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGCredPresOper(const TgCredPresOper &gCredPresOper)
{
    const TgCredPresOper &g = gCredPresOper;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gCredPresOper"));
    AddNodeEm(no, tcDe2, QStringLiteral("#1"), QStringLiteral("vBCCredPres"), 1, 15, 1, g.vBCCredPres,
              QStringLiteral("Valor da Base de Cálculo do Crédito Presumido da Operação "));
    AddNodeEm(no, tcStr, QStringLiteral("#1"), QStringLiteral("cCredPres"), 2, 2, 1, CCredPresParaTexto(g.cCredPres),
              QStringLiteral("Código de Classificação do Crédito Presumido"));
    if (g.gIBSCredPres.pCredPres > 0)
        no->AppendChild(CriarGrupoCredPres(g.gIBSCredPres, QStringLiteral("gIBSCredPres")));
    if (g.gCBSCredPres.pCredPres > 0)
        no->AppendChild(CriarGrupoCredPres(g.gCBSCredPres, QStringLiteral("gCBSCredPres")));
    return no;
}

// Serves IBS and CBS alike; AGrupo supplies the element name, the only difference between the two.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoCredPres(const TgIBSCBSCredPres &ACredPres, const QString &AGrupo)
{
    TDOZuXmlNode *no = Document()->CreateElement(AGrupo);
    AddNodeEm(no, tcDe4, QStringLiteral("UB57"), QStringLiteral("pCredPres"), 1, 7, 1, ACredPres.pCredPres,
              QStringLiteral("Percentual do Crédito Presumido"));
    // Exactly one of the two amounts is written, and the one under a suspensive condition wins.
    // With vCredPresCondSus 20 and vCredPres 30, only the 20 appears; vCredPres is written when
    // the conditional amount is zero.
    if (ACredPres.vCredPresCondSus > 0)
        AddNodeEm(no, tcDe2, QStringLiteral("UB59"), QStringLiteral("vCredPresCondSus"), 1, 15, 1, ACredPres.vCredPresCondSus,
                  QStringLiteral("Valor do Crédito Presumido em condição suspensiva."));
    else
        AddNodeEm(no, tcDe2, QStringLiteral("UB58"), QStringLiteral("vCredPres"), 1, 15, 1, ACredPres.vCredPres,
                  QStringLiteral("Valor do Crédito Presumido"));
    return no;
}

// Reached only when no operation credit code is set. The type has already been checked against
// tcpNenhum by the caller, so the conversion to text gets a real choice.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGCredPresIBSZFM(const TCredPresIBSZFM &gCredPresIBSZFM)
{
    const TCredPresIBSZFM &g = gCredPresIBSZFM;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gCredPresIBSZFM"));
    AddNodeEm(no, tcStr, QStringLiteral("UB132"), QStringLiteral("competApur"), 7, 7, 1, Competencia(g.competApur));
    AddNodeEm(no, tcStr, QStringLiteral("UB133"), QStringLiteral("tpCredPresIBSZFM"), 1, 15, 1,
              TpCredPresIBSZFMToStr(g.tpCredPresIBSZFM),
              QStringLiteral("Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM"));
    AddNodeEm(no, tcDe2, QStringLiteral("UB134"), QStringLiteral("vCredPresIBSZFM"), 1, 15, 1, g.vCredPresIBSZFM,
              QStringLiteral("Valor do crédito presumido calculado sobre o saldo devedor apurado"));
    return no;
}
