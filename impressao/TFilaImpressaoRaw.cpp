/*
 * Writes the bytes to a temporary file and hands that file to CUPS as one job, raising
 * TExceptionValidacao when either step fails.
 */
#include "impressao/TFilaImpressaoRaw.h"

#include <cups/cups.h>

#include <QTemporaryFile>
#include <algorithm>

#include "reports/TRelFilaImpressao.h"
#include "uT_TipoComumException.h"

void TFilaImpressaoRaw::Enviar(const QByteArray &pDados, const QString &pFila, const QString &pTitulo, int pCopias)
{
    const QString lFila = TRelFilaImpressao::Fila(pFila);
    QTemporaryFile lArquivo;
    if (!lArquivo.open() || lArquivo.write(pDados) != pDados.size() || !lArquivo.flush())
        throw TExceptionValidacao(QStringLiteral("Não foi possível preparar a impressão em \"%1\".").arg(lFila));
    // Closing leaves the file on disk: QTemporaryFile deletes it when lArquivo is destroyed, after
    // cupsPrintFile has returned.
    lArquivo.close();
    cups_option_t *lOpcoes = nullptr;
    // Zero or negative copies become 1. Each call returns the new option count, which the next one
    // needs.
    int lQuantidade = cupsAddOption("copies", QByteArray::number(std::max(1, pCopias)).constData(), 0, &lOpcoes);
    lQuantidade = cupsAddOption("raw", "true", lQuantidade, &lOpcoes);
    const int lTrabalho = cupsPrintFile(lFila.toUtf8().constData(), lArquivo.fileName().toLocal8Bit().constData(),
                                        pTitulo.toUtf8().constData(), lQuantidade, lOpcoes);
    cupsFreeOptions(lQuantidade, lOpcoes);
    // CUPS returns the job's id, and 0 means failure.
    if (lTrabalho == 0)
        throw TExceptionValidacao(QStringLiteral("A impressão em \"%1\" falhou: %2")
                                      .arg(lFila, QString::fromUtf8(cupsLastErrorString())));
}
