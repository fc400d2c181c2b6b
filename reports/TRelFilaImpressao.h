#pragma once
#include <QString>

// A finished PDF to a CUPS queue. CUPS takes PDF as it is, so printing needs
// neither Qt's print support nor widgets.
class TRelFilaImpressao {
public:
    TRelFilaImpressao() = delete;
    // The queue's own name for pNome; empty is the system's default queue.
    // An unknown name, or no default, raises TExceptionValidacao.
    static QString Fila(const QString &pNome);
    // Sends pArquivoPdf as one job of pCopias copies; raises when the queue refuses it.
    static void Enviar(const QString &pArquivoPdf, const QString &pFila, const QString &pTitulo, int pCopias);
};
