// What the sources of bench_admin share: each registers the figure lines it
// prints after the table, so a new source adds its figures without touching main.
#pragma once
#include <QMap>
#include <QString>
#include <functional>
#include <vector>

namespace BenchAdmin {

using TImprimirFiguras = std::function<void(const QMap<QString, double> &ATempos)>;
inline std::vector<TImprimirFiguras> &Figuras()
{
    static std::vector<TImprimirFiguras> l;
    return l;
}
struct TRegistrarFiguras {
    explicit TRegistrarFiguras(TImprimirFiguras f) { Figuras().push_back(std::move(f)); }
};

}  // namespace BenchAdmin
