#pragma once
#include <QImage>
#include <QString>

#include "T_QuricolCode.h"

class QIODevice;

// The QR code of a text as a picture, a file or PNG bytes.
class TQRCode {
public:
    TQRCode() = delete;

    static void GenerateBitmapFile(const QString &Nome_Arquivo, const QString &Texto, int Margem,
                                   int Pixel_Tamanho, TErro_Correcao Level);
    static void GeneratePngFile(const QString &Nome_Arquivo, const QString &Texto, int Margem,
                                int Pixel_Tamanho, TErro_Correcao Level);
    // Errors come back as TExceptionErroInterno "Ocorreu o seguinte erro: \r...".
    static QImage GetBitmapImage(const QString &Texto, int Margem, int Pixel_Tamanho, TErro_Correcao Nivel);
    // Appends the PNG at the stream's position; nothing when there are no bytes.
    static void GetPngStream(QIODevice &Stream, const QString &Texto, int Margem, int Pixel_Tamanho,
                             TErro_Correcao Nivel);
};
