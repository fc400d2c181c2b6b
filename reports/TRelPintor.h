#pragma once
#include <QImage>
#include <QPointF>

class QPainter;
class TRelDocumento;
class TRelPaginaGerada;

// Draws a generated page on any Qt device (PDF, printer, picture, widget).
// Only the display list is read, so pages already published can be drawn
// while later ones are still being generated.
class TRelPintor {
public:
    // pEscala: device pixels per millimetre; pOrigem: where the page's top left corner goes.
    static void Pintar(QPainter &pPainter, const TRelDocumento &pDocumento, const TRelPaginaGerada &pPagina,
                       double pEscala, QPointF pOrigem = QPointF());
    // The page as a white picture at pDpi.
    static QImage Imagem(const TRelDocumento &pDocumento, int pPagina, double pDpi);
};
