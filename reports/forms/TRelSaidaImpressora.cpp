/*
 * Prints the pages of a finished report as one print job, a sheet per page, each sheet with its
 * own page layout.
 */
#include "reports/forms/TRelSaidaImpressora.h"

#include <QPainter>
#include <QPrinter>

#include "reports/TRelDocumento.h"
#include "reports/TRelPintor.h"
#include "reports/TRelSaidaPDF.h"
#include "uT_TipoComumException.h"

void TRelSaidaImpressora::Imprimir(const TRelDocumento &pDocumento, QPrinter &pPrinter)
{
    TRelSaidaPDF::ExigirConcluido(pDocumento);
    pPrinter.setDocName(pDocumento.Titulo());
    // Puts the painter's origin at the corner of the paper rather than at the printer's margin.
    pPrinter.setFullPage(true);
    // Must come before begin, which starts the job; later pages set theirs before newPage for the
    // same reason.
    pPrinter.setPageLayout(TRelSaidaPDF::Disposicao(*pDocumento.Pagina(0)));
    QPainter lPainter;
    if (!lPainter.begin(&pPrinter))
        throw TExceptionValidacao(QStringLiteral("A impressora \"%1\" não aceitou o trabalho.").arg(pPrinter.printerName()));
    // Device dots per millimetre: at 600 dpi, 600 / 25.4 is about 23.6.
    const double lEscala = pPrinter.resolution() / 25.4;
    for (int i = 0; i < pDocumento.QuantidadePaginas(); ++i) {
        const auto lPagina = pDocumento.Pagina(i);
        if (i > 0) {
            pPrinter.setPageLayout(TRelSaidaPDF::Disposicao(*lPagina));
            pPrinter.newPage();
        }
        TRelPintor::Pintar(lPainter, pDocumento, *lPagina, lEscala);
    }
    if (!lPainter.end())
        throw TExceptionValidacao(QStringLiteral("A impressão em \"%1\" falhou.").arg(pPrinter.printerName()));
}
