#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

class TBaseSistema;

// What the invoice screen asks of the GNRE and GARE guides, which sit above the invoices:
// the guides folder installs it at start. Unset, "GNRE" and "Gerar GARE" stay hidden.
class TPortaGnreNotaFiscal {
public:
    // "GNRE": the guides the printed invoice owes, each by its route.
    std::function<void(qint32 pNotaId)> VerificaERoda;
    // "Gerar GARE": the ST advance's GARE file of the invoice on screen; its full path.
    std::function<QString(TBaseSistema *pNota, TBaseSistema *pAntecipacao)> GerarGare;

    static TPortaGnreNotaFiscal &Instancia();
};
