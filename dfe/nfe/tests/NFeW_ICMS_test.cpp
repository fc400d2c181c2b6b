// The ICMS group of an item: which sub-group each regime, CST and CSOSN gets, and its exact
// contents by layout version, state and forcing option.
#include "NFeW_Grupos.h"

namespace {

// Runs a table of ICMS cases through the XML writer and compares the resulting element as text, so
// a change in tag order, decimals or omitted fields fails a case. Each row names a layout version,
// a tax regime, forcing bits and a small function that fills the tax fields. The single
// parameterised test applies the row to a fresh sample document, writes it through the base
// fixture and cuts out the ICMS element. It then looks through the alerts which that same write
// left in the fixture, so the XML has to be generated before the alerts are checked.
enum TForcar { fNada = 0, f938 = 1, f906 = 2 };

// One table row. Its text members are bare pointers, which works because the rows are built from
// string literals that live as long as the program.
struct CasoICMS {
    // Becomes the last part of the test name, so it must be unique in the table and use letters,
    // digits and underscores, as GoogleTest requires.
    const char *nome;
    double versao;
    TdznCRT crt;
    // A bit mask of TForcar values held as an int, so a row can combine them: f938 | f906 gives 3
    // and turns both options on.
    int forcar;
    // A plain function pointer, so a row's lambda cannot capture anything. It also receives the
    // document, for cases that depend on fields outside the ICMS group, such as the state or the
    // final consumer flag.
    void (*preparar)(TICMS &, TNFe &);
    const char *esperado;        // the whole ICMS element
    const char *alerta;          // a piece of the one expected alert, or nullptr for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoICMS. Without it, a failing case would be described by a dump of the struct's bytes instead
// of its name.
void PrintTo(const CasoICMS &c, std::ostream *os) { *os << c.nome; }

// Grupos already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base. Deriving from Grupos also fixes the time zone at
// -03:00 for the length of each case.
class NFeWICMS : public NFeW::Grupos, public testing::WithParamInterface<CasoICMS> {};

// The order of the set-up matters: sample first, then version and regime, then a blank ICMS group,
// then the row's own values. The checks use EXPECT, so a wrong element does not hide what the
// alerts say.
TEST_P(NFeWICMS, GrupoComoOLeiautePede)
{
    const CasoICMS &c = GetParam();
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.infNFe.Versao = c.versao;
    N.Emit.CRT = c.crt;
    TICMS &I = N.Det[0].Imposto.ICMS;
    I = TICMS();
    c.preparar(I, N);
    // Gerar calls this on the writer's options just before it generates the XML. Capturing by
    // reference is fine because the call ends before c goes out of scope.
    const QString xml = Gerar(N, [&](TNFeXmlWriterOptions &o) {
        // Both options are set explicitly in each case, so the writer's defaults have no
        // influence. With forcar = 1, the test 1 & 1 gives fgtSempre here, while 1 & 2 gives 0 and
        // so fgtNunca for the 906 option.
        o.ForcarGerarTagRejeicao938 = (c.forcar & f938) ? fgtSempre : fgtNunca;
        o.ForcarGerarTagRejeicao906 = (c.forcar & f906) ? fgtSempre : fgtNunca;
    });
    // The pattern in Grupo needs a space, a slash or a closing bracket right after the tag name,
    // so ICMS matches the outer element and not ICMS00 or ICMSPart. If the element were missing,
    // the result would be an empty string and the comparison would fail.
    EXPECT_EQ(Grupo(xml, QStringLiteral("ICMS")).toStdString(), c.esperado);
    if (c.alerta) {
        // Passes when at least one alert contains the fragment; further alerts do not fail the
        // case. The fragment is decoded as UTF-8 because several rows contain accented text. On
        // failure the whole alert list is printed.
        EXPECT_TRUE(TemAlerta(QString::fromUtf8(c.alerta))) << FAlertas.join(QLatin1Char('\n')).toStdString();
    } else {
        // The sample may raise alerts about other groups, so the list need not be empty. What
        // fails the case is an alert containing /orig or an identifier starting with ID:N, the
        // prefix seen in the expected alerts of this table.
        for (const QString &a : FAlertas)
            EXPECT_FALSE(a.contains(QLatin1String("/orig")) || a.contains(QLatin1String("ID:N")))
                << a.toStdString();
    }
}

// Fields a row leaves unset show their defaults in the expected text, for example modBC as 0 or
// motDesICMS as 1. Amounts carry 2 decimals. Most rates carry 4 in layouts 3.10 and 4.00 and 2 in
// layouts 2.00 and 3.00, with exceptions pinned by their own rows.
const CasoICMS kCasos[] = {
    {"cst00_com_fcp", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // ICMS00 carries the FCP rate and value but no base of its own, and they close the group.
         I.CST = cst00; I.modBC = dbiValorOperacao; I.vBC = 100; I.pICMS = 18; I.vICMS = 18; I.pFCP = 2; I.vFCP = 2; },
     "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><pFCP>2.0000</pFCP><vFCP>2.00</vFCP></ICMS00></ICMS>", nullptr},
    {"cst00_leiaute_200_aliquota_2_casas_sem_fcp", 2.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Same input as the row above under layout 2.00: the rate drops to 2 decimals, and the
         // FCP pair is left out without an ID:N alert.
         I.CST = cst00; I.modBC = dbiValorOperacao; I.vBC = 100; I.pICMS = 18; I.vICMS = 18; I.pFCP = 2; I.vFCP = 2; },
     "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
     "<vICMS>18.00</vICMS></ICMS00></ICMS>", nullptr},
    {"cst00_excesso_de_receita_usa_cst", 4.00, crtSimplesExcessoReceita, fNada, [](TICMS &I, TNFe &) {
         // Both codes are filled in on purpose. This regime has to follow CST, so the result is
         // ICMS00 and the CSOSN value leaves no trace.
         I.CST = cst00; I.CSOSN = csosn101; I.vBC = 10; I.pICMS = 7; I.vICMS = 0.7; },
     "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>10.00</vBC><pICMS>7.0000</pICMS>"
     "<vICMS>0.70</vICMS></ICMS00></ICMS>", nullptr},
    // ICMS10 has no sharing fields in any layout: only ICMSPart carries them.
    {"cst10_partilha_fica_fora_do_icms10", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // pRedBC and vICMSDeson are also filled in and must not appear in ICMS10. The alert
         // expected here is the one about UFST. The ST value is 120 x 18% = 21.60 less the 18.00
         // of own ICMS, giving 3.60.
         I.CST = cst10; I.vBC = 100; I.pICMS = 18; I.vICMS = 18; I.pRedBC = 10; I.UFST = QStringLiteral("RJ");
         I.pBCOp = 50; I.vBCST = 120; I.pICMSST = 18; I.vICMSST = 3.6; I.vICMSDeson = 5; },
     "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><modBCST>0</modBCST><vBCST>120.00</vBCST><pICMSST>18.0000</pICMSST>"
     "<vICMSST>3.60</vICMSST></ICMS10></ICMS>", "ID:N24/UFST"},
    {"cst10_fcp_e_desoneracao_st", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Covers the optional blocks of ICMS10 in their order: FCP after the own ICMS, FCP-ST
         // after the ST value, and the ST relief last. The ST value is 140 x 18% = 25.20 less
         // 18.00, giving 7.20. pMVAST has 4 decimals here, unlike in ICMS90.
         I.CST = cst10; I.vBC = 100; I.pICMS = 18; I.vICMS = 18; I.vBCFCP = 100; I.pFCP = 1; I.vFCP = 1;
         I.modBCST = dbisMargemValorAgregado; I.pMVAST = 40; I.vBCST = 140; I.pICMSST = 18; I.vICMSST = 7.2;
         I.vBCFCPST = 140; I.pFCPST = 2; I.vFCPST = 2.8; I.vICMSSTDeson = 1; I.motDesICMSST = mdiOutros; },
     "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><vBCFCP>100.00</vBCFCP><pFCP>1.0000</pFCP><vFCP>1.00</vFCP><modBCST>4</modBCST>"
     "<pMVAST>40.0000</pMVAST><vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST>"
     "<vBCFCPST>140.00</vBCFCPST><pFCPST>2.0000</pFCPST><vFCPST>2.80</vFCPST><vICMSSTDeson>1.00</vICMSSTDeson>"
     "<motDesICMSST>9</motDesICMSST></ICMS10></ICMS>", nullptr},
    {"cstPart10_partilha_e_desoneracao", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Same amounts as the cst10 sharing row, but this code selects ICMSPart while still
         // writing CST 10. Here pRedBC follows vBC and has 2 decimals, whereas ICMS20 puts it
         // before vBC with 4. The sharing pair comes after the ST values and the relief closes the
         // group.
         I.CST = cstPart10; I.vBC = 100; I.pICMS = 18; I.vICMS = 18; I.pRedBC = 10; I.UFST = QStringLiteral("RJ");
         I.pBCOp = 50; I.vBCST = 120; I.pICMSST = 18; I.vICMSST = 3.6; I.vICMSDeson = 5; I.indDeduzDeson = tieSim; },
     "<ICMS><ICMSPart><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>100.00</vBC><pRedBC>10.00</pRedBC>"
     "<pICMS>18.0000</pICMS><vICMS>18.00</vICMS><modBCST>0</modBCST><vBCST>120.00</vBCST><pICMSST>18.0000</pICMSST>"
     "<vICMSST>3.60</vICMSST><pBCOp>50.0000</pBCOp><UFST>RJ</UFST><vICMSDeson>5.00</vICMSDeson>"
     "<motDesICMS>1</motDesICMS><indDeduzDeson>1</indDeduzDeson></ICMSPart></ICMS>", nullptr},
    {"cstPart10_sem_fcp_nem_desoneracao_st", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // The FCP fields are filled in to prove that ICMSPart leaves them out. The ST relief is
         // left out too, and that omission must be reported by an alert.
         I.CST = cstPart10; I.vBC = 100; I.pICMS = 18; I.vICMS = 18; I.vBCST = 120; I.pICMSST = 18; I.vICMSST = 3.6;
         I.UFST = QStringLiteral("RJ"); I.pBCOp = 50; I.vBCFCP = 100; I.pFCP = 1; I.vFCP = 1; I.vICMSSTDeson = 2; },
     "<ICMS><ICMSPart><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><modBCST>0</modBCST><vBCST>120.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>3.60</vICMSST>"
     "<pBCOp>50.0000</pBCOp><UFST>RJ</UFST></ICMSPart></ICMS>",
     "ID:N33a/vICMSSTDeson(Valor do ICMS- ST desonerado) - Desoneração do ICMS-ST não é informada no grupo ICMSPart"},
    {"cst20_310_desoneracao_sem_indicador", 3.10, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Layout 3.10 writes the relief value and its reason but not indDeduzDeson, even though
         // it is set to tieSim. The value is 90 x 18% = 16.20.
         I.CST = cst20; I.pRedBC = 10; I.vBC = 90; I.pICMS = 18; I.vICMS = 16.2; I.vICMSDeson = 3; I.indDeduzDeson = tieSim; },
     "<ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>0</modBC><pRedBC>10.0000</pRedBC><vBC>90.00</vBC>"
     "<pICMS>18.0000</pICMS><vICMS>16.20</vICMS><vICMSDeson>3.00</vICMSDeson><motDesICMS>1</motDesICMS></ICMS20></ICMS>",
     nullptr},
    {"cstPart20_310_sem_desoneracao", 3.10, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Same amounts as the row above with the sharing code: in 3.10 it still lands in ICMS20,
         // but the relief fields disappear.
         I.CST = cstPart20; I.pRedBC = 10; I.vBC = 90; I.pICMS = 18; I.vICMS = 16.2; I.vICMSDeson = 3; I.indDeduzDeson = tieSim; },
     "<ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>0</modBC><pRedBC>10.0000</pRedBC><vBC>90.00</vBC>"
     "<pICMS>18.0000</pICMS><vICMS>16.20</vICMS></ICMS20></ICMS>", nullptr},
    {"cst30_300_desoneracao_so_desde_310", 3.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Pairs with the cst70 row below: at the same layout 3.00, ICMS30 drops the relief while
         // ICMS70 writes it. The version limit therefore belongs to the group and cannot be shared
         // between them.
         I.CST = cst30; I.vBCST = 100; I.pICMSST = 18; I.vICMSST = 18; I.vICMSDeson = 2; },
     "<ICMS><ICMS30><orig>0</orig><CST>30</CST><modBCST>0</modBCST><vBCST>100.00</vBCST><pICMSST>18.00</pICMSST>"
     "<vICMSST>18.00</vICMSST></ICMS30></ICMS>", nullptr},
    {"cst70_300_desoneracao_desde_300", 3.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // The ST value is 100 x 18% = 18.00 less the 16.20 of own ICMS, giving 1.80. The reason
         // code 1 is the default, written because there is a relief value.
         I.CST = cst70; I.pRedBC = 10; I.vBC = 90; I.pICMS = 18; I.vICMS = 16.2; I.vBCST = 100; I.pICMSST = 18;
         I.vICMSST = 1.8; I.vICMSDeson = 2; },
     "<ICMS><ICMS70><orig>0</orig><CST>70</CST><modBC>0</modBC><pRedBC>10.00</pRedBC><vBC>90.00</vBC>"
     "<pICMS>18.00</pICMS><vICMS>16.20</vICMS><modBCST>0</modBCST><vBCST>100.00</vBCST><pICMSST>18.00</pICMSST>"
     "<vICMSST>1.80</vICMSST><vICMSDeson>2.00</vICMSDeson><motDesICMS>1</motDesICMS></ICMS70></ICMS>", nullptr},
    {"cst40_200_valor_e_motivo", 2.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) { I.CST = cst40; I.vICMS = 10; },
     "<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMS>10.00</vICMS><motDesICMS>1</motDesICMS></ICMS40></ICMS>", nullptr},
    {"cst41_400_desoneracao_sem_vicms", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // In layout 4.00 the relief is taken from vICMSDeson, so the 10 in vICMS must not appear;
         // the 2.00 row above writes vICMS instead. tieNao is written as 0, which differs from
         // leaving the tag out.
         I.CST = cst41; I.vICMS = 10; I.vICMSDeson = 4; I.indDeduzDeson = tieNao; },
     "<ICMS><ICMS40><orig>0</orig><CST>41</CST><vICMSDeson>4.00</vICMSDeson><motDesICMS>1</motDesICMS>"
     "<indDeduzDeson>0</indDeduzDeson></ICMS40></ICMS>", nullptr},
    {"cst50_em_icms40", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) { I.orig = oeEstrangeiraImportacaoDireta; I.CST = cst50; },
     "<ICMS><ICMS40><orig>1</orig><CST>50</CST></ICMS40></ICMS>", nullptr},
    {"cst51_sp_exige_zeros", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) { I.CST = cst51; I.modBC = dbiValorOperacao; },
     "<ICMS><ICMS51><orig>0</orig><CST>51</CST><modBC>3</modBC><pRedBC>0.0000</pRedBC><vBC>0.00</vBC>"
     "<pICMS>0.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif><vICMSDif>0.00</vICMSDif><vICMS>0.00</vICMS>"
     "</ICMS51></ICMS>", nullptr},
    {"cst51_mg_omite_zeros", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &N) {
         // With state code 31 and modBC set to dbiNenhum, the zero fields are omitted. The row
         // above keeps the sample's state and expects each of them written as zero.
         N.Ide.cUF = 31; I.CST = cst51; I.modBC = dbiNenhum; },
     "<ICMS><ICMS51><orig>0</orig><CST>51</CST></ICMS51></ICMS>", nullptr},
    {"cst51_diferimento_do_fcp", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &N) {
         // Deferral worked through: 100 x 18% = 18.00 for the operation, 50% of it deferred is
         // 9.00, and 9.00 remains due. The deferred FCP pair is written although no other FCP
         // field is filled in.
         N.Ide.cUF = 31; I.CST = cst51; I.modBC = dbiNenhum; I.vBC = 100; I.pICMS = 18; I.vICMSOp = 18; I.pDif = 50;
         I.vICMSDif = 9; I.vICMS = 9; I.pFCPDif = 50; I.vFCPDif = 1; },
     "<ICMS><ICMS51><orig>0</orig><CST>51</CST><vBC>100.00</vBC><pICMS>18.0000</pICMS><vICMSOp>18.00</vICMSOp>"
     "<pDif>50.0000</pDif><vICMSDif>9.00</vICMSDif><vICMS>9.00</vICMS><pFCPDif>50.0000</pFCPDif><vFCPDif>1.00</vFCPDif>"
     "</ICMS51></ICMS>", nullptr},
    {"cst60_zeros_sem_retido", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) { I.CST = cst60; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>", nullptr},
    {"cst60_forcado_938", 4.00, crtRegimeNormal, f938, [](TICMS &I, TNFe &) { I.CST = cst60; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>", nullptr},
    {"cst60_906_sem_consumidor_final", 4.00, crtRegimeNormal, f906, [](TICMS &I, TNFe &) { I.CST = cst60; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>", nullptr},
    {"cst60_906_consumidor_final", 4.00, crtRegimeNormal, f906, [](TICMS &I, TNFe &N) {
         // Forcing 906 takes effect here because the buyer is a final consumer. The row above has
         // the same flag without this change and expects no effective-value fields.
         N.Ide.indFinal = cfConsumidorFinal; I.CST = cst60; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet>"
     "<pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet></ICMS60></ICMS>", nullptr},
    {"cst60_retido_sem_938_omite_substituto", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Without forcing 938 the zero vICMSSubstituto is skipped even though its neighbours are
         // written; the forced row above shows it as 0.00 between pST and vICMSSTRet.
         I.CST = cst60; I.vBCSTRet = 50; I.pST = 18; I.vICMSSTRet = 9; I.vBCFCPSTRet = 50; I.pFCPSTRet = 2; I.vFCPSTRet = 1; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>50.00</vBCSTRet><pST>18.0000</pST><vICMSSTRet>9.00</vICMSSTRet>"
     "<vBCFCPSTRet>50.00</vBCFCPSTRet><pFCPSTRet>2.0000</pFCPSTRet><vFCPSTRet>1.00</vFCPSTRet></ICMS60></ICMS>", nullptr},
    {"cst60_leiaute_110", 1.10, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) { I.CST = cst60; I.vBCST = 50; I.vICMSST = 9; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCST>50.00</vBCST><vICMSST>9.00</vICMSST></ICMS60></ICMS>", nullptr},
    {"cst90_aliquota_st_abre_st_com_mva_2_casas", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // A non-zero ST rate alone opens the ST block, which then includes its zero base and
         // value. The own ICMS block stays closed. pMVAST has 2 decimals in this group, against 4
         // in ICMS10.
         I.CST = cst90; I.pICMSST = 18; I.pMVAST = 40; },
     "<ICMS><ICMS90><orig>0</orig><CST>90</CST><modBCST>0</modBCST><pMVAST>40.00</pMVAST><vBCST>0.00</vBCST>"
     "<pICMSST>18.0000</pICMSST><vICMSST>0.00</vICMSST></ICMS90></ICMS>", nullptr},
    {"cst90_so_icms_proprio", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // The opposite of the row above: own ICMS values open their block and no ST tag appears.
         I.CST = cst90; I.vBC = 100; I.pICMS = 12; I.vICMS = 12; },
     "<ICMS><ICMS90><orig>0</orig><CST>90</CST><modBC>0</modBC><vBC>100.00</vBC><pICMS>12.0000</pICMS>"
     "<vICMS>12.00</vICMS></ICMS90></ICMS>", nullptr},
    {"cstPart90_sem_fcp_com_partilha", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // FCP, deferral and ST relief are filled in and must all stay out of ICMSPart. pBCOp was
         // never set, yet it is written as 0.0000 beside UFST.
         I.CST = cstPart90; I.vBC = 100; I.pICMS = 12; I.vICMS = 12; I.pFCP = 2; I.vFCP = 2; I.vICMSOp = 12; I.pDif = 50;
         I.vICMSSTDeson = 1; I.UFST = QStringLiteral("MG"); },
     "<ICMS><ICMSPart><orig>0</orig><CST>90</CST><modBC>0</modBC><vBC>100.00</vBC><pICMS>12.0000</pICMS>"
     "<vICMS>12.00</vICMS><pBCOp>0.0000</pBCOp><UFST>MG</UFST></ICMSPart></ICMS>", nullptr},
    {"cst90_diferimento_e_fcp_diferido", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Here 50% of 18.00 is deferred, leaving 9.00. vICMSOp, pDif and vICMSDif sit between the
         // rate and vICMS, and the relief comes last with its explicit reason, written as 9.
         I.CST = cst90; I.vBC = 100; I.pICMS = 18; I.vICMSOp = 18; I.pDif = 50; I.vICMSDif = 9; I.vICMS = 9;
         I.pFCPDif = 10; I.vFCPDif = 0.2; I.vICMSDeson = 1; I.motDesICMS = mdiOutros; },
     "<ICMS><ICMS90><orig>0</orig><CST>90</CST><modBC>0</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMSOp>18.00</vICMSOp><pDif>50.0000</pDif><vICMSDif>9.00</vICMSDif><vICMS>9.00</vICMS><pFCPDif>10.0000</pFCPDif>"
     "<vFCPDif>0.20</vFCPDif><vICMSDeson>1.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS90></ICMS>", nullptr},
    {"cstPart10_uf_vazia_avisa", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // An empty UFST is still written as an empty tag and reported by an alert, so the gap is
         // not passed over silently.
         I.CST = cstPart10; I.vBC = 100; I.pICMS = 18; I.vICMS = 18; I.vBCST = 120; I.pICMSST = 18; I.vICMSST = 3.6; I.pBCOp = 50; },
     "<ICMS><ICMSPart><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><modBCST>0</modBCST><vBCST>120.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>3.60</vICMSST>"
     "<pBCOp>50.0000</pBCOp><UFST></UFST></ICMSPart></ICMS>",
     "ID:N24/UFST(UF para qual é devido o ICMS ST) - Nenhum valor informado"},
    {"cstRep60_400_icmsst", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // The destination pair is written even when zero, while pST and vICMSSubstituto are left
         // out because 938 is not forced. The cstRep41 row shows the same group with them forced.
         I.CST = cstRep60; I.vBCSTRet = 10; I.vICMSSTRet = 1.8; },
     "<ICMS><ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>10.00</vBCSTRet><vICMSSTRet>1.80</vICMSSTRet>"
     "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST></ICMS>", nullptr},
    {"cstRep60_310_chama_icms60", 3.10, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Same input as the row above under 3.10: the contents are identical and the element name
         // alone changes to ICMS60.
         I.CST = cstRep60; I.vBCSTRet = 10; I.vICMSSTRet = 1.8; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>10.00</vBCSTRet><vICMSSTRet>1.80</vICMSSTRet>"
     "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMS60></ICMS>", nullptr},
    {"cstRep41_forcado_938", 4.00, crtRegimeNormal, f938, [](TICMS &I, TNFe &) { I.CST = cstRep41; },
     "<ICMS><ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>0.00</vBCSTDest>"
     "<vICMSSTDest>0.00</vICMSSTDest></ICMSST></ICMS>", nullptr},
    {"cst02_monofasico", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Quantity and unit rate carry 4 decimals and the value 2: 100 x 1.2345 = 123.45.
         I.CST = cst02; I.qBCMono = 100; I.adRemICMS = 1.2345; I.vICMSMono = 123.45; },
     "<ICMS><ICMS02><orig>0</orig><CST>02</CST><qBCMono>100.0000</qBCMono><adRemICMS>1.2345</adRemICMS>"
     "<vICMSMono>123.45</vICMSMono></ICMS02></ICMS>", nullptr},
    {"cst15_sem_reducao_adrem", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // A reduction reason without a percentage is dropped: pRedAdRem is zero, so motRedAdRem
         // is left out although it is set.
         I.CST = cst15; I.qBCMono = 10; I.adRemICMS = 1; I.vICMSMono = 10; I.qBCMonoReten = 5; I.adRemICMSReten = 1;
         I.vICMSMonoReten = 5; I.motRedAdRem = motOutros; },
     "<ICMS><ICMS15><orig>0</orig><CST>15</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.0000</adRemICMS>"
     "<vICMSMono>10.00</vICMSMono><qBCMonoReten>5.0000</qBCMonoReten><adRemICMSReten>1.0000</adRemICMSReten>"
     "<vICMSMonoReten>5.00</vICMSMonoReten></ICMS15></ICMS>", nullptr},
    {"cst15_com_reducao_adrem", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // Same input plus a 10 percent reduction, which brings out both tags. The percentage has
         // 2 decimals.
         I.CST = cst15; I.qBCMono = 10; I.adRemICMS = 1; I.vICMSMono = 10; I.qBCMonoReten = 5; I.adRemICMSReten = 1;
         I.vICMSMonoReten = 5; I.pRedAdRem = 10; I.motRedAdRem = motOutros; },
     "<ICMS><ICMS15><orig>0</orig><CST>15</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.0000</adRemICMS>"
     "<vICMSMono>10.00</vICMSMono><qBCMonoReten>5.0000</qBCMonoReten><adRemICMSReten>1.0000</adRemICMSReten>"
     "<vICMSMonoReten>5.00</vICMSMonoReten><pRedAdRem>10.00</pRedAdRem><motRedAdRem>9</motRedAdRem></ICMS15></ICMS>",
     nullptr},
    {"cst53_diferimento_total_2_casas", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         // A full deferral is written as 100.00 with 2 decimals, while the partial 12.5 in the
         // next row becomes 12.5000. The zero rate and value fields are omitted.
         I.CST = cst53; I.qBCMono = 10; I.pDif = 100; },
     "<ICMS><ICMS53><orig>0</orig><CST>53</CST><qBCMono>10.0000</qBCMono><pDif>100.00</pDif></ICMS53></ICMS>", nullptr},
    {"cst53_no_simples_parcial_4_casas", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) {
         // Under the Simples regime CST 53 takes precedence over the CSOSN that is also set. The
         // amounts are 10 x 1 = 10.00, of which 12.5% or 1.25 is deferred, leaving 8.75.
         I.CST = cst53; I.CSOSN = csosn102; I.qBCMono = 10; I.adRemICMS = 1; I.vICMSMonoOp = 10; I.pDif = 12.5;
         I.vICMSMonoDif = 1.25; I.vICMSMono = 8.75; },
     "<ICMS><ICMS53><orig>0</orig><CST>53</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.0000</adRemICMS>"
     "<vICMSMonoOp>10.00</vICMSMonoOp><pDif>12.5000</pDif><vICMSMonoDif>1.25</vICMSMonoDif><vICMSMono>8.75</vICMSMono>"
     "</ICMS53></ICMS>", nullptr},
    {"cst61_retido_anteriormente", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) {
         I.CST = cst61; I.qBCMonoRet = 10; I.adRemICMSRet = 1; I.vICMSMonoRet = 10; },
     "<ICMS><ICMS61><orig>0</orig><CST>61</CST><qBCMonoRet>10.0000</qBCMonoRet><adRemICMSRet>1.0000</adRemICMSRet>"
     "<vICMSMonoRet>10.00</vICMSMonoRet></ICMS61></ICMS>", nullptr},
    // No schema has ICMS80, ICMS81 or a bare inner ICMS: nothing invalid is written, an alert says why.
    {"cst80_sem_grupo_no_leiaute", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) { I.CST = cst80; I.vICMS = 1; },
     "<ICMS></ICMS>", "ID:N12/CST(Código da situação tributária) - CST sem grupo de ICMS no leiaute: 80"},
    {"cst45_sem_grupo_no_leiaute", 4.00, crtRegimeNormal, fNada, [](TICMS &I, TNFe &) { I.CST = cst45; },
     "<ICMS></ICMS>", "CST sem grupo de ICMS no leiaute: 45"},
    {"csosn101_credito_zero_escrito", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) { I.CSOSN = csosn101; },
     "<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>0.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN>"
     "</ICMSSN101></ICMS>", nullptr},
    {"csosn103_origem_vazia_em_icmssn102", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) {
         // An empty origin removes the orig tag altogether and must raise no alert. CST and vICMS
         // are filled in to show that this regime ignores them.
         I.orig = oeVazio; I.CSOSN = csosn103; I.CST = cst00; I.vICMS = 5; },
     "<ICMS><ICMSSN102><CSOSN>103</CSOSN></ICMSSN102></ICMS>", nullptr},
    {"csosn400_mei", 4.00, crtMEI, fNada, [](TICMS &I, TNFe &) { I.CSOSN = csosn400; },
     "<ICMS><ICMSSN102><orig>0</orig><CSOSN>400</CSOSN></ICMSSN102></ICMS>", nullptr},
    {"csosn201_st_fcp_e_credito", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) {
         // ICMSSN201 ends with the credit pair, after the ST and FCP-ST blocks.
         I.CSOSN = csosn201; I.vBCST = 100; I.pICMSST = 18; I.vICMSST = 18; I.vBCFCPST = 100; I.pFCPST = 1; I.vFCPST = 1;
         I.pCredSN = 2; I.vCredICMSSN = 2; },
     "<ICMS><ICMSSN201><orig>0</orig><CSOSN>201</CSOSN><modBCST>0</modBCST><vBCST>100.00</vBCST>"
     "<pICMSST>18.0000</pICMSST><vICMSST>18.00</vICMSST><vBCFCPST>100.00</vBCFCPST><pFCPST>1.0000</pFCPST>"
     "<vFCPST>1.00</vFCPST><pCredSN>2.0000</pCredSN><vCredICMSSN>2.00</vCredICMSSN></ICMSSN201></ICMS>", nullptr},
    {"csosn203_em_icmssn202", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) {
         // ICMSSN202 has no credit fields, so the pCredSN set here must not be written.
         I.CSOSN = csosn203; I.vBCST = 100; I.pICMSST = 18; I.vICMSST = 18; I.pCredSN = 2; },
     "<ICMS><ICMSSN202><orig>0</orig><CSOSN>203</CSOSN><modBCST>0</modBCST><vBCST>100.00</vBCST>"
     "<pICMSST>18.0000</pICMSST><vICMSST>18.00</vICMSST></ICMSSN202></ICMS>", nullptr},
    {"csosn500_310_so_retido", 3.10, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) {
         // pST, the retained FCP base and the effective base are filled in but do not appear at
         // layout 3.10, which expects just the retained base and value.
         I.CSOSN = csosn500; I.vBCSTRet = 10; I.vICMSSTRet = 1.8; I.pST = 18; I.vBCFCPSTRet = 5; I.vBCEfet = 3; },
     "<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>10.00</vBCSTRet><vICMSSTRet>1.80</vICMSSTRet>"
     "</ICMSSN500></ICMS>", nullptr},
    {"csosn900_so_cabecalho", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) {
         // Neither an ST rate nor a credit value on its own opens a block here. This differs from
         // CST 90, where the ST rate alone is enough.
         I.CSOSN = csosn900; I.vCredICMSSN = 5; I.pICMSST = 18; },
     "<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900></ICMS>", nullptr},
    {"csosn900_completo", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) {
         // vBC comes before pRedBC in this group. The own value is 100 less 10% = 90, times 7% =
         // 6.30; the ST value is 50 x 18% = 9.00 less 6.30, giving 2.70.
         I.CSOSN = csosn900; I.modBC = dbiValorOperacao; I.vBC = 100; I.pRedBC = 10; I.pICMS = 7; I.vICMS = 6.3;
         I.vBCST = 50; I.pICMSST = 18; I.vICMSST = 2.7; I.pCredSN = 1.5; I.vCredICMSSN = 1.5; },
     "<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>100.00</vBC><pRedBC>10.0000</pRedBC>"
     "<pICMS>7.0000</pICMS><vICMS>6.30</vICMS><modBCST>0</modBCST><vBCST>50.00</vBCST><pICMSST>18.0000</pICMSST>"
     "<vICMSST>2.70</vICMSST><pCredSN>1.5000</pCredSN><vCredICMSSN>1.50</vCredICMSSN></ICMSSN900></ICMS>", nullptr},
    {"csosn_vazio_sem_grupo", 4.00, crtSimplesNacional, fNada, [](TICMS &I, TNFe &) { I.CSOSN = csosnVazio; },
     "<ICMS></ICMS>", "ID:N12a/CSOSN(Código de Situação da Operação – Simples Nacional) - Nenhum valor informado"},
};
// A row added to kCasos is picked up here without further registration. The name function replaces
// GoogleTest's numeric suffix, so a case can be filtered by name, as in
// Casos/NFeWICMS.GrupoComoOLeiautePede/cst00_com_fcp.
INSTANTIATE_TEST_SUITE_P(Casos, NFeWICMS, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
