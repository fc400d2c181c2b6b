// Whole documents with every ICMS regime (CST and CSOSN), the IPI, II, PIS and COFINS variants,
// the kinds of transport and of payment, judged by the official layout 4.00 schema. The
// signature is a placeholder of the right shape: the schema asks for one, not for a valid one.
#include "NFeW_Grupos.h"

namespace {

struct CasoDocumento {
    const char *nome;
    int modelo;
    void (*preparar)(TNFe &);
};

void PrintTo(const CasoDocumento &c, std::ostream *os) { *os << c.nome; }

class NFeWSchemaTributos : public NFeW::Grupos, public testing::WithParamInterface<CasoDocumento> {};

TEST_P(NFeWSchemaTributos, ValidaNoSchema400)
{
    TNFe N;
    NFeW::PreencherAmostra(N, GetParam().modelo);
    GetParam().preparar(N);
    NFeW::AssinaturaFicticia(N);
    const QString xml = Gerar(N);
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8()).toStdString(), "") << Grupo(xml, QStringLiteral("imposto")).toStdString();
}

TICMS &Icms(TNFe &N, TCSTIcms ACST)
{
    TICMS &I = N.Det[0].Imposto.ICMS;
    I = TICMS();
    I.CST = ACST;
    I.modBC = dbiValorOperacao;
    I.vBC = 21;
    I.pICMS = 18;
    I.vICMS = 3.78;
    return I;
}

void ComST(TICMS &I)
{
    I.modBCST = dbisMargemValorAgregado;
    I.pMVAST = 40;
    I.vBCST = 29.4;
    I.pICMSST = 18;
    I.vICMSST = 1.51;
}

TICMS &Simples(TNFe &N, TCSOSNIcms ACSOSN)
{
    N.Emit.CRT = crtSimplesNacional;
    TICMS &I = N.Det[0].Imposto.ICMS;
    I = TICMS();
    I.CSOSN = ACSOSN;
    return I;
}

const CasoDocumento kDocumentos[] = {
    {"cst00_fcp", 55, [](TNFe &N) { TICMS &I = Icms(N, cst00); I.pFCP = 2; I.vFCP = 0.42; }},
    {"cst10_st_fcp", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cst10); ComST(I); I.vBCFCPST = 29.4; I.pFCPST = 2; I.vFCPST = 0.59; I.UFST = QStringLiteral("RJ"); }},
    {"cstPart10", 55, [](TNFe &N) { TICMS &I = Icms(N, cstPart10); ComST(I); I.pBCOp = 100; I.UFST = QStringLiteral("RJ"); }},
    {"cst20_desonerado", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cst20); I.pRedBC = 10; I.vICMSDeson = 0.38; I.motDesICMS = mdiOutros; I.indDeduzDeson = tieSim; }},
    {"cst30", 55, [](TNFe &N) { ComST(Icms(N, cst30)); }},
    {"cst40_desonerado", 55, [](TNFe &N) { TICMS &I = Icms(N, cst40); I.vICMSDeson = 3.78; I.motDesICMS = mdiSuframa; }},
    {"cst41", 55, [](TNFe &N) { Icms(N, cst41); }},
    {"cst50", 55, [](TNFe &N) { Icms(N, cst50); }},
    {"cst51_diferido", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cst51); I.vICMSOp = 3.78; I.pDif = 100; I.vICMSDif = 3.78; I.vICMS = 0; }},
    {"cst60_retido_e_efetivo", 65, [](TNFe &N) {
         TICMS &I = Icms(N, cst60); I.vBCSTRet = 21; I.pST = 18; I.vICMSSubstituto = 1; I.vICMSSTRet = 2.78;
         I.vBCFCPSTRet = 21; I.pFCPSTRet = 2; I.vFCPSTRet = 0.42; I.pRedBCEfet = 0; I.vBCEfet = 21; I.pICMSEfet = 18;
         I.vICMSEfet = 3.78; }},
    {"cst70", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cst70); I.pRedBC = 10; ComST(I); I.vICMSSTDeson = 1; I.motDesICMSST = mdiOutros; }},
    {"cst90_completo", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cst90); I.pRedBC = 5; I.vBCFCP = 21; I.pFCP = 1; I.vFCP = 0.21; ComST(I);
         I.vICMSDeson = 1; I.motDesICMS = mdiOutros; }},
    {"cst90_so_st", 55, [](TNFe &N) { TICMS &I = Icms(N, cst90); I.vBC = 0; I.vICMS = 0; ComST(I); }},
    {"cstPart90", 55, [](TNFe &N) { TICMS &I = Icms(N, cstPart90); ComST(I); I.pBCOp = 50; I.UFST = QStringLiteral("MG"); }},
    {"cstRep41", 55, [](TNFe &N) { TICMS &I = Icms(N, cstRep41); I.vBCSTRet = 21; I.vICMSSTRet = 3.78; }},
    {"cstRep60", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cstRep60); I.vBCSTRet = 21; I.pST = 18; I.vICMSSTRet = 3.78; I.vBCSTDest = 21; I.vICMSSTDest = 1; }},
    {"cst02", 55, [](TNFe &N) { TICMS &I = Icms(N, cst02); I.qBCMono = 100; I.adRemICMS = 1.2; I.vICMSMono = 120; }},
    {"cst15_reducao", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cst15); I.qBCMono = 100; I.adRemICMS = 1.2; I.vICMSMono = 120; I.qBCMonoReten = 50;
         I.adRemICMSReten = 1.2; I.vICMSMonoReten = 60; I.pRedAdRem = 10; I.motRedAdRem = motTranspColetivo; }},
    {"cst53", 55, [](TNFe &N) {
         TICMS &I = Icms(N, cst53); I.qBCMono = 100; I.adRemICMS = 1.2; I.vICMSMonoOp = 120; I.pDif = 12.5;
         I.vICMSMonoDif = 15; I.vICMSMono = 105; }},
    {"cst61", 55, [](TNFe &N) { TICMS &I = Icms(N, cst61); I.qBCMonoRet = 100; I.adRemICMSRet = 1.2; I.vICMSMonoRet = 120; }},
    {"csosn101", 55, [](TNFe &N) { TICMS &I = Simples(N, csosn101); I.pCredSN = 1.25; I.vCredICMSSN = 0.26; }},
    {"csosn102", 65, [](TNFe &N) { Simples(N, csosn102); }},
    {"csosn103_origem_vazia", 55, [](TNFe &N) { Simples(N, csosn103).orig = oeVazio; }},
    {"csosn201", 55, [](TNFe &N) {
         TICMS &I = Simples(N, csosn201); ComST(I); I.vBCFCPST = 29.4; I.pFCPST = 2; I.vFCPST = 0.59; I.pCredSN = 1;
         I.vCredICMSSN = 0.21; }},
    {"csosn202", 55, [](TNFe &N) { ComST(Simples(N, csosn202)); }},
    {"csosn203", 55, [](TNFe &N) { ComST(Simples(N, csosn203)); }},
    {"csosn300", 55, [](TNFe &N) { Simples(N, csosn300); }},
    {"csosn400_mei", 55, [](TNFe &N) { Simples(N, csosn400); N.Emit.CRT = crtMEI; }},
    {"csosn500", 65, [](TNFe &N) {
         TICMS &I = Simples(N, csosn500); I.vBCSTRet = 21; I.pST = 18; I.vICMSSTRet = 3.78; I.vBCEfet = 21; I.pICMSEfet = 18;
         I.vICMSEfet = 3.78; }},
    {"csosn900", 55, [](TNFe &N) {
         TICMS &I = Simples(N, csosn900); I.modBC = dbiValorOperacao; I.vBC = 21; I.pICMS = 7; I.vICMS = 1.47; ComST(I);
         I.pCredSN = 1; I.vCredICMSSN = 0.21; }},
    {"csosn900_vazio", 55, [](TNFe &N) { Simples(N, csosn900); }},
    {"ipi_aliquota_e_ii", 55, [](TNFe &N) {
         TImposto &i = N.Det[0].Imposto;
         N.Det[0].Prod.CFOP = QStringLiteral("3102");
         i.IPI.CNPJProd = NFeW::kCNPJEmitente; i.IPI.cSelo = QStringLiteral("SELO"); i.IPI.qSelo = 2;
         i.IPI.vBC = 21; i.IPI.pIPI = 10; i.IPI.vIPI = 2.1;
         i.II.vBc = 21; i.II.vII = 1; }},
    {"ipi_unidade", 55, [](TNFe &N) {
         TIPI &ipi = N.Det[0].Imposto.IPI; ipi.CST = ipi50; ipi.cEnq = QStringLiteral("101"); ipi.qUnid = 2; ipi.vUnid = 0.5;
         ipi.vIPI = 1; }},
    {"ipi_nao_tributado", 55, [](TNFe &N) { N.Det[0].Imposto.IPI.CST = ipi53; }},
    {"pis_cofins_02_e_st_com_indicador", 55, [](TNFe &N) {
         TImposto &i = N.Det[0].Imposto; i.PIS.CST = pis02; i.COFINS.CST = cof02;
         i.PISST.vBc = 21; i.PISST.pPis = 0.65; i.PISST.vPIS = 0.14; i.PISST.indSomaPISST = ispPISSTCompoe;
         i.COFINSST.qBCProd = 2; i.COFINSST.vAliqProd = 0.1; i.COFINSST.vCOFINS = 0.2;
         i.COFINSST.indSomaCOFINSST = iscCOFINSSTNaoCompoe; }},
    {"pis_cofins_quantidade", 55, [](TNFe &N) {
         TImposto &i = N.Det[0].Imposto; i.PIS = TPIS(); i.PIS.CST = pis03; i.PIS.qBCProd = 2; i.PIS.vAliqProd = 0.1;
         i.PIS.vPIS = 0.2; i.COFINS = TCOFINS(); i.COFINS.CST = cof03; i.COFINS.qBCProd = 2; i.COFINS.vAliqProd = 0.3;
         i.COFINS.vCOFINS = 0.6; }},
    {"pis_cofins_nao_tributados", 55, [](TNFe &N) {
         TImposto &i = N.Det[0].Imposto; i.PIS = TPIS(); i.PIS.CST = pis07; i.COFINS = TCOFINS(); i.COFINS.CST = cof08; }},
    {"pis_cofins_outras", 65, [](TNFe &N) {
         TImposto &i = N.Det[0].Imposto; i.PIS = TPIS(); i.PIS.CST = pis49; i.COFINS = TCOFINS(); i.COFINS.CST = cof99;
         i.COFINS.qBCProd = 2; i.COFINS.vAliqProd = 0.3; i.COFINS.vCOFINS = 0.6; }},
    {"nfce_sem_pis_cofins", 65, [](TNFe &N) { N.Det[0].Imposto.PIS = TPIS(); N.Det[0].Imposto.COFINS = TCOFINS(); }},
    {"totais_servicos_e_retencoes", 55, [](TNFe &N) {
         N.Det[0].Imposto.vTotTrib = 5;
         TTotal &t = N.Total; t.ICMSTot.vTotTrib = 5; t.ICMSTot.vICMSMono = 1; t.ICMSTot.qBCMono = 2;
         t.ISSQNtot.vServ = 10; t.ISSQNtot.vISS = 0.5; t.ISSQNtot.dCompet = EncodeDate(2024, 3, 5);
         t.ISSQNtot.cRegTrib = RTISSSociedadeProfissionais;
         t.retTrib.vRetPIS = 0.1; t.retTrib.vIRRF = 0.15; t.retTrib.vBCIRRF = 10; }},
    {"transporte_rodoviario_completo", 55, [](TNFe &N) {
         TTransp &t = N.Transp; t.modFrete = mfContaTerceiros;
         t.Transporta.CNPJCPF = NFeW::kCNPJEmitente; t.Transporta.xNome = QStringLiteral("TRANSPORTES & CIA");
         t.Transporta.IE = QStringLiteral("ISENTO"); t.Transporta.xEnder = QStringLiteral("RUA A, 1");
         t.Transporta.xMun = QStringLiteral("SAO PAULO"); t.Transporta.UF = QStringLiteral("SP");
         t.retTransp.vServ = 100; t.retTransp.vBCRet = 100; t.retTransp.pICMSRet = 12; t.retTransp.vICMSRet = 12;
         t.retTransp.CFOP = QStringLiteral("5352"); t.retTransp.cMunFG = 3550308;
         t.veicTransp.placa = QStringLiteral("ABC1D23"); t.veicTransp.UF = QStringLiteral("SP");
         t.veicTransp.RNTC = QStringLiteral("12345678");
         for (int i = 0; i < 2; ++i) { TReboqueCollectionItem &r = t.Reboque.New(); r.placa = QStringLiteral("REB1234"); }
         TVolCollectionItem &v = t.Vol.New(); v.qVol = 3; v.esp = QStringLiteral("CAIXA"); v.marca = QStringLiteral("X");
         v.nVol = QStringLiteral("1-3"); v.pesoL = 10.5; v.pesoB = 11; v.Lacres.New().nLacre = QStringLiteral("L1");
         t.Vol.New(); }},
    {"transporte_vagao_e_balsa", 55, [](TNFe &N) {
         N.Transp.modFrete = mfProprioRemetente; N.Transp.vagao = QStringLiteral("V1"); N.Transp.balsa = QStringLiteral("B1"); }},
    {"cobranca_e_cartao", 55, [](TNFe &N) {
         N.Cobr.Fat.nFat = QStringLiteral("F1"); N.Cobr.Fat.vOrig = 21; N.Cobr.Fat.vLiq = 21;
         for (int i = 0; i < 2; ++i) {
             TDupCollectionItem &d = N.Cobr.Dup.New(); d.nDup = QStringLiteral("00%1").arg(i + 1);
             d.dVenc = EncodeDate(2024, 4 + i, 5); d.vDup = 10.5;
         }
         TpagCollectionItem &p = N.pag[0]; p.indPag = ipPrazo; p.tPag = fpCartaoCredito; p.tpIntegra = tiPagNaoIntegrado;
         p.CNPJ = NFeW::kCNPJEmitente; p.tBand = bcMasterCard; p.cAut = QStringLiteral("123456");
         p.CNPJReceb = NFeW::kCNPJEmitente; p.idTermPag = QStringLiteral("TERM01");
         p.CNPJPag = NFeW::kCNPJEmitente; p.UFPag = QStringLiteral("SP");
         TpagCollectionItem &q = N.pag.New(); q.tPag = fpOutro; q.xPag = QStringLiteral("PERMUTA"); q.vPag = 1;
         q.dPag = EncodeDate(2024, 3, 5);
         N.pag.vTroco = 1;
         N.Ide.indIntermed = iiOperacaoComIntermediador;
         N.infIntermed.CNPJ = NFeW::kCNPJEmitente; N.infIntermed.idCadIntTran = QStringLiteral("loja-exemplo"); }},
};
INSTANTIATE_TEST_SUITE_P(Documentos, NFeWSchemaTributos, testing::ValuesIn(kDocumentos),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
