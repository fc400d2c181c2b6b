/*
 * Pairs the text codes of fiscal fields with enum members, as compile-time tables that hold no
 * logic. A row serves in two ways, by its position and by its code, so moving a row changes what a
 * read by ordinal returns even though the pair itself stays right. A new member needs its row at
 * the position of its ordinal.
 */
#pragma once
#include "DOZuCodigoLista.h"
#include "DOZuDFeTipos.h"
#include "DOZuDFeTributos.h"

// The fiscal code tables the document layer and the text layer share, one table
// each. Each lists every member once, in member order, so the document layer can
// read it by ordinal; the text layer takes the codes from the same rows.
inline constexpr TCodigoEnum<TCSTPis> kCSTPis[] = {
    {"01", pis01}, {"02", pis02}, {"03", pis03}, {"04", pis04}, {"05", pis05}, {"06", pis06},
    {"07", pis07}, {"08", pis08}, {"09", pis09}, {"49", pis49}, {"50", pis50}, {"51", pis51},
    {"52", pis52}, {"53", pis53}, {"54", pis54}, {"55", pis55}, {"56", pis56}, {"60", pis60},
    {"61", pis61}, {"62", pis62}, {"63", pis63}, {"64", pis64}, {"65", pis65}, {"66", pis66},
    {"67", pis67}, {"70", pis70}, {"71", pis71}, {"72", pis72}, {"73", pis73}, {"74", pis74},
    {"75", pis75}, {"98", pis98}, {"99", pis99},
};
inline constexpr TCodigoEnum<TCSTCofins> kCSTCofins[] = {
    {"01", cof01}, {"02", cof02}, {"03", cof03}, {"04", cof04}, {"05", cof05}, {"06", cof06},
    {"07", cof07}, {"08", cof08}, {"09", cof09}, {"49", cof49}, {"50", cof50}, {"51", cof51},
    {"52", cof52}, {"53", cof53}, {"54", cof54}, {"55", cof55}, {"56", cof56}, {"60", cof60},
    {"61", cof61}, {"62", cof62}, {"63", cof63}, {"64", cof64}, {"65", cof65}, {"66", cof66},
    {"67", cof67}, {"70", cof70}, {"71", cof71}, {"72", cof72}, {"73", cof73}, {"74", cof74},
    {"75", cof75}, {"98", cof98}, {"99", cof99},
};
// Here the code equals the row's position, "0" to "6"; that does not hold for the tables in
// general.
inline constexpr TCodigoEnum<TDOZuTipoImpressao> kTipoImpressao[] = {
    {"0", tiSemGeracao}, {"1", tiRetrato}, {"2", tiPaisagem}, {"3", tiSimplificado},
    {"4", tiNFCe}, {"5", tiMsgEletronica}, {"6", tiSimplificadoTipo2},
};
// Position 0 holds code "1", so an ordinal must go through the table and not be written as the
// code.
inline constexpr TCodigoEnum<TDOZuTipoAmbiente> kTipoAmbiente[] = {{"1", taProducao}, {"2", taHomologacao}};
inline constexpr TCodigoEnum<TDOZuProcessoEmissao> kProcessoEmissao[] = {
    {"0", peAplicativoContribuinte}, {"1", peAvulsaFisco}, {"2", peAvulsaContribuinte},
    {"3", peContribuinteAplicativoFisco}, {"4", peProvedorAssinaturaAutorizacao},
};
// Three states: the empty code is a row of its own, apart from "0", and "1" comes before "0".
inline constexpr TCodigoEnum<TIndicadorEx> kIndicadorEx[] = {{"", tieNenhum}, {"1", tieSim}, {"0", tieNao}};
inline constexpr TCodigoEnum<TTipoNFe> kTipoNFe[] = {{"0", tnEntrada}, {"1", tnSaida}};
// The empty code is the last row here, at position 10, whereas other tables with one put it first.
inline constexpr TCodigoEnum<TOrigemMercadoria> kOrigemMercadoria[] = {
    {"0", oeNacional}, {"1", oeEstrangeiraImportacaoDireta}, {"2", oeEstrangeiraAdquiridaBrasil},
    {"3", oeNacionalConteudoImportacaoSuperior40}, {"4", oeNacionalProcessosBasicos},
    {"5", oeNacionalConteudoImportacaoInferiorIgual40}, {"6", oeEstrangeiraImportacaoDiretaSemSimilar},
    {"7", oeEstrangeiraAdquiridaBrasilSemSimilar}, {"8", oeNacionalConteudoImportacaoSuperior70},
    {"9", oeReservadoParaUsoFuturo}, {"", oeVazio},
};
// Codes repeat: "90" stands in three rows, and "10", "20", "41" and "60" in two each. Member to
// code is exact, but code to member is not: a search from the top finds cst90 for "90" and never
// reaches cstICMSOutraUF or cstPart90. The rows are not sorted by code either, as "02" follows
// cstRep60.
inline constexpr TCodigoEnum<TCSTIcms> kCSTIcms[] = {
    {"", cstVazio}, {"00", cst00}, {"10", cst10}, {"20", cst20}, {"30", cst30}, {"40", cst40},
    {"41", cst41}, {"45", cst45}, {"50", cst50}, {"51", cst51}, {"60", cst60}, {"70", cst70},
    {"80", cst80}, {"81", cst81}, {"90", cst90}, {"90", cstICMSOutraUF}, {"SN", cstICMSSN},
    {"10", cstPart10}, {"90", cstPart90}, {"41", cstRep41}, {"60", cstRep60}, {"02", cst02},
    {"15", cst15}, {"53", cst53}, {"61", cst61}, {"01", cst01}, {"12", cst12}, {"13", cst13},
    {"14", cst14}, {"21", cst21}, {"72", cst72}, {"73", cst73}, {"74", cst74}, {"20", cstPart20},
};
inline constexpr TCodigoEnum<TCSOSNIcms> kCSOSNIcms[] = {
    {"", csosnVazio}, {"101", csosn101}, {"102", csosn102}, {"103", csosn103}, {"201", csosn201},
    {"202", csosn202}, {"203", csosn203}, {"300", csosn300}, {"400", csosn400}, {"500", csosn500},
    {"900", csosn900},
};
inline constexpr TCodigoEnum<TtpIntegra> kTpIntegra[] = {
    {"", tiNaoInformado}, {"1", tiPagIntegrado}, {"2", tiPagNaoIntegrado},
};
// The codes jump from "2" to "9", so position 2 holds "9".
inline constexpr TCodigoEnum<TindIEDest> kIndIEDest[] = {
    {"1", inContribuinte}, {"2", inIsento}, {"9", inNaoContribuinte},
};
// Code "0" closes the table at position 6, so each other code is its position plus one.
inline constexpr TCodigoEnum<TRegTribISSQN> kRegTribISSQN[] = {
    {"1", RTISSMicroempresaMunicipal}, {"2", RTISSEstimativa}, {"3", RTISSSociedadeProfissionais},
    {"4", RTISSCooperativa}, {"5", RTISSMEI}, {"6", RTISSMEEPP}, {"0", RTISSNenhum},
};
// "No" is "2" here, not "0" as in kIndicadorEx.
inline constexpr TCodigoEnum<TindIncentivo> kIndIncentivo[] = {{"1", iiSim}, {"2", iiNao}};
