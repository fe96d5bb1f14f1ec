#pragma once

// The search signals every file search controller emits, by name, in the
// order emitted.

#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "support/SignalLog.h"

namespace corvane::test {

class CSearchSignalLog : public SignalLog
{
public:
    explicit CSearchSignalLog(CorvaPlayWindow::CAbstractSearchFileController& search)
    {
        using CorvaPlayWindow::CAbstractSearchFileController;
        Watch(search, &CAbstractSearchFileController::SignalAboutToClearSearch, "aboutToClear");
        Watch(search, &CAbstractSearchFileController::SignalClearSearch, "clear");
        Watch(search, &CAbstractSearchFileController::SignalSearchFileStart, "start");
        Watch(search, &CAbstractSearchFileController::SignalSearchFileFailed, "failed");
        Watch(search, &CAbstractSearchFileController::SignalSearchFileSucc, "succ");
        Watch(search, &CAbstractSearchFileController::SignalSearchFileInterrupt, "interrupt");
        Watch(search, &CAbstractSearchFileController::SignalSearchFileComplete, "complete");
    }
};

}  // namespace corvane::test
