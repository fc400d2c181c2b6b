#pragma once
#include <QString>

#include "Currency.h"
#include "DOZuDFeTipos.h"
#include "DOZuDFeTributos.h"
#include "DateUtils.h"
#include "nfe/model/TDOZuCollection.h"

// The CF-e SAT as the sale's SAT answers it: the document's groups and fields as the
// layout names them. Amounts are four-decimal fixed point, save the quantity and the unit
// price, which the layout gives with more decimals.

// The groups live in their own namespace: their layout names (TDetCollection...) are the
// NF-e model's too.
namespace CFeSAT {

class TCFeEndereco {
public:
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    QString xMun;
    QString CEP;
};

class TCFeIde {
public:
    int cUF = 0;
    int cNF = 0;
    int modelo = 0;         // element "mod", 59
    int nserieSAT = 0;
    int nCFe = 0;
    TDateTime dEmi = 0;     // the date of issue, without its time
    TDateTime hEmi = 0;     // the time of issue (a fraction of a day)
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString CNPJ;           // the software house's
    QString signAC;
    QString assinaturaQRCODE;
    int numeroCaixa = 0;

    TDateTime DataHoraEmissao() const { return dEmi + hEmi; }
};

class TCFeEmit {
public:
    QString CNPJ;
    QString xNome;
    QString xFant;
    TCFeEndereco EnderEmit;
    QString IE;
    QString IM;
};

class TCFeDest {
public:
    QString CNPJCPF;
    QString xNome;
};

class TCFeProd {
public:
    QString cProd;
    QString cEAN;
    QString xProd;
    QString NCM;
    QString CFOP;
    QString uCom;
    double qCom = 0;
    double vUnCom = 0;
    Currency vProd;
    Currency vDesc;
    Currency vOutro;
    Currency vItem;
};

class TCFeICMS {
public:
    TOrigemMercadoria orig = oeNacional;
    TCSTIcms CST = cstVazio;
    TCSOSNIcms CSOSN = csosnVazio;
    Currency pICMS;
    Currency vICMS;
};

class TCFePIS {
public:
    TCSTPis CST = pis01;
    Currency vBC;
    Currency pPIS;
    Currency vPIS;
};

class TCFeCOFINS {
public:
    TCSTCofins CST = cof01;
    Currency vBC;
    Currency pCOFINS;
    Currency vCOFINS;
};

class TCFeISSQN {
public:
    Currency vAliq;
    Currency vISSQN;
};

class TCFeImposto {
public:
    Currency vItem12741;  // approximate taxes of the item
    TCFeICMS ICMS;
    TCFePIS PIS;
    TCFeCOFINS COFINS;
    TCFeISSQN ISSQN;
};

class TDetCollectionItem {
public:
    int nItem = 0;
    TCFeProd Prod;
    TCFeImposto Imposto;
    QString infAdProd;
};

class TDetCollection final : public TDOZuCollection<TDetCollectionItem> {
public:
    TDetCollectionItem &GetItem(int AIndex) { return (*this)[AIndex]; }
    const TDetCollectionItem &GetItem(int AIndex) const { return (*this)[AIndex]; }
};

class TCFeICMSTot {
public:
    Currency vICMS;
    Currency vProd;
    Currency vDesc;
    Currency vPIS;
    Currency vCOFINS;
    Currency vOutro;
};

class TCFeISSQNtot {
public:
    Currency vBC;
    Currency vISS;
};

class TCFeTotal {
public:
    TCFeICMSTot ICMSTot;
    Currency vCFe;
    Currency vCFeLei12741;  // approximate taxes of the sale
    TCFeISSQNtot ISSQNtot;
};

// One means of payment: the layout's code ("01" cash, "03" credit card...) and amount.
class TMPCollectionItem {
public:
    QString cMP;
    Currency vMP;
};

class TMPCollection final : public TDOZuCollection<TMPCollectionItem> {
};

class TCFePgto {
public:
    TMPCollection MP;
    Currency vTroco;
};

class TCFeInfAdic {
public:
    QString infCpl;
    QString obsFisco;
};

class TCFeInfCFe {
public:
    QString ID;     // the Id attribute: "CFe" and the 44 digits
    QString versao;
};

}  // namespace CFeSAT

class TCFe {
public:
    CFeSAT::TCFeInfCFe infCFe;
    CFeSAT::TCFeIde Ide;
    CFeSAT::TCFeEmit Emit;
    CFeSAT::TCFeDest Dest;
    CFeSAT::TDetCollection Det;
    CFeSAT::TCFeTotal Total;
    CFeSAT::TCFePgto Pagto;
    CFeSAT::TCFeInfAdic InfAdic;

    void Clear();
    // Reads a CF-e XML file; a file that is missing, is no XML or holds no CF-e raises a
    // message naming the file, and leaves the model empty.
    void LoadFromFile(const QString &AArquivo);
    void LoadFromXml(const QByteArray &AXml, const QString &AOrigem = QString());

    // The 44 digits of the key.
    QString Chave() const;
    // The receipt's QR code text as the layout composes it from the document and the SAT's
    // own signature: key|date and time|total|consumer|signature.
    QString QRCode() const;

    // The layout's text of a means of payment ("Dinheiro", "Cartão de Crédito"...).
    static QString DescricaoMeioPagamento(const QString &AcMP);
};
