#pragma once
#include <QtGlobal>

// Which fiscal events an invoice allows, as the invoice screen's "Mais Opções" offers
// them, read from the database each time the menu drops down. An invoice issued by
// others (EMISSAO_TIPO 1) allows only the recipient's manifestation, when its full
// document came by the DF-e distribution; an own invoice the correction letter (an
// authorised NF-e), the cancellations (an authorised NF-e or NFC-e; by substitution only
// the NFC-e) and the delivery events (an authorised NF-e without a live delivery event).
struct TOtr_NotaFiscalEventos {
    bool CartaCorrecao = false;
    bool Cancelamento = false;
    bool CancelamentoSubstituicao = false;
    bool Entrega = false;  // "Comprovante de Entrega" and "Insucesso na Entrega" together
    bool Manifestacao = false;

    // A lookup that fails counts as not allowed.
    static TOtr_NotaFiscalEventos Permitidos(qint32 pNotaID, int pEmissaoTipo);
    // The distribution row of the invoice's full document; 0 without one.
    static qint32 DocumentoRecebido(qint32 pNotaID);
};
