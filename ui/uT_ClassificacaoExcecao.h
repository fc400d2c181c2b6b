#pragma once
#include <QString>
#include <exception>

#include "TPZ_Cores.h"

// How an exception is worded and coloured for the operator: its class decides
// title, subtitle and colour, the known-error table may replace its text, and
// a few platform texts get a Portuguese one. Each exception form asks in its
// own style; no widget here.

enum class TEstiloExcecao { Classico, Dashboard2, FMX, Touch };

struct TApresentacaoExcecao {
    QString Titulo;
    QString Subtitulo;
    QString Texto;      // line breaks as "\n"
    TColor Cor = 0;     // the memo's colour (classic, touch) or the accent (dashboard 2, FMX)
    char32_t Icone = 0; // Font Awesome code point (dashboard 2, FMX)
    bool Validacao = false;
};

// #RRGGBB as written in the design, as a TColor (red in the low byte).
constexpr TColor CorRGB(quint32 pRGB)
{
    return TColor(((pRGB >> 16) & 0xFF) | (pRGB & 0xFF00) | ((pRGB & 0xFF) << 16));
}

class TClassificacaoExcecao {
public:
    TClassificacaoExcecao() = delete;

    static TApresentacaoExcecao Classificar(const std::exception &E, TEstiloExcecao pEstilo);
    // Texts given to dialogs use CR, CR LF or LF as line breaks: one "\n" each here.
    static QString QuebrasDeLinha(const QString &pTexto);
    // The number of lines of a dialog text.
    static int Linhas(const QString &pTexto);
};
