#pragma once
#include <QString>

#include "Currency.h"
#include "DOZuDFeTipos.h"
#include "DOZuDFeTributos.h"
#include "DateUtils.h"
#include "TDOZuCollection.h"
#include "dznAuxiliar.h"
#include "dznConversaoNFe.h"

// The header groups of a document: identification ("infNFe", "ide" with its references,
// government purchase and advance payment), issuer, tax-office issuer, recipient, pick-up
// and delivery places and the persons authorised to obtain the XML.

class TinfNFe {
public:
    void Assign(const TinfNFe &ASource) { *this = ASource; }
    QString ID;         // attribute "Id": "NFe" and the 44-digit key
    double Versao = 0;  // attribute "versao"
    // A document read keeps its Id: the reader notes it here with the key its fields gave
    // then, and the writer writes that Id (and the cDV read) while both still hold.
    QString IDLido;
    QString ChaveDosCamposLida;
};

// A referenced paper invoice, model 1 or 1A.
class TRefNF {
public:
    void Assign(const TRefNF &ASource) { *this = ASource; }
    int cUF = 0;
    QString AAMM;
    QString CNPJ;
    int modelo = 0;     // element "mod"
    int serie = 0;
    int nNF = 0;
};

// A referenced rural producer's invoice; here the model is a text.
class TRefNFP {
public:
    void Assign(const TRefNFP &ASource) { *this = ASource; }
    int cUF = 0;
    QString AAMM;
    QString CNPJCPF;
    QString IE;
    QString modelo;     // element "mod"
    int serie = 0;
    int nNF = 0;
};

// A referenced fiscal-printer coupon.
class TRefECF {
public:
    void Assign(const TRefECF &ASource) { *this = ASource; }
    TdznECFModRef modelo = ECFModRefVazio;  // element "mod"
    QString nECF;
    QString nCOO;
};

// One "NFref": the layout holds one kind of reference, the class has a place for each.
class TNFrefCollectionItem {
public:
    void Assign(const TNFrefCollectionItem &ASource) { *this = ASource; }
    QString refNFe;
    QString refNFeSig;
    QString refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;
};
class TNFrefCollection final : public TDOZuCollection<TNFrefCollectionItem> {};

// One referenced key of "refDFeAnt" or of the advance payment's "refNFe".
class TDFErefCollectionItem {
public:
    void Assign(const TDFErefCollectionItem &ASource) { *this = ASource; }
    QString refDFEChave;
};
class TDFErefCollection final : public TDOZuCollection<TDFErefCollectionItem> {
public:
    // This list is filled with New only.
    TDFErefCollectionItem &Add() = delete;
};

// Purchase by a government body.
class TgCompraGov {
public:
    void Assign(const TgCompraGov &ASource) { *this = ASource; }
    TtpEnteGov tpEnteGov = tcgNenhum;
    double pRedutor = 0;
    TtpOperGov tpOperGov = togNenhum;
    TDFErefCollection refDFeAnt;
};

class TgPagAntecipado {
public:
    void Assign(const TgPagAntecipado &ASource) { *this = ASource; }
    TDFErefCollection refNFe;
};

// Group "ide".
class TIde {
public:
    void Assign(const TIde &ASource) { *this = ASource; }
    int cUF = 0;
    int cNF = 0;
    QString natOp;
    TdznIndicadorPagamento indPag = ipVista;  // layouts before 4.00
    int modelo = 0;     // element "mod": 55 or 65
    int serie = 0;
    int nNF = 0;
    TDateTime dEmi = 0;     // "dhEmi"; "dEmi" before 3.10
    TDateTime dSaiEnt = 0;  // "dhSaiEnt"; "dSaiEnt" before 3.10
    TDateTime hSaiEnt = 0;  // "hSaiEnt" before 3.10
    TTipoNFe tpNF = tnEntrada;
    TdznDestinoOperacao idDest = doInterna;
    int cMunFG = 0;
    TNFrefCollection NFref;
    TDOZuTipoImpressao tpImp = tiSemGeracao;
    TDOZuTipoEmissao tpEmis = teNormal;
    int cDV = 0;
    TDOZuTipoAmbiente tpAmb = taProducao;
    TdznFinalidadeNFe finNFe = fnNormal;
    TdznConsumidorFinal indFinal = cfNao;
    TdznPresencaComprador indPres = pcNao;
    TindIntermed indIntermed = iiSemOperacao;
    QString cIndOp;
    TDOZuProcessoEmissao procEmi = peAplicativoContribuinte;
    QString verProc;
    TDateTime dhCont = 0;
    QString xJust;
    TDateTime dPrevEntrega = 0;
    // The offsets "dhEmi", "dhSaiEnt" and "dhCont" carried when the document was read.
    TFusoLido dEmiFusoLido;
    TFusoLido dSaiEntFusoLido;
    TFusoLido dhContFusoLido;
    int cMunFGIBS = 0;
    TtpNFDebito tpNFDebito = tdNenhum;
    TtpNFCredito tpNFCredito = tcNenhum;
    TgCompraGov gCompraGov;
    TgPagAntecipado gPagAntecipado;
};

// The issuer's address; TNFe gives it the country Brazil.
class TenderEmit {
public:
    void Assign(const TenderEmit &ASource) { *this = ASource; }
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
};

class TEmit {
public:
    void Assign(const TEmit &ASource) { *this = ASource; }
    QString CNPJCPF;
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    TdznCRT CRT = crtRegimeNormal;
    QString ISUFEmit;
};

// The tax office that issues a document on a taxpayer's behalf.
class TAvulsa {
public:
    void Assign(const TAvulsa &ASource) { *this = ASource; }
    QString CNPJ;
    QString xOrgao;
    QString matr;
    QString xAgente;
    QString fone;
    QString UF;
    QString nDAR;
    TDateTime dEmi = 0;
    Currency vDAR;
    QString repEmi;
    TDateTime dPag = 0;
};

// The recipient's address; TNFe gives it the country Brazil.
class TEnderDest {
public:
    void Assign(const TEnderDest &ASource) { *this = ASource; }
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
};

class TDest {
public:
    void Assign(const TDest &ASource) { *this = ASource; }
    QString CNPJCPF;
    QString idEstrangeiro;
    QString xNome;
    TEnderDest EnderDest;
    TindIEDest indIEDest = inContribuinte;
    QString IE;
    QString ISUF;
    QString IM;
    QString Email;      // element "email"
};

// Pick-up place: a party and its address in one flat group (no default country).
class TRetirada {
public:
    void Assign(const TRetirada &ASource) { *this = ASource; }
    QString CNPJCPF;
    QString xNome;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
    QString Email;      // element "email"
    QString IE;
};

// Delivery place, with the same fields as the pick-up place.
class TEntrega {
public:
    void Assign(const TEntrega &ASource) { *this = ASource; }
    QString CNPJCPF;
    QString xNome;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
    QString Email;      // element "email"
    QString IE;
};

class TautXMLCollectionItem {
public:
    void Assign(const TautXMLCollectionItem &ASource) { *this = ASource; }
    QString CNPJCPF;
};
class TautXMLCollection final : public TDOZuCollection<TautXMLCollectionItem> {};
