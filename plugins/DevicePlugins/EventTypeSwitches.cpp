#include "DevicePlugins/EventTypeSwitches.h"

#include "DevicePlugins/SiteCall.h"

#include <utility>

namespace DevicePlugins {

void CEventTypeSwitches::SetKeeper(Keeper keeper)
{
    std::lock_guard<std::mutex> writing(m_writeMutex);
    m_keeper = std::move(keeper);
}

void CEventTypeSwitches::Adopt(std::map<Key, bool> switches)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapEnabled.merge(switches);
}

std::map<CEventTypeSwitches::Key, bool> CEventTypeSwitches::Switches() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapEnabled;
}

bool CEventTypeSwitches::Store(simsite::CSite& site, const std::string& pluginID, const std::string& objectGUID,
                               const std::vector<std::int32_t>& types, bool enabled)
{
    std::string numbers;
    for (const std::int32_t type : types)
        numbers += (numbers.empty() ? "" : ",") + std::to_string(type);
    if (!CallSite(site, pluginID, "SetEventTypesEnabled", {objectGUID, enabled ? "1" : "0", numbers}))
        return false;
    std::lock_guard<std::mutex> writing(m_writeMutex);
    if (m_keeper && !m_keeper(objectGUID, types, enabled))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::int32_t type : types)
        m_mapEnabled[{objectGUID, type}] = enabled;
    return true;
}

bool CEventTypeSwitches::IsEnabled(const std::string& objectGUID, std::int32_t type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapEnabled.find({objectGUID, type});
    return found == m_mapEnabled.end() || found->second;
}

}  // namespace DevicePlugins
