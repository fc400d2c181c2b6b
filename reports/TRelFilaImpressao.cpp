/*
 * Finds a CUPS queue by name and prints a finished PDF on it. Enviar passes its queue name on as
 * it stands, so Fila is where a typed name, or none, becomes a real one.
 */
#include "reports/TRelFilaImpressao.h"

#include <cups/cups.h>

#include <algorithm>

#include "uT_TipoComumException.h"

QString TRelFilaImpressao::Fila(const QString &pNome)
{
    const QString lNome = pNome.trimmed();
    const QByteArray lUtf8 = lNome.toUtf8();
    // A null name asks CUPS for the default queue.
    cups_dest_t *lDestino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, lNome.isEmpty() ? nullptr : lUtf8.constData(), nullptr);
    if (!lDestino)
        throw TExceptionValidacao(lNome.isEmpty() ? QStringLiteral("Nenhuma impressora padrão configurada.")
                                                  : QStringLiteral("Impressora \"%1\" não encontrada.").arg(pNome));
    // Copied first, as cupsFreeDests frees the name.
    const QString lFila = QString::fromUtf8(lDestino->name);
    cupsFreeDests(1, lDestino);
    return lFila;
}

void TRelFilaImpressao::Enviar(const QString &pArquivoPdf, const QString &pFila, const QString &pTitulo, int pCopias)
{
    cups_option_t *lOpcoes = nullptr;
    // At least one copy: 0 or -2 prints 1.
    int lQuantidade = cupsAddOption("copies", QByteArray::number(std::max(1, pCopias)).constData(), 0, &lOpcoes);
    const int lTrabalho = cupsPrintFile(pFila.toUtf8().constData(), pArquivoPdf.toLocal8Bit().constData(),
                                        pTitulo.toUtf8().constData(), lQuantidade, lOpcoes);
    cupsFreeOptions(lQuantidade, lOpcoes);
    // cupsPrintFile answers the job's number, and 0 for failure.
    if (lTrabalho == 0)
        throw TExceptionValidacao(QStringLiteral("A impressão em \"%1\" falhou: %2")
                                      .arg(pFila, QString::fromUtf8(cupsLastErrorString())));
}
