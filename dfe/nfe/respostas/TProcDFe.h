#pragma once
#include <QString>

#include "DOZuDFeTipos.h"
#include "DateUtils.h"

// The processed document of any fiscal-document family: the signed document and its
// authorisation protocol under one group element ("nfeProc" holding "NFe" and "protNFe").
// TProcNFe::GerarXML, the NF-e form that reports alerts, is built here as well.
//
// Both builders take the protocol from the texts in XML_DFe/XML_prot, or from the document
// file plus a receipt or situation answer, or from the protocol fields. Neither ever joins a
// protocol of another access key, nor answers with a document that is not well-formed.

class TProcDFe {
public:
    // ANameSpace is a whole attribute, e.g. xmlns="http://www.portalfiscal.inf.br/nfe".
    TProcDFe(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupo, const QString &AtagDFe);

    void Assign(const TProcDFe &ASource);
    // The processed document, or the empty text when there is nothing sound to join. Raises
    // EDOZuDFeException "Arquivo não encontrado" for a missing file, and when the document
    // holds no key.
    QString GerarXML();

    QString PathDFe;
    QString PathRetConsReciDFe;
    QString PathRetConsSitDFe;
    QString Id;   // kept and copied; the building does not read it
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString chDFe;
    TDateTime dhRecbto = 0;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    QString XML_DFe;
    QString XML_prot;

private:
    QString FVersao, FNameSpace, FtagGrupo, FtagDFe;
};
