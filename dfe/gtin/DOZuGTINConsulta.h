#pragma once
#include "DateUtils.h"

#include <QByteArray>
#include <QString>

// The GTIN catalogue's request and answer messages.

class TConsultarGTIN {
public:
    QString GTIN;
    QString versao;
    // No blanks or line breaks between the parts, as the service expects.
    QByteArray GerarXML(const QString &ANameSpaceURI) const;
};

class TRetConsultarGTIN {
public:
    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    TDateTime dhResp = 0;
    QString GTIN;
    int tpGTIN = 0;
    QString xProd;
    QString NCM;
    QString CEST;
    QByteArray XmlRetorno;

    // False when the answer does not parse or holds no retConsGTIN: such an answer says
    // nothing about the barcode.
    bool LerXml();
};

// The result message of a GTIN answer: the inner content of its first
// ccgConsGTINResponse element (any prefix, any letter case), entities decoded and every
// "&" escaped again so that a bare one parses.
QByteArray ExtrairResultadoGTIN(const QByteArray &ARetornoWS);
