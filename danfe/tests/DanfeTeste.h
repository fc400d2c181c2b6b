#pragma once
// The DANFE tests' helpers: documents signed with the test certificate, read back into the
// model, rendered to PDF and read again through poppler and zbar.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>
#include <gtest/gtest.h>

#include "NFeAssinadaTeste.h"
#include "RelatorioTeste.h"
#include "TNFeXmlReader.h"
#include "danfe/TDanfeNFe.h"
#include "reports/TRelDocumento.h"

namespace DanfeTeste {

inline void Ler(TNFe &N, const QByteArray &AXml)
{
    TNFeXmlReader leitor(&N);
    leitor.SetArquivo(AXml);
    ASSERT_TRUE(leitor.LerXml());
}

// Pictures people look at stay in the build folder.
inline QString PastaSaida()
{
    const QString lPasta = QStringLiteral(ZELNAR_BUILD_DIR "/danfe/tests/saida");
    QDir().mkpath(lPasta);
    return lPasta;
}

// The symbols zbar reads on one page rendered at 300 dpi.
inline QStringList Barras(const QString &APdf, int APagina = 1)
{
    const QStringList lPngs = RelatorioTeste::PdfParaPng(APdf, APdf + QStringLiteral("-p%1").arg(APagina), 300, APagina);
    QStringList r;
    for (const QString &png : lPngs) {
        r << RelatorioTeste::Decodificar(png);
        QFile::remove(png);
    }
    return r;
}

inline QString PdfInfo(const QString &APdf)
{
    return RelatorioTeste::Executar(QStringLiteral("pdfinfo"), {APdf});
}

// The first page's width and height in millimetres, as pdfinfo gives them in points.
inline QSizeF TamanhoMm(const QString &APdf)
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(PdfInfo(APdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * (25.4 / 72) : QSizeF();
}

// pdftotext's text with its line breaks and runs of blanks folded, so a value beside its
// caption and a text wrapped on a roll read as one line.
inline QString Simples(const QString &ATexto)
{
    return QString(ATexto).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// A run of text of a page as poppler reads it back: its box in points from the page's top left,
// its font size (whole points) and weight.
struct TTextoPdf {
    QString Texto;
    QRectF Caixa;
    int Tamanho = 0;
    bool Negrito = false;
};

// The texts of one page (1-based), through pdftohtml's XML.
inline std::vector<TTextoPdf> TextosPdf(const QString &APdf, int APagina)
{
    const QString lXml = RelatorioTeste::Executar(
        QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                      QStringLiteral("-zoom"), QStringLiteral("1"), QStringLiteral("-f"),
                                      QString::number(APagina), QStringLiteral("-l"), QString::number(APagina), APdf});
    std::vector<TTextoPdf> r;
    QHash<QString, int> lTamanhos;
    QXmlStreamReader x(lXml);
    while (!x.atEnd()) {
        if (!x.readNextStartElement())
            continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == QLatin1String("fontspec")) {
            lTamanhos.insert(a.value(QLatin1String("id")).toString(), a.value(QLatin1String("size")).toInt());
        } else if (x.name() == QLatin1String("text")) {
            TTextoPdf t;
            t.Caixa = QRectF(a.value(QLatin1String("left")).toDouble(), a.value(QLatin1String("top")).toDouble(),
                             a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble());
            t.Tamanho = lTamanhos.value(a.value(QLatin1String("font")).toString());
            while (!(x.isEndElement() && x.name() == QLatin1String("text")) && !x.atEnd()) {
                x.readNext();
                if (x.isCharacters())
                    t.Texto += x.text();
                else if (x.isStartElement() && x.name() == QLatin1String("b"))
                    t.Negrito = true;
            }
            r.push_back(t);
        }
    }
    return r;
}

}  // namespace DanfeTeste
