#pragma once
#include <QString>

#include "DOZuDFeTributos.h"
#include "DOZuDFeTipos.h"
#include "DateUtils.h"
#include "dznConversaoNFe.h"

// The groups of the tax reform (IS, IBS and CBS) of an item and of the totals. Amounts,
// rates and quantities here are doubles, as the technical notes define them; sub-groups are
// members, so they exist for the whole life of their owner. Assign is a deep copy.

// Group "IS" of an item: the selective tax.
class TgIS {
public:
    void Assign(const TgIS &ASource) { *this = ASource; }
    QString CSTIS;
    QString cClassTribIS;
    double vBCIS = 0;
    double pIS = 0;
    double adRemIS = 0;  // the specific rate, element "pISEspec"
    QString uTrib;
    double qTrib = 0;
    double vIS = 0;
};

class TgDif {
public:
    void Assign(const TgDif &ASource) { *this = ASource; }
    double pDif = 0;
    double vDif = 0;
};

class TgDevTrib {
public:
    void Assign(const TgDevTrib &ASource) { *this = ASource; }
    double pDevTrib = 0;
    double vDevTrib = 0;
};

class TgRed {
public:
    void Assign(const TgRed &ASource) { *this = ASource; }
    double pRedAliq = 0;
    double pAliqEfet = 0;
};

class TgIBSUF {
public:
    void Assign(const TgIBSUF &ASource) { *this = ASource; }
    double pIBSUF = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vIBSUF = 0;
};

class TgIBSMun {
public:
    void Assign(const TgIBSMun &ASource) { *this = ASource; }
    double pIBSMun = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vIBSMun = 0;
};

// CBS of the free-trade areas and of the Manaus zone.
class TgALCZFMCBS {
public:
    void Assign(const TgALCZFMCBS &ASource) { *this = ASource; }
    TtpALCZFMCBS tpALCZFMCBS = tpALCZFMCBSnOpInd;
    QString nProcSuframa;
    double pAliqEfetRegCBS = 0;
    double vTribRegCBS = 0;
};

class TgCBS {
public:
    void Assign(const TgCBS &ASource) { *this = ASource; }
    double pCBS = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vCBS = 0;
    TgALCZFMCBS gALCZFMCBS;
};

// The regular taxation of an operation held under a special one.
class TgTribRegular {
public:
    void Assign(const TgTribRegular &ASource) { *this = ASource; }
    TCSTIBSCBS CSTReg = cstNenhum;
    QString cClassTribReg;
    double pAliqEfetRegIBSUF = 0;
    double vTribRegIBSUF = 0;
    double pAliqEfetRegIBSMun = 0;
    double vTribRegIBSMun = 0;
    double pAliqEfetRegCBS = 0;
    double vTribRegCBS = 0;
};

class TgTribCompraGov {
public:
    void Assign(const TgTribCompraGov &ASource) { *this = ASource; }
    double pAliqIBSUF = 0;
    double vTribIBSUF = 0;
    double pAliqIBSMun = 0;
    double vTribIBSMun = 0;
    double pAliqCBS = 0;
    double vTribCBS = 0;
};

// Group "gIBSCBS": the regular IBS and CBS of the item.
class TgIBSCBS {
public:
    void Assign(const TgIBSCBS &ASource) { *this = ASource; }
    double vBC = 0;
    double vIBS = 0;
    TgIBSUF gIBSUF;
    TgIBSMun gIBSMun;
    TgCBS gCBS;
    TgTribRegular gTribRegular;
    TgTribCompraGov gTribCompraGov;
};

class TgMonoPadrao {
public:
    void Assign(const TgMonoPadrao &ASource) { *this = ASource; }
    double qBCMono = 0;
    double adRemIBS = 0;
    double adRemCBS = 0;
    double vIBSMono = 0;
    double vCBSMono = 0;
};

class TgMonoReten {
public:
    void Assign(const TgMonoReten &ASource) { *this = ASource; }
    double qBCMonoReten = 0;
    double adRemIBSReten = 0;
    double vIBSMonoReten = 0;
    double adRemCBSReten = 0;
    double vCBSMonoReten = 0;
};

class TgMonoRet {
public:
    void Assign(const TgMonoRet &ASource) { *this = ASource; }
    double qBCMonoRet = 0;
    double adRemIBSRet = 0;
    double vIBSMonoRet = 0;
    double adRemCBSRet = 0;
    double vCBSMonoRet = 0;
};

class TgMonoDif {
public:
    void Assign(const TgMonoDif &ASource) { *this = ASource; }
    double pDifIBS = 0;
    double vIBSMonoDif = 0;
    double pDifCBS = 0;
    double vCBSMonoDif = 0;
};

// Group "gIBSCBSMono": single-phase fuels.
class TgIBSCBSMono {
public:
    void Assign(const TgIBSCBSMono &ASource) { *this = ASource; }
    TgMonoPadrao gMonoPadrao;
    TgMonoReten gMonoReten;
    TgMonoRet gMonoRet;
    TgMonoDif gMonoDif;
    double vTotIBSMonoItem = 0;
    double vTotCBSMonoItem = 0;
};

class TgTransfCred {
public:
    void Assign(const TgTransfCred &ASource) { *this = ASource; }
    double vIBS = 0;
    double vCBS = 0;
};

class TgAjusteCompet {
public:
    void Assign(const TgAjusteCompet &ASource) { *this = ASource; }
    TDateTime competApur = 0;
    double vIBS = 0;
    double vCBS = 0;
};

// Reversal of credits, used by the item and by the totals alike.
class TgEstornoCred {
public:
    void Assign(const TgEstornoCred &ASource) { *this = ASource; }
    double vIBSEstCred = 0;
    double vCBSEstCred = 0;
};

// One presumed credit, of the IBS or of the CBS.
class TgIBSCBSCredPres {
public:
    void Assign(const TgIBSCBSCredPres &ASource) { *this = ASource; }
    double pCredPres = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgCredPresOper {
public:
    void Assign(const TgCredPresOper &ASource) { *this = ASource; }
    double vBCCredPres = 0;
    TcCredPres cCredPres = cpNenhum;
    TgIBSCBSCredPres gIBSCredPres;
    TgIBSCBSCredPres gCBSCredPres;
};

// Presumed IBS credit of the Manaus free-trade zone.
class TCredPresIBSZFM {
public:
    void Assign(const TCredPresIBSZFM &ASource) { *this = ASource; }
    TDateTime competApur = 0;
    TTpCredPresIBSZFM tpCredPresIBSZFM = tcpNenhum;
    double vCredPresIBSZFM = 0;
};

// Group "IBSCBS" of an item.
class TIBSCBS {
public:
    void Assign(const TIBSCBS &ASource) { *this = ASource; }
    TCSTIBSCBS CST = cstNenhum;
    QString cClassTrib;
    TIndicadorEx indDoacao = tieNenhum;
    TgIBSCBS gIBSCBS;
    TgIBSCBSMono gIBSCBSMono;
    TgTransfCred gTransfCred;
    TgAjusteCompet gAjusteCompet;
    TgEstornoCred gEstornoCred;
    TgCredPresOper gCredPresOper;
    TCredPresIBSZFM gCredPresIBSZFM;
};

// Totals.

class TISTot {
public:
    void Assign(const TISTot &ASource) { *this = ASource; }
    double vIS = 0;
};

class TgIBSUFTot {
public:
    void Assign(const TgIBSUFTot &ASource) { *this = ASource; }
    double vDif = 0;
    double vDevTrib = 0;
    double vIBSUF = 0;
};

class TgIBSMunTot {
public:
    void Assign(const TgIBSMunTot &ASource) { *this = ASource; }
    double vDif = 0;
    double vDevTrib = 0;
    double vIBSMun = 0;
};

class TgIBSTot {
public:
    void Assign(const TgIBSTot &ASource) { *this = ASource; }
    TgIBSUFTot gIBSUFTot;
    TgIBSMunTot gIBSMunTot;
    double vIBS = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgCBSTot {
public:
    void Assign(const TgCBSTot &ASource) { *this = ASource; }
    double vDif = 0;
    double vDevTrib = 0;
    double vCBS = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgMono {
public:
    void Assign(const TgMono &ASource) { *this = ASource; }
    double vIBSMono = 0;
    double vCBSMono = 0;
    double vIBSMonoReten = 0;
    double vCBSMonoReten = 0;
    double vIBSMonoRet = 0;
    double vCBSMonoRet = 0;
};

// Group "IBSCBSTot" of the totals.
class TIBSCBSTot {
public:
    void Assign(const TIBSCBSTot &ASource) { *this = ASource; }
    double vBCIBSCBS = 0;
    TgIBSTot gIBS;
    TgCBSTot gCBS;
    TgMono gMono;
    TgEstornoCred gEstornoCred;
};
