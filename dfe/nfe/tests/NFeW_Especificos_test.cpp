// The specific product groups of prod: veicProd, med, arma and comb with its sub-groups.
#include "NFeW_CasosGrupo.h"
#include "NFeW_Documentos.h"

namespace {

using NFeW::CasoGrupo;

// The fixture adds nothing to CasosGrupo; it exists so that the table below runs under a suite
// name of its own. A row carries its name, the document model, the layout version, a function that
// fills the note, the tag to look for, the XML expected for that tag and, in some rows, an alert.
class NFeWEspecificos : public NFeW::CasosGrupo {};

// The body names no data: the row comes in as the test parameter, and the inherited Conferir does
// the comparing.
TEST_P(NFeWEspecificos, GrupoComoOLeiautePede) { Conferir(); }

// The stretch of veicProd that is the same in the 4.00 and 1.10 rows. The compiler joins it with
// the literals around it, so an edit here changes what both rows expect. It ends at pot because
// the layouts part at the next element: cilin in 4.00, CM3 in 1.10.
#define VEICULO_COMUM                                                                                                    \
    "<tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi><cCor>1</cCor><xCor>PRATA</xCor><pot>110</pot>"

// An empty expected string means that the tag must not come out at all, which is not the same as
// an empty element. The lambdas capture nothing, so a row depends on what its own function sets
// and not on its place in the table.
const CasoGrupo kCasos[] = {
    {"veiculo_400", 55, 4.00, [](TNFe &N) { NFeW::PreencherVeiculo(N.Det[0].Prod.veicProd); }, "veicProd",
     "<veicProd>" VEICULO_COMUM "<cilin>1600</cilin><pesoL>1100</pesoL><pesoB>1500</pesoB><nSerie>123456</nSerie>"
     "<tpComb>16</tpComb><nMotor>MOTOR123456</nMotor><CMT>1500.0000</CMT><dist>2600</dist><anoMod>2024</anoMod>"
     "<anoFab>2023</anoFab><tpPint>M</tpPint><tpVeic>6</tpVeic><espVeic>1</espVeic><VIN>N</VIN><condVeic>1</condVeic>"
     "<cMod>123456</cMod><cCorDENATRAN>10</cCorDENATRAN><lota>5</lota><tpRest>0</tpRest></veicProd>"},
    {"veiculo_110_cm3_e_cmkg_sem_denatran", 55, 1.10, [](TNFe &N) { NFeW::PreencherVeiculo(N.Det[0].Prod.veicProd); },
     "veicProd",
     "<veicProd>" VEICULO_COMUM "<CM3>1600</CM3><pesoL>1100</pesoL><pesoB>1500</pesoB><nSerie>123456</nSerie>"
     "<tpComb>16</tpComb><nMotor>MOTOR123456</nMotor><CMKG>1500.0000</CMKG><dist>2600</dist><anoMod>2024</anoMod>"
     "<anoFab>2023</anoFab><tpPint>M</tpPint><tpVeic>6</tpVeic><espVeic>1</espVeic><VIN>N</VIN><condVeic>1</condVeic>"
     "<cMod>123456</cMod></veicProd>"},
    {"veiculo_chassi_em_branco_fica_fora", 55, 4.00, [](TNFe &N) {
         // The chassis decides whether the group exists. Three blanks count as no chassis and drop
         // veicProd although PreencherVeiculo filled the rest, while the next row, with chassis X
         // and nothing else, gets the whole group with its empty and zero lines.
         NFeW::PreencherVeiculo(N.Det[0].Prod.veicProd); N.Det[0].Prod.veicProd.chassi = QStringLiteral("   "); },
     "veicProd", ""},
    {"veiculo_vazio_escreve_todas_as_linhas", 55, 4.00, [](TNFe &N) { N.Det[0].Prod.veicProd.chassi = QStringLiteral("X"); },
     "veicProd",
     "<veicProd><tpOp>1</tpOp><chassi>X</chassi><cCor></cCor><xCor></xCor><pot></pot><cilin></cilin><pesoL></pesoL><pesoB></pesoB><nSerie></nSerie><tpComb></tpComb>"
     "<nMotor></nMotor><CMT></CMT><dist></dist><anoMod>0</anoMod><anoFab>0</anoFab><tpPint></tpPint><tpVeic>0</tpVeic><espVeic>0</espVeic><VIN></VIN>"
     "<condVeic>1</condVeic><cMod></cMod><cCorDENATRAN></cCorDENATRAN><lota>0</lota><tpRest>0</tpRest></veicProd>",
     "ID:J04/cCor(Cor do Veículo) - Nenhum valor informado"},
    {"med_400", 55, 4.00, [](TNFe &N) {
         // nLote is filled on purpose and must stay out: the 4.00 group takes the ANVISA code, the
         // exemption reason and the price, not the lot. The 3.10 row below shows the reverse, with
         // lot and dates written and cProdANVISA dropped.
         TMedCollectionItem &m = N.Det[0].Prod.med.New(); m.cProdANVISA = QStringLiteral("ISENTO");
         m.xMotivoIsencao = QStringLiteral("RDC 238"); m.nLote = QStringLiteral("L1"); m.vPMC = 9.9; },
     "med", "<med><cProdANVISA>ISENTO</cProdANVISA><xMotivoIsencao>RDC 238</xMotivoIsencao><vPMC>9.90</vPMC></med>"},
    {"med_310_com_lote", 55, 3.10, [](TNFe &N) {
         TMedCollectionItem &m = N.Det[0].Prod.med.New(); m.cProdANVISA = QStringLiteral("123456"); m.nLote = QStringLiteral("L1");
         // The formats differ by field: qLote 2.5 becomes 2.500 with three decimals, vPMC 9.9
         // becomes 9.90 with two, and the dates come out as year-month-day.
         m.qLote = 2.5; m.dFab = EncodeDate(2024, 1, 2); m.dVal = EncodeDate(2026, 1, 2); m.vPMC = 9.9; },
     "med", "<med><nLote>L1</nLote><qLote>2.500</qLote><dFab>2024-01-02</dFab><dVal>2026-01-02</dVal><vPMC>9.90</vPMC></med>"},
    {"arma", 55, 4.00, [](TNFe &N) {
         TArmaCollectionItem &a = N.Det[0].Prod.arma.New(); a.tpArma = taUsoRestrito; a.nSerie = QStringLiteral("S1");
         a.nCano = QStringLiteral("C1"); a.descr = QStringLiteral("FUZIL"); },
     "arma", "<arma><tpArma>1</tpArma><nSerie>S1</nSerie><nCano>C1</nCano><descr>FUZIL</descr></arma>"},
    {"comb_glp_completo", 55, 4.00, [](TNFe &N) { NFeW::PreencherCombustivel(N.Det[0].Prod.comb); }, "comb",
     "<comb><cProdANP>210203001</cProdANP><descANP>GLP</descANP><pGLP>100.00</pGLP><pGNn>0.0000</pGNn>"
     "<pGNi>0.0000</pGNi><vPart>5.50</vPart><CODIF>123456789</CODIF><qTemp>2.0000</qTemp><UFCons>SP</UFCons>"
     "<CIDE><qBCProd>2.0000</qBCProd><vAliqProd>0.1000</vAliqProd><vCIDE>0.20</vCIDE></CIDE>"
     "<encerrante><nBico>3</nBico><nBomba>1</nBomba><nTanque>2</nTanque><vEncIni>100.500</vEncIni>"
     "<vEncFin>102.500</vEncFin></encerrante><pBio>12.0000</pBio>"
     "<origComb><indImport>0</indImport><cUFOrig>35</cUFOrig><pOrig>60.0000</pOrig></origComb>"
     "<origComb><indImport>1</indImport><cUFOrig>33</cUFOrig><pOrig>40.0000</pOrig></origComb></comb>"},
    {"comb_outro_produto_sem_linhas_de_glp", 55, 4.00, [](TNFe &N) {
         // This product code is not the GLP one of the row above, so pGLP and vPart must vanish
         // although they hold values.
         TComb &c = N.Det[0].Prod.comb; c.cProdANP = 320102001; c.descANP = QStringLiteral("GASOLINA");
         c.pGLP = 100; c.vPart = 1; c.CODIF = QStringLiteral("   "); c.UFcons = QStringLiteral("RJ");
         // A nozzle number opens encerrante. Inside it nBomba, left at zero, is skipped, while the
         // two readings are written even at zero, with three decimals.
         c.encerrante.nBico = 1; c.encerrante.nTanque = 1; },
     "comb", "<comb><cProdANP>320102001</cProdANP><descANP>GASOLINA</descANP><UFCons>RJ</UFCons><encerrante>"
             "<nBico>1</nBico><nTanque>1</nTanque><vEncIni>0.000</vEncIni><vEncFin>0.000</vEncFin></encerrante></comb>"},
    {"comb_codigo_zero_fica_fora", 55, 4.00, [](TNFe &N) {
         // cProdANP plays the part the chassis has for vehicles: at zero the whole comb goes,
         // however much else is filled.
         NFeW::PreencherCombustivel(N.Det[0].Prod.comb); N.Det[0].Prod.comb.cProdANP = 0; },
     "comb", ""},
    {"comb_sem_bico_sem_encerrante_e_uf_vazia", 55, 4.00, [](TNFe &N) {
         TComb &c = N.Det[0].Prod.comb; c.cProdANP = 320102001; c.descANP = QStringLiteral("GASOLINA");
         // Tank and reading do not open encerrante while nBico is zero. The negative temperature
         // checks that qTemp is written for a value below zero too, and the state left empty still
         // gives its element, together with an alert.
         c.encerrante.nTanque = 2; c.encerrante.vEncIni = 10; c.qTemp = -1.5; },
     "comb", "<comb><cProdANP>320102001</cProdANP><descANP>GASOLINA</descANP><qTemp>-1.5000</qTemp><UFCons></UFCons></comb>",
     "ID:L120/UFcons(Sigla da UF de consumo) - Conteúdo inválido"},
    {"comb_codif_com_letras", 55, 4.00, [](TNFe &N) {
         TComb &c = N.Det[0].Prod.comb; c.cProdANP = 320102001; c.descANP = QStringLiteral("GASOLINA");
         // A value that fails its check is written as it stands and reported; it is neither
         // dropped nor corrected.
         c.UFcons = QStringLiteral("SP"); c.CODIF = QStringLiteral("12A"); },
     "CODIF", "<CODIF>12A</CODIF>", "ID:L103/CODIF(Código de autorização / registro do CODIF) - Conteúdo inválido"},
    {"comb_110_leiaute_antigo", 55, 1.10, [](TNFe &N) {
         TComb &c = N.Det[0].Prod.comb; c.cProdANP = 320102001; c.pMixGN = 1.5; c.UFcons = QStringLiteral("SP");
         // vICMS is what leads to the old layout here, as the next row without it shows. ICMSComb
         // then comes with its zero lines, ICMSCons takes its own state RJ, and neither the SP of
         // comb nor encerrante appears.
         c.CIDE.vCIDE = 1; c.ICMS.vICMS = 2; c.ICMSCons.UFcons = QStringLiteral("RJ"); c.encerrante.nBico = 1; },
     "comb", "<comb><cProdANP>320102001</cProdANP><pMixGN>1.5000</pMixGN><CIDE><qBCProd>0.0000</qBCProd>"
             "<vAliqProd>0.0000</vAliqProd><vCIDE>1.00</vCIDE></CIDE><ICMSComb><vBCICMS>0.00</vBCICMS><vICMS>2.00</vICMS>"
             "<vBCICMSST>0.00</vBCICMSST><vICMSST>0.00</vICMSST></ICMSComb><ICMSCons><vBCICMSSTCons>0.00</vBCICMSSTCons>"
             "<vICMSSTCons>0.00</vICMSSTCons><UFCons>RJ</UFCons></ICMSCons></comb>"},
    {"comb_110_sem_icms_usa_o_leiaute_atual", 55, 1.10, [](TNFe &N) {
         TComb &c = N.Det[0].Prod.comb; c.cProdANP = 320102001; c.UFcons = QStringLiteral("SP"); c.pBio = 2; },
     "comb", "<comb><cProdANP>320102001</cProdANP><UFCons>SP</UFCons><pBio>2.0000</pBio></comb>"},
    // The layout takes a single specific group: the vehicle wins and the fuel is reported.
    {"veiculo_e_combustivel_so_o_primeiro", 55, 4.00, [](TNFe &N) {
         NFeW::PreencherVeiculo(N.Det[0].Prod.veicProd); NFeW::PreencherCombustivel(N.Det[0].Prod.comb); },
     "comb", "", "ID:LA01/comb(Grupo específico do produto) - Informe só um grupo específico do produto"},
    {"medicamento_e_recopi_sem_recopi", 55, 4.00, [](TNFe &N) {
         N.Det[0].Prod.med.New().cProdANVISA = QStringLiteral("123456");
         // Both fields are filled, so the medicine keeps the place and nRECOPI is reported instead
         // of written. The row after this one fills nRECOPI alone to show that it does come out
         // when nothing competes with it.
         N.Det[0].Prod.nRECOPI = QStringLiteral("20240305123456789012"); },
     "nRECOPI", "", "ID:L109/nRECOPI(Grupo específico do produto)"},
    {"recopi_sozinho_continua", 55, 4.00, [](TNFe &N) { N.Det[0].Prod.nRECOPI = QStringLiteral("20240305123456789012"); },
     "nRECOPI", "<nRECOPI>20240305123456789012</nRECOPI>"},
};

// The row's nome becomes part of the test name, so a new row needs a name that is unique and made
// of letters, digits and underscores; googletest rejects others.
INSTANTIATE_TEST_SUITE_P(Grupos, NFeWEspecificos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

class NFeWEspecificosListas : public NFeW::Grupos {
protected:
    // The closing bracket is part of the search, so a longer tag that begins with the same letters
    // is not counted, nor are the closing tags. An element written with attributes would be
    // missed.
    int Contar(const QString &AXml, const QString &ATag) { return AXml.count(QStringLiteral("<%1>").arg(ATag)); }
};

// From 4.00 the schema takes one med: the second is reported, not written; 3.10 takes both.
TEST_F(NFeWEspecificosListas, MedAcimaDoLimiteDoLeiaute)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    for (int i = 0; i < 2; ++i)
        N.Det[0].Prod.med.New().cProdANVISA = QStringLiteral("12345%1").arg(i);
    QString xml = Gerar(N);
    EXPECT_EQ(Contar(xml, QStringLiteral("med")), 1);
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:K01/med(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 1.")));

    // The same note is written again with nothing but the version changed. The last check looks
    // for any K01 alert, so it relies on FAlertas holding the alerts of the latest Gerar and not
    // those of the 4.00 run.
    N.infNFe.Versao = 3.10;
    xml = Gerar(N);
    EXPECT_EQ(Contar(xml, QStringLiteral("med")), 2);
    EXPECT_FALSE(TemAlerta(QStringLiteral("ID:K01/")));
}

TEST_F(NFeWEspecificosListas, ArmasEOrigensAcimaDoLimiteSaoEscritasEAvisadas)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // 501 is one above the limit of 500. Unlike the second med, the excess item is still written,
    // and the list gives exactly one alert.
    for (int i = 0; i < 501; ++i)
        N.Det[0].Prod.arma.New().nSerie = QString::number(i);
    QString xml = Gerar(N);
    EXPECT_EQ(Contar(xml, QStringLiteral("arma")), 501);
    EXPECT_EQ(FAlertas.filter(QStringLiteral("ID:L01/arma(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 500.")).size(), 1);

    TNFe C;
    NFeW::PreencherAmostra(C);
    // Fuel gets a fresh note because an item takes a single specific group, and the first note
    // already has weapons. The product code must be set, or comb and its 31 origins would not be
    // written.
    C.Det[0].Prod.comb.cProdANP = 320102001;
    for (int i = 0; i < 31; ++i)
        C.Det[0].Prod.comb.origComb.New().cUFOrig = 35;
    xml = Gerar(C);
    EXPECT_EQ(Contar(xml, QStringLiteral("origComb")), 31);
    EXPECT_EQ(FAlertas.filter(QStringLiteral("ID:LA18/origComb() - Número de ocorrências maior que o máximo permitido - Máximo 30.")).size(), 1);
}

} // namespace
