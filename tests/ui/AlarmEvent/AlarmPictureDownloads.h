#pragma once

// Waiting for the picture windows' downloads in tests: the download thread
// ends, the notify loop hands its notices over, and the GUI thread delivers
// the queued signals. The notify loop must run.
#include <QCoreApplication>
#include <QObject>
#include <thread>

#include "logical/RunningLoops.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace corvane::test {

inline void WaitForPicture(const CAlarmPictureWnd& window)
{
    while (window.IsDownloading())
        std::this_thread::yield();
    WaitForLoop(*CRunningLoops::Notify());
    QCoreApplication::processEvents();
}

// Every picture window under root.
inline void WaitForPictures(const QObject& root)
{
    for (const CAlarmPictureWnd* window : root.findChildren<CAlarmPictureWnd*>())
        WaitForPicture(*window);
}

}  // namespace corvane::test
