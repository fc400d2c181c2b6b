#pragma once
#include <QRectF>
#include <QString>
#include <vector>

// An encoded barcode or QR code: its dark modules in module units from the
// symbol's top left corner. Pages share one symbol among the places it prints.
struct TRelSimbolo {
    std::vector<QRectF> Modulos;
    double Largura = 0;  // modules
    double Altura = 0;   // modules (rows of a 2-D symbol; 1 for bars)
    QString Erro;        // why the data could not be encoded; empty on success
    bool Valido() const { return Erro.isEmpty() && Largura > 0; }

    // A module placed in pDestino, the box the whole symbol fills.
    QRectF Posicionar(const QRectF &pModulo, const QRectF &pDestino) const
    {
        const double x = pDestino.width() / Largura;
        const double y = pDestino.height() / Altura;
        return QRectF(pDestino.left() + pModulo.x() * x, pDestino.top() + pModulo.y() * y, pModulo.width() * x,
                      pModulo.height() * y);
    }
};
