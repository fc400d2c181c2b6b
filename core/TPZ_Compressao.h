#pragma once
#include <QByteArray>
#include <QtGlobal>

// Bounded inflation of deflate streams for everything that unpacks outside
// data (HTTP bodies, documents downloaded from the tax authorities): a small
// hostile input must not inflate to gigabytes.
class TPZ_Compressao {
public:
    TPZ_Compressao() = delete;

    enum TResultado { Inflado, Danificado, Incompleto, AcimaDoLimite };
    struct TInflado {
        TResultado Resultado = Danificado;
        QByteArray Dados;  // what was inflated; empty unless Resultado is Inflado
    };

    // AWindowBits as zlib takes it: -15 raw deflate, 15 zlib, 31 gzip.
    static TInflado Inflar(const char *ADados, qsizetype ATamanho, int AWindowBits, qsizetype ALimite);
};
