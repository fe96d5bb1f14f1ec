#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <utility>

// Inside the SDK stand-in only: the open subscriptions of one kind of
// NVX_StartRemoteConfig command, by handle. Each entry owns the thread that
// reports it.
namespace nvx::details {

template <class Subscription>
class CSubscriptionTable
{
public:
    // Handles count from firstHandle, apart from the other kinds' handles.
    explicit CSubscriptionTable(int firstHandle) : m_nextHandle(firstHandle) {}

    // The new subscription's handle; it starts reporting under the table's lock.
    template <class... Arguments>
    int Open(Arguments&&... arguments)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int handle = m_nextHandle++;
        m_open[handle] = std::make_unique<Subscription>(std::forward<Arguments>(arguments)...);
        return handle;
    }

    // Ends the subscription of the handle, false for a handle the table does
    // not hold. Its thread is joined outside the table's lock: its callback
    // may start another subscription.
    bool Close(int handle)
    {
        std::unique_ptr<Subscription> closed;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_open.find(handle);
            if (found == m_open.end())
                return false;
            closed = std::move(found->second);
            m_open.erase(found);
        }
        closed.reset();
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<int, std::unique_ptr<Subscription>> m_open;
    int m_nextHandle;
};

}  // namespace nvx::details
