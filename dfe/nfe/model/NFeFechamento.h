/*
 * Holds the closing groups of a document as plain data: no class here computes or checks an
 * amount, so a total is whatever the caller stored. Small groups sit by value inside larger ones
 * such as TTotal, TTransp and Tcana, and repeated groups are collections of an item class. Holding
 * by value means a group must be declared before the class that contains it. Item and group
 * classes copy through Assign, which hands over to their assignment operator; TpagCollection works
 * the other way round, its operator calling Assign.
 */
#pragma once
#include <QString>

#include "Currency.h"
#include "DOZuDFeTipos.h"
#include "DOZuDFeTributos.h"
#include "DateUtils.h"
#include "NFeReformaTributaria.h"
#include "TDOZuCollection.h"
#include "dznConversaoNFe.h"

// The groups after the items: totals, transport, billing, payments, intermediary, additional
// information, export, purchase, sugar cane, technical responsible, the NFC-e supplement, the
// agricultural group and "infPAA".

class TICMSTot {
public:
    // Uses the compiler-made assignment, member by member, so a field added to the class is copied
    // with no change here. The same one-line Assign in the other classes relies on this: giving
    // one of them an operator= that calls Assign would make the two call each other without end.
    void Assign(const TICMSTot &ASource) { *this = ASource; }
    Currency vBC;
    Currency vICMS;
    Currency vICMSDeson;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
    Currency vFCP;
    Currency vBCST;
    Currency vST;
    Currency vFCPST;
    Currency vFCPSTRet;
    Currency vProd;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vII;
    Currency vIPI;
    Currency vIPIDevol;
    Currency vPIS;
    Currency vCOFINS;
    Currency vOutro;
    Currency vNF;
    Currency vTotTrib;
    Currency vICMSMono;
    Currency vICMSMonoReten;
    Currency vICMSMonoRet;
    // The three qBCMono fields are quantities, not money, yet share the Currency type and its four
    // decimals: 10.12345 cannot be held exactly.
    Currency qBCMono;
    Currency qBCMonoReten;
    Currency qBCMonoRet;
};

class TISSQNtot {
public:
    void Assign(const TISSQNtot &ASource) { *this = ASource; }
    Currency vServ;
    Currency vBC;
    Currency vISS;
    Currency vPIS;
    Currency vCOFINS;
    TDateTime dCompet = 0;
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    Currency vISSRet;
    // The default is a real regime, not an empty value, so an untouched group cannot be told from
    // one set to it on purpose.
    TRegTribISSQN cRegTrib = RTISSMicroempresaMunicipal;
};

// Federal taxes withheld.
class TretTrib {
public:
    void Assign(const TretTrib &ASource) { *this = ASource; }
    Currency vRetPIS;
    Currency vRetCOFINS;
    Currency vRetCSLL;
    Currency vBCIRRF;
    Currency vIRRF;
    Currency vBCRetPrev;
    Currency vRetPrev;
};

class TTotal {
public:
    void Assign(const TTotal &ASource) { *this = ASource; }
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
    TISTot ISTot;
    TIBSCBSTot IBSCBSTot;
    // A double, while ICMSTot.vNF is Currency: 0.1 is exact in Currency but not here, so compare
    // the two after rounding, not for equality.
    double vNFTot = 0;  // total with the taxes of the tax reform
};

class TTransporta {
public:
    void Assign(const TTransporta &ASource) { *this = ASource; }
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QString xEnder;
    QString xMun;
    QString UF;
};

// ICMS withheld on the transport service.
class TretTransp {
public:
    void Assign(const TretTransp &ASource) { *this = ASource; }
    Currency vServ;
    Currency vBCRet;
    Currency pICMSRet;
    Currency vICMSRet;
    QString CFOP;
    int cMunFG = 0;
};

class TveicTransp {
public:
    void Assign(const TveicTransp &ASource) { *this = ASource; }
    QString placa;
    QString UF;
    QString RNTC;
};

// Has the same fields as TveicTransp but is an unrelated type; a field needed by both must be
// added to both.
class TReboqueCollectionItem {
public:
    void Assign(const TReboqueCollectionItem &ASource) { *this = ASource; }
    QString placa;
    QString UF;
    QString RNTC;
};
class TReboqueCollection final : public TDOZuCollection<TReboqueCollectionItem> {};

class TLacresCollectionItem {
public:
    void Assign(const TLacresCollectionItem &ASource) { *this = ASource; }
    QString nLacre;
};
class TLacresCollection final : public TDOZuCollection<TLacresCollectionItem> {};

class TVolCollectionItem {
public:
    void Assign(const TVolCollectionItem &ASource) { *this = ASource; }
    int qVol = 0;
    QString esp;
    QString marca;
    QString nVol;
    Currency pesoL;
    Currency pesoB;
    // Seals belong to one volume, not to the shipment, so they are reached through their entry in
    // Vol.
    TLacresCollection Lacres;
};
class TVolCollection final : public TDOZuCollection<TVolCollectionItem> {};

class TTransp {
public:
    void Assign(const TTransp &ASource) { *this = ASource; }
    // A new object already says that the issuer bears the freight; code that fills the group must
    // set any other arrangement itself.
    TdznModalidadeFrete modFrete = mfContaEmitente;
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TReboqueCollection Reboque;
    QString vagao;
    QString balsa;
};

class TFat {
public:
    void Assign(const TFat &ASource) { *this = ASource; }
    QString nFat;
    Currency vOrig;
    Currency vDesc;
    // Stored, not derived: with vOrig 1000.00 and vDesc 50.00 this stays zero until the caller
    // sets 950.00.
    Currency vLiq;
};

class TDupCollectionItem {
public:
    void Assign(const TDupCollectionItem &ASource) { *this = ASource; }
    QString nDup;
    // Zero is the starting value and not a real due date.
    TDateTime dVenc = 0;
    Currency vDup;
};
class TDupCollection final : public TDOZuCollection<TDupCollectionItem> {};

class TCobr {
public:
    void Assign(const TCobr &ASource) { *this = ASource; }
    TFat Fat;
    TDupCollection Dup;
};

// One payment ("detPag"); the fields of its sub-group "card" are flat.
class TpagCollectionItem {
public:
    void Assign(const TpagCollectionItem &ASource) { *this = ASource; }
    TdznIndicadorPagamento indPag = ipNenhum;
    // A new entry counts as cash until set, whereas indPag and tpIntegra start at values that mean
    // nothing was given.
    TdznFormaPagamento tPag = fpDinheiro;
    QString xPag;
    Currency vPag;
    TtpIntegra tpIntegra = tiNaoInformado;
    QString CNPJ;
    // No brand given until one is chosen; written as an empty code.
    TdznBandeiraCartao tBand = ValorNaoInformado<TdznBandeiraCartao>();
    QString cAut;
    TDateTime dPag = 0;
    QString CNPJPag;
    QString UFPag;
    QString CNPJReceb;
    QString idTermPag;
};

// Group "pag": the payments and the change given back.
class TpagCollection final : public TDOZuCollection<TpagCollectionItem> {
public:
    TpagCollection() = default;
    // Written out so that plain assignment, including the one generated for a class that holds
    // this collection, takes the same path as Assign.
    TpagCollection &operator=(const TpagCollection &ASource)
    {
        Assign(ASource);
        return *this;
    }
    // vTroco is copied even when the source has no entries.
    void Assign(const TpagCollection &ASource)
    {
        vTroco = ASource.vTroco;
        // The base must be named: an unqualified Assign would pick this same method and recurse
        // forever, and so would the one-line "*this = ASource" of the other classes.
        TDOZuCollection<TpagCollectionItem>::Assign(ASource);
    }

    // Belongs to the group as a whole, so it lives beside the entries and not in one of them.
    Currency vTroco;
};

class TinfIntermed {
public:
    void Assign(const TinfIntermed &ASource) { *this = ASource; }
    QString CNPJ;
    QString idCadIntTran;
};

class TobsContCollectionItem {
public:
    void Assign(const TobsContCollectionItem &ASource) { *this = ASource; }
    QString xCampo;
    QString xTexto;
};
class TobsContCollection final : public TDOZuCollection<TobsContCollectionItem> {};

class TobsFiscoCollectionItem {
public:
    void Assign(const TobsFiscoCollectionItem &ASource) { *this = ASource; }
    QString xCampo;
    QString xTexto;
};
class TobsFiscoCollection final : public TDOZuCollection<TobsFiscoCollectionItem> {};

class TprocRefCollectionItem {
public:
    void Assign(const TprocRefCollectionItem &ASource) { *this = ASource; }
    QString nProc;
    // Starts at a real origin, while tpAto below has a value for none; set this one for each
    // process added.
    TdznIndicadorProcesso indProc = ipSEFAZ;
    TtpAto tpAto = taNenhum;
};
class TprocRefCollection final : public TDOZuCollection<TprocRefCollectionItem> {};

class TInfAdic {
public:
    void Assign(const TInfAdic &ASource) { *this = ASource; }
    QString infAdFisco;
    QString infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

class TExporta {
public:
    void Assign(const TExporta &ASource) { *this = ASource; }
    QString UFembarq;       // element "UFEmbarq", layouts before 3.10
    QString xLocEmbarq;     // layouts before 3.10
    QString UFSaidaPais;
    QString xLocExporta;
    QString xLocDespacho;
};

class TCompra {
public:
    void Assign(const TCompra &ASource) { *this = ASource; }
    QString xNEmp;
    QString xPed;
    QString xCont;
};

class TForDiaCollectionItem {
public:
    void Assign(const TForDiaCollectionItem &ASource) { *this = ASource; }
    int dia = 0;
    Currency qtde;
};
class TForDiaCollection final : public TDOZuCollection<TForDiaCollectionItem> {};

class TDeducCollectionItem {
public:
    void Assign(const TDeducCollectionItem &ASource) { *this = ASource; }
    QString xDed;
    Currency vDed;
};
class TDeducCollection final : public TDOZuCollection<TDeducCollectionItem> {};

// Sugar-cane supply: quantities are doubles, values Currency.
class Tcana {
public:
    void Assign(const Tcana &ASource) { *this = ASource; }
    QString safra;
    QString ref;
    TForDiaCollection fordia;
    // The quantity totals are not summed from fordia, nor vTotDed from deduc; after changing an
    // entry the caller must update them.
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TDeducCollection deduc;
    Currency vFor;
    Currency vTotDed;
    Currency vLiqFor;
};

class TinfRespTec {
public:
    void Assign(const TinfRespTec &ASource) { *this = ASource; }
    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    // An int drops leading zeros: "01" is held as 1, so the width has to be restored wherever the
    // text form matters.
    int idCSRT = 0;
    QString hashCSRT;
};

// NFC-e QR code and query address.
class TinfNFeSupl {
public:
    void Assign(const TinfNFeSupl &ASource) { *this = ASource; }
    QString qrCode;
    QString urlChave;
};

class TdefensivoCollectionItem {
public:
    void Assign(const TdefensivoCollectionItem &ASource) { *this = ASource; }
    QString nReceituario;
    QString CPFRespTec;
};
class TdefensivoCollection final : public TDOZuCollection<TdefensivoCollectionItem> {};

class TguiaTransito {
public:
    void Assign(const TguiaTransito &ASource) { *this = ASource; }
    QString UFGuia;
    // The guide is a member by value and exists even when unused; this value is what an unfilled
    // one shows.
    TtpGuia tpGuia = tpgNenhum;
    QString serieGuia;
    QString nGuia;
};

class Tagropecuario {
public:
    void Assign(const Tagropecuario &ASource) { *this = ASource; }
    TdefensivoCollection defensivo;
    TguiaTransito guiaTransito;
};

// Keeps the signature and the two RSA public key parts as texts; nothing here decodes them or
// checks one against the other.
class TinfPAA {
public:
    void Assign(const TinfPAA &ASource) { *this = ASource; }
    QString CNPJPAA;
    QString SignatureValue;     // of "PAASignature"
    QString Modulus;            // of "RSAKeyValue"
    QString Exponent;
};
