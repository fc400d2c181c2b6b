#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

#include "TEnumTraits.h"

// Error-correction level, lowest to highest redundancy (L, M, Q, H).
ZELNAR_ENUM(TErro_Correcao, QualidadeBaixa, QualidadeMedia, QualidadePadrao, QualidadeAlta);

// The QR encoder (libqrencode) with the calls of the old QR library: a
// symbol drawn with Margem blank modules around it and Tamanho pixels per
// module. A text that cannot be encoded raises TExceptionErroInterno, except
// in GetPNG, which answers no bytes.
class T_QuricolCode {
public:
    static T_QuricolCode *getInstance();
    static void INICIALIZAR();

    void GeneratePNG(const QString &pFileName, const QString &pText, int Margem, int Tamanho,
                     TErro_Correcao Nivel) const;
    void GenerateBMP(const QString &pFileName, const QString &pText, int Margem, int Tamanho,
                     TErro_Correcao Nivel) const;
    // Black modules on white, 32 bits per pixel.
    QImage GetHBitmap(const QString &pText, int Margem, int Tamanho, TErro_Correcao Nivel) const;
    // The PNG bytes; empty when the text cannot be encoded.
    QByteArray GetPNG(const QString &pText, int Margem, int Tamanho, TErro_Correcao Nivel) const;

private:
    T_QuricolCode() = default;
};
