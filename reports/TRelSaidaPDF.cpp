#include "reports/TRelSaidaPDF.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "reports/TRelDocumento.h"
#include "reports/TRelFilaImpressao.h"
#include "reports/TRelPintor.h"
#include "uT_TipoComumException.h"
#include "TPZ_Sistema.h"

// Qt keeps paper sizes upright: a wide page is an upright size turned.
QPageLayout TRelSaidaPDF::Disposicao(const TRelPaginaGerada &pPagina)
{
    const bool lPaisagem = pPagina.Tamanho.width() > pPagina.Tamanho.height();
    const QSizeF lTamanho = lPaisagem ? pPagina.Tamanho.transposed() : pPagina.Tamanho;
    return QPageLayout(QPageSize(lTamanho, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       lPaisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Pages as published so far; generation must be over for a file that is meant whole.
void TRelSaidaPDF::ExigirConcluido(const TRelDocumento &pDocumento)
{
    if (!pDocumento.Concluido())
        throw TExceptionErroInterno(QStringLiteral("O relatório ainda está sendo gerado."));
    if (pDocumento.QuantidadePaginas() == 0)
        throw TExceptionValidacao(QStringLiteral("O relatório não tem páginas."));
}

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
    // The queue is checked before the file is made, so an unknown name costs nothing.
    const QString lFila = TRelFilaImpressao::Fila(pImpressora);
    QTemporaryDir lPasta(TPZ_Sistema::GetTempDir() + QStringLiteral("impressao-XXXXXX"));
    if (!lPasta.isValid())
        throw EFCreateError(QStringLiteral("Não foi possível criar a pasta temporária da impressão."));
    const QString lArquivo = lPasta.filePath(QStringLiteral("impressao.pdf"));
    Gravar(pDocumento, lArquivo);
    TRelFilaImpressao::Enviar(lArquivo, lFila, pDocumento.Titulo(), pCopias);
}
