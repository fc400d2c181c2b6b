// A screen opened as the menu opens it, for the screen timings of the bench_<area> programs.
#pragma once
#include <benchmark/benchmark.h>

#include "BenchTempo.h"

#include "TPZ_Interface.h"

namespace BenchTela {

// One iteration: the screen made, bound and shown; destroying it is not timed.
template <class TTela>
void Abrir(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TTela *f = nullptr;
        TPZ_Interface::CreateForm(f, wsNormal);
        state.SetIterationTime(BenchTempo::Ms(t) / 1000);
        delete f;
    }
}

}  // namespace BenchTela
