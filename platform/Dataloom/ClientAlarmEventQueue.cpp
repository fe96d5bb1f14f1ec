#include "Dataloom/ClientAlarmEventQueue.h"

#include <utility>

#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"

namespace Dataloom {

CClientAlarmEventQueue::CClientAlarmEventQueue(Sink sink, QObject* parent)
    : QObject(parent), m_sink(std::move(sink)), m_clock([] { return std::chrono::steady_clock::now(); })
{
}

void CClientAlarmEventQueue::Push(Item item)
{
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(std::move(item));
        if (m_items.size() > kCapacity) {
            m_items.pop_front();
            ++m_nDropped;
        }
        post = !m_bSlicePosted;
        m_bSlicePosted = true;
    }
    if (post)
        PostSlice();
}

std::size_t CClientAlarmEventQueue::GetWaitingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.size();
}

void CClientAlarmEventQueue::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

void CClientAlarmEventQueue::SetSliceBudget(std::chrono::milliseconds budget)
{
    m_budget = budget;
}

// A queue deleted first takes the posted slice with it. Posted by name from
// the producers' threads: a closure made there would be read on this one.
void CClientAlarmEventQueue::PostSlice()
{
    QMetaObject::invokeMethod(this, "DrainSlice", Qt::QueuedConnection);
}

void CClientAlarmEventQueue::DrainSlice()
{
    const std::chrono::steady_clock::time_point start = m_clock();
    while (std::optional<Item> item = TakeNext()) {
        m_sink(std::move(*item));
        if (m_clock() - start >= m_budget)
            break;
    }
    FinishSlice();
}

std::optional<CClientAlarmEventQueue::Item> CClientAlarmEventQueue::TakeNext()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_items.empty())
        return std::nullopt;
    std::optional<Item> item(std::move(m_items.front()));
    m_items.pop_front();
    return item;
}

void CClientAlarmEventQueue::FinishSlice()
{
    bool more = false;
    std::size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        more = !m_items.empty();
        m_bSlicePosted = more;
        dropped = std::exchange(m_nDropped, 0);
    }
    if (dropped != 0) {
        FOUNDRY_LOG_WARN(kDataloomLogger,
                         "%zu client alarm events dropped: more than %zu waited for the alarm windows. The alarm "
                         "log keeps them all.",
                         dropped, kCapacity);
    }
    if (more)
        PostSlice();
}

}  // namespace Dataloom
