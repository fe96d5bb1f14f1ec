#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

namespace DevicePlugins {

// The observers of one element copy. A notification pass runs under the
// list's mutex, so Remove and Clear on another thread wait for a pass in
// progress and no call follows their return. The mutex is recursive so that
// an observer may unregister itself, or have the copy given back, from inside
// its call; every observer is looked up again just before its call, so one
// removed meanwhile is skipped.
template <class Observer>
class CObserverList
{
public:
    // An observer added twice is still called once per pass.
    void Add(Observer* observer)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (observer != nullptr && !Contains(observer))
            m_vecObservers.push_back(observer);
    }

    void Remove(Observer* observer)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_vecObservers.erase(std::remove(m_vecObservers.begin(), m_vecObservers.end(), observer), m_vecObservers.end());
    }

    void Clear()
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_vecObservers.clear();
    }

    std::size_t Count() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_vecObservers.size();
    }

    template <class Method, class Param>
    void Notify(Method update, const Param& param)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const std::vector<Observer*> pass = m_vecObservers;
        for (Observer* observer : pass) {
            if (Contains(observer))
                (observer->*update)(param);
        }
    }

private:
    bool Contains(Observer* observer) const
    {
        return std::find(m_vecObservers.begin(), m_vecObservers.end(), observer) != m_vecObservers.end();
    }

    mutable std::recursive_mutex m_mutex;
    std::vector<Observer*> m_vecObservers;
};

}  // namespace DevicePlugins
