#pragma once
#include <ostream>

#include <QStringList>

// How a failed comparison shows a list of texts: its items side by side.
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << l.join(QStringLiteral(" | ")).toStdString();
}
