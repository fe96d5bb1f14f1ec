#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include "KPX/Utils.h"
#include "libFoundry/Error.h"

namespace Corvane {

void SetSearchError(int module, int code)
{
    Foundry::Error::SetLastError({module, code});
}

namespace {
constexpr int kPendingTaskPollMs = 15;
}

CIntelligentSearchData::CIntelligentSearchData()
    : CObserverableWrap(this, &CIntelligentSearchObserver::UpdateSearchState)
{
}

CIntelligentSearchData::~CIntelligentSearchData()
{
    if (m_threadSearch.joinable())
        m_threadSearch.join();
    m_vecData.clear();
    // Give queued state tasks a chance to run; whatever is left once the wait
    // is spent is disarmed by the base's destructor and never reaches us.
    for (int waited = 0; HasPendingTasks() && waited < m_iPendingTaskWaitMs; waited += kPendingTaskPollMs)
        KPX_Sleep(kPendingTaskPollMs);
}

bool CIntelligentSearchData::GetData(std::vector<int>& out) const
{
    out.clear();
    KPX_Guard lock(m_mutexResult);
    out = m_vecData;
    return true;
}

void CIntelligentSearchData::StopSearchThread()
{
    InterruptSearch();
    if (m_threadSearch.joinable())
        m_threadSearch.join();
    ResetInterrupt();
    ++m_nSearchNo;
}

void CIntelligentSearchData::AddToNotifyQueue(const CIntelligentSearchObserver::Param& param)
{
    CIntelligentSearchObserver::Param stamped = param;
    stamped.nSearchNo = m_nSearchNo;
    CObserverableWrap::AddToNotifyQueue(stamped);
}

void CIntelligentSearchData::RunSearchThread(std::function<void()> body)
{
    StopSearchThread();
    m_threadSearch = std::thread(std::move(body));
}

}  // namespace Corvane
