#pragma once

#include <QApplication>
#include <QtGlobal>

#include "BenchMain.h"

namespace corvane_bench {

// Widget benchmarks draw offscreen unless a platform is asked for.
inline void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The whole main of a widget benchmark that needs nothing prepared.
inline int RunWidgetsWithScratchData(int argc, char** argv)
{
    UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    return RunWithScratchData(argc, argv);
}

}  // namespace corvane_bench
