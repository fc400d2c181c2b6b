#pragma once
#include <QString>

class QPrinter;
class TRelDocumento;

// PDF files and printers: both are Qt paint devices fed page by page.
class TRelSaidaPDF {
public:
    static void Gravar(const TRelDocumento &pDocumento, const QString &pArquivo);
    // To a printer by its CUPS name; empty is the system's default printer. An
    // unknown name raises before anything is sent.
    static void Imprimir(const TRelDocumento &pDocumento, const QString &pImpressora, int pCopias = 1);
    // To a printer the caller has set up (a dialog's choice, a file printer).
    static void Imprimir(const TRelDocumento &pDocumento, QPrinter &pPrinter);
};
