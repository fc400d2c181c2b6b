#pragma once
// What the CF-e and the CF-e cancellation readers share: the XML's groups and fields.
#include <QByteArray>
#include <QString>
#include <memory>

#include "Currency.h"
#include "DOZuXmlDocument.h"
#include "sat/TCFe.h"

namespace CFeLeitura {

const TDOZuXmlNode *Filho(const TDOZuXmlNode *ANo, const char *ANome);
QString Texto(const TDOZuXmlNode *ANo, const char *ANome);
int Inteiro(const TDOZuXmlNode *ANo, const char *ANome);
double Decimal(const TDOZuXmlNode *ANo, const char *ANome);
Currency Valor(const TDOZuXmlNode *ANo, const char *ANome);
QString Atributo(const TDOZuXmlNode *ANo, const char *ANome);
// "yyyymmdd" and "hhmmss", as the SAT writes them; 0 when missing or invalid.
TDateTime Data(const QString &AData);
TDateTime Hora(const QString &AHora);

// The file's bytes parsed, and its root checked to be ARaiz with an infCFe; raises a message
// naming the file (AOrigem) otherwise.
std::unique_ptr<TDOZuXmlDocument> Abrir(const QByteArray &AXml, const QString &AOrigem, const char *ARaiz,
                                        const QString &ADocumento, const TDOZuXmlNode *&AInfCFe);
QByteArray LerArquivo(const QString &AArquivo, const QString &ADocumento);

void LerIde(const TDOZuXmlNode *AIde, CFeSAT::TCFeIde &AIdeOut);
void LerEmit(const TDOZuXmlNode *AEmit, CFeSAT::TCFeEmit &AEmitOut);
void LerDest(const TDOZuXmlNode *ADest, CFeSAT::TCFeDest &ADestOut);

// key|yyyymmddhhmmss|total|consumer|signature
QString QRCode(const QString &AChave, TDateTime ADataHora, const Currency &ATotal, const QString &AConsumidor,
               const QString &AAssinatura);

}  // namespace CFeLeitura
