/*
 * Lists numbered by position from 0; in the code lists the name, not the number, carries the tax
 * code. Some lists start with an empty member and others do not, so the meaning of a zeroed field
 * differs from one to the next.
 */
#pragma once

// Tax enumerations shared by the fiscal documents: ICMS, PIS/COFINS, ISSQN and the
// IBS/CBS groups. Ordinals are stored data: never reorder or insert in the middle.

enum TOrigemMercadoria : int {
    // The ordinals 0 to 8 equal the origin digits of the tax tables; oeVazio comes last as 10, so
    // a zeroed field means national goods, not empty.
    oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70,
    oeReservadoParaUsoFuturo, oeVazio
};

// Partition, pass-on and other-state variants share their base situation's code.
enum TCSTIcms : int {
    // Ordinals do not follow the codes: cst10 is 2 but cst02 is 21, so compare by name and not by
    // range.
    cstVazio, cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80,
    cst81, cst90, cstICMSOutraUF, cstICMSSN, cstPart10, cstPart90, cstRep41, cstRep60, cst02,
    cst15, cst53, cst61, cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74, cstPart20
};

enum TCSOSNIcms : int {
    csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400,
    csosn500, csosn900
};

// There is no empty member: 0 is pis01, and the gaps in the codes make pis49 number 9.
enum TCSTPis : int {
    pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52,
    pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70,
    pis71, pis72, pis73, pis74, pis75, pis98, pis99
};

// Same codes in the same order as TCSTPis, so pis49 and cof49 are both 9.
enum TCSTCofins : int {
    cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52,
    cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70,
    cof71, cof72, cof73, cof74, cof75, cof98, cof99
};

enum TRegTribISSQN : int {
    RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa,
    RTISSMEI, RTISSMEEPP, RTISSNenhum
};

enum TindIncentivo : int { iiSim, iiNao };

// CF-e tax regime.
enum TRegTrib : int { RTRegimeNormal, RTSimplesNacional };

enum TindRatISSQN : int { irSim, irNao };

enum TindRegra : int { irArredondamento, irTruncamento };

enum TtpEnteGov : int {
    tcgNenhum, tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios, tcgConsorcioPublico,
    tcgComiteGestorIBS
};

enum TtpOperGov : int {
    togNenhum, togFornecimento, togRecebimentoPag, togFornecimentoPagRealizado,
    togRecebimentoPagFornecPosterior
};

enum TCSTIBSCBS : int {
    cstNenhum, cst000, cst010, cst011, cst200, cst220, cst221, cst222, cst400, cst410, cst510,
    cst515, cst550, cst620, cst800, cst810, cst811, cst820, cst830
};

// With cpNenhum at 0 the ordinal equals the code: cp07 is 7.
enum TcCredPres : int {
    cpNenhum, cp01, cp02, cp03, cp04, cp05, cp06, cp07, cp08, cp09, cp10, cp11, cp12, cp13
};

enum TIndAceitacao : int { iaNaoAceite, iaAceite };

enum TtpALCZFMCBS : int { tpALCZFMCBSnOpInd, tpALCZFMCBSOpInd };
