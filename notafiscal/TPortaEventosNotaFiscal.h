#pragma once
#include <QtGlobal>
#include <functional>

// The fiscal-event screens the invoice screen's "Mais Opções" opens, which live in the
// emission folder above it: each folder that builds one installs its entry at start. An
// entry left unset keeps its menu row hidden. (The cancellations come through
// TPortaEmissaoNotaFiscal.)
class TPortaEventosNotaFiscal {
public:
    // "Carta de Correção": a new letter for the invoice.
    std::function<void(qint32 pNotaFiscalID)> CartaCorrecao;
    // A letter of the invoice's list, shown on the letter screen.
    std::function<void(qint32 pID)> AbrirCartaCorrecao;
    // "Comprovante de Entrega" and "Insucesso na Entrega".
    std::function<void(qint32 pNotaFiscalID)> ComprovanteEntrega;
    std::function<void(qint32 pNotaFiscalID)> InsucessoEntrega;
    // "Manifestação do Destinatário": the details of the received document.
    std::function<void(qint32 pEmpresaID, qint32 pNotaFiscalNSUID)> ManifestacaoDestinatario;

    static TPortaEventosNotaFiscal &Instancia()
    {
        static TPortaEventosNotaFiscal p;
        return p;
    }
};
