/*
 * Tables of named functions that turn a TNFe into one sample document each, with small helpers
 * that fill the tax groups many rows share. Rows of kDocumentos and kDocumentosReforma change a
 * document that PreencherAmostra has already filled, whereas rows of kSchemas start from an empty
 * one and call it themselves. Nearly every amount derives from the basic item, 2 units at 10.50,
 * which makes a base of 21. Helpers return references into the document, so a row calls the helper
 * first and then overrides single fields. Nothing is recalculated: a row that changes an item's
 * tax must also set the totals it wants to agree.
 */
#pragma once
// The sample documents of the writer tests, shared with the reader's round trips: every ICMS
// regime (CST and CSOSN), the IPI, II, PIS and COFINS variants, the kinds of transport and of
// payment, and whole documents with parties, references, protocol and product lists.
#include <ostream>

#include "NFeW_Amostras.h"

namespace NFeW {

// A basic sample (PreencherAmostra of the model) changed by preparar.
struct CasoDocumento {
    const char *nome;
    int modelo;
    // A plain function pointer, so the lambdas in the tables cannot capture; whatever a row needs
    // comes from N or from constants.
    void (*preparar)(TNFe &);
};
// gtest finds this by argument lookup, so it must stay in the namespace of the type; otherwise a
// failing case is shown as raw bytes.
inline void PrintTo(const CasoDocumento &c, std::ostream *os) { *os << c.nome; }

// A document built whole by preparar.
struct CasoSchema {
    const char *nome;
    // Expects a new TNFe: PreencherAmostra appends items and adds to the totals, so a used
    // document would end up with both sets.
    void (*preparar)(TNFe &);
};
inline void PrintTo(const CasoSchema &c, std::ostream *os) { *os << c.nome; }

// Gives the first item an ICMS group of the wanted CST with own tax on the basic base. N needs at
// least one item. The totals keep what AdicionarItem added, so a row that drops the tax resets
// them itself.
inline TICMS &Icms(TNFe &N, TCSTIcms ACST)
{
    TICMS &I = N.Det[0].Imposto.ICMS;
    // Clears the sample's group first, so no field of CST 00 stays behind; this also puts orig
    // back to its default.
    I = TICMS();
    I.CST = ACST;
    I.modBC = dbiValorOperacao;
    I.vBC = 21;
    I.pICMS = 18;
    // 18 % of 21.
    I.vICMS = 3.78;
    return I;
}

// Adds tax by substitution on the basic base: 21 plus the 40 % margin is 29.40, 18 % of it is
// 5.292, and less the own tax of 3.78 leaves 1.51. The amounts are fixed, so they stay the same on
// rows with another rate or no own tax.
inline void ComST(TICMS &I)
{
    I.modBCST = dbisMargemValorAgregado;
    I.pMVAST = 40;
    I.vBCST = 29.4;
    I.pICMSST = 18;
    I.vICMSST = 1.51;
}

// Counterpart of Icms for issuers under Simples Nacional. CRT changes together with the item
// because CSOSN codes belong to that regime. No base or rate is filled in, so a row that needs
// them sets them after the call.
inline TICMS &Simples(TNFe &N, TCSOSNIcms ACSOSN)
{
    N.Emit.CRT = crtSimplesNacional;
    TICMS &I = N.Det[0].Imposto.ICMS;
    I = TICMS();
    I.CSOSN = ACSOSN;
    return I;
}

// A new vehicle with every field in the layout's form.
inline void PreencherVeiculo(TveicProd &v)
{
    // Most measures are texts in this type, so they carry the digits and decimals exactly as they
    // are to be written, such as the four decimals of CMT.
    v.tpOP = toVendaConcessionaria;
    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.cCor = QStringLiteral("1");
    v.xCor = QStringLiteral("PRATA");
    v.pot = QStringLiteral("110");
    v.Cilin = QStringLiteral("1600");
    v.pesoL = QStringLiteral("1100");
    v.pesoB = QStringLiteral("1500");
    v.nSerie = QStringLiteral("123456");
    v.tpComb = QStringLiteral("16");
    v.nMotor = QStringLiteral("MOTOR123456");
    v.CMT = QStringLiteral("1500.0000");
    v.dist = QStringLiteral("2600");
    v.anoMod = 2024;
    v.anoFab = 2023;
    v.tpPint = QStringLiteral("M");
    v.tpVeic = 6;
    v.espVeic = 1;
    // A one-letter mark on the chassis number, not the number itself, which is in chassi.
    v.VIN = QStringLiteral("N");
    v.condVeic = cvAcabado;
    v.cMod = QStringLiteral("123456");
    v.cCorDENATRAN = QStringLiteral("10");
    v.lota = 5;
    v.tpRest = 0;
}

// LPG with its percentages, CIDE, pump meter, biodiesel share and two origins.
inline void PreencherCombustivel(TComb &c)
{
    // The figures agree with each other: CIDE is 2 units at 0.10, which makes 0.20; the pump meter
    // runs from 100.5 to 102.5, the 2 units sold; the two origins share 60 % and 40 %.
    c.cProdANP = 210203001;
    c.descANP = QStringLiteral("GLP");
    c.pGLP = 100;
    c.vPart = 5.5;
    c.CODIF = QStringLiteral("123456789");
    c.qTemp = 2;
    c.UFcons = QStringLiteral("SP");
    c.CIDE.qBCProd = 2;
    c.CIDE.vAliqProd = 0.1;
    c.CIDE.vCIDE = 0.2;
    c.encerrante.nBico = 3;
    c.encerrante.nBomba = 1;
    c.encerrante.nTanque = 2;
    c.encerrante.vEncIni = 100.5;
    c.encerrante.vEncFin = 102.5;
    c.pBio = 12;
    TorigCombCollectionItem &o1 = c.origComb.New();
    o1.indImport = iiNacional;
    o1.cUFOrig = 35;
    o1.pOrig = 60;
    // The first origin is complete before this New, so its reference is not used once the list has
    // grown.
    TorigCombCollectionItem &o2 = c.origComb.New();
    o2.indImport = iiImportado;
    o2.cUFOrig = 33;
    o2.pOrig = 40;
}

// The model column picks the sample: 65 has no recipient filled in. Rows go from ICMS by CST and
// CSOSN to the other taxes, totals, transport, payment, special products, services and interstate
// sales. In the first row FCP is 2 % of 21, which gives 0.42.
inline const CasoDocumento kDocumentos[] = {
    {"cst00_fcp", 55, [](TNFe &N) { TICMS &I = Icms(N, cst00); I.pFCP = 2; I.vFCP = 0.42; }},
    {"cst10_st_fcp", 55, [](TNFe &N) {
         // The FCP of the substitution is taken on its own base: 2 % of 29.40 is 0.588, rounded to
         // 0.59.
         TICMS &I = Icms(N, cst10); ComST(I); I.vBCFCPST = 29.4; I.pFCPST = 2; I.vFCPST = 0.59; I.UFST = QStringLiteral("RJ"); }},
    {"cstPart10", 55, [](TNFe &N) { TICMS &I = Icms(N, cstPart10); ComST(I); I.pBCOp = 100; I.UFST = QStringLiteral("RJ"); }},
    {"cst20_desonerado", 55, [](TNFe &N) {
         // The relieved tax is 18 % of the 2.10 that the 10 % reduction takes off the base: 0.378,
         // rounded to 0.38.
         TICMS &I = Icms(N, cst20); I.pRedBC = 10; I.vICMSDeson = 0.38; I.motDesICMS = mdiOutros; I.indDeduzDeson = tieSim; }},
    {"cst30", 55, [](TNFe &N) { ComST(Icms(N, cst30)); }},
    {"cst40_desonerado", 55, [](TNFe &N) { TICMS &I = Icms(N, cst40); I.vICMSDeson = 3.78; I.motDesICMS = mdiSuframa; }},
    {"cst41", 55, [](TNFe &N) { Icms(N, cst41); }},
    {"cst50", 55, [](TNFe &N) { Icms(N, cst50); }},
    {"cst51_diferido", 55, [](TNFe &N) {
         // With 100 % deferred, the tax of the operation equals the deferred part and nothing is
         // due, so the 3.78 set by Icms has to be put back to 0.
         TICMS &I = Icms(N, cst51); I.vICMSOp = 3.78; I.pDif = 100; I.vICMSDif = 3.78; I.vICMS = 0; }},
    {"cst60_retido_e_efetivo", 65, [](TNFe &N) {
         // The substitute's own tax and the retained part add up to the full tax: 1.00 + 2.78 =
         // 3.78, which is 18 % of 21.
         TICMS &I = Icms(N, cst60); I.vBCSTRet = 21; I.pST = 18; I.vICMSSubstituto = 1; I.vICMSSTRet = 2.78;
         // The effective group repeats the ordinary tax on 21 at 18 %, with an explicit reduction
         // of 0.
         I.vBCFCPSTRet = 21; I.pFCPSTRet = 2; I.vFCPSTRet = 0.42; I.pRedBCEfet = 0; I.vBCEfet = 21; I.pICMSEfet = 18;
         I.vICMSEfet = 3.78; }},
    {"cst70", 55, [](TNFe &N) {
         // The relieved substitution tax has its own value and reason fields, apart from the pair
         // used for the ordinary tax in cst20_desonerado.
         TICMS &I = Icms(N, cst70); I.pRedBC = 10; ComST(I); I.vICMSSTDeson = 1; I.motDesICMSST = mdiOutros; }},
    {"cst90_completo", 55, [](TNFe &N) {
         // Own tax, FCP, substitution and relief together in one group. FCP gets an explicit base
         // here, 1 % of 21 being 0.21. The next row is the opposite: it zeroes the own base and
         // tax and keeps the substitution.
         TICMS &I = Icms(N, cst90); I.pRedBC = 5; I.vBCFCP = 21; I.pFCP = 1; I.vFCP = 0.21; ComST(I);
         I.vICMSDeson = 1; I.motDesICMS = mdiOutros; }},
    {"cst90_so_st", 55, [](TNFe &N) { TICMS &I = Icms(N, cst90); I.vBC = 0; I.vICMS = 0; ComST(I); }},
    {"cstPart90", 55, [](TNFe &N) { TICMS &I = Icms(N, cstPart90); ComST(I); I.pBCOp = 50; I.UFST = QStringLiteral("MG"); }},
    {"cstRep41", 55, [](TNFe &N) { TICMS &I = Icms(N, cstRep41); I.vBCSTRet = 21; I.vICMSSTRet = 3.78; }},
    {"cstRep60", 55, [](TNFe &N) {
         // Holds two pairs of base and tax, the one retained before and the one for the state of
         // destination; the retained tax is 18 % of 21.
         TICMS &I = Icms(N, cstRep60); I.vBCSTRet = 21; I.pST = 18; I.vICMSSTRet = 3.78; I.vBCSTDest = 21; I.vICMSSTDest = 1; }},
    {"cst02", 55, [](TNFe &N) { TICMS &I = Icms(N, cst02); I.qBCMono = 100; I.adRemICMS = 1.2; I.vICMSMono = 120; }},
    {"cst15_reducao", 55, [](TNFe &N) {
         // Single-phase tax is quantity times a fixed amount, not a percentage: 100 at 1.20 is
         // 120, and the retained 50 at 1.20 is 60. The reduction is given with its reason.
         TICMS &I = Icms(N, cst15); I.qBCMono = 100; I.adRemICMS = 1.2; I.vICMSMono = 120; I.qBCMonoReten = 50;
         I.adRemICMSReten = 1.2; I.vICMSMonoReten = 60; I.pRedAdRem = 10; I.motRedAdRem = motTranspColetivo; }},
    {"cst53", 55, [](TNFe &N) {
         // 12.5 % of 120 is deferred, which is 15, and 120 less 15 leaves the 105 due.
         TICMS &I = Icms(N, cst53); I.qBCMono = 100; I.adRemICMS = 1.2; I.vICMSMonoOp = 120; I.pDif = 12.5;
         I.vICMSMonoDif = 15; I.vICMSMono = 105; }},
    {"cst61", 55, [](TNFe &N) { TICMS &I = Icms(N, cst61); I.qBCMonoRet = 100; I.adRemICMSRet = 1.2; I.vICMSMonoRet = 120; }},
    {"csosn101", 55, [](TNFe &N) { TICMS &I = Simples(N, csosn101); I.pCredSN = 1.25; I.vCredICMSSN = 0.26; }},
    {"csosn102", 65, [](TNFe &N) { Simples(N, csosn102); }},
    {"csosn103_origem_vazia", 55, [](TNFe &N) { Simples(N, csosn103).orig = oeVazio; }},
    {"csosn201", 55, [](TNFe &N) {
         // Credit for the buyer next to the substitution: 1 % of 21 is 0.21.
         TICMS &I = Simples(N, csosn201); ComST(I); I.vBCFCPST = 29.4; I.pFCPST = 2; I.vFCPST = 0.59; I.pCredSN = 1;
         I.vCredICMSSN = 0.21; }},
    {"csosn202", 55, [](TNFe &N) { ComST(Simples(N, csosn202)); }},
    {"csosn203", 55, [](TNFe &N) { ComST(Simples(N, csosn203)); }},
    {"csosn300", 55, [](TNFe &N) { Simples(N, csosn300); }},
    {"csosn400_mei", 55, [](TNFe &N) { Simples(N, csosn400); N.Emit.CRT = crtMEI; }},
    {"csosn500", 65, [](TNFe &N) {
         // Retained tax and effective tax together, as in the CST 60 row but under Simples and
         // with no FCP.
         TICMS &I = Simples(N, csosn500); I.vBCSTRet = 21; I.pST = 18; I.vICMSSTRet = 3.78; I.vBCEfet = 21; I.pICMSEfet = 18;
         I.vICMSEfet = 3.78; }},
    {"csosn900", 55, [](TNFe &N) {
         // Simples leaves the group empty, so base and rate are set by hand here: 7 % of 21 is
         // 1.47. The row after this one keeps the group empty under the same code.
         TICMS &I = Simples(N, csosn900); I.modBC = dbiValorOperacao; I.vBC = 21; I.pICMS = 7; I.vICMS = 1.47; ComST(I);
         I.pCredSN = 1; I.vCredICMSSN = 0.21; }},
    {"csosn900_vazio", 55, [](TNFe &N) { Simples(N, csosn900); }},
    {"ipi_aliquota_e_ii", 55, [](TNFe &N) {
         TImposto &i = N.Det[0].Imposto;
         // A CFOP that begins with 3 is an entry from abroad, which goes with the import tax set
         // below.
         N.Det[0].Prod.CFOP = QStringLiteral("3102");
         // IPI.CST is not set in this row, unlike in the two rows that follow.
         i.IPI.CNPJProd = kCNPJEmitente; i.IPI.cSelo = QStringLiteral("SELO"); i.IPI.qSelo = 2;
         i.IPI.vBC = 21; i.IPI.pIPI = 10; i.IPI.vIPI = 2.1;
         i.II.vBc = 21; i.II.vII = 1; }},
    {"ipi_unidade", 55, [](TNFe &N) {
         // IPI by unit instead of by percentage: 2 units at 0.50 make 1.
         TIPI &ipi = N.Det[0].Imposto.IPI; ipi.CST = ipi50; ipi.cEnq = QStringLiteral("101"); ipi.qUnid = 2; ipi.vUnid = 0.5;
         ipi.vIPI = 1; }},
    {"ipi_nao_tributado", 55, [](TNFe &N) { N.Det[0].Imposto.IPI.CST = ipi53; }},
    {"pis_cofins_02_e_st_com_indicador", 55, [](TNFe &N) {
         // Just the codes change; base, rates and values stay as AdicionarItem left them for code
         // 01.
         TImposto &i = N.Det[0].Imposto; i.PIS.CST = pis02; i.COFINS.CST = cof02;
         // The two substitution groups differ on purpose: PIS goes by percentage, 0.65 % of 21
         // being 0.14, and COFINS by quantity, 2 at 0.10 being 0.20. Their indicators are opposite
         // too, one in the total and one out of it.
         i.PISST.vBc = 21; i.PISST.pPis = 0.65; i.PISST.vPIS = 0.14; i.PISST.indSomaPISST = ispPISSTCompoe;
         i.COFINSST.qBCProd = 2; i.COFINSST.vAliqProd = 0.1; i.COFINSST.vCOFINS = 0.2;
         i.COFINSST.indSomaCOFINSST = iscCOFINSSTNaoCompoe; }},
    {"pis_cofins_quantidade", 55, [](TNFe &N) {
         // Both groups are cleared first, since the sample's percentage base and rate would
         // otherwise stay beside the quantity: 2 at 0.10 is 0.20 and 2 at 0.30 is 0.60.
         TImposto &i = N.Det[0].Imposto; i.PIS = TPIS(); i.PIS.CST = pis03; i.PIS.qBCProd = 2; i.PIS.vAliqProd = 0.1;
         i.PIS.vPIS = 0.2; i.COFINS = TCOFINS(); i.COFINS.CST = cof03; i.COFINS.qBCProd = 2; i.COFINS.vAliqProd = 0.3;
         i.COFINS.vCOFINS = 0.6; }},
    {"pis_cofins_nao_tributados", 55, [](TNFe &N) {
         TImposto &i = N.Det[0].Imposto; i.PIS = TPIS(); i.PIS.CST = pis07; i.COFINS = TCOFINS(); i.COFINS.CST = cof08; }},
    {"pis_cofins_outras", 65, [](TNFe &N) {
         // PIS has a code and no amounts at all, while COFINS is charged by quantity, so one row
         // covers the empty and the filled form.
         TImposto &i = N.Det[0].Imposto; i.PIS = TPIS(); i.PIS.CST = pis49; i.COFINS = TCOFINS(); i.COFINS.CST = cof99;
         i.COFINS.qBCProd = 2; i.COFINS.vAliqProd = 0.3; i.COFINS.vCOFINS = 0.6; }},
    {"nfce_sem_pis_cofins", 65, [](TNFe &N) { N.Det[0].Imposto.PIS = TPIS(); N.Det[0].Imposto.COFINS = TCOFINS(); }},
    {"totais_servicos_e_retencoes", 55, [](TNFe &N) {
         N.Det[0].Imposto.vTotTrib = 5;
         // These are set on top of the sums AdicionarItem has made. The item itself stays a
         // product, so the service and withholding totals appear without a service item.
         TTotal &t = N.Total; t.ICMSTot.vTotTrib = 5; t.ICMSTot.vICMSMono = 1; t.ICMSTot.qBCMono = 2;
         t.ISSQNtot.vServ = 10; t.ISSQNtot.vISS = 0.5; t.ISSQNtot.dCompet = EncodeDate(2024, 3, 5);
         t.ISSQNtot.cRegTrib = RTISSSociedadeProfissionais;
         t.retTrib.vRetPIS = 0.1; t.retTrib.vIRRF = 0.15; t.retTrib.vBCIRRF = 10; }},
    {"transporte_rodoviario_completo", 55, [](TNFe &N) {
         TTransp &t = N.Transp; t.modFrete = mfContaTerceiros;
         // The ampersand in the carrier's name must come out escaped in the XML.
         t.Transporta.CNPJCPF = kCNPJEmitente; t.Transporta.xNome = QStringLiteral("TRANSPORTES & CIA");
         t.Transporta.IE = QStringLiteral("ISENTO"); t.Transporta.xEnder = QStringLiteral("RUA A, 1");
         t.Transporta.xMun = QStringLiteral("SAO PAULO"); t.Transporta.UF = QStringLiteral("SP");
         // The withheld tax is 12 % of 100.
         t.retTransp.vServ = 100; t.retTransp.vBCRet = 100; t.retTransp.pICMSRet = 12; t.retTransp.vICMSRet = 12;
         t.retTransp.CFOP = QStringLiteral("5352"); t.retTransp.cMunFG = 3550308;
         t.veicTransp.placa = QStringLiteral("ABC1D23"); t.veicTransp.UF = QStringLiteral("SP");
         t.veicTransp.RNTC = QStringLiteral("12345678");
         for (int i = 0; i < 2; ++i) { TReboqueCollectionItem &r = t.Reboque.New(); r.placa = QStringLiteral("REB1234"); }
         // This volume gets its seal before the next New, after which v is not used. The second
         // volume stays empty to cover an entry with no data.
         TVolCollectionItem &v = t.Vol.New(); v.qVol = 3; v.esp = QStringLiteral("CAIXA"); v.marca = QStringLiteral("X");
         v.nVol = QStringLiteral("1-3"); v.pesoL = 10.5; v.pesoB = 11; v.Lacres.New().nLacre = QStringLiteral("L1");
         t.Vol.New(); }},
    {"transporte_vagao_e_balsa", 55, [](TNFe &N) {
         N.Transp.modFrete = mfProprioRemetente; N.Transp.vagao = QStringLiteral("V1"); N.Transp.balsa = QStringLiteral("B1"); }},
    {"cobranca_e_cartao", 55, [](TNFe &N) {
         N.Cobr.Fat.nFat = QStringLiteral("F1"); N.Cobr.Fat.vOrig = 21; N.Cobr.Fat.vLiq = 21;
         // Two instalments of 10.50, numbered 001 and 002 and due on 5 April and 5 May, make up
         // the 21 invoiced.
         for (int i = 0; i < 2; ++i) {
             TDupCollectionItem &d = N.Cobr.Dup.New(); d.nDup = QStringLiteral("00%1").arg(i + 1);
             d.dVenc = EncodeDate(2024, 4 + i, 5); d.vDup = 10.5;
         }
         // Reuses the cash payment AdicionarItem made, which keeps its value of 21, and turns it
         // into a card payment. The reference is finished with before New adds the second payment.
         TpagCollectionItem &p = N.pag[0]; p.indPag = ipPrazo; p.tPag = fpCartaoCredito; p.tpIntegra = tiPagNaoIntegrado;
         p.CNPJ = kCNPJEmitente; p.tBand = bcMasterCard; p.cAut = QStringLiteral("123456");
         p.CNPJReceb = kCNPJEmitente; p.idTermPag = QStringLiteral("TERM01");
         p.CNPJPag = kCNPJEmitente; p.UFPag = QStringLiteral("SP");
         TpagCollectionItem &q = N.pag.New(); q.tPag = fpOutro; q.xPag = QStringLiteral("PERMUTA"); q.vPag = 1;
         q.dPag = EncodeDate(2024, 3, 5);
         // The change balances the payments: 21 by card and 1 by other means, less 1, is the 21 of
         // the note.
         N.pag.vTroco = 1;
         // The indicator and the intermediary's data are set together, as the one announces the
         // other.
         N.Ide.indIntermed = iiOperacaoComIntermediador;
         N.infIntermed.CNPJ = kCNPJEmitente; N.infIntermed.idCadIntTran = QStringLiteral("loja-exemplo"); }},
    {"veiculo_novo", 55, [](TNFe &N) { PreencherVeiculo(N.Det[0].Prod.veicProd); }},
    {"medicamento", 55, [](TNFe &N) {
         TMedCollectionItem &m = N.Det[0].Prod.med.New(); m.cProdANVISA = QStringLiteral("1234567890123");
         m.vPMC = 25.9; }},
    {"medicamento_isento", 65, [](TNFe &N) {
         // An exempt product gives the word ISENTO in place of the registration number, and then
         // the reason for the exemption.
         TMedCollectionItem &m = N.Det[0].Prod.med.New(); m.cProdANVISA = QStringLiteral("ISENTO");
         m.xMotivoIsencao = QStringLiteral("RDC 238/2018"); m.vPMC = 9.99; }},
    {"armas", 55, [](TNFe &N) {
         // The two weapons differ in kind and numbers, SER0 and SER1, so a swapped or repeated
         // entry can be seen.
         for (int i = 0; i < 2; ++i) {
             TArmaCollectionItem &a = N.Det[0].Prod.arma.New(); a.tpArma = i == 0 ? taUsoPermitido : taUsoRestrito;
             a.nSerie = QStringLiteral("SER%1").arg(i); a.nCano = QStringLiteral("CANO%1").arg(i);
             a.descr = QStringLiteral("PISTOLA CALIBRE .380");
         } }},
    {"combustivel_glp_completo", 55, [](TNFe &N) { PreencherCombustivel(N.Det[0].Prod.comb); }},
    {"combustivel_nfce_bico", 65, [](TNFe &N) {
         // The pump number is left out here, unlike in PreencherCombustivel; the meter again moves
         // by the 2 units sold.
         TComb &c = N.Det[0].Prod.comb; c.cProdANP = 320102001; c.descANP = QStringLiteral("GASOLINA C COMUM");
         c.UFcons = QStringLiteral("SP"); c.encerrante.nBico = 1; c.encerrante.nTanque = 2; c.encerrante.vEncIni = 1000;
         c.encerrante.vEncFin = 1002; }},
    {"servico_issqn", 55, [](TNFe &N) {
         TDetCollectionItem &item = N.Det[0];
         // A service is taxed by ISSQN instead of ICMS, so the sample's ICMS group is emptied
         // before the other is filled.
         item.Imposto.ICMS = TICMS();
         // 5 % of 21 is 1.05.
         TISSQN &iss = item.Imposto.ISSQN; iss.vBC = 21; iss.vAliq = 5; iss.vISSQN = 1.05; iss.cMunFG = 3550308;
         iss.cListServ = QStringLiteral("14.01"); iss.vDeducao = 1; iss.vISSRet = 0.5; iss.indISS = iiExigivel;
         iss.cServico = QStringLiteral("1401"); iss.cMun = 3550308; iss.cPais = 1058;
         iss.nProcesso = QStringLiteral("PROC-1"); iss.indIncentivo = iiNao;
         // AdicionarItem has already added the item's ICMS to the totals; without this reset they
         // would report a tax that no item has.
         N.Total.ICMSTot.vBC = 0; N.Total.ICMSTot.vICMS = 0;
         N.Total.ISSQNtot.vServ = 21; N.Total.ISSQNtot.vBC = 21; N.Total.ISSQNtot.vISS = 1.05;
         N.Total.ISSQNtot.dCompet = EncodeDate(2024, 3, 5); }},
    {"difal_e_devolucao", 55, [](TNFe &N) {
         // An interstate sale to a final consumer needs the destination, the buyer's kind, the
         // address and the CFOP changed together; the municipality code must belong to the new
         // state.
         N.Ide.idDest = doInterestadual; N.Ide.indFinal = cfConsumidorFinal; N.Dest.EnderDest.UF = QStringLiteral("RJ");
         N.Dest.EnderDest.cMun = 3304557; N.Dest.EnderDest.xMun = QStringLiteral("RIO DE JANEIRO");
         N.Det[0].Prod.CFOP = QStringLiteral("6102");
         // The recipient's state gets the difference between the rates: 20 % less 12 % is 8 % of
         // 21, or 1.68. FCP is 2 % of 21, or 0.42.
         TICMSUFDest &d = N.Det[0].Imposto.ICMSUFDest; d.vBCUFDest = 21; d.vBCFCPUFDest = 21; d.pFCPUFDest = 2;
         d.pICMSUFDest = 20; d.pICMSInter = 12; d.pICMSInterPart = 100; d.vFCPUFDest = 0.42; d.vICMSUFDest = 1.68;
         // AdicionarItem does not add these two, so the totals repeat the single item's values by
         // hand.
         N.Total.ICMSTot.vFCPUFDest = 0.42; N.Total.ICMSTot.vICMSUFDest = 1.68;
         N.Det[0].pDevol = 100; }},
};

// Each row calls PreencherAmostra first; the changes after it rely on the item, totals and payment
// it creates.
inline const CasoSchema kSchemas[] = {
    {"nfe_basica", [](TNFe &N) { PreencherAmostra(N, 55, 3); }},
    {"nfce_consumidor_anonimo", [](TNFe &N) { PreencherAmostra(N, 65, 2); }},
    {"nfce_com_cpf_e_qrcode", [](TNFe &N) {
         PreencherAmostra(N, 65);
         // The model 65 sample leaves the recipient empty, so both the CPF and the IE indicator
         // are given here.
         N.Dest.CNPJCPF = kCPFDestinatario;
         N.Dest.indIEDest = inNaoContribuinte;
         // The key in the address spells the sample's own data: state 35, 2024-03, the issuer's
         // CNPJ, model 65, series 1, number 1001, emission 1, code 12345678 and the check digit.
         N.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="
                                              "35240311222333000181650010000010011123456781|2|2|1|0123456789ABCDEF0123456789ABCDEF01234567");
         N.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
     }},
    {"destinatario_estrangeiro", [](TNFe &N) {
         PreencherAmostra(N);
         N.Ide.idDest = doExterior;
         // The sample has put a CPF here; it is cleared because the foreign identification takes
         // its place.
         N.Dest.CNPJCPF.clear();
         N.Dest.idEstrangeiro = QStringLiteral("A1234567");
         N.Dest.EnderDest.cPais = 249;
         N.Dest.EnderDest.xPais = QStringLiteral("ESTADOS UNIDOS");
     }},
    {"partes_e_referencias", [](TNFe &N) {
         PreencherAmostra(N);
         N.Ide.NFref.New().refNFe = QStringLiteral("35240311222333000181550010000010011123456780");
         // The recipient changes from a person to a taxpaying company, so the CNPJ, the indicator
         // and the IE change together.
         N.Dest.CNPJCPF = kCNPJEmitente;
         N.Dest.indIEDest = inContribuinte;
         N.Dest.IE = QStringLiteral("110042490114");
         N.Dest.Email = QStringLiteral("compras@cliente.com.br");
         N.Entrega.CNPJCPF = kCPFDestinatario;
         N.Entrega.xNome = QStringLiteral("DEPOSITO");
         N.Entrega.xLgr = QStringLiteral("RUA B");
         N.Entrega.nro = QStringLiteral("2");
         N.Entrega.xBairro = QStringLiteral("CENTRO");
         N.Entrega.cMun = 3550308;
         N.Entrega.xMun = QStringLiteral("SAO PAULO");
         N.Entrega.UF = QStringLiteral("SP");
         N.autXML.New().CNPJCPF = kCPFDestinatario;
         // Filling the protocol makes this an authorised document. The key is that of the sample
         // itself, model 55 and number 1001, and the receipt comes just over a minute after the
         // issue time.
         N.procNFe.nProt = QStringLiteral("135240000000001");
         N.procNFe.chNFe = QStringLiteral("35240311222333000181550010000010011123456780");
         N.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
         N.procNFe.dhRecbto = EncodeDateTime(2024, 3, 5, 14, 31, 2, 0);
         N.procNFe.digVal = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
         N.procNFe.cStat = 100;
         N.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
     }},
    {"produto_com_listas", [](TNFe &N) {
         PreencherAmostra(N);
         TProd &p = N.Det[0].Prod;
         p.CEST = QStringLiteral("2803800");
         p.indEscala = ieRelevante;
         p.cBenef = QStringLiteral("SP123456");
         p.xPed = QStringLiteral("PED-1");
         TRastroCollectionItem &r = p.rastro.New();
         r.nLote = QStringLiteral("L1");
         r.qLote = 1;
         r.dFab = EncodeDate(2024, 1, 2);
         r.dVal = EncodeDate(2025, 1, 2);
         // A nested list: the import declaration holds its own additions, and this one has a
         // single entry.
         TDICollectionItem &di = p.DI.New();
         di.nDi = QStringLiteral("2400000001");
         di.dDi = EncodeDate(2024, 2, 1);
         di.xLocDesemb = QStringLiteral("SANTOS");
         di.UFDesemb = QStringLiteral("SP");
         di.dDesemb = EncodeDate(2024, 2, 3);
         di.cExportador = QStringLiteral("EXP1");
         TAdiCollectionItem &adi = di.adi.New();
         adi.nAdicao = 1;
         adi.nSeqAdi = 1;
         adi.cFabricante = QStringLiteral("FAB1");
         // The accents and the ampersand cover encoding and escaping in free text.
         N.Det[0].infAdProd = QStringLiteral("Informação & observação");
         N.Det[0].obsCont.xCampo = QStringLiteral("Campo");
         N.Det[0].obsCont.xTexto = QStringLiteral("Texto");
     }},
    {"informacoes_adicionais_exportacao_compra_cana", [](TNFe &N) {
         PreencherAmostra(N);
         TInfAdic &a = N.InfAdic;
         a.infAdFisco = QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP");
         // The line break and the ampersand are deliberate, since both need care when free text is
         // written to XML.
         a.infCpl = QStringLiteral("Pedido 123\nEntrega & montagem");
         TobsContCollectionItem &oc = a.obsCont.New(); oc.xCampo = QStringLiteral("Vendedor"); oc.xTexto = QStringLiteral("JOAO");
         TobsFiscoCollectionItem &of = a.obsFisco.New(); of.xCampo = QStringLiteral("Regime"); of.xTexto = QStringLiteral("ESPECIAL");
         TprocRefCollectionItem &p1 = a.procRef.New(); p1.nProc = QStringLiteral("PROC-1"); p1.indProc = ipJusticaFederal;
         // This entry also carries a kind of act, which the first one leaves unset, so both forms
         // appear.
         TprocRefCollectionItem &p2 = a.procRef.New(); p2.nProc = QStringLiteral("ATO-2"); p2.indProc = ipOutros;
         p2.tpAto = taRegimeEspecial;
         N.exporta.UFSaidaPais = QStringLiteral("SP");
         N.exporta.xLocExporta = QStringLiteral("PORTO DE SANTOS");
         N.exporta.xLocDespacho = QStringLiteral("RECINTO ALFANDEGADO");
         N.compra.xNEmp = QStringLiteral("2024NE000123");
         N.compra.xPed = QStringLiteral("PED-9");
         N.compra.xCont = QStringLiteral("CONTRATO 7/2024");
         Tcana &c = N.cana;
         c.safra = QStringLiteral("2023/2024");
         c.ref = QStringLiteral("03/2024");
         // Day 1 delivers 10.5 and day 2 delivers 21, which gives the month's 31.5 below; with the
         // earlier 100 the overall total is 131.5.
         for (int dia = 1; dia <= 2; ++dia) { TForDiaCollectionItem &f = c.fordia.New(); f.dia = dia; f.qtde = 10.5 * dia; }
         c.qTotMes = 31.5; c.qTotAnt = 100; c.qTotGer = 131.5;
         TDeducCollectionItem &d = c.deduc.New(); d.xDed = QStringLiteral("FUNDO"); d.vDed = 1.5;
         // 200 less the deduction of 1.50 is 198.50.
         c.vFor = 200; c.vTotDed = 1.5; c.vLiqFor = 198.5;
         N.infRespTec.CNPJ = kCNPJEmitente;
         N.infRespTec.xContato = QStringLiteral("SUPORTE ZELNAR");
         N.infRespTec.email = QStringLiteral("suporte@zelnar.com.br");
         N.infRespTec.fone = QStringLiteral("1133334444");
     }},
};

// Tax-reform item groups: valid only under the layout package 010, so kept apart from the
// samples above, which the 4.00 schemas judge.
inline TIBSCBS &IbsCbs(TNFe &N, TCSTIBSCBS ACST, const char *AClassTrib = "000001")
{
    // Fills the first item and the document totals at once, on the base of 21: 0.1 % is 0.021,
    // kept as 0.02; 0.05 % is 0.0105, kept as 0.01; together 0.03 of IBS; and 0.9 % is 0.189, kept
    // as 0.19 of CBS. Unlike Icms, it does not clear the group first.
    TIBSCBS &t = N.Det[0].Imposto.IBSCBS;
    t.CST = ACST;
    t.cClassTrib = QLatin1String(AClassTrib);
    TgIBSCBS &g = t.gIBSCBS;
    g.vBC = 21;
    g.gIBSUF.pIBSUF = 0.1;
    g.gIBSUF.vIBSUF = 0.02;
    g.gIBSMun.pIBSMun = 0.05;
    g.gIBSMun.vIBSMun = 0.01;
    g.vIBS = 0.03;
    g.gCBS.pCBS = 0.9;
    g.gCBS.vCBS = 0.19;
    // Assigned, not added up, so the totals are right for a document with one item.
    TIBSCBSTot &tot = N.Total.IBSCBSTot;
    tot.vBCIBSCBS = 21;
    tot.gIBS.gIBSUFTot.vIBSUF = 0.02;
    tot.gIBS.gIBSMunTot.vIBSMun = 0.01;
    tot.gIBS.vIBS = 0.03;
    tot.gCBS.vCBS = 0.19;
    return t;
}

// Each row starts from IbsCbs, so the ordinary IBS and CBS amounts are filled in even where the
// row is about another group. Nothing in it replaces the old taxes, which remain in the sample.
inline const CasoDocumento kDocumentosReforma[] = {
    {"reforma_ibscbs_completo_e_is", 55, [](TNFe &N) {
         TIBSCBS &t = IbsCbs(N, cst200, "200001");
         TgIBSUF &uf = t.gIBSCBS.gIBSUF;
         // The effective rate is what the 60 % reduction leaves: 0.1 becomes 0.04 and, for CBS on
         // the next line, 0.9 becomes 0.36.
         uf.gDif.pDif = 10; uf.gDif.vDif = 0.01; uf.gDevTrib.vDevTrib = 0.01; uf.gRed.pRedAliq = 60; uf.gRed.pAliqEfet = 0.04;
         t.gIBSCBS.gCBS.gRed.pRedAliq = 60; t.gIBSCBS.gCBS.gRed.pAliqEfet = 0.36;
         // The regular taxation repeats the rates and values without the reduction, under its own
         // code and classification.
         TgTribRegular &r = t.gIBSCBS.gTribRegular; r.CSTReg = cst000; r.cClassTribReg = QStringLiteral("000001");
         r.pAliqEfetRegIBSUF = 0.1; r.vTribRegIBSUF = 0.02; r.pAliqEfetRegIBSMun = 0.05; r.vTribRegIBSMun = 0.01;
         r.pAliqEfetRegCBS = 0.9; r.vTribRegCBS = 0.19;
         // 1 % of 21 is 0.21 and 2 % is 0.42. IBS uses the plain credit field and CBS the one
         // under a suspensive condition, so both are covered.
         t.gCredPresOper.vBCCredPres = 21; t.gCredPresOper.cCredPres = cp01;
         t.gCredPresOper.gIBSCredPres.pCredPres = 1; t.gCredPresOper.gIBSCredPres.vCredPres = 0.21;
         t.gCredPresOper.gCBSCredPres.pCredPres = 2; t.gCredPresOper.gCBSCredPres.vCredPresCondSus = 0.42;
         // 1.5 % of 21 is 0.315, rounded to 0.32, and the document total below has to repeat it.
         TgIS &is = N.Det[0].Imposto.ISel; is.CSTIS = QStringLiteral("000"); is.cClassTribIS = QStringLiteral("000001");
         is.vBCIS = 21; is.pIS = 1.5; is.uTrib = QStringLiteral("UN"); is.qTrib = 2; is.vIS = 0.32;
         N.Total.ISTot.vIS = 0.32; }},
    {"reforma_compra_governamental", 55, [](TNFe &N) {
         N.Ide.gCompraGov.tpEnteGov = tcgUniao; N.Ide.gCompraGov.pRedutor = 10; N.Ide.gCompraGov.tpOperGov = togFornecimento;
         // No place in the layout: left out with an alert, so the document stays valid.
         N.Ide.gCompraGov.refDFeAnt.New().refDFEChave = QStringLiteral("35240311222333000181550010000010021123456785");
         // The same rates and amounts that IbsCbs puts in the ordinary groups, given again for the
         // public purchase.
         TgTribCompraGov &g = IbsCbs(N, cst000).gIBSCBS.gTribCompraGov;
         g.pAliqIBSUF = 0.1; g.vTribIBSUF = 0.02; g.pAliqIBSMun = 0.05; g.vTribIBSMun = 0.01; g.pAliqCBS = 0.9;
         g.vTribCBS = 0.19; }},
    {"reforma_zona_franca", 55, [](TNFe &N) {
         TIBSCBS &t = IbsCbs(N, cst000);
         TgALCZFMCBS &z = t.gIBSCBS.gCBS.gALCZFMCBS; z.tpALCZFMCBS = tpALCZFMCBSOpInd;
         z.nProcSuframa = QStringLiteral("12345678"); z.pAliqEfetRegCBS = 0.9; z.vTribRegCBS = 0.19;
         t.gCredPresIBSZFM.competApur = EncodeDate(2025, 7, 15); t.gCredPresIBSZFM.tpCredPresIBSZFM = tcpBensCapital;
         t.gCredPresIBSZFM.vCredPresIBSZFM = 1.5; }},
    {"reforma_monofasico", 55, [](TNFe &N) {
         TgIBSCBSMono &m = IbsCbs(N, cst620, "620001").gIBSCBSMono;
         // Amounts by quantity: 2 at 0.10 is 0.20 of IBS and 2 at 0.20 is 0.40 of CBS. The
         // retained and previously retained groups below use the same figures.
         m.gMonoPadrao.qBCMono = 2; m.gMonoPadrao.adRemIBS = 0.1; m.gMonoPadrao.adRemCBS = 0.2;
         m.gMonoPadrao.vIBSMono = 0.2; m.gMonoPadrao.vCBSMono = 0.4;
         m.gMonoReten.qBCMonoReten = 2; m.gMonoReten.adRemIBSReten = 0.1; m.gMonoReten.vIBSMonoReten = 0.2;
         m.gMonoReten.adRemCBSReten = 0.2; m.gMonoReten.vCBSMonoReten = 0.4;
         m.gMonoRet.qBCMonoRet = 2; m.gMonoRet.adRemIBSRet = 0.1; m.gMonoRet.vIBSMonoRet = 0.2;
         m.gMonoRet.adRemCBSRet = 0.2; m.gMonoRet.vCBSMonoRet = 0.4;
         // 10 % of the standard amounts is deferred: 0.02 of 0.20 and 0.04 of 0.40.
         m.gMonoDif.pDifIBS = 10; m.gMonoDif.vIBSMonoDif = 0.02; m.gMonoDif.pDifCBS = 10; m.gMonoDif.vCBSMonoDif = 0.04;
         m.vTotIBSMonoItem = 0.18; m.vTotCBSMonoItem = 0.36; }},
    {"reforma_transferencia_de_credito", 55, [](TNFe &N) {
         // The credit passed on equals the amounts IbsCbs calculated for the item, 0.03 and 0.19.
         TIBSCBS &t = IbsCbs(N, cst800, "800001"); t.gTransfCred.vIBS = 0.03; t.gTransfCred.vCBS = 0.19; }},
    {"reforma_ajuste_de_competencia", 55, [](TNFe &N) {
         TIBSCBS &t = IbsCbs(N, cst811, "811001"); t.gAjusteCompet.competApur = EncodeDate(2026, 1, 31);
         t.gAjusteCompet.vIBS = 0.03; t.gAjusteCompet.vCBS = 0.19; }},
    {"reforma_debito_perda_em_estoque", 55, [](TNFe &N) {
         N.Ide.finNFe = fnDebito; N.Ide.tpNFDebito = tdPerdaEmEstoque;
         // Replaces the cash payment AdicionarItem made: with no payment as the means, the value
         // has to be zero too.
         N.pag[0].tPag = fpSemPagamento; N.pag[0].vPag = 0;
         IbsCbs(N, cst410, "410001"); }},
    {"reforma_nfce_doacao", 65, [](TNFe &N) { IbsCbs(N, cst410, "410001").indDoacao = tieSim; }},
};

} // namespace NFeW
