/*
 * Expresses a font and a set of border sides through the visitor's basic calls, so the same code
 * serves both reading and writing a layout.
 */
#include "reports/TRelPropriedades.h"

#include <QStringList>

#include "uT_TipoComumException.h"

void TRelVisitante::Fonte(TRelFonte &pFonte)
{
    // A default-built font supplies the name, size and colour defaults, so they are defined in one
    // place.
    const TRelFonte lPadrao;
    Texto("fonte", pFonte.Nome, lPadrao.Nome);
    Real("tamanho", pFonte.Tamanho, lPadrao.Tamanho);
    Logico("negrito", pFonte.Negrito, false);
    Logico("italico", pFonte.Italico, false);
    Logico("sublinhado", pFonte.Sublinhado, false);
    Logico("riscado", pFonte.Riscado, false);
    Cor("cor", pFonte.Cor, lPadrao.Cor);
}

void TRelVisitante::Lados(const char *pNome, quint8 &pLados)
{
    static constexpr struct {
        quint8 Lado;
        const char *Nome;
    } kLados[] = {{RelLadoEsquerda, "esquerda"}, {RelLadoTopo, "topo"}, {RelLadoDireita, "direita"}, {RelLadoBase, "base"}};
    QString lTexto;
    // The full set has one word; otherwise left and bottom give "esquerda,base", in table order.
    if (pLados == kRelTodosOsLados)
        lTexto = QStringLiteral("todos");
    else
        for (const auto &l : kLados)
            if (pLados & l.Lado)
                lTexto += (lTexto.isEmpty() ? QString() : QStringLiteral(",")) + QLatin1String(l.Nome);
    Texto(pNome, lTexto);
    // The text is parsed again in both directions: unchanged text yields the same bits, and empty
    // text yields no sides.
    quint8 lLados = 0;
    for (const QString &lParte : lTexto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString lPalavra = lParte.trimmed();
        if (lPalavra == QLatin1String("todos")) {
            lLados = kRelTodosOsLados;
            continue;
        }
        bool lAchou = false;
        for (const auto &l : kLados)
            if (lPalavra == QLatin1String(l.Nome)) {
                lLados |= l.Lado;
                lAchou = true;
            }
        if (!lAchou)
            throw TExceptionValidacao(QStringLiteral("lado \"%1\" desconhecido em %2").arg(lPalavra, QLatin1String(pNome)));
    }
    // Assigned only once every word is recognised, so a refused list leaves the caller's sides as
    // they were.
    pLados = lLados;
}
