#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>

namespace corvane::test {

// Delivers the GUI thread's events until the spy has heard its signal once
// more: a wait on the signal itself, never on the clock, so that a machine
// slowed by its load only makes it longer. The signal must come on the GUI
// thread, as a worker's end relayed to an object there does.
inline void WaitForSignal(QSignalSpy& spy)
{
    const int heard = spy.count();
    while (spy.count() == heard)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace corvane::test
