// The document totals: ICMSTot, ISSQNtot, retTrib, ISTot, IBSCBSTot and vNFTot.
#include "TNFeXmlWriter.h"

#include "DOZuDFeConversao.h"

namespace {

// Compares layout versions with a small tolerance, because 3.10 has no exact binary form and a
// version obtained through a conversion may end up a hair below the literal. A value of
// 3.0999999999 still counts as 3.10, while 3.00 does not.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// Compares two Currency values instead of a Currency and a number. Zero and negative amounts both
// give false, so neither can open a totals group.
bool Positivo(const Currency &AValor)
{
    return AValor > Currency();
}

// These descriptions are shared by the state, municipal and CBS totals, which repeat the same
// fields.
const QString kDescVDif = QStringLiteral("Valor do Diferimento");
const QString kDescVDevTrib = QStringLiteral("Valor do tributo devolvido");
const QString kDescCondSus = QStringLiteral("Valor do Crédito Presumido em condição suspensiva.");

} // namespace

// Assembles the totals in the sequence the layout expects, with vNFTot last. Only
// CriarGrupoICMSTot returns a node in all cases; the other four builders may return null, and
// their results go straight to AppendChild, so this method depends on AppendChild accepting null.
// It must run after the items, which set the flag that CriarGrupoIBSCBSTot reads.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoTotal()
{
    TTotal &total = FNFe->Total;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("total"));
    no->AppendChild(CriarGrupoICMSTot());
    no->AppendChild(CriarGrupoISSQNtot());
    no->AppendChild(CriarGrupoRetTrib());
    no->AppendChild(CriarGrupoISTot(total.ISTot));
    no->AppendChild(CriarGrupoIBSCBSTot(total.IBSCBSTot));
    AddNodeEm(no, tcDe2, QStringLiteral("W60"), QStringLiteral("vNFTot"), 1, 15, 0, total.vNFTot,
              QStringLiteral("Valor Total da NF considerando os impostos por fora IBS, CBS e IS"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoICMSTot()
{
    const TICMSTot &t = FNFe->Total.ICMSTot;
    const double versao = Versao();
    const bool v310 = AoMenos(versao, 3.10);
    const bool v400 = AoMenos(versao, 4.00);
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ICMSTot"));
    // Shortens the calls by fixing the two-decimal type and the length of 1 to 15. Identifiers and
    // tags go through QLatin1String and must stay plain ASCII; the descriptions have accents and
    // are therefore passed as QString.
    const auto campo = [&](const char *AID, const char *ATag, int AOcc, const Currency &AValor, const QString &ADesc) {
        AddNodeEm(no, tcDe2, QLatin1String(AID), QLatin1String(ATag), 1, 15, AOcc, AValor, ADesc);
    };
    campo("W03", "vBC", 1, t.vBC, QStringLiteral("Valor da BC do ICMS"));
    campo("W04", "vICMS", 1, t.vICMS, QStringLiteral("Valor do ICMS"));
    // Since any version that meets the 4.00 limit also meets this one, a 4.00 document gets these
    // fields too. Below 3.10, vICMS is followed directly by vBCST.
    if (v310) {
        campo("W04a", "vICMSDeson", 1, t.vICMSDeson, QStringLiteral("Valor do ICMS Desoneração"));
        campo("W04c", "vFCPUFDest", 0, t.vFCPUFDest, QStringLiteral("Valor do ICMS"));
        campo("W04e", "vICMSUFDest", 0, t.vICMSUFDest, QStringLiteral("Valor do ICMS"));
        campo("W04g", "vICMSUFRemet", 0, t.vICMSUFRemet, QStringLiteral("Valor do ICMS"));
    }
    if (v400)
        campo("W04h", "vFCP", 1, t.vFCP, QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
    campo("W05", "vBCST", 1, t.vBCST, QStringLiteral("Valor da BC do ICMS ST"));
    campo("W06", "vST", 1, t.vST, QStringLiteral("Valor TOTAL Icms substituição Tributária"));
    // The two FCP amounts are passed with occurrence 1, the single-phase quantities and amounts
    // with 0. Keep that distinction when adding a field to this block.
    if (v400) {
        campo("W06a", "vFCPST", 1, t.vFCPST, QStringLiteral("Valor do FCP retido por Substituição Tributária"));
        campo("W06b", "vFCPSTRet", 1, t.vFCPSTRet, QStringLiteral("Valor do FCP retido por Substituição Tributária"));
        campo("W06b1", "qBCMono", 0, t.qBCMono, QStringLiteral("Quantidade tributada"));
        campo("W06c", "vICMSMono", 0, t.vICMSMono, QStringLiteral("Valor do ICMS próprio"));
        campo("W06c1", "qBCMonoReten", 0, t.qBCMonoReten, QStringLiteral("Quantidade tributada sujeita a retenção"));
        campo("W06d", "vICMSMonoReten", 0, t.vICMSMonoReten, QStringLiteral("Valor do ICMS com retenção"));
        campo("W06d1", "qBCMonoRet", 0, t.qBCMonoRet, QStringLiteral("Quantidade tributada retida anteriormente"));
        campo("W06e", "vICMSMonoRet", 0, t.vICMSMonoRet, QStringLiteral("Valor do ICMS retido anteriormente"));
    }
    campo("W07", "vProd", 1, t.vProd, QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
    campo("W08", "vFrete", 1, t.vFrete, QStringLiteral("Valor Total do Frete"));
    campo("W09", "vSeg", 1, t.vSeg, QStringLiteral("Valor Total do Seguro"));
    campo("W10", "vDesc", 1, t.vDesc, QStringLiteral("Valor do desconto"));
    campo("W11", "vII", 1, t.vII, QStringLiteral("Valor do Imposto de Importação"));
    campo("W12", "vIPI", 1, t.vIPI, QStringLiteral("Valor do Imposto sobre Produtos Industrializados"));
    if (v400)
        campo("W12a", "vIPIDevol", 1, t.vIPIDevol, QStringLiteral("Valor do IPI Devolvido"));
    campo("W13", "vPIS", 1, t.vPIS, QStringLiteral("Valor do PIS"));
    campo("W14", "vCOFINS", 1, t.vCOFINS, QStringLiteral("Valor do COFINS"));
    campo("W15", "vOutro", 1, t.vOutro, QStringLiteral("Outras Despesas Acessórias"));
    campo("W16", "vNF", 1, t.vNF, QStringLiteral("Valor Total do DF-e"));
    campo("W16a", "vTotTrib", 0, t.vTotTrib, QStringLiteral("Valor Aproximado Total de Tributos"));
    return no;
}

// Returns null when the document has no service figures, which keeps ISSQNtot out of documents
// that sell only goods.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoISSQNtot()
{
    const TISSQNtot &t = FNFe->Total.ISSQNtot;
    // Only these five amounts can open the group. The deductions, discounts and withheld ISS
    // written further down are not considered: a vISSRet of 50 with the five at zero still gives
    // null.
    if (!Positivo(t.vServ) && !Positivo(t.vBC) && !Positivo(t.vISS) && !Positivo(t.vPIS) && !Positivo(t.vCOFINS))
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ISSQNtot"));
    const auto campo = [&](const char *AID, const char *ATag, const Currency &AValor, const QString &ADesc) {
        AddNodeEm(no, tcDe2, QLatin1String(AID), QLatin1String(ATag), 1, 15, 0, AValor, ADesc);
    };
    campo("W18", "vServ", t.vServ,
          QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"));
    campo("W19", "vBC", t.vBC, QStringLiteral("Valor da BC do ICMS"));
    campo("W20", "vISS", t.vISS, QStringLiteral("Valor do Imposto sobre Serviço"));
    campo("W21", "vPIS", t.vPIS, QStringLiteral("Valor do PIS"));
    campo("W22", "vCOFINS", t.vCOFINS, QStringLiteral("Valor do COFINS"));
    // Older layouts end the group at vCOFINS. From 3.10 on, dCompet is the one field here passed
    // with occurrence 1, and it depends on t.dCompet being filled whenever the group is opened.
    if (AoMenos(Versao(), 3.10)) {
        AddNodeEm(no, tcDat, QStringLiteral("W22a"), QStringLiteral("dCompet"), 10, 10, 1, Variant::FromDate(t.dCompet),
                  QStringLiteral("Data da Prestação do Serviço"));
        campo("W22b", "vDeducao", t.vDeducao, QStringLiteral("Valor da Dedução"));
        campo("W22c", "vOutro", t.vOutro, QStringLiteral("Valor Outras Deduções"));
        campo("W22d", "vDescIncond", t.vDescIncond, QStringLiteral("Valor Desconto Incondicionado"));
        campo("W22e", "vDescCond", t.vDescCond, QStringLiteral("Valor Desconto Condicionado"));
        campo("W22f", "vISSRet", t.vISSRet, QStringLiteral("Valor Retenção ISS"));
        // The enumeration has a member for no special regime, and in that case the field is
        // skipped before any conversion to text.
        if (t.cRegTrib != RTISSNenhum)
            AddNodeEm(no, tcStr, QStringLiteral("W22g"), QStringLiteral("cRegTrib"), 1, 1, 0,
                      RegTribISSQNParaTexto(t.cRegTrib), QStringLiteral("Código do Regime Especial de Tributação"));
    }
    return no;
}

// The seven amounts tested are the same seven that are written, so the group never appears without
// a positive amount. A field added below should also be added to the test, or it would be lost
// whenever it is the only one filled.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRetTrib()
{
    const TretTrib &r = FNFe->Total.retTrib;
    if (!Positivo(r.vRetPIS) && !Positivo(r.vRetCOFINS) && !Positivo(r.vRetCSLL) && !Positivo(r.vBCIRRF)
        && !Positivo(r.vIRRF) && !Positivo(r.vBCRetPrev) && !Positivo(r.vRetPrev))
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("retTrib"));
    const auto campo = [&](const char *AID, const char *ATag, const Currency &AValor, const QString &ADesc) {
        AddNodeEm(no, tcDe2, QLatin1String(AID), QLatin1String(ATag), 1, 15, 0, AValor, ADesc);
    };
    campo("W24", "vRetPIS", r.vRetPIS, QStringLiteral("Valor Retido do PIS"));
    campo("W25", "vRetCOFINS", r.vRetCOFINS, QStringLiteral("Valor Retido do COFINS"));
    campo("W26", "vRetCSLL", r.vRetCSLL, QStringLiteral("Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"));
    campo("W27", "vBCIRRF", r.vBCIRRF, QStringLiteral("Base de Cálculo do IRRF"));
    campo("W28", "vIRRF", r.vIRRF, QStringLiteral("Valor do Imposto de Renda Retido na Fonte"));
    campo("W29", "vBCRetPrev", r.vBCRetPrev, QStringLiteral("Base de Cálculo da Retenção da Previdência Social"));
    campo("W30", "vRetPrev", r.vRetPrev, QStringLiteral("Valor da Retenção da Previdência Social"));
    return no;
}

// Depends on the total alone, not on whether items carry an IS group: items whose selective tax
// adds up to zero leave ISTot out.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoISTot(const TISTot &ISTot)
{
    if (!(ISTot.vIS > 0))
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ISTot"));
    AddNodeEm(no, tcDe2, QStringLiteral("W35"), QStringLiteral("vIS"), 1, 15, 1, ISTot.vIS,
              QStringLiteral("Valor Total do Imposto Seletivo"));
    return no;
}

// Builds the IBS and CBS totals from figures already present in the record; no item is read or
// summed here. Once the group is opened, vBCIBSCBS is always written, and each of the four
// subgroups is added only if it has something to show.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoIBSCBSTot(const TIBSCBSTot &IBSCBSTot)
{
    // The flag set by CriarGrupoIBSCBS decides, not the amounts. An item with a CST that has no
    // tax group still sets it, and the result is then an IBSCBSTot holding little more than a zero
    // base.
    if (!FpGerarGrupoIBSCBSTot)
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("IBSCBSTot"));
    AddNodeEm(no, tcDe2, QStringLiteral("W35"), QStringLiteral("vBCIBSCBS"), 1, 15, 1, IBSCBSTot.vBCIBSCBS,
              QStringLiteral("Valor total da BC do IBS e da CBS"));
    const TgIBSTot &ibs = IBSCBSTot.gIBS;
    // A deferral, refund or presumed credit is enough to open gIBS even when vIBS is zero, as with
    // a fully deferred tax: vIBS 0 and a state vDif of 100 still produce the group.
    if (ibs.vIBS > 0 || ibs.gIBSUFTot.vDif > 0 || ibs.gIBSMunTot.vDif > 0 || ibs.gIBSUFTot.vDevTrib > 0
        || ibs.gIBSMunTot.vDevTrib > 0 || ibs.vCredPres > 0 || ibs.vCredPresCondSus > 0)
        no->AppendChild(CriarGrupoGIBSTot(ibs));
    const TgCBSTot &cbs = IBSCBSTot.gCBS;
    if (cbs.vCBS > 0 || cbs.vDif > 0 || cbs.vDevTrib > 0 || cbs.vCredPres > 0 || cbs.vCredPresCondSus > 0)
        no->AppendChild(CriarGrupoGCBSTot(cbs));
    const TgMono &mono = IBSCBSTot.gMono;
    // The six amounts tested here are exactly the ones CriarGrupoGMonoTot writes.
    if (mono.vIBSMono > 0 || mono.vCBSMono > 0 || mono.vIBSMonoReten > 0 || mono.vCBSMonoReten > 0 || mono.vIBSMonoRet > 0
        || mono.vCBSMonoRet > 0)
        no->AppendChild(CriarGrupoGMonoTot(mono));
    const TgEstornoCred &estorno = IBSCBSTot.gEstornoCred;
    // Only the amounts count here. The stock loss rule that forces the group on an item is not
    // applied to the totals, so zero reversals appear in the item but not here.
    if (estorno.vIBSEstCred > 0 || estorno.vCBSEstCred > 0)
        no->AppendChild(CriarGrupoGEstornoCredTot(estorno));
    return no;
}

// Nests the state and municipal totals, both always present, and then adds the figures that cover
// the two together. These are read from the record, so vIBS has to agree with vIBSUF and vIBSMun
// before the writer is called.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGIBSTot(const TgIBSTot &gIBS)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gIBS"));
    no->AppendChild(CriarGrupoGIBSUFTot(gIBS.gIBSUFTot));
    no->AppendChild(CriarGrupoGIBSMunTot(gIBS.gIBSMunTot));
    AddNodeEm(no, tcDe2, QStringLiteral("W48"), QStringLiteral("vIBS"), 1, 15, 1, gIBS.vIBS, QStringLiteral("Valor da IBS"));
    AddNodeEm(no, tcDe2, QStringLiteral("W48"), QStringLiteral("vCredPres"), 1, 15, 1, gIBS.vCredPres,
              QStringLiteral("Valor do Crédito Presumido"));
    AddNodeEm(no, tcDe2, QStringLiteral("W49"), QStringLiteral("vCredPresCondSus"), 1, 15, 1, gIBS.vCredPresCondSus, kDescCondSus);
    return no;
}

// Uses the same element name as the item group gIBSUF but with different contents: amounts only,
// with vDif and vDevTrib as direct children instead of inside gDif and gDevTrib, and no rates.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGIBSUFTot(const TgIBSUFTot &gIBSUF)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gIBSUF"));
    AddNodeEm(no, tcDe2, QStringLiteral("W38"), QStringLiteral("vDif"), 1, 15, 1, gIBSUF.vDif, kDescVDif);
    AddNodeEm(no, tcDe2, QStringLiteral("W39"), QStringLiteral("vDevTrib"), 1, 15, 1, gIBSUF.vDevTrib, kDescVDevTrib);
    AddNodeEm(no, tcDe2, QStringLiteral("W41"), QStringLiteral("vIBSUF"), 1, 15, 1, gIBSUF.vIBSUF,
              QStringLiteral("Valor do IBS de competência da UF"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGIBSMunTot(const TgIBSMunTot &gIBSMun)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gIBSMun"));
    AddNodeEm(no, tcDe2, QStringLiteral("W43"), QStringLiteral("vDif"), 1, 15, 1, gIBSMun.vDif, kDescVDif);
    AddNodeEm(no, tcDe2, QStringLiteral("W44"), QStringLiteral("vDevTrib"), 1, 15, 1, gIBSMun.vDevTrib, kDescVDevTrib);
    AddNodeEm(no, tcDe2, QStringLiteral("W46"), QStringLiteral("vIBSMun"), 1, 15, 1, gIBSMun.vIBSMun,
              QStringLiteral("Valor do IBS de competência do Município"));
    return no;
}

// Unlike the IBS, the CBS has no state and municipal split, so deferral, refund, tax and presumed
// credits all sit directly in one element.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGCBSTot(const TgCBSTot &gCBS)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gCBS"));
    AddNodeEm(no, tcDe2, QStringLiteral("W53"), QStringLiteral("vDif"), 1, 15, 1, gCBS.vDif, kDescVDif);
    AddNodeEm(no, tcDe2, QStringLiteral("W54"), QStringLiteral("vDevTrib"), 1, 15, 1, gCBS.vDevTrib, kDescVDevTrib);
    AddNodeEm(no, tcDe2, QStringLiteral("W56"), QStringLiteral("vCBS"), 1, 15, 1, gCBS.vCBS, QStringLiteral("Valor da CBS"));
    AddNodeEm(no, tcDe2, QStringLiteral("W56a"), QStringLiteral("vCredPres"), 1, 15, 1, gCBS.vCredPres,
              QStringLiteral("Valor total do crédito presumido"));
    AddNodeEm(no, tcDe2, QStringLiteral("W56b"), QStringLiteral("vCredPresCondSus"), 1, 15, 1, gCBS.vCredPresCondSus, kDescCondSus);
    return no;
}

// Writes all six amounts with occurrence 1, so one positive amount brings the five others along,
// even at zero.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGMonoTot(const TgMono &gMono)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gMono"));
    // Takes a double, while the helpers of the other totals take Currency, so the amounts of gMono
    // reach AddNodeEm as floating point.
    const auto campo = [&](const char *AID, const char *ATag, double AValor, const QString &ADesc) {
        AddNodeEm(no, tcDe2, QLatin1String(AID), QLatin1String(ATag), 1, 15, 1, AValor, ADesc);
    };
    campo("W58", "vIBSMono", gMono.vIBSMono, QStringLiteral("Valor do IBS monofásico"));
    campo("W59", "vCBSMono", gMono.vCBSMono, QStringLiteral("Valor da CBS monofásica"));
    campo("W58", "vIBSMonoReten", gMono.vIBSMonoReten, QStringLiteral("Valor do IBS monofásico sujeito a retenção"));
    campo("W59", "vCBSMonoReten", gMono.vCBSMonoReten, QStringLiteral("Valor total da CBS monofásica sujeita a retenção"));
    campo("W58", "vIBSMonoRet", gMono.vIBSMonoRet, QStringLiteral("Valor do IBS monofásico retido anteriormente"));
    campo("W59", "vCBSMonoRet", gMono.vCBSMonoRet, QStringLiteral("Valor da CBS monofásica retida anteriormente"));
    return no;
}

// Produces the same element from the same record type as CriarGrupoGEstornoCred does for an item,
// but is given the document's totals. A change to the tags has to be made in both methods.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGEstornoCredTot(const TgEstornoCred &gEstornoCred)
{
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gEstornoCred"));
    AddNodeEm(no, tcDe2, QStringLiteral("#1"), QStringLiteral("vIBSEstCred"), 1, 7, 1, gEstornoCred.vIBSEstCred,
              QStringLiteral("Valor do IBS a ser estornado"));
    AddNodeEm(no, tcDe2, QStringLiteral("#1"), QStringLiteral("vCBSEstCred"), 1, 15, 1, gEstornoCred.vCBSEstCred,
              QStringLiteral("Valor do CBS a ser estornado"));
    return no;
}
