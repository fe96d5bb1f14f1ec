#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// Which event types the client enabled on the objects of one manager (an
// access controller and its doors, card readers, alarm inputs and zones), by
// object GUID and event type. An event type nobody switched is enabled.
// Any thread may ask and store: the event pages copy from their pool worker.
class CEventTypeSwitches
{
public:
    // Journals "<plug-in ID>.SetEventTypesEnabled" (GUID, "1" or "0", the
    // numbers joined by ","); a scripted failure stores nothing and answers false.
    bool Store(simsite::CSite& site, const std::string& pluginID, const std::string& objectGUID,
               const std::vector<std::int32_t>& types, bool enabled);
    bool IsEnabled(const std::string& objectGUID, std::int32_t type) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::int32_t>, bool> m_mapEnabled;
};

}  // namespace DevicePlugins
