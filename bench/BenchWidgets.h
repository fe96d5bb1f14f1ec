#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QtGlobal>

#include <functional>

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

// Runs the GUI thread's events until ready() holds, false after timeoutMs.
// Unlike QTest::qWaitFor it does not sleep between looks, which would count
// in a page's time.
inline bool RunEventsUntil(const std::function<bool()>& ready, int timeoutMs = 10000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace corvane_bench
