#include "reports/TRelSaidaPDF.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "reports/TRelDocumento.h"
#include "reports/TRelPintor.h"
#include "uT_TipoComumException.h"

namespace {

// Qt keeps paper sizes upright: a wide page is an upright size turned.
QPageLayout Disposicao(const TRelPaginaGerada &pPagina)
{
    const bool lPaisagem = pPagina.Tamanho.width() > pPagina.Tamanho.height();
    const QSizeF lTamanho = lPaisagem ? pPagina.Tamanho.transposed() : pPagina.Tamanho;
    return QPageLayout(QPageSize(lTamanho, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       lPaisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Pages as published so far; generation must be over for a file that is meant whole.
void ExigirConcluido(const TRelDocumento &pDocumento)
{
    if (!pDocumento.Concluido())
        throw TExceptionErroInterno(QStringLiteral("O relatório ainda está sendo gerado."));
    if (pDocumento.QuantidadePaginas() == 0)
        throw TExceptionValidacao(QStringLiteral("O relatório não tem páginas."));
}

}  // namespace

void TRelSaidaPDF::Gravar(const TRelDocumento &pDocumento, const QString &pArquivo)
{
    ExigirConcluido(pDocumento);
    QPdfWriter lPdf(pArquivo);
    constexpr int kResolucao = 1200;
    lPdf.setResolution(kResolucao);
    lPdf.setTitle(pDocumento.Titulo());
    lPdf.setCreator(QStringLiteral("Zelnar"));
    lPdf.setPageLayout(Disposicao(*pDocumento.Pagina(0)));
    QPainter lPainter;
    if (!lPainter.begin(&lPdf))
        throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(pArquivo));
    const double lEscala = kResolucao / 25.4;
    for (int i = 0; i < pDocumento.QuantidadePaginas(); ++i) {
        const auto lPagina = pDocumento.Pagina(i);
        if (i > 0) {
            lPdf.setPageLayout(Disposicao(*lPagina));
            lPdf.newPage();
        }
        TRelPintor::Pintar(lPainter, pDocumento, *lPagina, lEscala);
    }
    if (!lPainter.end() || !QFile::exists(pArquivo))
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(pArquivo));
}

void TRelSaidaPDF::Imprimir(const TRelDocumento &pDocumento, const QString &pImpressora, int pCopias)
{
    ExigirConcluido(pDocumento);
    const QPrinterInfo lInfo =
        pImpressora.trimmed().isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(pImpressora);
    if (lInfo.isNull())
        throw TExceptionValidacao(pImpressora.trimmed().isEmpty()
                                      ? QStringLiteral("Nenhuma impressora padrão configurada.")
                                      : QStringLiteral("Impressora \"%1\" não encontrada.").arg(pImpressora));
    QPrinter lPrinter(lInfo, QPrinter::HighResolution);
    lPrinter.setCopyCount(std::max(1, pCopias));
    Imprimir(pDocumento, lPrinter);
}

void TRelSaidaPDF::Imprimir(const TRelDocumento &pDocumento, QPrinter &pPrinter)
{
    ExigirConcluido(pDocumento);
    pPrinter.setDocName(pDocumento.Titulo());
    pPrinter.setFullPage(true);
    pPrinter.setPageLayout(Disposicao(*pDocumento.Pagina(0)));
    QPainter lPainter;
    if (!lPainter.begin(&pPrinter))
        throw TExceptionValidacao(QStringLiteral("A impressora \"%1\" não aceitou o trabalho.").arg(pPrinter.printerName()));
    const double lEscala = pPrinter.resolution() / 25.4;
    for (int i = 0; i < pDocumento.QuantidadePaginas(); ++i) {
        const auto lPagina = pDocumento.Pagina(i);
        if (i > 0) {
            pPrinter.setPageLayout(Disposicao(*lPagina));
            pPrinter.newPage();
        }
        TRelPintor::Pintar(lPainter, pDocumento, *lPagina, lEscala);
    }
    if (!lPainter.end())
        throw TExceptionValidacao(QStringLiteral("A impressão em \"%1\" falhou.").arg(pPrinter.printerName()));
}
