// Logins to the site's devices: by address or by ID, the SDK's held logins,
// how a device answers them, and what an address server resolves.
#include "SimulatedSite/Site.h"

#include <algorithm>

namespace simsite {

std::optional<DeviceInfo> CSite::FindDeviceByAddress(const std::string& address, std::uint16_t port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (device.address == address && device.port == port)
            return device;
    }
    return std::nullopt;
}

int CSite::LogIn(const std::string& address, std::uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.address == address && device.port == port;
    });
    return found == m_vecDevices.end() ? -1 : LogInNTS(*found);
}

void CSite::SetLoginAnswer(const std::string& guid, const LoginAnswer& answer)
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    if (answer.delayMs <= 0 && !answer.held)
        m_mapLoginAnswers.erase(guid);
    else
        m_mapLoginAnswers[guid] = answer;
    m_loginChanged.notify_all();
}

void CSite::ReleaseLogins(const std::string& guid)
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    const auto found = m_mapLoginAnswers.find(guid);
    if (found != m_mapLoginAnswers.end())
        found->second.held = false;
    m_loginChanged.notify_all();
}

bool CSite::AwaitLogin(const std::string& guid)
{
    std::unique_lock<std::mutex> lock(m_loginMutex);
    const auto held = [&] {
        const auto found = m_mapLoginAnswers.find(guid);
        return found != m_mapLoginAnswers.end() && found->second.held;
    };
    if (held()) {
        const std::uint64_t resets = m_nLoginResets;
        ++m_mapHeldLogins[guid];
        m_loginChanged.notify_all();
        m_loginChanged.wait(lock, [&] { return resets != m_nLoginResets || !held(); });
        if (resets != m_nLoginResets)
            return false;
        --m_mapHeldLogins[guid];
    }
    const auto found = m_mapLoginAnswers.find(guid);
    const int delayMs = found == m_mapLoginAnswers.end() ? 0 : found->second.delayMs;
    lock.unlock();
    if (delayMs > 0)
        m_config.Wait(delayMs);
    return true;
}

bool CSite::WaitForHeldLogins(const std::string& guid, int count, std::chrono::milliseconds bound) const
{
    std::unique_lock<std::mutex> lock(m_loginMutex);
    return m_loginChanged.wait_for(lock, bound, [&] {
        const auto found = m_mapHeldLogins.find(guid);
        return found != m_mapHeldLogins.end() && found->second >= count;
    });
}

int CSite::LogInDevice(DeviceFamily family, int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.family == family && device.id == id;
    });
    return found == m_vecDevices.end() ? -1 : LogInNTS(*found);
}

int CSite::LogInNTS(DeviceInfo& device)
{
    if (device.loginID < 0) {
        // One above the highest in use, so that login IDs a test chose stay free.
        int highest = -1;
        for (const DeviceInfo& other : m_vecDevices)
            highest = std::max(highest, other.loginID);
        device.loginID = highest + 1;
        ++m_nGeneration;
    }
    return device.loginID;
}

bool CSite::LogOut(int loginID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (DeviceInfo& device : m_vecDevices) {
        if (loginID >= 0 && device.loginID == loginID) {
            device.loginID = -1;
            ++m_nGeneration;
            return true;
        }
    }
    return false;
}

int CSite::HoldLogin(const std::string& address, std::uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.address == address && device.port == port;
    });
    if (found == m_vecDevices.end())
        return -1;
    const bool earlier = found->loginID >= 0;
    const int loginID = LogInNTS(*found);
    m_mapLoginHolds.emplace(loginID, earlier);
    return loginID;
}

bool CSite::ReleaseLogin(int loginID)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapLoginHolds.find(loginID);
        if (found != m_mapLoginHolds.end()) {
            const bool earlier = found->second;
            m_mapLoginHolds.erase(found);
            if (earlier)
                return true;
        }
    }
    return LogOut(loginID);
}

int CSite::OpenLogins() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_mapLoginHolds.size());
}

std::optional<DeviceInfo> CSite::ResolveDevice(const std::string& name, const std::string& serialNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& device : m_vecDevices) {
        if (serialNo.empty() ? device.name == name : device.serialNo == serialNo)
            return device;
    }
    return std::nullopt;
}

const DeviceInfo* CSite::FindLoggedInNTS(int loginID) const
{
    for (const DeviceInfo& device : m_vecDevices) {
        if (loginID >= 0 && device.loginID == loginID)
            return &device;
    }
    return nullptr;
}

DeviceInfo* CSite::FindLoggedInNTS(int loginID)
{
    return const_cast<DeviceInfo*>(static_cast<const CSite*>(this)->FindLoggedInNTS(loginID));
}

}  // namespace simsite
