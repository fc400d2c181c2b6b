#pragma once
#include <QString>

#include "Currency.h"
#include "DOZuDFeTipos.h"
#include "DateUtils.h"
#include "NFeImpostos.h"
#include "TDOZuCollection.h"
#include "dznConversaoNFe.h"

// The items of a document ("det"): the product with its specific groups, the item's taxes
// and the tax-reform fields of the item. Amounts are Currency except where the layout asks
// for more places (the unit prices and the presumed credits are doubles).

class TNVECollectionItem {
public:
    void Assign(const TNVECollectionItem &ASource) { *this = ASource; }
    QString NVE;
};
class TNVECollection final : public TDOZuCollection<TNVECollectionItem> {};

// One addition ("adi") of an import declaration.
class TAdiCollectionItem {
public:
    void Assign(const TAdiCollectionItem &ASource) { *this = ASource; }
    int nAdicao = 0;
    int nSeqAdi = 0;    // element "nSeqAdic"
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
};
class TAdiCollection final : public TDOZuCollection<TAdiCollectionItem> {};

// One import declaration ("DI").
class TDICollectionItem {
public:
    void Assign(const TDICollectionItem &ASource) { *this = ASource; }
    QString nDi;        // element "nDI"
    TDateTime dDi = 0;  // element "dDI"
    QString xLocDesemb;
    QString UFDesemb;
    TDateTime dDesemb = 0;
    TdznTipoViaTransp tpViaTransp = tvMaritima;
    Currency vAFRMM;
    TdznTipoIntermedio tpIntermedio = tiContaPropria;
    QString CNPJ;
    QString UFTerceiro;
    QString cExportador;
    TAdiCollection adi;
};
class TDICollection final : public TDOZuCollection<TDICollectionItem> {};

// One export detail; nRE, chNFe and qExport form its sub-group "exportInd".
class TdetExportCollectionItem {
public:
    void Assign(const TdetExportCollectionItem &ASource) { *this = ASource; }
    QString nDraw;
    QString nRE;
    QString chNFe;
    Currency qExport;
};
class TdetExportCollection final : public TDOZuCollection<TdetExportCollectionItem> {};

class TRastroCollectionItem {
public:
    void Assign(const TRastroCollectionItem &ASource) { *this = ASource; }
    QString nLote;
    Currency qLote;
    TDateTime dFab = 0;
    TDateTime dVal = 0;
    QString cAgreg;
};
class TRastroCollection final : public TDOZuCollection<TRastroCollectionItem> {};

// A new vehicle. Power, cylinder capacity and weights are texts, as in the layout.
class TveicProd {
public:
    void Assign(const TveicProd &ASource) { *this = ASource; }
    // The printed description of tpComb, computed on each read.
    QString CombDescricao() const;

    TdznTipoOperacao tpOP = toVendaConcessionaria;  // element "tpOp"
    QString chassi;
    QString cCor;
    QString xCor;
    QString pot;
    QString Cilin;      // element "cilin"
    QString pesoL;
    QString pesoB;
    QString nSerie;
    QString tpComb;
    QString nMotor;
    QString CMT;
    QString dist;
    int anoMod = 0;
    int anoFab = 0;
    QString tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    QString VIN;
    TdznCondicaoVeiculo condVeic = cvAcabado;
    QString cMod;
    QString cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;
};

class TMedCollectionItem {
public:
    void Assign(const TMedCollectionItem &ASource) { *this = ASource; }
    QString cProdANVISA;
    QString xMotivoIsencao;
    QString nLote;
    Currency qLote;
    TDateTime dFab = 0;
    TDateTime dVal = 0;
    Currency vPMC;
};
class TMedCollection final : public TDOZuCollection<TMedCollectionItem> {};

class TArmaCollectionItem {
public:
    void Assign(const TArmaCollectionItem &ASource) { *this = ASource; }
    TdznTipoArma tpArma = taUsoPermitido;
    QString nSerie;
    QString nCano;
    QString descr;
};
class TArmaCollection final : public TDOZuCollection<TArmaCollectionItem> {};

class TCIDE {
public:
    void Assign(const TCIDE &ASource) { *this = ASource; }
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCIDE;
};

// Group "ICMSComb": the fuel's ICMS values of the older layouts.
class TICMSComb {
public:
    void Assign(const TICMSComb &ASource) { *this = ASource; }
    Currency vBCICMS;
    Currency vICMS;
    Currency vBCICMSST;
    Currency vICMSST;
};

class TICMSInter {
public:
    void Assign(const TICMSInter &ASource) { *this = ASource; }
    Currency vBCICMSSTDest;
    Currency vICMSSTDest;
};

class TICMSCons {
public:
    void Assign(const TICMSCons &ASource) { *this = ASource; }
    Currency vBCICMSSTCons;
    Currency vICMSSTCons;
    QString UFcons;     // element "UFCons"
};

// Pump meter readings.
class Tencerrante {
public:
    void Assign(const Tencerrante &ASource) { *this = ASource; }
    int nBico = 0;
    int nBomba = 0;
    int nTanque = 0;
    Currency vEncIni;
    Currency vEncFin;
};

class TorigCombCollectionItem {
public:
    void Assign(const TorigCombCollectionItem &ASource) { *this = ASource; }
    TindImport indImport = iiNacional;
    int cUFOrig = 0;
    Currency pOrig;
};
class TorigCombCollection final : public TDOZuCollection<TorigCombCollectionItem> {};

// Group "comb".
class TComb {
public:
    void Assign(const TComb &ASource) { *this = ASource; }
    int cProdANP = 0;
    Currency pMixGN;    // element "qMixGN"
    QString descANP;
    Currency pGLP;
    Currency pGNn;
    Currency pGNi;
    Currency vPart;
    QString CODIF;
    Currency qTemp;
    QString UFcons;     // element "UFCons"
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    Currency pBio;
    TorigCombCollection origComb;
};

// One presumed credit ("gCred").
class TCredPresumidoCollectionItem {
public:
    void Assign(const TCredPresumidoCollectionItem &ASource) { *this = ASource; }
    QString cCredPresumido;
    double pCredPresumido = 0;
    double vCredPresumido = 0;
};
class TCredPresumidoCollection final : public TDOZuCollection<TCredPresumidoCollectionItem> {};

// Group "prod".
class TProd {
public:
    void Assign(const TProd &ASource) { *this = ASource; }
    void SetCFOP(const QString &AValue) { CFOP = AValue; }

    QString cProd;
    int nItem = 0;      // attribute "nItem" of "det"
    QString cEAN;
    QString cBarra;
    QString xProd;
    QString NCM;
    TNVECollection NVE;
    QString EXTIPI;
    QString CFOP;
    QString uCom;
    Currency qCom;
    double vUnCom = 0;  // a price may carry up to ten decimals
    Currency vProd;
    QString cEANTrib;
    QString cBarraTrib;
    QString uTrib;
    Currency qTrib;
    double vUnTrib = 0;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vOutro;
    TdznIndicadorTotal IndTot = itSomaTotalNFe;     // element "indTot"
    TDICollection DI;
    QString xPed;
    QString nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TMedCollection med;
    TArmaCollection arma;
    TComb comb;
    QString nRECOPI;
    QString nFCI;
    QString CEST;
    TdznIndEscala indEscala = ieNenhum;
    QString CNPJFab;
    QString cBenef;
    TCredPresumidoCollection CredPresumido;
    TIndicadorEx indBemMovelUsado = tieNenhum;
    TTpCredPresIBSZFM tpCredPresIBSZFM = tcpNenhum;
};

// One observation of the item ("obsCont" or "obsFisco" of "obsItem").
class TobsItem {
public:
    void Assign(const TobsItem &ASource) { *this = ASource; }
    QString xCampo;
    QString xTexto;
};

class TDFeReferenciado {
public:
    void Assign(const TDFeReferenciado &ASource) { *this = ASource; }
    QString chaveAcesso;
    int nItem = 0;
};

// One item ("det"); its number lives in Prod.nItem.
class TDetCollectionItem {
public:
    void Assign(const TDetCollectionItem &ASource) { *this = ASource; }
    TProd Prod;
    TImposto Imposto;
    Currency pDevol;
    Currency vIPIDevol;
    QString infAdProd;
    TobsItem obsCont;
    TobsItem obsFisco;
    Currency vItem;
    TDFeReferenciado DFeReferenciado;
};
class TDetCollection final : public TDOZuCollection<TDetCollectionItem> {};
