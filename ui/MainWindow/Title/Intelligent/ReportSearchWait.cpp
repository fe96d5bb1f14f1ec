#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/Wait.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"

namespace Corvane {

namespace report_search_wait {

constexpr char kLogger[] = "[DLQ]";
const char kLoadingAnimation[] = ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";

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
    m_bound.Start(GetSearchBound());
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        parent, QString::fromLatin1(report_search_wait::kLoadingAnimation), text,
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
}

void CReportSearchWait::Cancel()
{
    m_bound.Cancel();
}

bool CReportSearchWait::IsCancelled()
{
    return m_bound.IsCancelled();
}

void CReportSearchWait::Poll()
{
    CorvaGUIToolkit::qWait(GetPollInterval());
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
