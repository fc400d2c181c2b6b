// The taxes of an item: ICMS by tax situation (or the Simples Nacional fields), IPI,
// import tax, PIS, COFINS, the destination state's ICMS, returned IPI, presumed credit and
// the tax-reform groups. Every amount is the invoice item's, computed by the database.
#include "emission/TExp_NotaFiscalEletronica.h"

#include "DOZuDFeConversao.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "dznConversao.h"
#include "emission/EmissaoConsultas.h"
#include "emission/EmissaoLeitura.h"
#include "emission/EmissaoTabelas.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

using namespace EmissaoLeitura;

namespace {

// The ICMS of one item row, group by group as the tax situations use them.
class TIcmsItem {
public:
    // Holds references only: the row read is whichever one the query stands on at each call, and
    // the results go straight into the item's ICMS. Groups are independent field sets except the
    // own rate, which Diferimento may overwrite.
    TIcmsItem(TAbsStatement &q, TICMS &i) : q(q), i(i) {}

    // pReducao adds the base reduction percentage, for the situations that carry one. When false,
    // pRedBC keeps whatever it held.
    void Proprio(bool pReducao)
    {
        i.modBC = dbiValorOperacao;
        if (pReducao)
            i.pRedBC = Moeda(q, "ICMS_REDUCAO");
        i.vBC = Moeda(q, "ICMS_BASE");
        i.pICMS = Moeda(q, "ICMS_PERCENTUAL");
        i.vICMS = Moeda(q, "ICMS_VALOR");
    }
    // pBase is false for CST 00, which gets the FCP rate and amount but no separate base.
    void Fcp(bool pBase)
    {
        if (pBase)
            i.vBCFCP = Moeda(q, "FCP_BASE");
        i.pFCP = Moeda(q, "FCP_ALIQUOTA");
        i.vFCP = Moeda(q, "FCP_VALOR");
    }
    void St()
    {
        // The type decides how the ST base was formed: 0 uses a margin and so also needs its
        // percentage, 1 uses a listed price and leaves pMVAST untouched. Other types throw before
        // an ST amount is copied.
        switch (Inteiro(q, "SUBS_TRIB_TIPO")) {
        case 0:
            i.modBCST = dbisMargemValorAgregado;
            i.pMVAST = Moeda(q, "IVA_PERCENTUAL");
            break;
        case 1: i.modBCST = dbisPauta; break;
        default: throw TExceptionValidacao(S("Error Message"));
        }
        ValoresSt();
    }
    // Kept apart from St so that CST 90 and the Simples Nacional path, which fix the margin mode
    // themselves, can copy the amounts without the check on SUBS_TRIB_TIPO and its exception.
    void ValoresSt()
    {
        i.pRedBCST = Moeda(q, "SUBS_TRIB_BASE_PERC_RED");
        i.vBCST = Moeda(q, "SUBS_TRIB_BASE");
        i.pICMSST = Moeda(q, "ICMS_PERCENTUAL_ALIQ_INTERNA");
        i.vICMSST = Moeda(q, "SUBS_TRIB_VALOR");
    }
    void FcpSt()
    {
        i.vBCFCPST = Moeda(q, "FCP_ST_BASE");
        i.pFCPST = Moeda(q, "FCP_ST_ALIQUOTA");
        i.vFCPST = Moeda(q, "FCP_ST_VALOR");
    }
    void Retido()
    {
        i.vBCSTRet = Moeda(q, "SUBS_TRIB_RET_ANT_BASE");
        i.vICMSSTRet = Moeda(q, "SUBS_TRIB_RET_ANT_VALOR");
        i.pST = Moeda(q, "ICMS_ALIQ_CONS");
        i.vBCFCPSTRet = Moeda(q, "FCP_ST_RET_BASE");
        i.pFCPSTRet = Moeda(q, "FCP_ST_RET_ALIQUOTA");
        i.vFCPSTRet = Moeda(q, "FCP_ST_RET_VALOR");
        i.pRedBCEfet = Valor(q, "ICMS_EF_PERC_RED_BC");
        i.vBCEfet = Moeda(q, "ICMS_EF_BC");
        i.pICMSEfet = Valor(q, "ICMS_EF_PERCENTUAL");
        i.vICMSEfet = Moeda(q, "ICMS_EF_VALOR");
        i.vBCSTDest = Moeda(q, "SUBS_TRIB_BASE_DEST");
        i.vICMSSTDest = Moeda(q, "SUBS_TRIB_VALOR_DEST");
        i.vICMSSubstituto = Moeda(q, "VICMS_SUBSTITUTO");
    }
    // pAdRem false leaves adRemICMSRet unset; the general Simples Nacional path uses that, while
    // CST 61 asks for the rate too.
    void Monofasico(bool pAdRem)
    {
        i.qBCMonoRet = Casas(q, "QBCMONORET", 4);
        if (pAdRem)
            i.adRemICMSRet = Casas(q, "ADREMICMSRET", 4);
        i.vICMSMonoRet = Moeda(q, "VICMSMONORET");
    }
    void Desoneracao(bool pCst20, bool pIndicador)
    {
        // One lookup by relief type yields two reasons, one for CST 20 and one for the other
        // situations, plus whether the relief is deducted. The deduction flag is written only when
        // pIndicador allows it, see the dates in GerarICMS.
        const EmissaoTabelas::TDesoneracao d = EmissaoTabelas::Desoneracao(Inteiro(q, "ICMS_DESONERADO_TIPO"));
        i.vICMSDeson = Moeda(q, "ICMS_DESONERADO_VALOR");
        i.motDesICMS = EmissaoTabelas::MotivoDesoneracao(pCst20 ? d.MotivoCst20 : d.Motivo);
        if (pIndicador)
            i.indDeduzDeson = d.Deduz ? tieSim : tieNao;
    }
    // A deferral that lowers the rate replaces the rate.
    void Diferimento()
    {
        const double lDiferido = Real(q, "ICMS_ALIQUOTA_DIFERIMENTO");
        // Starts from the column, not from i.pICMS, so a repeated call does not compound the cut.
        // A rate of 18 with 50 deferred gives 18 * (1 - 0.5) = 9.00. Call it after Proprio, which
        // would put the full rate back. Base and amount are not touched, and a deferral of another
        // type leaves the rate alone.
        if (lDiferido > 0 && Inteiro(q, "ICMS_TIPO_DIFERIMENTO") == 1)
            i.pICMS = Currency(TPZ_Numeric::Arredondar(Real(q, "ICMS_PERCENTUAL") * (1 - lDiferido / 100), 2, true));
    }

private:
    TAbsStatement &q;
    TICMS &i;
};

}  // namespace

// Splits the tax situation into origin and CST, then lets the issuer's regime choose which groups
// to fill. pNFe.Emit.CRT and pItem.Prod.cProd must be set beforehand: the first selects the
// branch, the second names the product in the error messages.
void TExp_NotaFiscalEletronica::GerarICMS(TNFe &pNFe, TDetCollectionItem &pItem)
{
    TAbsQuery &it = *FSQLNotaFiscalItem;
    TICMS &icms = pItem.Imposto.ICMS;
    const QString lProduto = pItem.Prod.cProd;
    const QString lSituacao = Texto(it, "LKP_SITUACAO_TRIB");

    bool ok = false;
    // The first character is the origin and the next two are the CST, so "110" means origin 1 with
    // CST 10. An empty text or a non-digit skips the conversion, leaving ok false, and ends in the
    // exception below.
    const QString lOrigem = lSituacao.left(1);
    if (lOrigem.length() == 1 && lOrigem.at(0).isDigit())
        icms.orig = PcnTextoParaOrigemMercadoria(ok, lOrigem);
    if (!ok)
        throw TExceptionValidacao(S("Origem de mercadoria não prevista! Produto: ") + lProduto);
    // Reset because the origin conversion has just left ok true.
    ok = false;
    const TCSTIcms lCst = PcnTextoParaCSTIcms(ok, lSituacao.mid(1, 2));
    if (!ok || lCst == cstVazio || lSituacao.mid(1, 2).length() != 2)
        throw TExceptionValidacao(S("CST de mercadoria não prevista! Produto: ") + lProduto);
    icms.CST = lCst;
    ok = false;
    // Checked before the regime is looked at, so a CSOSN the converter rejects stops items of
    // normal-regime issuers as well.
    icms.CSOSN = PcnTextoParaCSOSN(ok, Texto(it, "CSOSN").trimmed());
    if (!ok)
        throw TExceptionValidacao(S("CSOSN de mercadoria não prevista! Produto: ") + lProduto);

    const bool lHomologacao = FDoZuNFE->Configuracoes().WebServices().Ambiente() == taHomologacao;
    // The deduction flag starts earlier in the test environment: on 10 April 2024 this is true
    // there and false in production. Both comparisons are strict.
    const bool lIndicador = FAgora > EncodeDate(2024, 7, 1) || (lHomologacao && FAgora > EncodeDate(2024, 3, 26));
    TIcmsItem g(it, icms);
    const TdznCRT lCrt = pNFe.Emit.CRT;
    // These two regimes are taxed by CST. The Simples Nacional and MEI regimes skip the switch and
    // are handled at the end of the method.
    if (lCrt == crtRegimeNormal || lCrt == crtSimplesExcessoReceita) {
        switch (lCst) {
        case cst00:
            g.Proprio(false);
            g.Fcp(false);
            break;
        case cst10:
            g.Proprio(false);
            g.Fcp(true);
            g.St();
            g.FcpSt();
            g.Diferimento();
            break;
        case cst20:
            g.Proprio(true);
            g.Fcp(true);
            g.Desoneracao(true, lIndicador);
            break;
        case cst30:
            // CST 30 copies no own base or amount, so only the base mode is set here; pICMS is
            // written only if Diferimento applies.
            icms.modBC = dbiValorOperacao;
            g.St();
            g.FcpSt();
            g.Desoneracao(false, lIndicador);
            g.Diferimento();
            break;
        case cst40:
        case cst41:
        case cst50:
            g.Desoneracao(false, lIndicador);
            break;
        case cst51:
            g.Proprio(true);
            // The operation's ICMS is the amount due plus the deferred part: 120.00 due and 60.00
            // deferred give 180.00. The deferral has its own fields in CST 51, so Diferimento is
            // not called and pICMS stays at the full rate.
            icms.vICMSOp = Moeda(Valor(it, "ICMS_VALOR") + Valor(it, "ICMS_VALOR_DIFERIMENTO"));
            icms.pDif = Moeda(it, "ICMS_ALIQUOTA_DIFERIMENTO");
            icms.vICMSDif = Moeda(it, "ICMS_VALOR_DIFERIMENTO");
            g.Fcp(true);
            icms.pFCPDif = Moeda(it, "FCP_ALIQUOTA_DIFERIMENTO");
            icms.vFCPDif = Moeda(it, "FCP_VALOR_DIFERIMENTO");
            icms.vFCPEfet = Moeda(it, "FCP_EF_VALOR");
            break;
        case cst60:
            g.Retido();
            break;
        case cst61:
            g.Monofasico(true);
            break;
        case cst70:
            g.Proprio(true);
            g.St();
            g.Fcp(true);
            g.FcpSt();
            g.Desoneracao(false, lIndicador);
            g.Diferimento();
            break;
        case cst90:
            g.Proprio(true);
            // The mode is fixed to margin, whatever SUBS_TRIB_TIPO says, hence ValoresSt instead
            // of St.
            icms.modBCST = dbisMargemValorAgregado;
            icms.pMVAST = Moeda(it, "IVA_PERCENTUAL");
            g.ValoresSt();
            g.Fcp(true);
            g.FcpSt();
            g.Diferimento();
            break;
        // Reached by a CST that converts properly but has no group here. Leaving it out silently
        // would send the item on without its ICMS groups.
        default:
            throw TExceptionValidacao(S("CST Não prevista!"));
        }
    }

    // Applies to every regime. In the test environment the date does not matter, and a null code
    // leaves CEST as it was.
    const bool lCest = FAgora > EncodeDate(2015, 12, 1) || lHomologacao;
    if (!Nulo(it, "CEST_CODIGO") && lCest)
        pItem.Prod.CEST = Digitos(it, "CEST_CODIGO");

    if (lCrt == crtSimplesNacional || lCrt == crtMEI) {
        if (lCst == cst61) {
            g.Monofasico(true);
        } else {
            // Every field of the Simples Nacional groups: the writer keeps the CSOSN's own.
            g.Proprio(true);
            icms.modBCST = dbisMargemValorAgregado;
            icms.pMVAST = Moeda(it, "IVA_PERCENTUAL");
            g.ValoresSt();
            icms.pCredSN = Moeda(it, "ICMS_SIMPLES_NACIONAL_PERC");
            icms.vCredICMSSN = Moeda(it, "ICMS_SIMPLES_NACIONAL_VALOR");
            g.Fcp(true);
            g.FcpSt();
            // The groups called in this branch write separate fields, so none overwrites another.
            // Diferimento is absent, so pICMS keeps the column's rate.
            g.Retido();
            g.Monofasico(false);
        }
    }
}

// Fills the non-ICMS taxes from the current item row. pItem.Prod.qCom must already be set, because
// the returned percentage is worked out against it.
void TExp_NotaFiscalEletronica::GerarImpostos(TDetCollectionItem &pItem)
{
    TAbsQuery &it = *FSQLNotaFiscalItem;
    TImposto &imp = pItem.Imposto;
    const bool lNFCe = FNotaFiscalModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final;
    bool ok = false;
    if (!lNFCe) {
        TIPI &ipi = imp.IPI;
        ipi.CST = StrToCstIpi(ok, Texto(it, "IPI_CST").trimmed());
        ipi.pIPI = Currency(TPZ_Numeric::Arredondar(Real(it, "IPI_PERCENTUAL"), FCasasDecimaisIPI, true));
        ipi.vBC = Moeda(it, "IPI_BASE");
        ipi.vIPI = Moeda(it, "IPI_VALOR");
        ipi.clEnq.clear();
        ipi.cSelo.clear();
        ipi.CNPJProd.clear();
        ipi.qSelo = 0;
        ipi.vUnid = Currency();
        // A null code becomes 999. Others are cut to three characters and filled with zeros on the
        // left, so "12" becomes "012".
        ipi.cEnq = Nulo(it, "IPI_CODIGO")
                       ? S("999")
                       : TPZ_String::Alinhar(3, QLatin1Char('0'), Texto(it, "IPI_CODIGO").trimmed().left(3), alnDireita);
    }
    // The IPI group is skipped for this model, so a positive rate is refused rather than dropped
    // unnoticed.
    if (lNFCe && Real(it, "IPI_PERCENTUAL") > 0)
        throw TExceptionValidacao(S("NFC-e não pode possuir IPI maior que 0!"));

    // The share is rounded to a whole number before the test, so 0.4 counts as no share and the
    // destination group stays untouched.
    if (TPZ_Numeric::Arredondar(Real(it, "PICMS_ICMS_PAR_AL"), 0, true) > 0) {
        TICMSUFDest &d = imp.ICMSUFDest;
        // One column feeds both the ICMS base and the FCP base of the destination state.
        d.vBCUFDest = d.vBCFCPUFDest = Moeda(it, "PICMS_BC_UF_DEST");
        d.pFCPUFDest = Moeda(it, "PICMS_CP_AL_UF_DEST");
        d.pICMSUFDest = Moeda(it, "PICMS_ICMS_AL_UF_DEST");
        d.pICMSInter = Moeda(it, "PICMS_ICMS_AL_INTEST");
        d.pICMSInterPart = Moeda(it, "PICMS_ICMS_PAR_AL");
        d.vFCPUFDest = Moeda(it, "PICMS_CP_VL_UF_DEST");
        d.vICMSUFDest = Moeda(it, "PICMS_ICMS_VL_PAR_DEST");
        d.vICMSUFRemet = Moeda(it, "PICMS_ICMS_VL_PAR_REMT");
    }

    imp.II.vBc = Moeda(it, "II_BASE");
    imp.II.vII = Moeda(it, "II_VALOR");
    imp.II.vDespAdu = Moeda(it, "SISCOMEX_VALOR");
    imp.II.vIOF = Moeda(it, "IOF_VALOR");

    imp.PIS.CST = PcnTextoParaCSTPis(ok, Texto(it, "PIS_CST").trimmed());
    imp.PIS.vBC = Moeda(it, "PIS_BASE");
    imp.PIS.pPIS = Moeda(it, "PIS_ALIQUOTA");
    imp.PIS.vPIS = Moeda(it, "PIS_VALOR");
    imp.COFINS.CST = PcnTextoParaCSTCofins(ok, Texto(it, "COFINS_CST").trimmed());
    imp.COFINS.vBC = Moeda(it, "COFINS_BASE");
    imp.COFINS.pCOFINS = Moeda(it, "COFINS_ALIQUOTA");
    imp.COFINS.vCOFINS = Moeda(it, "COFINS_VALOR");

    if (Moeda(it, "IPI_VALOR_DEVOL") > Currency()) {
        TAbsQuery q(Transaction());
        q.SQL().SetText(EmissaoConsultas::QuantidadeDevolvida());
        q.ParamByName(S("NotaId")).SetAsInteger(Inteiro(*FSQLNotaFiscal, "ID"));
        q.ParamByName(S("ProdutoId")).SetAsInteger(Inteiro(it, "FK_PRODUTO"));
        q.Open();
        // Without a returned quantity to compare, the whole item is taken as returned.
        if (q.Eof() || Nulo(q, "QUANTIDADE")) {
            pItem.pDevol = Currency(100);
        } else {
            const double lPerc = TPZ_Numeric::GetPerc(Real(q, "QUANTIDADE"), pItem.Prod.qCom.ToDouble());
            // Only a percentage above 0 and up to 100 is kept: 25 stays 25, while 0 or 130 becomes
            // 100.
            pItem.pDevol = lPerc <= 0 || lPerc > 100 ? Currency(100) : Currency(lPerc);
        }
        q.Close();
        pItem.vIPIDevol = Moeda(it, "IPI_VALOR_DEVOL");
    }

    // Each call with a non-zero type adds an entry to the product's collection, so run this once
    // per item.
    if (Inteiro(it, "CREDPRESUMIDO_TIPO") != 0) {
        TCredPresumidoCollectionItem &c = pItem.Prod.CredPresumido.New();
        c.cCredPresumido = Texto(it, "CREDPRESUMIDO_CODIGO");
        c.pCredPresumido = TPZ_Numeric::Arredondar(Real(it, "CREDPRESUMIDO_PERCENTUAL"), 4, true);
        c.vCredPresumido = Moeda(it, "CREDPRESUMIDO_VALOR").ToDouble();
    }
}

// The selective tax comes before the IBS/CBS test because that test returns early; an item may
// have either group without the other.
void TExp_NotaFiscalEletronica::GerarReforma(TDetCollectionItem &pItem)
{
    TAbsQuery &it = *FSQLNotaFiscalItem;
    const auto v = [&it](const char *c) { return Valor(it, c).ToDouble(); };
    const auto r = [&it](const char *c) { return Real(it, c); };
    pItem.vItem = Valor(it, "TOTAL_ITEM_RTC");

    if (!Texto(it, "IS_CST").trimmed().isEmpty() && !Texto(it, "IS_CCLASSTRIBIS").trimmed().isEmpty()) {
        TgIS &s = pItem.Imposto.ISel;
        s.CSTIS = Texto(it, "IS_CST");
        s.cClassTribIS = Texto(it, "IS_CCLASSTRIBIS");
        s.vBCIS = v("IS_BC");
        s.pIS = r("IS_PERCENTUAL");
        s.vIS = v("IS_VALOR");
    }

    // Without both codes the item gets no IBS/CBS group, and the regular-taxation group at the end
    // is skipped with it.
    if (Texto(it, "RTC_CST").trimmed().isEmpty() || Texto(it, "RTC_CCLASSTRIB").trimmed().isEmpty())
        return;
    TIBSCBS &b = pItem.Imposto.IBSCBS;
    b.CST = TextoParaCSTIBSCBS(Texto(it, "RTC_CST").trimmed());
    b.cClassTrib = Texto(it, "RTC_CCLASSTRIB");
    if (Inteiro(it, "INDDOACAO") == 1)
        b.indDoacao = tieSim;
    TgIBSCBS &g = b.gIBSCBS;
    g.vBC = v("RTC_BC");
    // The state and municipal IBS and the CBS share their columns' shape: rate, deferral,
    // reduction (its effective rate only with a reduction) and amount.
    const auto lParte = [&](const char *pPrefixo, double &pAliquota, TgDif &pDif, TgRed &pRed, double &pValor) {
        // Returns a temporary, so constData() is valid only within the full expression that calls
        // it; do not keep the pointer in a variable.
        const auto c = [pPrefixo](const char *pSufixo) { return QByteArray(pPrefixo) + pSufixo; };
        pAliquota = r(c("_PERCENTUAL").constData());
        pDif.pDif = r(c("_DIF_PERCENTUAL").constData());
        pDif.vDif = v(c("_DIF_VALOR").constData());
        pRed.pRedAliq = r(c("_RED_ALIQUOTA").constData());
        if (pRed.pRedAliq > 0)
            pRed.pAliqEfet = r(c("_EFETIVA_ALIQUOTA").constData());
        pValor = v(c("_VALOR").constData());
    };
    lParte("IBS_UF", g.gIBSUF.pIBSUF, g.gIBSUF.gDif, g.gIBSUF.gRed, g.gIBSUF.vIBSUF);
    lParte("IBS_MUN", g.gIBSMun.pIBSMun, g.gIBSMun.gDif, g.gIBSMun.gRed, g.gIBSMun.vIBSMun);
    // Needs both IBS parts loaded first: 1.20 for the state and 0.30 for the municipality give
    // 1.50.
    g.vIBS = g.gIBSUF.vIBSUF + g.gIBSMun.vIBSMun;
    // A zero total is replaced by 0.001, while the state and municipal amounts keep their zeros.
    // The CBS amount gets no such replacement.
    if (g.vIBS == 0)
        g.vIBS = 0.001;
    lParte("CBS", g.gCBS.pCBS, g.gCBS.gDif, g.gCBS.gRed, g.gCBS.vCBS);

    // Both codes must be present, as with the other groups; otherwise gTribRegular is left as it
    // was.
    if (!Texto(it, "TRIBREGULAR_CST").trimmed().isEmpty() && !Texto(it, "TRIBREGULAR_CCLASSTRIB").trimmed().isEmpty()) {
        TgTribRegular &t = g.gTribRegular;
        t.CSTReg = TextoParaCSTIBSCBS(Texto(it, "TRIBREGULAR_CST").trimmed());
        t.cClassTribReg = Texto(it, "TRIBREGULAR_CCLASSTRIB");
        t.pAliqEfetRegIBSUF = r("TRIBREGULAR_IBS_UF_PERCENTUAL");
        t.vTribRegIBSUF = v("TRIBREGULAR_IBS_UF_VALOR");
        t.pAliqEfetRegIBSMun = r("TRIBREGULAR_IBS_MUN_PERCENTUAL");
        t.vTribRegIBSMun = v("TRIBREGULAR_IBS_MUN_VALOR");
        t.pAliqEfetRegCBS = r("TRIBREGULAR_CBS_PERCENTUAL");
        t.vTribRegCBS = v("TRIBREGULAR_CBS_VALOR");
    }
}
