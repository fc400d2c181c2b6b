#pragma once
#include <QString>
#include <memory>

#include "TProcDFe.h"
#include "TRetEventoNFe.h"

// The cancellation answer carried by a situation answer ("retCancNFe/infCanc").
class TRetCancNFe {
public:
    QString versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    TDateTime dhRecbto = 0;
    int cStat = 0;
    int cUF = 0;
    QString chNFE;
    QString verAplic;
    QString nProt;
    QString xMotivo;
};

class TRetEventoNFeCollectionItem {
public:
    TRetEventoNFe RetEventoNFe;
};
class TRetEventoNFeCollection final : public TDOZuCollection<TRetEventoNFeCollectionItem> {};

// The answer of the protocol situation query ("retConsSitNFe"): the query status, the
// document's protocol, a cancellation for some statuses and every processed event.
class TRetConsSitNFe {
public:
    explicit TRetConsSitNFe(const QString &AVersao = QString());

    QString versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    TDateTime dhRecbto = 0;
    QString chNfe;
    TProcDFe protNFe;   // built for "nfeProc" holding "NFe"
    TRetCancNFe retCancNFe;
    QString nRec;
    QString XMLprotNFe;
    QString XmlRetorno;

    // Absent until a reading reaches the events; each event keeps its own answer.
    TRetEventoNFeCollection *procEventoNFe() const { return FprocEventoNFe.get(); }

    // False on an empty text, a document without root or any error; never raises.
    bool LerXml();

private:
    std::unique_ptr<TRetEventoNFeCollection> FprocEventoNFe;
};
