#pragma once

#include <functional>

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include "libFoundry/Encrypt.h"

namespace corvane_bench {

// Runs the file's benchmarks with the client's data directory in a scratch
// folder (the databases open on first use, so it is set before anything runs)
// and the process-wide parameters that encrypt user names set as the start-up
// sets them. prepare runs once before the benchmarks, finish once after.
inline int RunWithScratchData(int argc, char** argv, const std::function<void()>& prepare = {},
                              const std::function<void()>& finish = {})
{
    QTemporaryDir dataDir;
    if (!dataDir.isValid())
        return 1;
    qputenv("CORVANE_DATA_DIR", dataDir.path().toUtf8());
    Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    if (finish)
        finish();
    return 0;
}

}  // namespace corvane_bench
