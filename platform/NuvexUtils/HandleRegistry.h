#pragma once

// The library's clients by handle: handles count up from 0 and are never
// reused; a client found stays alive while its caller holds it, even when
// destroyed meanwhile.

#include <map>
#include <memory>
#include <mutex>

namespace NuvexUtils::details {

template <typename Client>
class CHandleRegistry
{
public:
    int Add(std::shared_ptr<Client> client)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int handle = m_nextHandle++;
        m_clients.emplace(handle, std::move(client));
        return handle;
    }

    std::shared_ptr<Client> Find(int handle) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_clients.find(handle);
        return found == m_clients.end() ? nullptr : found->second;
    }

    bool Remove(int handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_clients.erase(handle) > 0;
    }

private:
    mutable std::mutex m_mutex;
    int m_nextHandle = 0;
    std::map<int, std::shared_ptr<Client>> m_clients;
};

}  // namespace NuvexUtils::details
