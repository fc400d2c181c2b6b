#pragma once
#include <QPageLayout>
#include <QString>

class TRelDocumento;
class TRelPaginaGerada;

// PDF files, and printers through the PDF a CUPS queue is sent: no widget is
// needed to print, so every folder may print a report. A printer a dialog set
// up is fed by TRelSaidaImpressora (reports/forms).
class TRelSaidaPDF {
public:
    static void Gravar(const TRelDocumento &pDocumento, const QString &pArquivo);
    // To a printer by its CUPS name; empty is the system's default printer. An
    // unknown name raises before anything is sent.
    static void Imprimir(const TRelDocumento &pDocumento, const QString &pImpressora, int pCopias = 1);

    // The paper of a page, as Qt's paint devices take it.
    static QPageLayout Disposicao(const TRelPaginaGerada &pPagina);
    // Refuses a document still being generated or without pages.
    static void ExigirConcluido(const TRelDocumento &pDocumento);
};
