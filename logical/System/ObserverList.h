#pragma once

#include <algorithm>
#include <atomic>
#include <list>
#include <thread>

#include "KPX/KPX.h"

namespace corvane {

// The observers of one owner. The owner posts each notification to the notify
// loop, whose task runs Notify; observers are called newest registration
// first, and an observer registered twice is called twice. An observer may
// unregister itself or another from inside a notification: it is then skipped
// for the rest of the pass and dropped when the pass ends.
template <class Observer>
class CObserverList
{
public:
    CObserverList() = default;
    CObserverList(const CObserverList&) = delete;
    CObserverList& operator=(const CObserverList&) = delete;

    // False for null. Waits for a running notification pass; must not be
    // called from inside one.
    bool Register(Observer* observer)
    {
        if (!observer)
            return false;
        KPX_Guard lock(m_listMutex);
        m_lstObservers.push_front(observer);
        return true;
    }

    // Removes one registration without waiting: when a pass (or a
    // registration) holds the list, the removal is queued for that pass.
    bool AsyncUnregister(Observer* observer)
    {
        if (!observer)
            return false;
        if (!IsPassThread() && m_listMutex.TryLock()) {
            RemoveFirst(observer);
            m_listMutex.Unlock();
            return true;
        }
        KPX_Guard pending(m_pendingMutex);
        m_lstPendingRemovals.push_back(observer);
        return true;
    }

    // Removes one registration, waiting for a running pass to end. From inside
    // a notification that wait could never end, so there it acts as
    // AsyncUnregister.
    bool SyncUnregister(Observer* observer)
    {
        if (IsPassThread())
            return AsyncUnregister(observer);
        m_pendingMutex.Lock();
        while (!m_listMutex.TryLock()) {
            m_pendingMutex.Unlock();
            KPX_Sleep(10);
            m_pendingMutex.Lock();
        }
        RemoveFirst(observer);
        m_listMutex.Unlock();
        m_pendingMutex.Unlock();
        return true;
    }

    // One notification pass: calls (observer->*update)(param) for every
    // observer not waiting for removal.
    template <class Param>
    void Notify(void (Observer::*update)(const Param&), const Param& param)
    {
        KPX_Guard lock(m_listMutex);
        m_passThreadID.store(std::this_thread::get_id());
        for (auto it = m_lstObservers.begin(); it != m_lstObservers.end();) {
            if (TakePendingRemoval(*it)) {
                it = m_lstObservers.erase(it);
                continue;
            }
            ((*it)->*update)(param);
            ++it;
        }
        ApplyPendingRemovals();
        m_passThreadID.store(std::thread::id());
    }

    // Forgets every observer; the owner's destruction starts with it.
    void Clear()
    {
        KPX_Guard lock(m_listMutex);
        KPX_Guard pending(m_pendingMutex);
        m_lstObservers.clear();
        m_lstPendingRemovals.clear();
    }

private:
    bool IsPassThread() const { return m_passThreadID.load() == std::this_thread::get_id(); }

    void RemoveFirst(Observer* observer)
    {
        const auto found = std::find(m_lstObservers.begin(), m_lstObservers.end(), observer);
        if (found != m_lstObservers.end())
            m_lstObservers.erase(found);
    }

    // True, and the queued removal consumed, when the observer waits for removal.
    bool TakePendingRemoval(Observer* observer)
    {
        KPX_Guard pending(m_pendingMutex);
        const auto found = std::find(m_lstPendingRemovals.begin(), m_lstPendingRemovals.end(), observer);
        if (found == m_lstPendingRemovals.end())
            return false;
        m_lstPendingRemovals.erase(found);
        return true;
    }

    // Removals queued for observers the pass had already called, or that are
    // not registered at all.
    void ApplyPendingRemovals()
    {
        KPX_Guard pending(m_pendingMutex);
        for (Observer* observer : m_lstPendingRemovals)
            RemoveFirst(observer);
        m_lstPendingRemovals.clear();
    }

    std::list<Observer*> m_lstObservers;  // newest first
    KPX_Mutex m_listMutex;
    std::list<Observer*> m_lstPendingRemovals;
    KPX_Mutex m_pendingMutex;
    std::atomic<std::thread::id> m_passThreadID{};
};

}  // namespace corvane
