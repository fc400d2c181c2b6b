#pragma once
#include <QString>

#include "danfe/TReciboBobina.h"

class TCFe;
class TCFeCanc;

// The CF-e SAT receipt (extrato) as the state's SAT specification lays it out, as lines for
// the roll: issuer, "Extrato No." and the CF-e number, consumer, items, total, payments and
// change, the taxpayer's notes, approximate taxes, SAT serial, date and time, the key in
// groups of four with its Code 128 barcode and the document's QR code. The cancellation
// receipt shows the cancelled sale and the cancellation, each with its key, barcode and QR.
class TReciboCFe {
public:
    static TRecibo Linhas(const TCFe &ACFe);
    // ACFe, the cancelled sale, when stored: its QR code prints beside its key.
    static TRecibo LinhasCancelamento(const TCFeCanc &ACanc, const TCFe *ACFe = nullptr);

    static QString TextoHomologacao();
    static QString Consulta();
};
