// The ICMS group of an item: the sub-group chosen by regime and CST or CSOSN, and its fields.
#include "TNFeXmlWriter.h"

#include "DOZuDFeConversao.h"
#include "StrUtils.h"

namespace {

// These texts are the last argument of the field helpers or a description passed to
// RegistrarAlerta. Some serve several fields: kDescVICMS also describes vICMSOp and vICMSDif, so
// rewording one changes what is reported for each field that shares it.
const QString kDescCST = QStringLiteral("Código da situação tributária ");
const QString kDescModBC = QStringLiteral("Modalidade de determinação da BC do ICMS");
const QString kDescModBCST = QStringLiteral("Modalidade de determinação da BC do ICMS ST");
const QString kDescVBC = QStringLiteral("Valor da BC do ICMS");
const QString kDescPRedBC = QStringLiteral("Percentual da Redução de BC");
const QString kDescPICMS = QStringLiteral("Alíquota do imposto");
const QString kDescVICMS = QStringLiteral("Valor do ICMS");
const QString kDescVBCFCP = QStringLiteral("Valor da Base de Cálculo do FCP");
const QString kDescPFCP = QStringLiteral("Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
const QString kDescVFCP = QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
const QString kDescVBCFCPST = QStringLiteral("Valor da Base de Cálculo do FCP por Substituição Tributária");
const QString kDescPFCPST = QStringLiteral("Percentual do FCP retido por Substituição Tributária");
const QString kDescVFCPST = QStringLiteral("Valor do FCP retido por Substituição Tributária");
const QString kDescPMVAST = QStringLiteral("Percentual da margem de valor Adicionado do ICMS ST");
const QString kDescPRedBCST = QStringLiteral("Percentual da Redução de BC do ICMS ST");
const QString kDescVBCST = QStringLiteral("Valor da BC do ICMS ST");
const QString kDescPICMSST = QStringLiteral("Alíquota do imposto do ICMS ST");
const QString kDescVICMSST = QStringLiteral("Valor do ICMS Substituição Tributaria");
const QString kDescVICMSDeson = QStringLiteral("Valor do ICMS Desoneração");
const QString kDescMotDes = QStringLiteral("Motivo da desoneração do ICMS");
const QString kDescVICMSSTDeson = QStringLiteral("Valor do ICMS- ST desonerado");
const QString kDescMotDesST = QStringLiteral("Motivo da desoneração do ICMS- ST");
const QString kDescPBCOp = QStringLiteral("Percentual da BC operação própria");
const QString kDescUFST = QStringLiteral("UF para qual é devido o ICMS ST");
const QString kDescPST = QStringLiteral("Alíquota suportada pelo Consumidor Final");
const QString kDescVICMSSubstituto = QStringLiteral("Valor do ICMS Substituto");
const QString kDescVICMSSTRet = QStringLiteral("Valor do ICMS Substituição Tributaria Retido");
const QString kDescPRedBCEfet = QStringLiteral("Percentual de redução da base de cálculo efetiva");
const QString kDescVBCEfet = QStringLiteral("Valor da base de cálculo efetiva");
const QString kDescPICMSEfet = QStringLiteral("Alíquota do ICMS efetiva");
const QString kDescVICMSEfet = QStringLiteral("Valor do ICMS efetivo");
const QString kDescPCredSN = QStringLiteral("Alíquota aplicável de cálculo do crédito (Simples Nacional).");
const QString kDescVCredICMSSN =
    QStringLiteral("Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)");
const QString kDescPDif = QStringLiteral("Percentual do diferimento");
const QString kDescPFCPDif = QStringLiteral("Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
const QString kDescVFCPDif = QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido");
const QString kDescVFCPEfet = QStringLiteral("Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
const QString kDescCBenefRBC = QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.");
const QString kDescQBCMono = QStringLiteral("Quantidade tributada");
const QString kDescAdRemICMS = QStringLiteral("Alíquota ad rem do imposto");
const QString kDescVICMSMono = QStringLiteral("Valor do ICMS próprio");

// The tolerance absorbs binary rounding in the version number: a layout held as 3.0999999999 still
// counts as 3.10. It is far smaller than the distance between two layouts, so 3.00 can't pass for
// 3.10.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// Strictly greater than zero: zero and negative amounts both count as not informed wherever this
// decides if a group is written.
bool Positivo(const Currency &AValor)
{
    return AValor > Currency();
}

// fgtSempre holds in whatever environment; the other two options hold only when AAmbiente matches.
// Any remaining option value gives false, so nothing is forced.
bool Forcado(TForcarGeracaoTag AOpcao, TDOZuTipoAmbiente AAmbiente)
{
    return AOpcao == fgtSempre || (AOpcao == fgtSomenteProducao && AAmbiente == taProducao)
        || (AOpcao == fgtSomenteHomologacao && AAmbiente == taHomologacao);
}

// The sub-group name of a CST (normal regime and single-phase fuels); empty when the layout has
// no group for it.
QString SufixoCST(TCSTIcms ACST, bool AV400)
{
    switch (ACST) {
    case cst00: return QStringLiteral("00");
    case cst10: return QStringLiteral("10");
    case cst20:
    case cstPart20: return QStringLiteral("20");
    case cst30: return QStringLiteral("30");
    // Several codes share one group, so the suffix can't be read back as the CST: cst41 and cst50
    // both go into ICMS40, and cstPart20 goes into ICMS20 rather than ICMSPart.
    case cst40:
    case cst41:
    case cst50: return QStringLiteral("40");
    case cst51: return QStringLiteral("51");
    case cst60: return QStringLiteral("60");
    case cst70: return QStringLiteral("70");
    case cst90: return QStringLiteral("90");
    case cstPart10:
    case cstPart90: return QStringLiteral("Part");
    case cstRep41: return QStringLiteral("ST");
    // cstRep60 changes its element with the layout: ICMS60 before 4.00, ICMSST from 4.00 on, where
    // it joins cstRep41.
    case cstRep60: return AV400 ? QStringLiteral("ST") : QStringLiteral("60");
    case cst02: return QStringLiteral("02");
    case cst15: return QStringLiteral("15");
    case cst53: return QStringLiteral("53");
    case cst61: return QStringLiteral("61");
    default: return QString();
    }
}

} // namespace

// Builds the ICMS element of one item and returns it; this method does not itself add it to a
// parent. It first sets version and option flags, then defines small helpers that write runs of
// fields, then picks the sub-group by CSOSN or CST and calls the helpers. Calls follow the element
// order of the NF-e schema, which differs between groups, so they can't be reordered or merged
// freely. Amounts are written as stored, not calculated. Idx must be a valid position in
// FNFe->Det.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoICMS(int Idx)
{
    const TICMS &I = FNFe->Det[Idx].Imposto.ICMS;
    const TIde &ide = FNFe->Ide;
    const double versao = Versao();
    // The flags are cumulative: layout 3.10 sets v200, v300 and v310 but not v400. A test of v310
    // therefore means "3.10 or later", and the else of a test covers the older layouts.
    const bool v200 = AoMenos(versao, 2.00);
    const bool v300 = AoMenos(versao, 3.00);
    const bool v310 = AoMenos(versao, 3.10);
    const bool v400 = AoMenos(versao, 4.00);
    // Maximum size for rates, to go with the type in fmt: 18.0000 takes seven characters, 18.00
    // takes five. The two come from separate members, FpUsar_tcDe4 and FormatoValor4ou2, so a
    // change to one must keep the other in step.
    const int maxAliq = FpUsar_tcDe4 ? 7 : 5;
    const TDOZuTipoCampo fmt = FormatoValor4ou2;
    const bool forcar938 = Forcado(Opcoes()->ForcarGerarTagRejeicao938, ide.tpAmb);
    // Unlike the 938 option, this one also needs a final consumer; for other recipients the
    // effective-ICMS fields appear only when one of them has a value.
    const bool forcar906 = ide.indFinal == cfConsumidorFinal && Forcado(Opcoes()->ForcarGerarTagRejeicao906, ide.tpAmb);
    // The occurrence argument is 1 for a required field and 0 for an optional one, so forcing 938
    // turns the optional retained-ST fields into required ones.
    const int occ938 = forcar938 ? 1 : 0;

    TDOZuXmlNode *icms = Document()->CreateElement(QStringLiteral("ICMS"));
    // Stays null until a sub-group has been chosen. The helpers below capture it by reference and
    // write into whatever it points to when they are called, so they may be defined here but must
    // not run before sub is assigned.
    TDOZuXmlNode *sub = nullptr;

    // All fields of the group pass through here, which keeps the target element in one place. The
    // captures refer to locals, so neither this helper nor those built on it may outlive the call.
    const auto campo = [&](TDOZuTipoCampo ATipo, const char *AID, const char *ATag, int AMin, int AMax, int AOcc,
                           const Variant &AValor, const QString &ADesc) {
        AddNodeEm(sub, ATipo, QLatin1String(AID), QLatin1String(ATag), AMin, AMax, AOcc, AValor, ADesc);
    };
    const auto aliq = [&](const char *AID, const char *ATag, int AOcc, const Currency &AValor, const QString &ADesc) {
        campo(fmt, AID, ATag, 1, maxAliq, AOcc, AValor, ADesc);
    };
    // Money amounts keep two decimals whatever precision the rates use, which is why this does not
    // go through fmt.
    const auto valor = [&](const char *AID, const char *ATag, int AOcc, const Currency &AValor, const QString &ADesc) {
        campo(tcDe2, AID, ATag, 1, 15, AOcc, AValor, ADesc);
    };
    const auto modBC = [&](int AOcc) {
        campo(tcStr, "N13", "modBC", 1, 1, AOcc, DeterminacaoBaseIcmsToStr(I.modBC), kDescModBC);
    };
    // modBCST to vICMSST; pMVAST is a two-decimal rate in ICMS90 only.
    const auto corridaST = [&](bool AMVA2Casas) {
        // The run has no test of its own, so callers decide whether ST applies. Once called,
        // modBCST, vBCST, pICMSST and vICMSST are required even at zero, while pMVAST and pRedBCST
        // are optional.
        campo(tcStr, "N18", "modBCST", 1, 1, 1, DeterminacaoBaseIcmsSTToStr(I.modBCST), kDescModBCST);
        if (AMVA2Casas)
            campo(tcDe2, "N19", "pMVAST", 1, 5, 0, I.pMVAST, kDescPMVAST);
        else
            aliq("N19", "pMVAST", 0, I.pMVAST, kDescPMVAST);
        aliq("N20", "pRedBCST", 0, I.pRedBCST, kDescPRedBCST);
        valor("N21", "vBCST", 1, I.vBCST, kDescVBCST);
        aliq("N22", "pICMSST", 1, I.pICMSST, kDescPICMSST);
        valor("N23", "vICMSST", 1, I.vICMSST, kDescVICMSST);
    };
    // The ids are parameters because the same three fields are numbered differently from group to
    // group: N17a to N17c for most CSTs, N23a, N23b and N23d for CST 70.
    const auto fcp = [&](const char *AIdBC, const char *AIdP, const char *AIdV, int AOcc) {
        // One positive value brings in the whole trio, so that base, rate and amount stay
        // together. With AOcc 1, a pFCP of 2.00 alone also passes vBCFCP and vFCP as required
        // fields, at zero.
        if (Positivo(I.vBCFCP) || Positivo(I.pFCP) || Positivo(I.vFCP)) {
            valor(AIdBC, "vBCFCP", AOcc, I.vBCFCP, kDescVBCFCP);
            aliq(AIdP, "pFCP", AOcc, I.pFCP, kDescPFCP);
            valor(AIdV, "vFCP", AOcc, I.vFCP, kDescVFCP);
        }
    };
    const auto fcpST = [&](int AOcc) {
        if (Positivo(I.vBCFCPST) || Positivo(I.pFCPST) || Positivo(I.vFCPST)) {
            valor("N23a", "vBCFCPST", AOcc, I.vBCFCPST, kDescVBCFCPST);
            aliq("N23b", "pFCPST", AOcc, I.pFCPST, kDescPFCPST);
            valor("N23d", "vFCPST", AOcc, I.vFCPST, kDescVFCPST);
        }
    };
    const auto fcpDif = [&]() {
        // A full deferral, pFCPDif 100, leaves nothing effective: the percentage still opens the
        // run, and vFCPEfet is optional so that its zero need not be required.
        if (Positivo(I.pFCPDif) || Positivo(I.vFCPDif) || Positivo(I.vFCPEfet)) {
            aliq("N17d", "pFCPDif", 1, I.pFCPDif, kDescPFCPDif);
            valor("N17e", "vFCPDif", 1, I.vFCPDif, kDescVFCPDif);
            valor("N17f", "vFCPEfet", 0, I.vFCPEfet, kDescVFCPEfet);
        }
    };
    // Writes the amount and reason as required fields without testing them, so each caller first
    // checks that vICMSDeson is positive. AIndicador is true only for layout 4.00, which is the
    // first to get indDeduzDeson here.
    const auto deson = [&](const char *AIdV, const char *AIdM, const char *AIdI, bool AIndicador) {
        valor(AIdV, "vICMSDeson", 1, I.vICMSDeson, kDescVICMSDeson);
        campo(tcStr, AIdM, "motDesICMS", 1, 2, 1, MotivoDesoneracaoICMSToStr(I.motDesICMS), kDescMotDes);
        if (AIndicador)
            campo(tcStr, AIdI, "indDeduzDeson", 1, 1, 0, IndicadorExParaTexto(I.indDeduzDeson), QString());
    };
    const auto desonST = [&]() {
        // The amount alone decides: a motDesICMSST without a positive vICMSSTDeson is not written.
        if (Positivo(I.vICMSSTDeson)) {
            valor("N33a", "vICMSSTDeson", 1, I.vICMSSTDeson, kDescVICMSSTDeson);
            campo(tcStr, "N33b", "motDesICMSST", 1, 2, 1, MotivoDesoneracaoICMSToStr(I.motDesICMSST), kDescMotDesST);
        }
    };
    const auto efetivo = [&]() {
        // The four fields go together. With forcar906 they are passed as required even when all
        // are zero; otherwise a single positive one is enough to bring in the rest.
        if (Positivo(I.pRedBCEfet) || Positivo(I.vBCEfet) || Positivo(I.pICMSEfet) || Positivo(I.vICMSEfet) || forcar906) {
            aliq("N34", "pRedBCEfet", 1, I.pRedBCEfet, kDescPRedBCEfet);
            valor("N35", "vBCEfet", 1, I.vBCEfet, kDescVBCEfet);
            aliq("N36", "pICMSEfet", 1, I.pICMSEfet, kDescPICMSEfet);
            valor("N37", "vICMSEfet", 1, I.vICMSEfet, kDescVICMSEfet);
        }
    };
    // Unconditional, because CSOSN 101 and 201 require the credit fields even at zero. CSOSN 900,
    // where the credit is optional, tests pCredSN before calling.
    const auto pCredSN = [&]() {
        aliq("N29", "pCredSN", 1, I.pCredSN, kDescPCredSN);
        valor("N30", "vCredICMSSN", 1, I.vCredICMSSN, kDescVCredICMSSN);
    };
    // vBCSTRet to vICMSSTRet of ICMS60 and ICMSSN500.
    const auto retidoST = [&]() {
        // With all four values at zero the whole run is left out, unless forcar938 is set; then
        // vBCSTRet and vICMSSTRet are written as zeros, and from 4.00 on pST and vICMSSubstituto
        // as well.
        if (Positivo(I.vBCSTRet) || Positivo(I.pST) || Positivo(I.vICMSSubstituto) || Positivo(I.vICMSSTRet) || forcar938) {
            valor("N26", "vBCSTRet", 1, I.vBCSTRet, QStringLiteral("Valor da BC do ICMS ST Retido"));
            if (v400) {
                aliq("N26.1", "pST", 1, I.pST, kDescPST);
                valor("N26b", "vICMSSubstituto", occ938, I.vICMSSubstituto, kDescVICMSSubstituto);
            }
            valor("N27", "vICMSSTRet", 1, I.vICMSSTRet, kDescVICMSSTRet);
        }
    };

    // Single-phase fuel codes take precedence over the tax regime: a Simples Nacional issuer with
    // cst61 gets ICMS61 by CST, not an ICMSSN group by CSOSN.
    const bool monofasico = I.CST == cst02 || I.CST == cst15 || I.CST == cst53 || I.CST == cst61;
    const TdznCRT crt = FNFe->Emit.CRT;
    // Only these two regimes use CSOSN; every other CRT value continues to the CST part below.
    // This branch always returns, so the two paths never both write a sub-group.
    if (!monofasico && (crt == crtSimplesNacional || crt == crtMEI)) {
        const QString sufixoSN = CSOSNIcmsParaGrupoICMSSN(I.CSOSN);
        if (sufixoSN.isEmpty()) {
            // A bare ICMSSN element is not in the schema either: report the missing CSOSN as the
            // required field it is and leave the group empty.
            RegistrarAlerta(QStringLiteral("N12a"), QStringLiteral("CSOSN"),
                            QStringLiteral("Código de Situação da Operação – Simples Nacional"),
                            QStringLiteral("Nenhum valor informado"));
            return icms;
        }
        sub = icms->AddChild(QStringLiteral("ICMSSN") + sufixoSN);
        // The origin is optional for these five codes and required for the others, such as 101,
        // 201 and 500.
        const bool origOpcional = I.CSOSN == csosn102 || I.CSOSN == csosn103 || I.CSOSN == csosn300
            || I.CSOSN == csosn400 || I.CSOSN == csosn900;
        campo(tcStr, "N11", "orig", 1, 1, origOpcional ? 0 : 1, OrigemMercadoriaParaTexto(I.orig),
              QStringLiteral("Origem da mercadoria"));
        campo(tcStr, "N12a", "CSOSN", 3, 3, 1, CSOSNIcmsParaTexto(I.CSOSN),
              QStringLiteral("Código de Situação da Operação – Simples Nacional"));
        switch (I.CSOSN) {
        case csosn101:
            pCredSN();
            break;
        case csosn201:
        case csosn202:
        case csosn203:
            // The three codes share the ST run, but of them only 201 also grants a credit, so
            // pCredSN follows for that code alone.
            corridaST(false);
            if (v400)
                fcpST(1);
            if (I.CSOSN == csosn201)
                pCredSN();
            break;
        case csosn500:
            // CSOSN 500 mirrors CST 60 from layout 2.00 on: retained ST, then retained FCP, then
            // the effective ICMS. The last two exist only from 4.00.
            retidoST();
            if (v400) {
                if (Positivo(I.vBCFCPSTRet) || Positivo(I.pFCPSTRet) || Positivo(I.vFCPSTRet)) {
                    valor("N27a", "vBCFCPSTRet", 1, I.vBCFCPSTRet, kDescVBCFCPST);
                    aliq("N27b", "pFCPSTRet", 1, I.pFCPSTRet,
                         QStringLiteral("Percentual do FCP retido anteriormente por Substituição Tributária"));
                    valor("N27d", "vFCPSTRet", 1, I.vFCPSTRet, kDescVFCPST);
                }
                efetivo();
            }
            break;
        case csosn900:
            // The own-operation block depends on base or amount, not on the rate: pICMS 18.00 with
            // vBC and vICMS at zero writes nothing. Here vBC comes before pRedBC, the reverse of
            // ICMS20 and ICMS70.
            if (Positivo(I.vBC) || Positivo(I.vICMS)) {
                modBC(1);
                valor("N15", "vBC", 1, I.vBC, kDescVBC);
                aliq("N14", "pRedBC", 0, I.pRedBC, kDescPRedBC);
                aliq("N16", "pICMS", 1, I.pICMS, kDescPICMS);
                valor("N17", "vICMS", 1, I.vICMS, kDescVICMS);
            }
            if (Positivo(I.vBCST) || Positivo(I.vICMSST))
                corridaST(false);
            if (v400)
                fcpST(1);
            if (Positivo(I.pCredSN))
                pCredSN();
            break;
        // Codes without a case, 102, 103, 300 and 400 among them, carry only orig and CSOSN, which
        // are already written.
        default:
            break;
        }
        return icms;
    }

    const QString sufixo = SufixoCST(I.CST, v400);
    if (sufixo.isEmpty()) {
        // The schema has no group for this CST (80, 81, 45, "SN"...): an inner element named
        // after it would be rejected, so the ICMS group stays empty and the alert tells why.
        RegistrarAlerta(QStringLiteral("N12"), QStringLiteral("CST"), kDescCST,
                        QStringLiteral("CST sem grupo de ICMS no leiaute: ") + CSTIcmsParaTexto(I.CST));
        return icms;
    }
    sub = icms->AddChild(QStringLiteral("ICMS") + sufixo);
    campo(tcStr, "N11", "orig", 1, 1, 1, OrigemMercadoriaParaTexto(I.orig), QStringLiteral("Origem da mercadoria"));
    // The code comes from I.CST and not from the suffix, since one group serves several codes; the
    // CST field is what tells 40, 41 and 50 apart inside ICMS40.
    campo(tcStr, "N12", "CST", 2, 2, 1, CSTIcmsParaTexto(I.CST), kDescCST);

    switch (I.CST) {
    case cst00:
        modBC(1);
        valor("N15", "vBC", 1, I.vBC, kDescVBC);
        aliq("N16", "pICMS", 1, I.pICMS, kDescPICMS);
        valor("N17", "vICMS", 1, I.vICMS, kDescVICMS);
        // ICMS00 has no vBCFCP, so the fcp helper, which would write it, is not used. For the same
        // reason a base on its own does not open this pair.
        if (v400 && (Positivo(I.pFCP) || Positivo(I.vFCP))) {
            aliq("N17b", "pFCP", 1, I.pFCP, kDescPFCP);
            valor("N17c", "vFCP", 1, I.vFCP, kDescVFCP);
        }
        break;
    case cst10:
    case cstPart10: {
        const bool part = I.CST == cstPart10;
        // Sharing between states exists only in ICMSPart: ICMS10 has no pRedBC, pBCOp or UFST in
        // any layout, so an ordinary CST 10 never writes them.
        const bool partilha = part;
        // The alert does not stop the group: the item goes on as a plain ICMS10 without the
        // sharing fields. Comparing pBCOp with zero also catches a negative value, which Positivo
        // would miss.
        if (!part && (!Trim(I.UFST).isEmpty() || I.pBCOp != Currency()))
            RegistrarAlerta(QStringLiteral("N24"), QStringLiteral("UFST"), kDescUFST,
                            QStringLiteral("Partilha do ICMS só é informada com o CST Part10 (grupo ICMSPart)"));
        modBC(1);
        valor("N15", "vBC", 1, I.vBC, kDescVBC);
        // Optional, and fixed at two decimals and size 5 whatever the rate setting, unlike the
        // pICMS that follows it.
        if (partilha)
            campo(tcDe2, "N14", "pRedBC", 1, 5, 0, I.pRedBC, kDescPRedBC);
        aliq("N16", "pICMS", 1, I.pICMS, kDescPICMS);
        valor("N17", "vICMS", 1, I.vICMS, kDescVICMS);
        // ICMSPart has neither the FCP run nor the ST exemption of ICMS10: they are reported,
        // not written where the schema rejects them.
        if (v400 && !part)
            fcp("N17a", "N17b", "N17c", 1);
        else if (v400 && (Positivo(I.vBCFCP) || Positivo(I.pFCP) || Positivo(I.vFCP)))
            RegistrarAlerta(QStringLiteral("N17a"), QStringLiteral("vBCFCP"), kDescVBCFCP,
                            QStringLiteral("FCP não é informado no grupo ICMSPart"));
        corridaST(false);
        if (v400)
            fcpST(1);
        if (partilha) {
            aliq("N25", "pBCOp", 1, I.pBCOp, kDescPBCOp);
            campo(tcStr, "N24", "UFST", 2, 2, 1, I.UFST, kDescUFST);
        }
        if (v400 && !part)
            desonST();
        else if (v400 && Positivo(I.vICMSSTDeson))
            RegistrarAlerta(QStringLiteral("N33a"), QStringLiteral("vICMSSTDeson"), kDescVICMSSTDeson,
                            QStringLiteral("Desoneração do ICMS-ST não é informada no grupo ICMSPart"));
        // The two exemptions are separate: ICMS10 takes only that of the ST, through desonST, and
        // ICMSPart only that of the own ICMS, from 4.00 on.
        if (v400 && part && Positivo(I.vICMSDeson))
            deson("N27a", "N28", "N28b", true);
        break;
    }
    case cst20:
    case cstPart20:
        modBC(1);
        aliq("N14", "pRedBC", 1, I.pRedBC, kDescPRedBC);
        valor("N15", "vBC", 1, I.vBC, kDescVBC);
        aliq("N16", "pICMS", 1, I.pICMS, kDescPICMS);
        valor("N17", "vICMS", 1, I.vICMS, kDescVICMS);
        if (v400)
            fcp("N17a", "N17b", "N17c", 1);
        // The exemption starts at different layouts: 3.10 for an ordinary CST 20, 4.00 for
        // cstPart20. The last argument adds the indicator only in 4.00, so a 3.10 document gets
        // just amount and reason.
        if (Positivo(I.vICMSDeson) && ((I.CST == cst20 && v310) || (I.CST == cstPart20 && v400)))
            deson("N27a", "N28", "N28b", v400);
        break;
    case cst30:
        // CST 30 writes no own-operation base, rate or amount, so the ST run follows straight
        // after the CST.
        corridaST(false);
        if (v400)
            fcpST(1);
        if (v310 && Positivo(I.vICMSDeson))
            deson("N27a", "N28", "N28b", v400);
        break;
    case cst40:
    case cst41:
    case cst50:
        // From 3.10 on, the exempted amount has its own field, vICMSDeson. Older layouts carry it
        // in vICMS, with a reason of a single character instead of up to two.
        if (v310) {
            if (Positivo(I.vICMSDeson))
                deson("N13a", "N13b", "N13c", v400);
        } else {
            valor("N17", "vICMS", 0, I.vICMS, kDescVICMS);
            if (Positivo(I.vICMS))
                campo(tcStr, "N28", "motDesICMS", 1, 1, 0, MotivoDesoneracaoICMSToStr(I.motDesICMS), kDescMotDes);
        }
        break;
    case cst51: {
        // For these three cUF values the calculation fields are required even at zero; for the
        // others they are optional. cBenefRBC is optional in both cases.
        const int occUF = (ide.cUF == 33 || ide.cUF == 35 || ide.cUF == 41) ? 1 : 0;
        // dbiNenhum means that no method was chosen, so there is nothing to convert and the field
        // is skipped even where occUF is 1.
        if (I.modBC != dbiNenhum)
            modBC(occUF);
        aliq("N14", "pRedBC", occUF, I.pRedBC, kDescPRedBC);
        campo(tcStr, "N14a", "cBenefRBC", 8, 10, 0, I.cBenefRBC, kDescCBenefRBC);
        valor("N15", "vBC", occUF, I.vBC, kDescVBC);
        aliq("N16", "pICMS", occUF, I.pICMS, kDescPICMS);
        // The stored amounts form a chain: with vBC 1000.00 and pICMS 18, vICMSOp is 180.00; pDif
        // 50 defers 90.00 in vICMSDif and leaves 90.00 in vICMS.
        valor("N16a", "vICMSOp", occUF, I.vICMSOp, kDescVICMS);
        aliq("N16b", "pDif", occUF, I.pDif, kDescPDif);
        valor("N16c", "vICMSDif", occUF, I.vICMSDif, kDescVICMS);
        valor("N17", "vICMS", occUF, I.vICMS, kDescVICMS);
        if (v400) {
            // Order matters: the ordinary FCP trio comes first, then its deferral, as vICMS comes
            // after the deferral of the ICMS itself only in the fields above.
            fcp("N17a", "N17b", "N17c", 1);
            fcpDif();
        }
        break;
    }
    case cst60:
        // Before 2.00 the group has only base and amount, taken from vBCST and vICMSST and always
        // required. Later layouts use the separate retained fields through retidoST and can leave
        // them out.
        if (v200) {
            retidoST();
            if (v400) {
                if (Positivo(I.vBCFCPSTRet) || Positivo(I.pFCPSTRet) || Positivo(I.vFCPSTRet)) {
                    valor("N23a", "vBCFCPSTRet", 1, I.vBCFCPSTRet, kDescVBCFCPST);
                    aliq("N27b", "pFCPSTRet", 1, I.pFCPSTRet,
                         QStringLiteral("Percentual do FCP retido anteriormente por Substituição Tributária"));
                    valor("N27d", "vFCPSTRet", 1, I.vFCPSTRet, kDescVFCPST);
                }
                efetivo();
            }
        } else {
            valor("N21", "vBCST", 1, I.vBCST, kDescVBCST);
            valor("N23", "vICMSST", 1, I.vICMSST, kDescVICMSST);
        }
        break;
    case cst70:
        modBC(1);
        aliq("N14", "pRedBC", 1, I.pRedBC, kDescPRedBC);
        valor("N15", "vBC", 1, I.vBC, kDescVBC);
        aliq("N16", "pICMS", 1, I.pICMS, kDescPICMS);
        valor("N17", "vICMS", 1, I.vICMS, kDescVICMS);
        if (v400)
            fcp("N23a", "N23b", "N23d", 1);
        corridaST(false);
        if (v400)
            fcpST(1);
        if (v300 && Positivo(I.vICMSDeson))
            deson("N27a", "N28", "N28b", v400);
        if (v400)
            desonST();
        break;
    case cst90:
    case cstPart90: {
        // Marks what belongs to ICMS90 in 4.00 but not to ICMSPart, since both codes share this
        // case: the deferral trio, the FCP runs and the ST exemption.
        const bool noventa400 = v400 && I.CST == cst90;
        if (Positivo(I.vBC) || Positivo(I.vICMS)) {
            modBC(1);
            valor("N15", "vBC", 1, I.vBC, kDescVBC);
            aliq("N14", "pRedBC", 0, I.pRedBC, kDescPRedBC);
            campo(tcStr, "N14a", "cBenefRBC", 8, 10, 0, I.cBenefRBC, kDescCBenefRBC);
            aliq("N16", "pICMS", 1, I.pICMS, kDescPICMS);
            // The deferral fields sit between pICMS and vICMS, so they are written only inside the
            // own-operation block. One positive value makes all three required: pDif 100 alone
            // still writes vICMSOp and vICMSDif.
            if (noventa400 && (Positivo(I.vICMSOp) || Positivo(I.pDif) || Positivo(I.vICMSDif))) {
                valor("N16b", "vICMSOp", 1, I.vICMSOp, kDescVICMS);
                aliq("N16c", "pDif", 1, I.pDif, kDescPDif);
                valor("N16d", "vICMSDif", 1, I.vICMSDif, kDescVICMS);
            }
            valor("N17", "vICMS", 1, I.vICMS, kDescVICMS);
        }
        // Occurrence 0, unlike the other groups: a positive member opens the trio, but none of the
        // three is marked as required.
        if (noventa400)
            fcp("N17a", "N17b", "N17c", 0);
        if (v400)
            fcpDif();
        // A positive ST rate is enough here, even with base and amount at zero; CSOSN 900 looks
        // only at base and amount.
        if (Positivo(I.vBCST) || Positivo(I.vICMSST) || Positivo(I.pICMSST))
            corridaST(true);
        if (noventa400)
            fcpST(0);
        if (v310 && Positivo(I.vICMSDeson))
            deson("N27a", "N28", "N28b", v400);
        if (!Trim(I.UFST).isEmpty() || I.pBCOp != Currency() || I.CST == cstPart90) {
            aliq("N25", "pBCOp", 1, I.pBCOp, kDescPBCOp);
            campo(tcStr, "N24", "UFST", 2, 2, 1, I.UFST, kDescUFST);
        }
        if (noventa400)
            desonST();
        break;
    }
    case cstRep41:
    case cstRep60:
        // Written without a test, so zeros go out too; retidoST, by contrast, drops the run when
        // it is empty. That is why this case does not use the helper.
        valor("N26", "vBCSTRet", 1, I.vBCSTRet, QStringLiteral("BC do ICMS ST retido"));
        if (v400) {
            // Optional here unless 938 is forced, whereas retidoST always requires pST once its
            // run is open.
            aliq("N26a", "pST", occ938, I.pST, kDescPST);
            valor("N26b", "vICMSSubstituto", occ938, I.vICMSSubstituto, kDescVICMSSubstituto);
        }
        valor("N27", "vICMSSTRet", 1, I.vICMSSTRet, kDescVICMSSTRet);
        if (Positivo(I.vBCFCPSTRet) || Positivo(I.pFCPSTRet) || Positivo(I.vFCPSTRet)) {
            valor("N27a", "vBCFCPSTRet", 0, I.vBCFCPSTRet, kDescVBCFCP);
            aliq("N27b", "pFCPSTRet", 0, I.pFCPSTRet, kDescPFCP);
            valor("N27c", "vFCPSTRet", 0, I.vFCPSTRet, kDescVFCP);
        }
        // The destination-state pair is what sets this group apart from ICMS60; both fields are
        // required even at zero.
        valor("N31", "vBCSTDest", 1, I.vBCSTDest, QStringLiteral("BC do ICMS ST da UF de destino"));
        valor("N32", "vICMSSTDest", 1, I.vICMSSTDest, QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Destino"));
        efetivo();
        break;
    case cst02:
        // Single-phase tax is a quantity times a fixed amount per unit, not a percentage of a
        // value: 1000.0000 units at 1.5000 give a vICMSMono of 1500.00. Quantity and rate
        // therefore keep four decimals, regardless of fmt.
        campo(tcDe4, "N15", "qBCMono", 1, 15, 1, I.qBCMono, kDescQBCMono);
        campo(tcDe4, "N15", "adRemICMS", 1, 7, 1, I.adRemICMS, kDescAdRemICMS);
        valor("N17", "vICMSMono", 1, I.vICMSMono, kDescVICMSMono);
        break;
    case cst15:
        campo(tcDe4, "N15", "qBCMono", 1, 15, 1, I.qBCMono, kDescQBCMono);
        campo(tcDe4, "N15", "adRemICMS", 1, 7, 1, I.adRemICMS, kDescAdRemICMS);
        valor("N17", "vICMSMono", 1, I.vICMSMono, kDescVICMSMono);
        // CST 15 repeats the trio for the part subject to withholding, after the own one and with
        // its own quantity, rate and amount.
        campo(tcDe4, "N15", "qBCMonoReten", 1, 15, 1, I.qBCMonoReten, QStringLiteral("Quantidade tributada sujeita a retenção"));
        campo(tcDe4, "N15", "adRemICMSReten", 1, 7, 1, I.adRemICMSReten, QStringLiteral("Alíquota ad rem do imposto com retenção "));
        valor("N17", "vICMSMonoReten", 1, I.vICMSMonoReten, QStringLiteral("Valor do ICMS com retenção"));
        // Percentage and reason are written as a pair; a motRedAdRem without a positive pRedAdRem
        // is left out.
        if (Positivo(I.pRedAdRem)) {
            campo(tcDe2, "N15", "pRedAdRem", 1, 5, 1, I.pRedAdRem,
                  QStringLiteral("Percentual de redução do valor da alíquota adrem do ICMS"));
            campo(tcStr, "N33b", "motRedAdRem", 1, 1, 1, MotRedAdRemToStr(I.motRedAdRem), QStringLiteral("Motivo da redução do adrem"));
        }
        break;
    case cst53:
        campo(tcDe4, "N15", "qBCMono", 1, 15, 1, I.qBCMono, kDescQBCMono);
        // Only the quantity above is required in CST 53; the fields from here on are optional, as
        // the deferral may cover part of the tax or all of it.
        campo(tcDe4, "N15", "adRemICMS", 1, 7, 0, I.adRemICMS, kDescAdRemICMS);
        valor("N15", "vICMSMonoOp", 0, I.vICMSMonoOp, QStringLiteral("Valor do ICMS da operação"));
        campo(tcDe4, "N15", "qBCMonoDif", 1, 15, 0, I.qBCMonoDif, QStringLiteral("Quantidade tributada diferida"));
        campo(tcDe4, "N15", "adRemICMSDif", 1, 7, 0, I.adRemICMSDif, QStringLiteral("Alíquota ad rem do imposto diferido"));
        // A full deferral is written 100.00, any other rate with four decimals.
        FormatoAliq4ou2 = I.pDif == Currency(100) ? tcDe2 : tcDe4;
        // The maximum size is 7: 33.3333 just fits, but 100.0000 would take eight characters,
        // hence two decimals for the full deferral. FormatoAliq4ou2 is not a local variable, so
        // the format chosen here remains set after this item.
        campo(FormatoAliq4ou2, "N15", "pDif", 1, 7, 0, I.pDif, kDescPDif);
        valor("N43", "vICMSMonoDif", 0, I.vICMSMonoDif, QStringLiteral("Valor do ICMS diferido"));
        valor("N39", "vICMSMono", 0, I.vICMSMono, kDescVICMSMono);
        break;
    case cst61:
        // The tax was collected earlier in the chain, so only the retained quantity, rate and
        // amount are written, all required, and no own-operation fields.
        campo(tcDe4, "N15", "qBCMonoRet", 1, 15, 1, I.qBCMonoRet, QStringLiteral("Quantidade tributada retida anteriormente"));
        campo(tcDe4, "N15", "adRemICMSRet", 1, 7, 1, I.adRemICMSRet, QStringLiteral("Alíquota ad rem do imposto retido anteriormente"));
        valor("N17", "vICMSMonoRet", 1, I.vICMSMonoRet, QStringLiteral("Valor do ICMS retido anteriormente"));
        break;
    default:
        break;
    }
    return icms;
}
