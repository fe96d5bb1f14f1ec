#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "Rewindcore/LibraryThread.h"

// Inside the playback library only: the observers of one library object.
// Notify runs on the library thread inside a task of the object's owner ID,
// so Remove can wait for a call in progress by waiting for that owner.
namespace Rewindcore {

template <class Observer>
class CObserverList
{
public:
    explicit CObserverList(std::uint64_t owner) : m_nOwner(owner) {}

    // False for null or an observer already registered.
    bool Add(Observer* observer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (observer == nullptr || Contains(observer))
            return false;
        m_vecObservers.push_back(observer);
        return true;
    }

    // Returns once no call of the observer runs (at once on the library
    // thread, where the call in progress is the caller's own). False when it
    // was not registered.
    bool Remove(Observer* observer)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = std::find(m_vecObservers.begin(), m_vecObservers.end(), observer);
            if (it == m_vecObservers.end())
                return false;
            m_vecObservers.erase(it);
        }
        CLibraryThread::Instance().WaitOwnerIdle(m_nOwner, kRemoveTimeoutMs);
        return true;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecObservers.clear();
    }

    // Calls every observer that is still registered when its turn comes.
    template <class Param>
    void Notify(void (Observer::*update)(const Param&), const Param& param) const
    {
        std::vector<Observer*> observers;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            observers = m_vecObservers;
        }
        for (Observer* observer : observers) {
            if (StillRegistered(observer))
                (observer->*update)(param);
        }
    }

private:
    static constexpr int kRemoveTimeoutMs = 5000;

    bool Contains(Observer* observer) const
    {
        return std::find(m_vecObservers.begin(), m_vecObservers.end(), observer) != m_vecObservers.end();
    }

    bool StillRegistered(Observer* observer) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return Contains(observer);
    }

    const std::uint64_t m_nOwner;
    mutable std::mutex m_mutex;
    std::vector<Observer*> m_vecObservers;
};

}  // namespace Rewindcore
