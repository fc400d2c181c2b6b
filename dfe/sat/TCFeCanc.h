#pragma once
#include <QString>

#include "Currency.h"
#include "DOZuDFeTipos.h"
#include "DateUtils.h"
#include "sat/TCFe.h"

// The CF-e SAT cancellation as the SAT answers it: its own key and that of the cancelled
// sale, the issuer, the consumer and the total cancelled.
class TCFeCancInfCFe {
public:
    QString ID;      // "CFe" and the 44 digits of the cancellation
    QString chCanc;  // "CFe" and the 44 digits of the cancelled sale
    QString versao;
    TDateTime dEmi = 0;  // the cancelled sale's date and time of issue
    TDateTime hEmi = 0;
};

class TCFeCanc {
public:
    TCFeCancInfCFe infCFe;
    CFeSAT::TCFeIde Ide;  // of the cancellation
    CFeSAT::TCFeEmit Emit;
    CFeSAT::TCFeDest Dest;
    Currency vCFe;

    void Clear();
    // Reads a CF-e cancellation file; anything else raises a message naming the file.
    void LoadFromFile(const QString &AArquivo);
    void LoadFromXml(const QByteArray &AXml, const QString &AOrigem = QString());

    QString Chave() const;            // of the cancellation, 44 digits
    QString ChaveCancelada() const;   // of the sale, 44 digits
    // The cancellation receipt's QR code: its key, date and time, total, consumer and signature.
    QString QRCode() const;
};
