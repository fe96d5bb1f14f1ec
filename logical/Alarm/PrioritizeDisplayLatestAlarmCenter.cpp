#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"

#include <utility>

namespace corvane {

CPrioritizeDisplayLatestAlarmCenter::CPrioritizeDisplayLatestAlarmCenter()
    : CObserverableWrap(this, &CPrioritizeDisplayLatestAlarmObserver::UpdateState)
{
}

// The thread reads the members, so it ends before they go.
CPrioritizeDisplayLatestAlarmCenter::~CPrioritizeDisplayLatestAlarmCenter()
{
    EndThread();
}

void CPrioritizeDisplayLatestAlarmCenter::InitCenter()
{
    BeginThread(kPeriodMs);
}

void CPrioritizeDisplayLatestAlarmCenter::UninitCenter()
{
    EndThread();
}

void CPrioritizeDisplayLatestAlarmCenter::PushAlarm(unsigned int alarmIndex)
{
    KPX_Guard lock(m_queueMutex);
    m_lstQueue.push_back(alarmIndex);
    if (m_lstQueue.size() > kMaxQueued)
        m_lstQueue.pop_front();
}

void CPrioritizeDisplayLatestAlarmCenter::ClearAlarm()
{
    {
        KPX_Guard lock(m_queueMutex);
        m_lstQueue.clear();
    }
    KPX_Guard lock(m_displayMutex);
    m_lstOnDisplay.clear();
}

void CPrioritizeDisplayLatestAlarmCenter::SetClock(Clock clock)
{
    KPX_Guard lock(m_displayMutex);
    m_clock = std::move(clock);
}

// The locks are taken one after the other, never both at once, so PushAlarm
// and ClearAlarm on the GUI thread wait for a list operation at most.
void CPrioritizeDisplayLatestAlarmCenter::Run()
{
    const std::size_t freePlaces = ExpireShown();
    if (freePlaces == 0)
        return;
    const std::list<std::uint32_t> taken = TakeNewest(freePlaces);
    if (!taken.empty())
        ShowAll(taken);
}

std::size_t CPrioritizeDisplayLatestAlarmCenter::QueuedCount() const
{
    KPX_Guard lock(m_queueMutex);
    return m_lstQueue.size();
}

std::size_t CPrioritizeDisplayLatestAlarmCenter::OnDisplayCount() const
{
    KPX_Guard lock(m_displayMutex);
    return m_lstOnDisplay.size();
}

std::time_t CPrioritizeDisplayLatestAlarmCenter::Now() const
{
    return m_clock ? m_clock() : std::time(nullptr);
}

std::size_t CPrioritizeDisplayLatestAlarmCenter::ExpireShown()
{
    KPX_Guard lock(m_displayMutex);
    const std::time_t now = Now();
    // A clock set back would otherwise keep the places taken until it caught up.
    m_lstOnDisplay.remove_if(
        [now](const Shown& shown) { return now < shown.since || now - shown.since >= kDisplaySeconds; });
    return m_lstOnDisplay.size() < kMaxOnDisplay ? kMaxOnDisplay - m_lstOnDisplay.size() : 0;
}

std::list<std::uint32_t> CPrioritizeDisplayLatestAlarmCenter::TakeNewest(std::size_t count)
{
    KPX_Guard lock(m_queueMutex);
    std::list<std::uint32_t> taken;
    while (taken.size() < count && !m_lstQueue.empty()) {
        taken.push_back(m_lstQueue.back());
        m_lstQueue.pop_back();
    }
    return taken;
}

// A ClearAlarm between taking and showing frees the places once more; the
// taken alarms are shown all the same, as they have left the queue.
void CPrioritizeDisplayLatestAlarmCenter::ShowAll(const std::list<std::uint32_t>& alarmIndexes)
{
    KPX_Guard lock(m_displayMutex);
    for (const std::uint32_t alarmIndex : alarmIndexes) {
        AddToNotifyQueue(Param{CPrioritizeDisplayLatestAlarmObserver::kShowAlarm, alarmIndex});
        m_lstOnDisplay.push_back({alarmIndex, Now()});
    }
}

}  // namespace corvane
