#pragma once
#include <QString>

#include "Currency.h"
#include "DOZuDFeTributos.h"
#include "DOZuDFeTipos.h"
#include "NFeReformaTributaria.h"
#include "dznConversaoNFe.h"

// The classic taxes of an item: ICMS in all its variants, ICMS due to the destination state,
// IPI, import tax, PIS, COFINS (and their ST forms) and ISSQN. Money, rates and quantities are
// Currency (four decimals): a rate of 18% is held as 18.0000.

// One class for every variant of the ICMS group: CST (or CSOSN under the Simples Nacional)
// tells which fields belong to the item. modBCST, motDesICMS and motDesICMSST may also hold
// ValorNaoInformado (255), written as an empty code.
class TICMS {
public:
    void Assign(const TICMS &ASource) { *this = ASource; }
    TOrigemMercadoria orig = oeNacional;
    TCSTIcms CST = cstVazio;
    TCSOSNIcms CSOSN = csosnVazio;
    TdznDeterminacaoBaseIcms modBC = dbiMargemValorAgregado;
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    TdznDeterminacaoBaseIcmsST modBCST = dbisPrecoTabelado;
    Currency pMVAST;
    Currency pRedBCST;
    Currency vBCST;
    Currency pICMSST;
    Currency vICMSST;
    QString UFST;
    Currency pBCOp;
    Currency vBCSTRet;
    Currency vICMSSTRet;
    TdznMotivoDesoneracaoICMS motDesICMS = mdiTaxi;
    Currency pCredSN;
    Currency vCredICMSSN;
    Currency vBCSTDest;
    Currency vICMSSTDest;
    Currency vICMSDeson;
    Currency vICMSOp;
    Currency pDif;
    Currency vICMSDif;
    Currency vBCFCP;
    Currency pFCP;
    Currency vFCP;
    Currency vBCFCPST;
    Currency pFCPST;
    Currency vFCPST;
    Currency vBCFCPSTRet;
    Currency pFCPSTRet;
    Currency vFCPSTRet;
    Currency pST;
    Currency pRedBCEfet;
    Currency vBCEfet;
    Currency pICMSEfet;
    Currency vICMSEfet;
    Currency vICMSSubstituto;
    Currency vICMSSTDeson;
    TdznMotivoDesoneracaoICMS motDesICMSST = mdiTaxi;
    Currency pFCPDif;
    Currency vFCPDif;
    Currency vFCPEfet;
    // Single-phase fuel ICMS.
    Currency adRemICMS;
    Currency vICMSMono;
    Currency qBCMono;
    Currency adRemICMSReten;
    Currency vICMSMonoReten;
    Currency qBCMonoReten;
    Currency pRedAdRem;
    TmotRedAdRem motRedAdRem = motTranspColetivo;
    Currency vICMSMonoOp;
    Currency qBCMonoDif;
    Currency adRemICMSDif;
    Currency vICMSMonoDif;
    Currency adRemICMSRet;
    Currency vICMSMonoRet;
    Currency qBCMonoRet;
    TIndicadorEx indDeduzDeson = tieNenhum;
    QString cBenefRBC;
};

class TIPI {
public:
    void Assign(const TIPI &ASource) { *this = ASource; }
    QString clEnq;
    QString CNPJProd;
    QString cSelo;
    int qSelo = 0;
    QString cEnq;
    TdznCstIpi CST = ipi00;
    Currency vBC;
    Currency qUnid;
    Currency vUnid;
    Currency pIPI;
    Currency vIPI;
};

// Import tax.
class TII {
public:
    void Assign(const TII &ASource) { *this = ASource; }
    Currency vBc;       // element "vBC"
    Currency vDespAdu;
    Currency vII;
    Currency vIOF;
};

class TPIS {
public:
    void Assign(const TPIS &ASource) { *this = ASource; }
    TCSTPis CST = pis01;
    Currency vBC;
    Currency pPIS;
    Currency vPIS;
    Currency qBCProd;
    Currency vAliqProd;
};

class TPISST {
public:
    void Assign(const TPISST &ASource) { *this = ASource; }
    Currency vBc;       // element "vBC"
    Currency pPis;      // element "pPIS"
    Currency qBCProd;
    Currency vAliqProd;
    Currency vPIS;
    TIndSomaPISST indSomaPISST = ispNenhum;
};

class TCOFINS {
public:
    void Assign(const TCOFINS &ASource) { *this = ASource; }
    TCSTCofins CST = cof01;
    Currency vBC;
    Currency pCOFINS;
    Currency vCOFINS;
    Currency vBCProd;   // no layout element carries it; kept for callers that fill it
    Currency vAliqProd;
    Currency qBCProd;
};

class TCOFINSST {
public:
    void Assign(const TCOFINSST &ASource) { *this = ASource; }
    Currency vBC;
    Currency pCOFINS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCOFINS;
    TIndSomaCOFINSST indSomaCOFINSST = iscNenhum;
};

// Municipal service tax.
class TISSQN {
public:
    void Assign(const TISSQN &ASource) { *this = ASource; }
    Currency vBC;
    Currency vAliq;
    Currency vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TdznISSQNcSitTrib cSitTrib = ISSQNcSitTribVazio;   // layouts before 3.10
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    TdznindISSRet indISSRet = iirSim;
    Currency vISSRet;
    TdznindISS indISS = iiExigivel;
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TindIncentivo indIncentivo = iiSim;
};

// ICMS due to the destination state on sales to final consumers.
class TICMSUFDest {
public:
    void Assign(const TICMSUFDest &ASource) { *this = ASource; }
    Currency vBCUFDest;
    Currency vBCFCPUFDest;
    Currency pFCPUFDest;
    Currency pICMSUFDest;
    Currency pICMSInter;
    Currency pICMSInterPart;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
};

// Group "imposto" of an item.
class TImposto {
public:
    void Assign(const TImposto &ASource) { *this = ASource; }
    Currency vTotTrib;
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
    TgIS ISel;
    TIBSCBS IBSCBS;
};
