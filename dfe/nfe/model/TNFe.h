#pragma once
#include <QString>

#include "DOZuPersistent.h"
#include "DOZuXmlBase.h"
#include "NFeFechamento.h"
#include "NFeIdentificacao.h"
#include "NFeItens.h"
#include "TProcNFe.h"

// One NF-e (model 55) or NFC-e (model 65) in memory: pure data, one member per layout group.
// Every group and list exists from construction to destruction at the same address, so
// callers fill them in place; whether a group is written is the writer's decision.
// Assigning (or Assign) copies the whole tree; nothing is shared with the source afterwards.
class TNFe : public TDOZuPersistent {
public:
    TNFe();
    TNFe(const TNFe &) = delete;
    TNFe &operator=(const TNFe &) = default;
    ~TNFe() override;

    void Assign(const TDOZuPersistent &ASource) override;
    void Assign(const TNFe &ASource);

    TinfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    Tcana cana;
    TinfNFeSupl infNFeSupl;
    DOZuXmlBase::TSignature signature;
    TProcNFe procNFe;
    TinfRespTec infRespTec;
    Tagropecuario agropecuario;
    TinfPAA infPAA;
};

// The access key the document's fields give: state, month of issue, issuer (the Avulsa CNPJ
// when there is one), model, series, number, emission type and numeric code. A numeric code of
// 0 or -1 draws a new one.
QString ChaveDosCamposNFe(const TNFe &ANFe);

// "<key>-nfe.xml" for a document Id ("NFe" + key) or a bare key. The key may come from a file
// someone sent us, so it must be a valid access key of 44 letters and digits before it goes
// near a file name; anything else raises EDOZuException.
QString NomeArquivoNFe(const QString &AIdOuChave);
