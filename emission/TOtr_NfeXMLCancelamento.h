#pragma once
#include <QString>

#include "DateUtils.h"

// A cancellation made elsewhere (another station, another program, SEFAZ's portal) brought
// in from its file: the invoice is found by its access key, the file stored as its
// cancelled XML and the invoice cancelled in the database, without SEFAZ, in one
// transaction. Every refusal is an exception; nothing is stored or cancelled then.
class TOtr_NfeXMLCancelamento {
public:
    // An NF-e or NFC-e cancellation: the old layout (cancNFe with retCancNFe) or the
    // processed cancellation event (evento with retEvento, type 110111).
    static void importarXMLCancelamento(const QString &pFile);
    // A CF-e SAT cancellation.
    static void importarXMLCancelamentoSAT(const QString &pFile);
    // A sent cancNFe and its retCancNFe answer joined into one procCancNFe, saved beside the
    // answer as "<answer without .xml>-final.xml"; its name.
    static QString UnirXmlCancelamento(const QString &pXMlFileEnvio, const QString &pXMLFileRecebimento);
    // "2024-03-05T14:07:09-03:00" read by position (the time zone ignored); 0 when it is no
    // date-time.
    static TDateTime DataHoraXml(const QString &pTexto);
};
