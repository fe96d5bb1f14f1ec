#pragma once

// The wait the report search managers share: a worker of the global pool
// waits for the device logins, hands the start of the searches to the GUI
// thread, then waits for the controllers, all under the "Searching..."
// dialog. Every phase looks again as soon as it is woken, and at the
// latest after an interval a test can set; it is bounded, and Cancel, or the
// bound running out, calls the search off.

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

#include "ui/MainWindow/Title/Intelligent/SearchWaitBound.h"

class QString;
class QWidget;

namespace Dataloom {
class CDeviceLoginWaitManager;
}

namespace Corvane {

class CAbstractSearchIntelligentController;

class CReportSearchWait
{
public:
    static constexpr int kDefaultPollMs = 500;
    static constexpr std::chrono::milliseconds kDefaultSearchBound{std::chrono::minutes(30)};

    // For every wait of every manager.
    static void SetPollInterval(int milliseconds);
    static int GetPollInterval();
    static void SetSearchBound(std::chrono::milliseconds bound);
    static std::chrono::milliseconds GetSearchBound();

    // What the worker does between the two waits it shares.
    struct Phases
    {
        // Blocks until the logins have settled (bounded by the login waiter).
        std::function<void()> waitLogins;
        // Emits the login-finished signal, whose slot dispatches between
        // BeginDispatch and EndDispatch.
        std::function<void()> handOver;
        // The controllers to wait for, read once dispatching has ended.
        std::function<std::vector<CAbstractSearchIntelligentController*>()> controllers;
    };

    // loginWaiter: the manager's, whose wait Cancel ends; it outlives this.
    explicit CReportSearchWait(Dataloom::CDeviceLoginWaitManager* loginWaiter);

    // GUI thread. Shows the modal dialog over parent and runs the worker on
    // the global pool; returns once the worker has returned and the dialog
    // has closed. The dialog's Cancel calls onCancel, which is to Cancel().
    // The search failures shown meanwhile are told in one notice at the end.
    void Run(QWidget* parent, const QString& text, const Phases& phases, const std::function<void()>& onCancel);

    // GUI thread, in the login-finished slot: false when the worker has
    // given up waiting for it (cancelled), and the slot must start nothing.
    bool BeginDispatch();
    void EndDispatch();

    // Any thread: raises the cancel flag and ends a login wait under way.
    void Cancel();
    // The cancel flag; the search's bound running out raises it too.
    bool IsCancelled();
    // Waits at most one poll interval, the GUI thread handling its events
    // meanwhile. A Wake since the thread's last poll ends it early; true
    // when a wake ended it.
    static bool Poll();
    // Any thread: the work a poll waits for has moved on (a controller ended,
    // the dispatch ended, Cancel), so every poll under way looks again now.
    static void Wake();

private:
    enum DispatchState : int
    {
        kNoDispatch,
        kDispatchQueued,
        kDispatching,
    };

    void RunWorker(const Phases& phases);
    void WaitForDispatch();
    void WaitForControllers(const std::vector<CAbstractSearchIntelligentController*>& controllers);

    Dataloom::CDeviceLoginWaitManager* const m_pLoginWaiter;
    CSearchWaitBound m_bound;
    std::atomic<int> m_iDispatch{kNoDispatch};
};

}  // namespace Corvane
