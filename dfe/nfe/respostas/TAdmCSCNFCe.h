#pragma once
#include <QString>

#include "DOZuDFeTipos.h"
#include "TDOZuCollection.h"
#include "dznConversaoNFe.h"

// The NFC-e CSC administration service: the request "admCscNFCe" (consult the active codes,
// ask for a new one, revoke one) and its answer. The codes are the company's secrets: what is
// saved or logged goes through MascararCodigosCSC first.

class TAdmCSCNFCe {
public:
    // "yyyymmddhhnnss-ped-csc.xml", from the current date and time.
    QString ObterNomeArquivo() const;
    // The message body, without declaration. AMascararCSC hides the code being revoked, for
    // the copy that is saved or logged.
    QString GerarXML(bool AMascararCSC = false) const;

    QString Versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    TdznIndOperacao indOP = ioConsultaCSC;
    QString raizCNPJ;
    int idCsc = 0;
    QString codigoCsc;
};

class TRetdadosCscCollectionItem {
public:
    int idCsc = 0;
    QString codigoCsc;
};

using TRetdadosCscCollection = TDOZuCollection<TRetdadosCscCollectionItem>;

class TRetAdmCSCNFCe {
public:
    TRetAdmCSCNFCe() = default;
    TRetAdmCSCNFCe(const TRetAdmCSCNFCe &) = delete;
    TRetAdmCSCNFCe &operator=(const TRetAdmCSCNFCe &) = delete;

    // False when XmlRetorno is empty, is not XML or names an environment other than "1" or
    // "2"; never raises. An unknown operation reads as ioConsultaCSC.
    bool LerXml();

    TRetdadosCscCollection &dadosCsc() { return FdadosCsc; }
    const TRetdadosCscCollection &dadosCsc() const { return FdadosCsc; }

    QString versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    TdznIndOperacao indOP = ioConsultaCSC;
    int cStat = 0;
    QString xMotivo;
    QString XmlRetorno;   // holds the codes: save or log only MascararCodigosCSC of it

private:
    TRetdadosCscCollection FdadosCsc;
};

// The text with the content of every "codigoCsc" element replaced by asterisks.
QString MascararCodigosCSC(const QString &AXml);
