#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QThread>
#include <QTimer>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/SearchFailureNotice.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

namespace report_search_wait {

constexpr char kLogger[] = "[DLQ]";

std::atomic<int>& PollInterval()
{
    static std::atomic<int> interval{CReportSearchWait::kDefaultPollMs};
    return interval;
}

std::atomic<std::chrono::milliseconds::rep>& SearchBound()
{
    static std::atomic<std::chrono::milliseconds::rep> bound{CReportSearchWait::kDefaultSearchBound.count()};
    return bound;
}

// Polls end early on a wake: wakes are counted, and each thread remembers
// the count its last poll saw, so a wake between two polls is not missed.
struct Wakes
{
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t count = 0;
    // The GUI thread's polls under way.
    std::set<QEventLoop*> loops;
};

Wakes& TheWakes()
{
    static Wakes wakes;
    return wakes;
}

thread_local std::uint64_t t_seenWakes = 0;

// Takes the count seen; true when it moved since the thread's last poll.
bool TakeWakes(const Wakes& wakes)
{
    const bool moved = wakes.count != t_seenWakes;
    t_seenWakes = wakes.count;
    return moved;
}

bool PollBlocking(std::chrono::milliseconds interval)
{
    Wakes& wakes = TheWakes();
    std::unique_lock<std::mutex> lock(wakes.mutex);
    wakes.changed.wait_for(lock, interval, [&] { return wakes.count != t_seenWakes; });
    return TakeWakes(wakes);
}

// The GUI thread's events run meanwhile, as the managers' slots need them.
bool PollHandlingEvents(std::chrono::milliseconds interval)
{
    Wakes& wakes = TheWakes();
    std::unique_lock<std::mutex> lock(wakes.mutex);
    if (TakeWakes(wakes)) {
        lock.unlock();
        QCoreApplication::processEvents();
        return true;
    }
    QEventLoop loop;
    QTimer::singleShot(interval, &loop, &QEventLoop::quit);
    wakes.loops.insert(&loop);
    lock.unlock();
    loop.exec();
    lock.lock();
    wakes.loops.erase(&loop);
    return TakeWakes(wakes);
}

}  // namespace report_search_wait

void CReportSearchWait::SetPollInterval(int milliseconds)
{
    report_search_wait::PollInterval() = milliseconds > 0 ? milliseconds : 1;
}

int CReportSearchWait::GetPollInterval()
{
    return report_search_wait::PollInterval();
}

void CReportSearchWait::SetSearchBound(std::chrono::milliseconds bound)
{
    report_search_wait::SearchBound() = bound.count() > 0 ? bound.count() : 0;
}

std::chrono::milliseconds CReportSearchWait::GetSearchBound()
{
    return std::chrono::milliseconds(report_search_wait::SearchBound().load());
}

CReportSearchWait::CReportSearchWait(Dataloom::CDeviceLoginWaitManager* loginWaiter)
    : m_pLoginWaiter(loginWaiter), m_bound(report_search_wait::kLogger, "report search", [this] {
          if (m_pLoginWaiter)
              m_pLoginWaiter->CancelWait();
      })
{
}

void CReportSearchWait::Run(QWidget* parent, const QString& text, const Phases& phases,
                            const std::function<void()>& onCancel)
{
    // The cameras and periods of one search that fail are told in one notice.
    CSearchFailureNotice::Gathering failures;
    m_bound.Start(GetSearchBound());
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        parent, QString::fromLatin1(kWaitAnimationPath), text,
        [this, &phases] { RunWorker(phases); }, onCancel);
}

bool CReportSearchWait::BeginDispatch()
{
    int queued = kDispatchQueued;
    return m_iDispatch.compare_exchange_strong(queued, kDispatching);
}

void CReportSearchWait::EndDispatch()
{
    m_iDispatch = kNoDispatch;
    Wake();
}

void CReportSearchWait::Cancel()
{
    m_bound.Cancel();
    Wake();
}

bool CReportSearchWait::IsCancelled()
{
    return m_bound.IsCancelled();
}

bool CReportSearchWait::Poll()
{
    const std::chrono::milliseconds interval(GetPollInterval());
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        return report_search_wait::PollHandlingEvents(interval);
    return report_search_wait::PollBlocking(interval);
}

void CReportSearchWait::Wake()
{
    report_search_wait::Wakes& wakes = report_search_wait::TheWakes();
    std::lock_guard<std::mutex> lock(wakes.mutex);
    ++wakes.count;
    wakes.changed.notify_all();
    // A loop leaves the set under the lock before it goes, so each is alive.
    for (QEventLoop* loop : wakes.loops)
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
}

void CReportSearchWait::RunWorker(const Phases& phases)
{
    phases.waitLogins();
    m_iDispatch = kDispatchQueued;
    phases.handOver();
    WaitForDispatch();
    WaitForControllers(phases.controllers());
    m_bound.Lower();
}

// The dispatcher watches the cancel flag and the bound itself; only a slot
// that has not started yet is given up here, so the pool never changes
// while the worker walks it.
void CReportSearchWait::WaitForDispatch()
{
    while (m_iDispatch != kNoDispatch) {
        int queued = kDispatchQueued;
        if (IsCancelled() && m_iDispatch.compare_exchange_strong(queued, kNoDispatch))
            return;
        Poll();
    }
}

void CReportSearchWait::WaitForControllers(const std::vector<CAbstractSearchIntelligentController*>& controllers)
{
    // A cancelled controller is interrupted once, not waited for: its
    // interrupted state ends it later.
    for (CAbstractSearchIntelligentController* controller : controllers)
        m_bound.WaitWhileSearching(*controller, [] {
            Poll();
            return true;
        });
}

}  // namespace Corvane
