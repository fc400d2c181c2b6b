// Elapsed milliseconds of a timer, for the manual timings of the bench_<area> programs.
#pragma once
#include <QElapsedTimer>

namespace BenchTempo {

inline double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

}  // namespace BenchTempo
