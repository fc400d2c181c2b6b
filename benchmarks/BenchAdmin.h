#pragma once
#include <QMap>
#include <QString>

// What the sources of bench_admin share: each prints its own figures from the
// medians the one reporter collected (benchmark name to milliseconds).
namespace BenchAdmin {

// "Parâmetros" opened on a database made from the schema.
void ImprimirFigurasParametros(const QMap<QString, double> &ATempos);

}  // namespace BenchAdmin
