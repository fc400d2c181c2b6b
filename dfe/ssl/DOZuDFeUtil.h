#pragma once
#include <QByteArray>
#include <QString>

#include "DOZuDFeSSLClasses.h"

class QIODevice;
class TDOZuIBGE;
class TTimeZoneConf;

// Helpers the document layers share: the empty XML-DSig skeleton the signer fills,
// the signed element's Id, the two SHA-1 hashes fiscal documents carry, IBGE
// look-ups and the current time in a state's time zone.

QString MontarElementoSignature(const QString &AURI, bool AddX509Data, const QString &IdSignature = QString(),
                                TSSLDgst ADigest = dgstSHA1, const QString &IdSignatureValue = QString(),
                                TSSLC14NMode AC14N = cmC14N_1_0);
// Value of AIdAttr ("Id" when empty) after the first "<" + AElemento; empty when absent.
QString ExtrairURIDoElemento(const QString &AXML, const QString &AElemento, const QString &AIdAttr = QString());
bool XmlContemAssinatura(const QString &AXML);
QString ExtrairElementoComNamespace(const QString &AXML, const QString &AElemento, const QString &ANamespace);

// Base64(SHA-1(CSRT + key)), the texts in Windows-1252.
QString CalcularHashCSRT(const QString &ACSRT, const QString &AChave);
// Base64(SHA-1(key + Base64(image))).
QString CalcularHashComprovante(QIODevice *AStream, const QString &AChave);

// The shared IBGE object with its cache file in APasta (the program's folder when empty).
TDOZuIBGE &ObterIBGE(const QString &APasta);
QString NomeMunicipioPorCodigoIBGE(int ACodigo, QString &AUF, const QString &APasta = QString(),
                                   bool ARaise = false);
int CodigoMunicipioPorNome(const QString &ACidade, const QString &AUF, const QString &APasta = QString());
int CodigoUFPorSigla(const QString &AUF, const QString &APasta = QString());

// Now in the zone of AUF as AConf chooses it. The clock comes in for tests; the
// component's form reads its own configuration and passes Now().
TDateTime DataHoraNoFusoDaUF(const QString &AUF, const TTimeZoneConf &AConf, TDateTime AAgoraLocal);
