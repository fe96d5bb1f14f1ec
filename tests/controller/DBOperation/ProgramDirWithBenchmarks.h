#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "support/EarlierDatabase.h"

namespace corvane::test {

// The shipped benchmarks in a program directory of the test's own, while it exists.
class CProgramDirWithBenchmarks
{
public:
    CProgramDirWithBenchmarks()
    {
        EXPECT_TRUE(m_dir.isValid() && CopyShippedBenchmarks(m_dir.path()));
        Foundry::CSingleton<CPluginManager>::Instance()->SetProgramDirectory(m_dir.path().toStdString());
    }
    ~CProgramDirWithBenchmarks() { Foundry::CSingleton<CPluginManager>::Instance()->SetProgramDirectory(""); }

    CProgramDirWithBenchmarks(const CProgramDirWithBenchmarks&) = delete;
    CProgramDirWithBenchmarks& operator=(const CProgramDirWithBenchmarks&) = delete;

private:
    QTemporaryDir m_dir;
};

}  // namespace corvane::test
