/*
 * Writes the pages collected by a text printer model to a file, as plain text or as PDF. The text
 * form is assembled in memory and written in one go. The PDF form picks one font size for the
 * whole document, turns each non-blank line into a text command at a computed position, and hands
 * the pages to the report engine.
 */
#include "impressao/uGerarArquivoPagina.h"

#include <QFile>
#include <QFont>
#include <algorithm>

#include "reports/TRelDocumento.h"
#include "reports/TRelSaidaPDF.h"
#include "rtl/Windows1252.h"
#include "uT_TipoComumException.h"

void TGerarArquivoPagina::GravarTXT(const QList<QStringList> &pPaginas, const QString &pArquivo)
{
    QByteArray lDados;
    for (int p = 0; p < pPaginas.size(); ++p) {
        // The form feed separates pages and does not end them: three pages have two, and one page
        // has none.
        if (p > 0)
            lDados += '\f';
        for (const QString &l : pPaginas.at(p))
            lDados += ToWindows1252(l) + "\r\n";
    }
    QFile f(pArquivo);
    // A short write counts as a failure too, so a partly written file is reported and not taken as
    // complete.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(lDados) != lDados.size())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(pArquivo));
}

void TGerarArquivoPagina::GravarPDF(const QList<QStringList> &pPaginas, const QString &pTitulo,
                                    const QString &pArquivo)
{
    // A4 portrait; the font shrinks until the widest line and the longest page fit.
    constexpr double kLargura = 210, kAltura = 297, kMargem = 10;
    // These minimums keep small documents at the normal size and keep the divisors below above
    // zero when there are no pages.
    int lColunas = 80, lLinhas = 66;
    for (const QStringList &p : pPaginas) {
        lLinhas = std::max(lLinhas, int(p.size()));
        for (const QString &l : p)
            lColunas = std::max(lColunas, int(l.size()));
    }
    constexpr double kMmPorPonto = 25.4 / 72;
    // Each character is taken as 0.6 and each line as 1.2 of the font size. For 80 by 66 the width
    // allows 11.2 points and the height 9.9, so 9.9 is used; 132 columns bring it down to 6.8.
    const double lPontos = std::min({10.0, (kLargura - 2 * kMargem) / (lColunas * 0.6 * kMmPorPonto),
                                     (kAltura - 2 * kMargem) / (lLinhas * 1.2 * kMmPorPonto)});
    const double lAlturaLinha = lPontos * 1.2 * kMmPorPonto;
    QFont lFonte(QStringLiteral("Courier New"));
    lFonte.setStyleHint(QFont::Monospace);
    lFonte.setFixedPitch(true);
    lFonte.setPointSizeF(lPontos);
    TRelDocumento lDocumento;
    lDocumento.SetTitulo(pTitulo);
    // An empty list still produces one blank page.
    const QList<QStringList> lPaginas = pPaginas.isEmpty() ? QList<QStringList>{QStringList()} : pPaginas;
    int lNumero = 0;
    for (const QStringList &p : lPaginas) {
        auto lPagina = std::make_shared<TRelPaginaGerada>();
        lPagina->Tamanho = QSizeF(kLargura, kAltura);
        lPagina->Numero = ++lNumero;
        const qint16 lIndice = qint16(lPagina->IndiceFonte(lFonte));
        for (int i = 0; i < p.size(); ++i) {
            // A blank line needs no command, but i still advances, so the lines below keep their
            // place.
            if (p.at(i).trimmed().isEmpty())
                continue;
            TRelComando c;
            c.Tipo = TRelComando::Texto;
            const double lTopo = kMargem + i * lAlturaLinha;
            c.Ret = QRectF(kMargem, lTopo, kLargura - 2 * kMargem, lAlturaLinha);
            c.Origem = QPointF(kMargem, lTopo + lAlturaLinha * 0.8);
            c.Conteudo = p.at(i);
            c.Fonte = lIndice;
            lPagina->Comandos.push_back(c);
        }
        lDocumento.Publicar(lPagina);
    }
    // The document is concluded after the last page is published and before the PDF is written
    // from it.
    lDocumento.Concluir(false);
    TRelSaidaPDF::Gravar(lDocumento, pArquivo);
}
