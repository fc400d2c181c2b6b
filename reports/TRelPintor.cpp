/*
 * Turns a generated page's list of drawing commands, measured in millimetres, into QPainter calls
 * at a given scale and origin. Pintar first prepares the page's fonts for the device, then runs
 * the commands in order, so a later one covers an earlier one. Text is drawn as positioned glyphs
 * where the font allows it and through Qt's own text drawing otherwise. Imagem builds a white
 * picture of the page's size and resolution and has Pintar fill it.
 */
#include "reports/TRelPintor.h"

#include <QPaintDevice>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>
#include <cmath>

#include "reports/TRelDocumento.h"
#include "reports/TRelItem.h"

namespace {

// A value outside the two listed styles draws as a solid line.
Qt::PenStyle Estilo(quint8 pEstilo)
{
    switch (TRelEstiloLinha(pEstilo)) {
    case TRelEstiloLinha::Tracejada: return Qt::DashLine;
    case TRelEstiloLinha::Pontilhada: return Qt::DotLine;
    default: return Qt::SolidLine;
    }
}

}  // namespace

void TRelPintor::Pintar(QPainter &pPainter, const TRelDocumento &pDocumento, const TRelPaginaGerada &pPagina,
                        double pEscala, QPointF pOrigem)
{
    // Millimetres to device units: at scale 4 with origin (10, 10), the point (5, 2) lands on (30,
    // 18). Sizes are scaled but not shifted.
    const auto px = [&](QPointF mm) { return pOrigem + mm * pEscala; };
    const auto rx = [&](const QRectF &mm) { return QRectF(px(mm.topLeft()), mm.size() * pEscala); };
    // A font's points are the device's: scale them to the page's millimetres at this zoom.
    const double lDpiDispositivo = pPainter.device() ? pPainter.device()->logicalDpiY() : 96;
    // At 96 dpi and a scale of 96/25.4 the factor is 1 and a 10 point font stays at 10; at twice
    // that scale it becomes 20.
    const double lFatorFonte = pEscala * 25.4 / lDpiDispositivo;
    // Both lists run parallel to pPagina.Fontes, so a command's Fonte indexes the three alike. An
    // invalid raw font is kept as well, to hold its place.
    std::vector<QFont> lFontes;
    std::vector<QRawFont> lGlifos;
    lFontes.reserve(pPagina.Fontes.size());
    for (const QFont &f : pPagina.Fontes) {
        QFont lEscalada(f);
        lEscalada.setPointSizeF(f.pointSizeF() * lFatorFonte);
        lFontes.push_back(lEscalada);
        QRawFont r = QRawFont::fromFont(lEscalada);
        // The pixel size comes from the fractional point size: 10 points at 96 dpi give 13.33
        // pixels.
        if (r.isValid())
            r.setPixelSize(lEscalada.pointSizeF() * lDpiDispositivo / 72);
        lGlifos.push_back(r);
    }
    // A text as glyphs at their design advances, as TRelMetrica measured it;
    // false when the font lacks a character (the text then goes through shaping).
    QList<quint32> lIndices;
    QList<double> lInicios;
    QList<QPointF> lPosicoes;
    const auto lDesenharGlifos = [&](const TRelComando &c, const QString &pTexto, QPointF pOrigem) {
        const QRawFont &r = lGlifos[size_t(c.Fonte)];
        // The measuring uses the page's unscaled font and the starts are multiplied by the scale
        // afterwards, so a line keeps the same proportions at every zoom.
        if (!r.isValid() || !TRelMetrica::De(pPagina.Fontes[size_t(c.Fonte)]).Glifos(pTexto, lIndices, lInicios))
            return false;
        lPosicoes.resize(lInicios.size());
        const double lEspaco = c.EspacoPalavra * pEscala;
        double lExtra = 0;
        for (qsizetype i = 0; i < lInicios.size(); ++i) {
            lPosicoes[i] = QPointF(lInicios[i] * pEscala + lExtra, 0);
            // The space itself stays in place and what follows it moves. With EspacoPalavra 0.5
            // and scale 4, glyphs after the first space shift by 2 and after the second by 4. This
            // relies on one glyph start per character of pTexto.
            if (pTexto[i] == QLatin1Char(' '))
                lExtra += lEspaco;
        }
        QGlyphRun g;
        g.setRawFont(r);
        g.setGlyphIndexes(lIndices);
        g.setPositions(lPosicoes);
        const QFont &f = lFontes[size_t(c.Fonte)];
        // A raw font carries only glyph shapes, so underline and strike-out have to be copied from
        // the QFont to the run.
        g.setUnderline(f.underline());
        g.setStrikeOut(f.strikeOut());
        pPainter.drawGlyphRun(pOrigem, g);
        return true;
    };

    // Paired with the restore at the end, so the caller gets its painter back with the state it
    // had.
    pPainter.save();
    pPainter.setRenderHint(QPainter::Antialiasing, true);
    pPainter.setRenderHint(QPainter::TextAntialiasing, true);
    pPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const TRelComando &c : pPagina.Comandos) {
        switch (c.Tipo) {
        case TRelComando::Texto: {
            pPainter.setPen(QColor::fromRgba(c.Cor));
            const QPointF lOrigem = px(pDocumento.OrigemFinal(pPagina, c));
            const QString lTexto = pDocumento.TextoFinal(pPagina, c);
            if (c.Rotacao != 0) {
                pPainter.save();
                pPainter.translate(lOrigem);
                // QPainter turns clockwise for positive angles, so 90 in the command means text
                // reading upwards; any other non-zero value reads downwards. The painter is moved
                // to the origin first, which is why the text is then drawn at (0, 0).
                pPainter.rotate(c.Rotacao == 90 ? -90 : 90);
                if (!lDesenharGlifos(c, lTexto, QPointF())) {
                    pPainter.setFont(lFontes[size_t(c.Fonte)]);
                    pPainter.drawText(QPointF(), lTexto);
                }
                pPainter.restore();
                break;
            }
            if (c.Recortar) {
                pPainter.save();
                // Only the sides: a line taller than its box keeps its descenders.
                const QRectF r = rx(c.Ret);
                // The height is made far larger than needed: a box 20 units high gives a clip from
                // 1080 above the baseline to 1080 below it.
                pPainter.setClipRect(QRectF(r.left(), lOrigem.y() - r.height() * 4 - 1000, r.width(), r.height() * 8 + 2000));
            }
            if (!lDesenharGlifos(c, lTexto, lOrigem)) {
                QFont f = lFontes[size_t(c.Fonte)];
                // The same stretch the glyph path adds by hand, given here to the font in device
                // units.
                if (c.EspacoPalavra > 0)
                    f.setWordSpacing(c.EspacoPalavra * pEscala);
                pPainter.setFont(f);
                pPainter.drawText(lOrigem, lTexto);
            }
            if (c.Recortar)
                pPainter.restore();
            break;
        }
        case TRelComando::Retangulo:
        case TRelComando::RetanguloArredondado:
        case TRelComando::Elipse: {
            const QRectF r = rx(c.Ret);
            // A plain fill without outline needs neither pen nor brush. Rounded rectangles and
            // ellipses must go on to the general path, since fillRect only knows square corners.
            if (qAlpha(c.Fundo) > 0 && c.Espessura <= 0 && c.Tipo == TRelComando::Retangulo) {
                pPainter.fillRect(r, QColor::fromRgba(c.Fundo));
                break;
            }
            pPainter.setBrush(qAlpha(c.Fundo) > 0 ? QBrush(QColor::fromRgba(c.Fundo)) : QBrush(Qt::NoBrush));
            if (c.Espessura > 0) {
                QPen lCaneta(QColor::fromRgba(c.Cor), c.Espessura * pEscala, Estilo(c.EstiloLinha));
                lCaneta.setJoinStyle(Qt::MiterJoin);
                pPainter.setPen(lCaneta);
            } else {
                // No outline has to be asked for explicitly: a QPen of width 0 would still draw a
                // line one pixel wide.
                pPainter.setPen(Qt::NoPen);
            }
            if (c.Tipo == TRelComando::Elipse)
                pPainter.drawEllipse(r);
            else if (c.Tipo == TRelComando::RetanguloArredondado)
                pPainter.drawRoundedRect(r, c.Raio * pEscala, c.Raio * pEscala);
            else
                pPainter.drawRect(r);
            break;
        }
        case TRelComando::Linha: {
            // Negative thickness counts as 0, which Qt draws one pixel wide at any scale, so a
            // line remains visible where a shape's outline would be left out.
            QPen lCaneta(QColor::fromRgba(c.Cor), std::max(0.0, double(c.Espessura)) * pEscala, Estilo(c.EstiloLinha));
            // Flat caps end the line exactly at its end points; Qt's default square cap would add
            // half the thickness at each end.
            lCaneta.setCapStyle(Qt::FlatCap);
            pPainter.setPen(lCaneta);
            pPainter.drawLine(px(c.Ret.topLeft()), px(c.Ret.bottomRight()));
            break;
        }
        case TRelComando::Imagem:
            pPainter.drawImage(rx(c.Ret), pPagina.Imagens[size_t(c.Indice)]);
            break;
        case TRelComando::Modulos: {
            // Without antialiasing, so bars keep sharp edges; one call for the whole symbol.
            const TRelSimbolo &s = *pPagina.Simbolos[size_t(c.Indice)];
            // Up to 256 modules fit without a heap allocation. Each is placed inside the command's
            // rectangle in millimetres first and only then taken to device units.
            QVarLengthArray<QRectF, 256> lModulos;
            for (const QRectF &m : s.Modulos)
                lModulos.append(rx(s.Posicionar(m, c.Ret)));
            pPainter.save();
            pPainter.setRenderHint(QPainter::Antialiasing, false);
            pPainter.setPen(Qt::NoPen);
            pPainter.setBrush(QColor::fromRgba(c.Cor));
            pPainter.drawRects(lModulos.constData(), int(lModulos.size()));
            pPainter.restore();
            break;
        }
        }
    }
    pPainter.restore();
}

QImage TRelPintor::Imagem(const TRelDocumento &pDocumento, int pPagina, double pDpi)
{
    const auto lPagina = pDocumento.Pagina(pPagina);
    // A page the document does not return gives a null image, which callers can test with isNull.
    if (!lPagina)
        return QImage();
    const double lEscala = pDpi / 25.4;
    // An A4 page of 210 x 297 mm at 96 dpi becomes 794 x 1123 pixels.
    QImage lImagem(int(std::lround(lPagina->Tamanho.width() * lEscala)), int(std::lround(lPagina->Tamanho.height() * lEscala)),
                   QImage::Format_RGB32);
    // The resolution must be set before painting, because Pintar reads the device's dpi to size
    // fonts. For 96 dpi this stores 3780 dots per metre.
    lImagem.setDotsPerMeterX(int(std::lround(pDpi / 0.0254)));
    lImagem.setDotsPerMeterY(int(std::lround(pDpi / 0.0254)));
    lImagem.fill(Qt::white);
    QPainter lPainter(&lImagem);
    Pintar(lPainter, pDocumento, *lPagina, lEscala);
    // The painter has to let go of the image before it is returned.
    lPainter.end();
    return lImagem;
}
