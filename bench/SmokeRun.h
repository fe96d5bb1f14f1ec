#pragma once

#include <QtGlobal>

namespace corvane_bench {

// ctest's run of a benchmark (label "bench") sets CORVANE_BENCH_SMOKE: it
// only shows that the benchmark still gets through, so a benchmark whose
// real case takes seconds runs it smaller there, through the same code and
// the same checks. ./bench.sh leaves it unset and gets the real figures.
inline bool SmokeRun()
{
    return qEnvironmentVariableIsSet("CORVANE_BENCH_SMOKE");
}

// The real size, or the smoke run's.
template <typename T>
T RealOrSmoke(T real, T smoke)
{
    return SmokeRun() ? smoke : real;
}

}  // namespace corvane_bench
