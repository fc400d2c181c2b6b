#pragma once
#include <QString>

#include "danfe/TReciboBobina.h"

class TNFe;

// What an NFC-e receipt shows beyond the document itself.
struct TReciboNFCeOpcoes {
    // The state's consultation address; empty: the document's own urlChave.
    QString URLConsulta;
    bool Cancelada = false;
    bool SegundaVia = false;
};

// The NFC-e receipt (DANFE NFC-e) of the national manual, as lines for the roll and for the
// text printer: issuer, items, totals, payments and change, the consultation address and
// the key in groups of four, the consumer, number, series, dates and protocol, the
// document's own QR code, approximate taxes and the additional information. The test
// environment, offline contingency, second copy and cancelled documents carry their texts.
class TReciboNFCe {
public:
    static TRecibo Linhas(const TNFe &ANFe, const TReciboNFCeOpcoes &AOpcoes = {});

    static QString TextoHomologacao();
    static QString TextoContingencia();
    static QString TextoCancelada();
    static QString TextoSegundaVia();
    static QString TextoConsumidorNaoIdentificado();
};
