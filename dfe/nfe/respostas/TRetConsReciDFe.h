#pragma once
#include <QString>
#include <memory>

#include "DOZuDFeTipos.h"
#include "DateUtils.h"
#include "TDOZuCollection.h"
#include "dznLeitor.h"

// The answer of a batch-receipt query ("retConsReciNFe" for the group tag "NFe") with one
// authorisation protocol per document once the batch is processed (status 104). The root
// may be named otherwise: "retEnvi" reads the synchronous answer of a send ("retEnviNFe").

class TProtDFeCollectionItem {
public:
    QString Id;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString chDFe;
    TDateTime dhRecbto = 0;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString XMLprotDFe;   // the protocol element as it stands in the answer
    int cMSg = 0;
    QString xMsg;
};

// No Add: protocols only come from reading.
class TProtDFeCollection : private TDOZuCollection<TProtDFeCollectionItem> {
    using Base = TDOZuCollection<TProtDFeCollectionItem>;

public:
    using Base::Clear;
    using Base::Count;
    using Base::IsEmpty;
    using Base::Items;
    using Base::New;
    using Base::operator[];
    using Base::begin;
    using Base::end;
};

class TRetConsReciDFe {
public:
    explicit TRetConsReciDFe(const QString &AtagGrupoMsg, const QString &ATagRaiz = QStringLiteral("retConsReci"));
    TRetConsReciDFe(const TRetConsReciDFe &) = delete;
    TRetConsReciDFe &operator=(const TRetConsReciDFe &) = delete;

    // False on a text without the answer element, an environment other than "1" or "2" or any
    // other failure; never raises. Protocols are appended, never cleared: one object per answer.
    bool LerXML();

    TLeitor &Leitor() { return *FLeitor; }
    TProtDFeCollection &ProtDFe() { return FProtDFe; }
    const TProtDFeCollection &ProtDFe() const { return FProtDFe; }

    QString versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;

private:
    void LerProtocolos();

    QString FtagGrupoMsg;
    QString FTagRaiz;
    std::unique_ptr<TLeitor> FLeitor;
    TProtDFeCollection FProtDFe;
};

