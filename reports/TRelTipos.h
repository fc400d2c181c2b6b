#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <span>

// The small vocabulary the layout, the generator and the outputs share.
// Lengths are millimetres throughout; font sizes are points.

enum class TRelAlinhamento : quint8 { Esquerda, Direita, Centro, Justificado };
enum class TRelAlinhamentoVertical : quint8 { Topo, Centro, Base };

// The word each value takes in a layout file, in ordinal order.
inline constexpr const char *kRelAlinhamentos[] = {"esquerda", "direita", "centro", "justificado"};
inline constexpr const char *kRelAlinhamentosVerticais[] = {"topo", "centro", "base"};

// Multi-column pages and sub-reports: across the row first (labels, badges) or down the column first.
enum class TRelOrdemColunas : quint8 { Atravessar, Descer };
inline constexpr const char *kRelOrdensColunas[] = {"atravessar", "descer"};

// A text item's font as the layout states it.
struct TRelFonte {
    QString Nome = QStringLiteral("Arial");
    double Tamanho = 10;
    bool Negrito = false;
    bool Italico = false;
    bool Sublinhado = false;
    bool Riscado = false;
    QColor Cor = Qt::black;

    // The font the generator measures with and the outputs draw with. No hinting
    // and no kerning, so a width measured at one resolution holds at every other.
    QFont QFonte() const;
    friend bool operator==(const TRelFonte &, const TRelFonte &) = default;
};

// Sides of a border.
enum TRelLado : quint8 { RelLadoEsquerda = 1, RelLadoTopo = 2, RelLadoDireita = 4, RelLadoBase = 8 };
inline constexpr quint8 kRelTodosOsLados = RelLadoEsquerda | RelLadoTopo | RelLadoDireita | RelLadoBase;

namespace TRelUnidades {
inline constexpr double kMmPorPolegada = 25.4;
inline constexpr double kMmPorPonto = 25.4 / 72.0;
}  // namespace TRelUnidades

// Index of pNome in pNomes ignoring case, or -1.
int RelIndiceOpcao(std::span<const char *const> pNomes, const QString &pNome);
