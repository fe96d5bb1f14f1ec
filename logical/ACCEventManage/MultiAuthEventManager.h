#pragma once

// The process-wide list of multi-authentication door requests, oldest first.
// Every change is posted as a notice to the notify loop; the list's lock is
// never held while observers run. Positions given to callers count from 1.

#include <ctime>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/MultiAuthEvent.h"
#include "logical/ACCEventManage/MultiAuthEventMgrObserver.h"
#include "logical/Entity/ObserverableWrap.h"

namespace Corvane {

class CMultiAuthEventManager
{
public:
    using EventPtr = Foundry::CScopedRefptr<CMultiAuthEvent>;
    using Param = CMultiAuthEventMgrObserver::Param;
    using Clock = std::function<std::time_t()>;

    // Null only when the event cannot be allocated. The door and timeout are
    // read before the list is locked; the notice follows the append.
    EventPtr CreateMultiAuthEvent(const std::string& doorGuid, long eventTime);

    // Replaces events with the list; true when it is not empty.
    bool GetAllAuthEvent(std::vector<EventPtr>& events) const;
    EventPtr FindMultiAuthEvent(const std::string& eventGuid) const;
    // The first event of that device and door, open or closed.
    EventPtr FindMultiAuthEvent(const std::string& deviceGuid, const std::string& doorGuid) const;

    // Stepping: null and pos -1 when there is none; no wrap.
    EventPtr GetNextMultiAuthEvent(const std::string& eventGuid, int& pos) const;
    EventPtr GetPreviousMultiAuthEvent(const std::string& eventGuid, int& pos) const;
    // The first open event after eventGuid, then from the start up to it;
    // never eventGuid's own event.
    EventPtr GetNextValidMultiAuthEvent(const std::string& eventGuid, int& pos) const;
    int GetCurEventPos(const std::string& eventGuid) const;
    int GetEventCount() const;
    int GetValidEventCount() const;

    // One second less for every open request; those that reach 0 time out.
    // The door window calls it once a second.
    void CountDownOneSecond() const;

    // Posts notice 4, then leaves the event, invalid, to a destroy task.
    void RemoveEvent(const std::string& eventGuid);
    // Removes every event without a notice.
    void ClearEvents();

    // The latest registration is notified first.
    void RegisterObserver(CMultiAuthEventMgrObserver* observer);
    // Returns once the observer is no longer called: when a notice is being
    // delivered on another thread, it waits for that notice to end, so the
    // caller may destroy the observer afterwards. From inside a notice it
    // cannot wait for itself: the observer is skipped for the rest of that
    // notice and dropped when it ends, and the call returns at once.
    void AsyncUnregisterObserver(CMultiAuthEventMgrObserver* observer);

    // Posts a copy of the notice to the notify loop.
    void AddToQueue(const Param& param);
    // Delivers one notice on the calling thread, latest observer first.
    void NotifyObserversEIT(const Param& param);

    // The time the remaining seconds are counted from; time() unless a test
    // sets a clock (an empty clock restores time()).
    std::time_t Now() const;
    void SetClock(Clock clock);

private:
    friend class Foundry::CSingleton<CMultiAuthEventManager>;

    CMultiAuthEventManager();
    ~CMultiAuthEventManager();

    // Index of the event with this GUID, -1 when absent; under the lock.
    int IndexOfLocked(const std::string& eventGuid) const;
    // The event at index and its position, or none; under the lock.
    EventPtr AtLocked(int index, int& pos) const;

    corvane::CObserverableWrap<CMultiAuthEventManager, CMultiAuthEventMgrObserver> m_observers;
    mutable std::shared_mutex m_lock;  // guards m_vecEvents
    std::vector<EventPtr> m_vecEvents;
    mutable std::mutex m_clockMutex;
    Clock m_clock;
};

}  // namespace Corvane
