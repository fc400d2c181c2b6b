#pragma once
#include <QString>

#include "DOZuXmlBase.h"
#include "TInfEvento.h"

class TDOZuXmlNode;

class TRetInfEventoCollectionItem {
public:
    TRetInfEvento RetInfEvento;
};
class TRetInfEventoCollection final : public TDOZuCollection<TRetInfEventoCollectionItem> {};

// One answer of the NF-e event service and the reader of event texts: the answer to a batch
// ("retEnvEvento"), a processed event ("procEventoNFe"), a batch as sent ("envEvento"), a
// signed event ("evento") and a document with its events ("NFeDFe").
class TRetEventoNFe {
public:
    qint64 idLote = 0;
    QString versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cStat = 0;
    int cOrgao = 0;
    QString xMotivo;
    TRetInfEventoCollection retEvento;
    TInfEvento InfEvento;
    DOZuXmlBase::TSignature signature;
    // Left to the owner: the situation answer keeps each processed event's text here.
    QString XML;
    QString XmlRetorno;

    // False on an empty text, a text that is not XML or any error while reading; never
    // raises. Nothing is cleared first: a second reading appends to the collections.
    bool LerXml();

private:
    void LerInfEvento(const TDOZuXmlNode *ANo);
    void LerDetEvento(const TDOZuXmlNode *ANo);
    void LerGrupos(const TDOZuXmlNode *ANo);
    void LerRetorno(const TDOZuXmlNode *ANo);
    void LerRetInfEvento(const TDOZuXmlNode *ANo);
};
