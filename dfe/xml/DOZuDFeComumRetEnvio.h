#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "DOZuDFeTipos.h"
#include "DateUtils.h"

// The receipt of an asynchronous batch send, for any document family.
class TInfRec {
public:
    QString nRec;
    TDateTime dhRecbto = 0;
    int tMed = 0;
};

class TretEnvDFe {
public:
    TretEnvDFe();
    ~TretEnvDFe();
    TretEnvDFe(const TretEnvDFe &) = delete;
    TretEnvDFe &operator=(const TretEnvDFe &) = delete;

    // Never raises: any failure reads as false, fields read before it keep their new values.
    bool LerXml();

    QString versao;
    TDOZuTipoAmbiente tpAmb = taProducao;
    int cStat = 0;
    int cUF = 0;
    QString verAplic;
    QString xMotivo;
    TInfRec &infRec() { return *FinfRec; }
    QByteArray XmlRetorno;   // the answer's result element, UTF-8

private:
    std::unique_ptr<TInfRec> FinfRec;
};
