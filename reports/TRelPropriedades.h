#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <span>

#include "reports/TRelTipos.h"

// One walk over an element's properties serves both directions of the layout
// file: the writer emits what differs from the default, the reader assigns
// what the line carries. Reading and writing therefore cannot drift apart, and
// a layout saved after a load is the same bytes.
class TRelVisitante {
public:
    virtual ~TRelVisitante() = default;

    virtual void Texto(const char *pNome, QString &pValor, const QString &pPadrao = QString()) = 0;
    // Several lines (SQL, long texts): written as a block below the line.
    virtual void TextoLongo(const char *pNome, QString &pValor) = 0;
    virtual void Real(const char *pNome, double &pValor, double pPadrao) = 0;
    virtual void Inteiro(const char *pNome, int &pValor, int pPadrao) = 0;
    virtual void Logico(const char *pNome, bool &pValor, bool pPadrao) = 0;
    // An invalid colour is "none" (transparent).
    virtual void Cor(const char *pNome, QColor &pValor, const QColor &pPadrao) = 0;
    // An enumeration by the words of pNomes, in ordinal order.
    virtual void Opcao(const char *pNome, int &pValor, std::span<const char *const> pNomes, int pPadrao) = 0;
    // Binary content (pictures), as Base64 in a block.
    virtual void Bytes(const char *pNome, QByteArray &pValor) = 0;

    template <class E>
    void Enum(const char *pNome, E &pValor, std::span<const char *const> pNomes, E pPadrao)
    {
        int lValor = int(pValor);
        Opcao(pNome, lValor, pNomes, int(pPadrao));
        pValor = E(lValor);
    }

    // The font properties every text-bearing item has.
    void Fonte(TRelFonte &pFonte);
    // A set of border sides as a list of words.
    void Lados(const char *pNome, quint8 &pLados);
};
