/*
 * Thin static front to the T_QuricolCode singleton, which does the encoding and drawing. The two
 * file routes let its exceptions through, the image route rewraps them, and the stream route
 * writes the bytes it gets.
 */
#include "TQRCode.h"

#include "Exception.h"
#include "uT_TipoComumException.h"

#include <QIODevice>

void TQRCode::GenerateBitmapFile(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Pixel_Tamanho,
                                 TErro_Correcao Level)
{
    T_QuricolCode::getInstance()->GenerateBMP(Nome_Arquivo, Texto, Margem, Pixel_Tamanho, Level);
}

void TQRCode::GeneratePngFile(const QString &Nome_Arquivo, const QString &Texto, int Margem, int Pixel_Tamanho,
                              TErro_Correcao Level)
{
    T_QuricolCode::getInstance()->GeneratePNG(Nome_Arquivo, Texto, Margem, Pixel_Tamanho, Level);
}

QImage TQRCode::GetBitmapImage(const QString &Texto, int Margem, int Pixel_Tamanho, TErro_Correcao Nivel)
{
    try {
        return T_QuricolCode::getInstance()->GetHBitmap(Texto, Margem, Pixel_Tamanho, Nivel)
            .convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception &e) {
        // Callers see one exception type here, whatever std::exception was caught, with the
        // original text kept after the prefix.
        throw TExceptionErroInterno(QStringLiteral("Ocorreu o seguinte erro: \r") + QString::fromUtf8(e.what()));
    }
}

void TQRCode::GetPngStream(QIODevice &Stream, const QString &Texto, int Margem, int Pixel_Tamanho,
                           TErro_Correcao Nivel)
{
    const QByteArray png = T_QuricolCode::getInstance()->GetPNG(Texto, Margem, Pixel_Tamanho, Nivel);
    // GetPNG answers no bytes for a text it cannot encode, so the stream stays untouched and the
    // caller gets no exception.
    if (png.size() < 1)
        return;
    // A short write and the -1 of a failed one both differ from the size, so both raise.
    if (Stream.write(png) != png.size())
        throw EInOutError(QStringLiteral("Falha ao gravar o QR Code: %1").arg(Stream.errorString()));
}
