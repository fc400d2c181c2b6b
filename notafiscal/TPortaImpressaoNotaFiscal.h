#pragma once
#include <QtGlobal>
#include <functional>

// What the invoice screen asks of the text printing, which sits above the invoices: the
// printing folder installs it at start. Unset (the invoice tests without it), "Imprimir"
// stays hidden for the company's own invoices.
class TPortaImpressaoNotaFiscal {
public:
    // The company's own invoice printed by its document model (pre-printed form, NF-e, NFC-e,
    // CF-e SAT); pStatus tells a first print from a reprint.
    std::function<void(qint32 pNotaId, qint32 pEmpresaId, int pStatus)> Imprimir;

    static TPortaImpressaoNotaFiscal &Instancia();
};
