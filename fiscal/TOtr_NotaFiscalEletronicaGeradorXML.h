#pragma once
#include <QString>

class TRetEventoNFe;
class TRetCancNFe;

// Rebuilds the processed XML of an event or of a cancellation that SEFAZ answered in a
// consultation, for an invoice whose own file was lost. File names come from the key's digits,
// the event code and the sequence only.
class TOtr_NotaFiscalEletronicaGeradorXML {
public:
    // "procEventoNFe" 1.00: the event as consulted (with its signature) and its first answer;
    // "<key><code><seq>-procEventoNFe-regerado.xml" in pPasta, created when missing. The path.
    static QString XMLEvento(const QString &pPasta, const TRetEventoNFe &pEvento);
    // "procCancNFe" 2.00 of a consulted cancellation: "<key>-can-regerado.xml". The path.
    static QString XMLCancelamento(const QString &pPasta, const TRetCancNFe &pCancelamento);
};
