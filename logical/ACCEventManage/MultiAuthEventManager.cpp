#include "logical/ACCEventManage/MultiAuthEventManager.h"

#include <algorithm>
#include <new>

#include "libFoundry/GuidUtil.h"
#include "logical/Entity/DestroyEntityTask.h"

namespace Corvane {

CMultiAuthEventManager::CMultiAuthEventManager() : m_observers(this, &CMultiAuthEventMgrObserver::UpdateEventState) {}

CMultiAuthEventManager::~CMultiAuthEventManager() = default;

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::CreateMultiAuthEvent(const std::string& doorGuid,
                                                                              long eventTime)
{
    const std::string eventGuid = Foundry::GuidUtil::CreateGuid();
    // The gateway read of the timeout runs here, before the list is locked.
    EventPtr event(new (std::nothrow) CMultiAuthEvent(eventGuid, doorGuid, eventTime));
    if (!event)
        return nullptr;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_vecEvents.push_back(event);
    // Posted before another thread can find the event, so its notice of
    // being added comes before any notice of a change.
    AddToQueue({eventGuid, CMultiAuthEventMgrObserver::kAdded});
    return event;
}

bool CMultiAuthEventManager::GetAllAuthEvent(std::vector<EventPtr>& events) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    events = m_vecEvents;
    return !events.empty();
}

void CMultiAuthEventManager::CountDownOneSecond() const
{
    std::vector<EventPtr> events;
    GetAllAuthEvent(events);
    for (const EventPtr& event : events) {
        const int left = event->GetInterval();
        if (!event->EventEnable() || left < 0)
            continue;
        event->SetInterval(left - 1);
        if (left <= 1)
            event->SetProcessResult(EventProcessEnum::Timeout);
    }
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::FindMultiAuthEvent(const std::string& eventGuid) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const int index = IndexOfLocked(eventGuid);
    return index < 0 ? nullptr : m_vecEvents[index];
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::FindMultiAuthEvent(const std::string& deviceGuid,
                                                                            const std::string& doorGuid) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = std::find_if(m_vecEvents.begin(), m_vecEvents.end(), [&](const EventPtr& event) {
        std::string eventDevice;
        std::string eventDoor;
        event->GetGuids(eventDevice, eventDoor);
        return eventDevice == deviceGuid && eventDoor == doorGuid;
    });
    return found == m_vecEvents.end() ? nullptr : *found;
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::GetNextMultiAuthEvent(const std::string& eventGuid,
                                                                               int& pos) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const int index = IndexOfLocked(eventGuid);
    return AtLocked(index < 0 ? -1 : index + 1, pos);
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::GetPreviousMultiAuthEvent(const std::string& eventGuid,
                                                                                   int& pos) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return AtLocked(IndexOfLocked(eventGuid) - 1, pos);
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::GetNextValidMultiAuthEvent(const std::string& eventGuid,
                                                                                    int& pos) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const int count = static_cast<int>(m_vecEvents.size());
    const int current = IndexOfLocked(eventGuid);
    // After the current event to the end, then from the start up to it.
    for (int step = 1; step < count + (current < 0 ? 1 : 0); ++step) {
        const int index = (current + step) % count;
        if (m_vecEvents[index]->EventEnable())
            return AtLocked(index, pos);
    }
    return AtLocked(-1, pos);
}

int CMultiAuthEventManager::GetCurEventPos(const std::string& eventGuid) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const int index = IndexOfLocked(eventGuid);
    return index < 0 ? -1 : index + 1;
}

int CMultiAuthEventManager::GetEventCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<int>(m_vecEvents.size());
}

int CMultiAuthEventManager::GetValidEventCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<int>(std::count_if(m_vecEvents.begin(), m_vecEvents.end(),
                                          [](const EventPtr& event) { return event->EventEnable(); }));
}

void CMultiAuthEventManager::RemoveEvent(const std::string& eventGuid)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    const int index = IndexOfLocked(eventGuid);
    if (index < 0)
        return;
    AddToQueue({eventGuid, CMultiAuthEventMgrObserver::kRemoved});
    corvane::DestroyEntityLater(m_vecEvents[index].get());
    m_vecEvents.erase(m_vecEvents.begin() + index);
}

void CMultiAuthEventManager::ClearEvents()
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    for (const EventPtr& event : m_vecEvents)
        corvane::DestroyEntityLater(event.get());
    m_vecEvents.clear();
}

void CMultiAuthEventManager::RegisterObserver(CMultiAuthEventMgrObserver* observer)
{
    m_observers.RegisterObserver(observer);
}

void CMultiAuthEventManager::AsyncUnregisterObserver(CMultiAuthEventMgrObserver* observer)
{
    // Waiting for a notice on another thread keeps a caller from destroying
    // an observer that is still being called; inside a notice it is queued.
    m_observers.SyncUnregisterObserver(observer);
}

void CMultiAuthEventManager::AddToQueue(const Param& param)
{
    m_observers.AddToNotifyQueue(param);
}

void CMultiAuthEventManager::NotifyObserversEIT(const Param& param)
{
    m_observers.NotifyObserversEIT(param);
}

std::time_t CMultiAuthEventManager::Now() const
{
    std::lock_guard<std::mutex> lock(m_clockMutex);
    return m_clock ? m_clock() : std::time(nullptr);
}

void CMultiAuthEventManager::SetClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_clockMutex);
    m_clock = std::move(clock);
}

int CMultiAuthEventManager::IndexOfLocked(const std::string& eventGuid) const
{
    const auto found = std::find_if(m_vecEvents.begin(), m_vecEvents.end(),
                                    [&](const EventPtr& event) { return event->GetEventGuid() == eventGuid; });
    return found == m_vecEvents.end() ? -1 : static_cast<int>(found - m_vecEvents.begin());
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::AtLocked(int index, int& pos) const
{
    if (index < 0 || index >= static_cast<int>(m_vecEvents.size())) {
        pos = -1;
        return nullptr;
    }
    pos = index + 1;
    return m_vecEvents[index];
}

}  // namespace Corvane
