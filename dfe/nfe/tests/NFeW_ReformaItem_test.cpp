// The tax-reform item groups IS and IBSCBS, and the documents that carry them judged by the
// schemas of the layout package 010.
#include "NFeW_CasosGrupo.h"
#include "NFeW_Documentos.h"

namespace {

using NFeW::CasoGrupo;
using NFeW::Grupos;
using NFeW::IbsCbs;

// Own suite for the reform rows. They start from IbsCbs, which fills the first item's group and
// returns a reference to it, so a row can adjust single fields afterwards.
class NFeWReformaItem : public NFeW::CasosGrupo {};

TEST_P(NFeWReformaItem, GrupoComoOLeiautePede) { Conferir(); }

// A macro and not a constant, because the rows depend on the compiler joining adjacent string
// literals. The values follow from the base of 21: 0.1 % is 0.021, written 0.02; 0.05 % is 0.0105,
// written 0.01; together 0.03; and 0.9 % is 0.189, written 0.19.
#define GIBSCBS_BASICO                                                                                                   \
    "<gIBSCBS><vBC>21.00</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>0.02</vIBSUF></gIBSUF><gIBSMun><pIBSMun>0.0500"  \
    "</pIBSMun><vIBSMun>0.01</vIBSMun></gIBSMun><vIBS>0.03</vIBS><gCBS><pCBS>0.9000</pCBS><vCBS>0.19</vCBS></gCBS>"   \
    "</gIBSCBS>"

// 1.5 % of 21 is 0.315, rounded to 0.32. The unit and the rate per unit stay empty; the rows that
// need them add them.
void IS(TNFe &N)
{
    TgIS &is = N.Det[0].Imposto.ISel;
    is.CSTIS = QStringLiteral("000");
    is.cClassTribIS = QStringLiteral("000001");
    is.vBCIS = 21;
    is.pIS = 1.5;
    is.vIS = 0.32;
}

// The CST together with the model decides which inner group follows: cst550, for example, brings
// gIBSCBS in model 55 but not in 65. Without cClassTrib the item's group and the document total
// both disappear.
const CasoGrupo kCasos[] = {
    {"cst000_nfe", 55, 4.00, [](TNFe &N) { IbsCbs(N, cst000); }, "IBSCBS",
     "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>" GIBSCBS_BASICO "</IBSCBS>"},
    {"cst000_sem_classificacao_fica_fora", 55, 4.00, [](TNFe &N) { IbsCbs(N, cst000).cClassTrib.clear(); }, "IBSCBS", ""},
    {"sem_classificacao_sem_total", 55, 4.00, [](TNFe &N) { IbsCbs(N, cst000).cClassTrib.clear(); }, "IBSCBSTot", ""},
    {"com_grupo_total_escrito", 55, 4.00, [](TNFe &N) { IbsCbs(N, cst000); }, "vBCIBSCBS", "<vBCIBSCBS>21.00</vBCIBSCBS>"},
    {"cst550_nfce_sem_gibscbs", 65, 4.00, [](TNFe &N) { IbsCbs(N, cst550, "550001"); }, "IBSCBS",
     "<IBSCBS><CST>550</CST><cClassTrib>550001</cClassTrib></IBSCBS>"},
    {"cst550_nfe_com_gibscbs", 55, 4.00, [](TNFe &N) { IbsCbs(N, cst550, "550001"); }, "IBSCBS",
     "<IBSCBS><CST>550</CST><cClassTrib>550001</cClassTrib>" GIBSCBS_BASICO "</IBSCBS>"},
    {"cst410_doacao_e_estorno", 55, 4.00, [](TNFe &N) {
         // Only the CBS amount is filled. It is enough to open gEstornoCred, and the IBS amount is
         // then written as 0.00.
         TIBSCBS &t = IbsCbs(N, cst410, "410001"); t.indDoacao = tieSim; t.gEstornoCred.vCBSEstCred = 1; },
     "IBSCBS", "<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib><indDoacao>1</indDoacao><gEstornoCred>"
               "<vIBSEstCred>0.00</vIBSEstCred><vCBSEstCred>1.00</vCBSEstCred></gEstornoCred></IBSCBS>"},
    {"doacao_nao_fica_fora", 55, 4.00, [](TNFe &N) { IbsCbs(N, cst410, "410001").indDoacao = tieNao; }, "IBSCBS",
     "<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib></IBSCBS>"},
    {"perda_em_estoque_nfe_estorno_zerado", 55, 4.00, [](TNFe &N) {
         // No reversal amount is set: in model 55 the stock-loss debit note alone forces the group
         // out with zeros.
         N.Ide.finNFe = fnDebito; N.Ide.tpNFDebito = tdPerdaEmEstoque; IbsCbs(N, cst410, "410001"); },
     "gEstornoCred", "<gEstornoCred><vIBSEstCred>0.00</vIBSEstCred><vCBSEstCred>0.00</vCBSEstCred></gEstornoCred>"},
    {"perda_em_estoque_nfce_sem_estorno", 65, 4.00, [](TNFe &N) {
         // Same note in model 65, where the group must stay out.
         N.Ide.finNFe = fnDebito; N.Ide.tpNFDebito = tdPerdaEmEstoque; IbsCbs(N, cst410, "410001"); },
     "gEstornoCred", ""},
    {"estorno_ibs_acima_de_7_digitos", 55, 4.00, [](TNFe &N) {
         // Eight digits, one above the limit of seven. The value is written whole, and the alert
         // quotes it with a decimal comma.
         IbsCbs(N, cst410, "410001").gEstornoCred.vIBSEstCred = 123456.78; },
     "vIBSEstCred", "<vIBSEstCred>123456.78</vIBSEstCred>",
     "ID:#1/vIBSEstCred(Valor do IBS a ser estornado) - Tamanho maior que o máximo permitido [123456,78]"},
    {"credito_presumido_da_operacao_vence_o_da_zfm", 55, 4.00, [](TNFe &N) {
         TIBSCBS &t = IbsCbs(N, cst410, "410001"); t.gCredPresOper.vBCCredPres = 21; t.gCredPresOper.cCredPres = cp01;
         // The IBS side has an amount but no percentage, and its group is not expected. Only the
         // CBS side, which has both, is written.
         t.gCredPresOper.gIBSCredPres.vCredPres = 5; t.gCredPresOper.gCBSCredPres.pCredPres = 2;
         // With both amounts filled, only the suspended one is written, as 0.40; the 0.42 stays
         // out.
         t.gCredPresOper.gCBSCredPres.vCredPres = 0.42; t.gCredPresOper.gCBSCredPres.vCredPresCondSus = 0.4;
         // Filled to set up a clash with gCredPresOper: only the operation's credit may appear.
         t.gCredPresIBSZFM.tpCredPresIBSZFM = tcpBensCapital; },
     "IBSCBS", "<IBSCBS><CST>410</CST><cClassTrib>410001</cClassTrib><gCredPresOper><vBCCredPres>21.00</vBCCredPres>"
               "<cCredPres>01</cCredPres><gCBSCredPres><pCredPres>2.0000</pCredPres><vCredPresCondSus>0.40"
               "</vCredPresCondSus></gCBSCredPres></gCredPresOper></IBSCBS>"},
    {"credito_zfm_competencia", 55, 4.00, [](TNFe &N) {
         // The period keeps year and month only, so the 15th is dropped and 2025-07 is written.
         TIBSCBS &t = IbsCbs(N, cst410, "410001"); t.gCredPresIBSZFM.competApur = EncodeDate(2025, 7, 15);
         // tcpSemCredito is written as 0; the type field is not skipped for being zero.
         t.gCredPresIBSZFM.tpCredPresIBSZFM = tcpSemCredito; t.gCredPresIBSZFM.vCredPresIBSZFM = 1.5; },
     "gCredPresIBSZFM", "<gCredPresIBSZFM><competApur>2025-07</competApur><tpCredPresIBSZFM>0</tpCredPresIBSZFM>"
                        "<vCredPresIBSZFM>1.50</vCredPresIBSZFM></gCredPresIBSZFM>"},
    {"ajuste_competencia_data_zero", 55, 4.00, [](TNFe &N) { IbsCbs(N, cst811, "811001"); }, "gAjusteCompet",
     "<gAjusteCompet><competApur>1899-12</competApur><vIBS>0.00</vIBS><vCBS>0.00</vCBS></gAjusteCompet>"},
    {"ajuste_competencia_so_na_nfe", 65, 4.00, [](TNFe &N) { IbsCbs(N, cst811, "811001"); }, "gAjusteCompet", ""},
    {"transferencia_de_credito", 55, 4.00, [](TNFe &N) {
         // With cst800 the transfer group takes the place of gIBSCBS, and its two amounts are the
         // ones set here.
         TIBSCBS &t = IbsCbs(N, cst800, "800001"); t.gTransfCred.vIBS = 1; t.gTransfCred.vCBS = 2; },
     "IBSCBS", "<IBSCBS><CST>800</CST><cClassTrib>800001</cClassTrib><gTransfCred><vIBS>1.00</vIBS><vCBS>2.00</vCBS>"
               "</gTransfCred></IBSCBS>"},
    {"compra_governamental_reducao_zerada", 55, 4.00, [](TNFe &N) {
         // Filling the government purchase in the header changes the item: each of the three rates
         // gains a gRed between rate and amount, and gTribCompraGov closes the group, all written
         // even though their values are zero.
         N.Ide.gCompraGov.tpEnteGov = tcgUniao; N.Ide.gCompraGov.tpOperGov = togFornecimento; IbsCbs(N, cst000); },
     "gIBSCBS",
     "<gIBSCBS><vBC>21.00</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF><gRed><pRedAliq>0.0000</pRedAliq><pAliqEfet>0.0000"
     "</pAliqEfet></gRed><vIBSUF>0.02</vIBSUF></gIBSUF><gIBSMun><pIBSMun>0.0500</pIBSMun><gRed><pRedAliq>0.0000"
     "</pRedAliq><pAliqEfet>0.0000</pAliqEfet></gRed><vIBSMun>0.01</vIBSMun></gIBSMun><vIBS>0.03</vIBS><gCBS>"
     "<pCBS>0.9000</pCBS><gRed><pRedAliq>0.0000</pRedAliq><pAliqEfet>0.0000</pAliqEfet></gRed><vCBS>0.19</vCBS></gCBS>"
     "<gTribCompraGov><pAliqIBSUF>0.0000</pAliqIBSUF><vTribIBSUF>0.00</vTribIBSUF><pAliqIBSMun>0.0000</pAliqIBSMun>"
     "<vTribIBSMun>0.00</vTribIBSMun><pAliqCBS>0.0000</pAliqCBS><vTribCBS>0.00</vTribCBS></gTribCompraGov></gIBSCBS>"},
    // The layout in force has no gALCZFMCBS: reported, not written.
    {"diferimento_devolucao_e_zfm_na_cbs", 55, 4.00, [](TNFe &N) {
         // Deferral and refund go between pCBS and vCBS, in that order. The amount itself stays
         // 0.19, because it is taken from the model and not recalculated after the deferral.
         TgCBS &c = IbsCbs(N, cst000).gIBSCBS.gCBS; c.gDif.pDif = 10; c.gDif.vDif = 0.02; c.gDevTrib.vDevTrib = 0.1;
         c.gALCZFMCBS.vTribRegCBS = 0.19; },
     "gCBS", "<gCBS><pCBS>0.9000</pCBS><gDif><pDif>10.0000</pDif><vDif>0.02</vDif></gDif><gDevTrib><vDevTrib>0.10"
             "</vDevTrib></gDevTrib><vCBS>0.19</vCBS></gCBS>",
     "ID:UB66a/gALCZFMCBS(Grupo de alíquota zero da CBS nas áreas de livre comércio e ZFM) - Grupo não previsto no leiaute"},
    {"monofasico_quantidade_sozinha_nao_conta", 55, 4.00, [](TNFe &N) {
         // A quantity of 5 does not open gMonoPadrao, whereas a single CBS percentage opens
         // gMonoDif, with its other fields written as zeros.
         TgIBSCBSMono &m = IbsCbs(N, cst620, "620001").gIBSCBSMono; m.gMonoPadrao.qBCMono = 5; m.gMonoDif.pDifCBS = 1; },
     "gIBSCBSMono", "<gIBSCBSMono><gMonoDif><pDifIBS>0.0000</pDifIBS><vIBSMonoDif>0.00</vIBSMonoDif><pDifCBS>1.0000"
                    "</pDifCBS><vCBSMonoDif>0.00</vCBSMonoDif></gMonoDif><vTotIBSMonoItem>0.00</vTotIBSMonoItem>"
                    "<vTotCBSMonoItem>0.00</vTotCBSMonoItem></gIBSCBSMono>"},
    // The two retention groups share their fields; each names them with its own suffix.
    {"monofasico_sujeito_a_retencao", 55, 4.00, [](TNFe &N) {
         TgMonoReten &r = IbsCbs(N, cst620, "620001").gIBSCBSMono.gMonoReten;
         // The rate 12345.5 is too long for its field: it raises the alert but is still written in
         // full, with four decimals.
         r.qBCMonoReten = 3; r.adRemIBSReten = 12345.5; r.vIBSMonoReten = 1.5; r.adRemCBSReten = 0.25; r.vCBSMonoReten = 0.75; },
     "gMonoReten", "<gMonoReten><qBCMonoReten>3.0000</qBCMonoReten><adRemIBSReten>12345.5000</adRemIBSReten>"
                   "<vIBSMonoReten>1.50</vIBSMonoReten><adRemCBSReten>0.2500</adRemCBSReten>"
                   "<vCBSMonoReten>0.75</vCBSMonoReten></gMonoReten>",
     "ID:UB92/adRemIBSReten(Alíquota ad rem do imposto sujeito a retenção) - Tamanho maior que o máximo permitido"},
    {"monofasico_retido_anteriormente", 55, 4.00, [](TNFe &N) {
         TgMonoRet &r = IbsCbs(N, cst620, "620001").gIBSCBSMono.gMonoRet;
         // Fifteen integer digits exceed the field. With the cents that makes 17 digits, but the
         // whole number is still held exactly by a double, so the expected text is stable.
         r.qBCMonoRet = 2; r.adRemIBSRet = 0.5; r.vIBSMonoRet = 1; r.adRemCBSRet = 0.125; r.vCBSMonoRet = 123456789012345.0; },
     "gMonoRet", "<gMonoRet><qBCMonoRet>2.0000</qBCMonoRet><adRemIBSRet>0.5000</adRemIBSRet><vIBSMonoRet>1.00</vIBSMonoRet>"
                 "<adRemCBSRet>0.1250</adRemCBSRet><vCBSMonoRet>123456789012345.00</vCBSMonoRet></gMonoRet>",
     "ID:UB93/vCBSMonoRet(Valor da CBS monofásica retida anteriormente) - Tamanho maior que o máximo permitido"},
    {"monofasico_so_quantidade_retida_fica_fora", 55, 4.00, [](TNFe &N) {
         // Quantities alone open neither retention group, yet the two item totals are still
         // written as zeros.
         TgIBSCBSMono &m = IbsCbs(N, cst620, "620001").gIBSCBSMono; m.gMonoRet.qBCMonoRet = 2; m.gMonoReten.qBCMonoReten = 2; },
     "gIBSCBSMono", "<gIBSCBSMono><vTotIBSMonoItem>0.00</vTotIBSMonoItem><vTotCBSMonoItem>0.00</vTotCBSMonoItem></gIBSCBSMono>"},
    {"is_sem_unidade", 55, 4.00, IS, "IS",
     "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>21.00</vBCIS><pIS>1.50</pIS><vIS>0.32</vIS></IS>"},
    {"is_com_unidade", 55, 4.00, [](TNFe &N) {
         // The rate per unit and the unit come out together between pIS and vIS, with adRemIS
         // written under the tag pISEspec.
         IS(N); N.Det[0].Imposto.ISel.adRemIS = 0.5; N.Det[0].Imposto.ISel.uTrib = QStringLiteral("LT"); },
     "IS", "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>21.00</vBCIS><pIS>1.50</pIS>"
           "<pISEspec>0.5000</pISEspec><uTrib>LT</uTrib><vIS>0.32</vIS></IS>"},
    {"is_so_ad_rem_fica_fora", 55, 4.00, [](TNFe &N) {
         // CST and classification stay filled and the rate per unit is 1, but without base,
         // percentage or amount the group is left out.
         IS(N); TgIS &is = N.Det[0].Imposto.ISel; is.vBCIS = 0; is.pIS = 0; is.vIS = 0; is.adRemIS = 1; },
     "IS", ""},
    // Credit notes with a fine carry no classic group, but IS and IBSCBS still go.
    {"nota_de_credito_so_reforma", 55, 4.00, [](TNFe &N) {
         // The filled sample would normally bring ICMS, PIS and others; comparing the whole
         // imposto element proves that none of them remains.
         N.Ide.finNFe = fnCredito; N.Ide.tpNFCredito = tcMultaJuros; IS(N); IbsCbs(N, cst000); },
     "imposto", "<imposto><IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>21.00</vBCIS><pIS>1.50</pIS>"
                "<vIS>0.32</vIS></IS><IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>" GIBSCBS_BASICO
                "</IBSCBS></imposto>"},
};

// The row name is used as the test name and must stay unique within this table.
INSTANTIATE_TEST_SUITE_P(Grupos, NFeWReformaItem, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// gCompraGov of the layout has no refDFeAnt: the keys stay out, one alert each, and the group
// keeps the three fields the schema knows.
TEST_F(Grupos, CompraGovernamentalSemChavesAnterioresComAlertaPorChave)
{
    // Two different keys, so that each alert can be tied to its own key and one alert cannot stand
    // in for both.
    const QString chave1 = QStringLiteral("35240311222333000181550010000010021123456785");
    const QString chave2 = QStringLiteral("35240311222333000181550010000010031123456781");
    TNFe N;
    NFeW::PreencherAmostra(N);
    TgCompraGov &g = N.Ide.gCompraGov;
    g.tpEnteGov = tcgEstados;
    g.pRedutor = 12.5;
    g.tpOperGov = togRecebimentoPag;
    g.refDFeAnt.New().refDFEChave = chave1;
    g.refDFeAnt.New().refDFEChave = chave2;
    const QString xml = Gerar(N);
    EXPECT_EQ(Grupo(xml, QStringLiteral("gCompraGov")),
              QStringLiteral("<gCompraGov><tpEnteGov>2</tpEnteGov><pRedutor>12.5000</pRedutor><tpOperGov>2</tpOperGov>"
                             "</gCompraGov>"));
    // This compares whole list entries, not pieces, so the text must match in full. The
    // placeholder %TAGNIVEL% stays literal, because arg replaces only the numbered marker.
    for (const QString &chave : {chave1, chave2})
        EXPECT_TRUE(FAlertas.contains(QStringLiteral("TAG:%TAGNIVEL% ID:BB05/refDFeAnt(Chave de acesso do documento fiscal "
                                                     "anterior) - Campo não previsto no leiaute, não gerado [%1].")
                                          .arg(chave)))
            << FAlertas.join(QLatin1Char('\n')).toStdString();
    // Leaving the keys out of the XML must not remove them from the caller's document.
    EXPECT_EQ(g.refDFeAnt.Count(), 2);
}

// The schema takes 99 advance-payment keys: all are written, and the 100th brings the alert.
TEST_F(Grupos, PagamentoAntecipadoAcimaDe99ChavesEscritasComAlerta)
{
    const QString alerta = QStringLiteral("TAG:%TAGNIVEL% ID:BC02/refNFe(Chave de acesso das NF-e referenciadas) - "
                                          "Número de ocorrências maior que o máximo permitido - Máximo 99.");
    TNFe N;
    NFeW::PreencherAmostra(N);
    // The same key is repeated 99 times, since the case is about the count and not about the keys.
    // Exactly at the limit there must be no alert.
    for (int i = 0; i < 99; ++i)
        N.Ide.gPagAntecipado.refNFe.New().refDFEChave = QStringLiteral("35240311222333000181550010000010021123456785");
    EXPECT_EQ(Gerar(N).count(QStringLiteral("<refNFe>")), 99);
    EXPECT_FALSE(FAlertas.contains(alerta));
    // One more key on the same document crosses the limit, so the alert that now appears can only
    // come from the count.
    N.Ide.gPagAntecipado.refNFe.New().refDFEChave = QStringLiteral("35240311222333000181550010000010031123456781");
    EXPECT_EQ(Gerar(N).count(QStringLiteral("<refNFe>")), 100);
    EXPECT_TRUE(FAlertas.contains(alerta));
}

// Takes whole documents as parameters instead of single groups, and judges them by the schema
// rather than by an expected text.
class NFeWReformaSchema : public NFeW::Grupos, public testing::WithParamInterface<NFeW::CasoDocumento> {};

TEST_P(NFeWReformaSchema, ValidaNoPacote010)
{
    TNFe N;
    NFeW::PreencherAmostra(N, GetParam().modelo);
    // The case changes the sample after it has been filled for its model, and the signature is
    // added once the content is complete.
    GetParam().preparar(N);
    NFeW::AssinaturaFicticia(N);
    const QString xml = Gerar(N);
    // The schema of package 010 is named explicitly, since the helper can also be called without a
    // path. No errors means an empty text; on failure the tax block is printed next to the
    // messages.
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8(), QStringLiteral("../PL_010_V1.30/nfe_v4.00.xsd")).toStdString(), "")
        << Grupo(xml, QStringLiteral("imposto")).toStdString();
    // Guards against an empty success: a document that had lost its reform groups might still
    // satisfy the schema.
    EXPECT_TRUE(xml.contains(QStringLiteral("<IBSCBSTot>")));
}

// The documents come from a shared header, so a change to that table also changes what is tested
// here.
INSTANTIATE_TEST_SUITE_P(Documentos, NFeWReformaSchema, testing::ValuesIn(NFeW::kDocumentosReforma),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
