#pragma once

#include <cstdint>
#include <functional>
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
// object GUID and event type. An event type nobody switched is enabled. With
// a keeper, what is stored also goes to a file that outlives the process.
// Any thread may ask and store: the event pages copy from their pool worker.
class CEventTypeSwitches
{
public:
    using Key = std::pair<std::string, std::int32_t>;
    // Whether the switch went into the file whole.
    using Keeper =
        std::function<bool(const std::string& objectGUID, const std::vector<std::int32_t>& types, bool enabled)>;

    // Each later Store goes to keeper too.
    void SetKeeper(Keeper keeper);
    // Takes the switches kept before for the types nothing switched in this
    // run. Also from within the keeper.
    void Adopt(std::map<Key, bool> switches);
    // What is switched now, for a keeper that lost its file.
    std::map<Key, bool> Switches() const;

    // Journals "<plug-in ID>.SetEventTypesEnabled" (GUID, "1" or "0", the
    // numbers joined by ","); a scripted failure, or a switch the keeper
    // could not keep, stores nothing and answers false.
    bool Store(simsite::CSite& site, const std::string& pluginID, const std::string& objectGUID,
               const std::vector<std::int32_t>& types, bool enabled);
    bool IsEnabled(const std::string& objectGUID, std::int32_t type) const;

private:
    // Writers take turns, so the file and the memory end with the same switch.
    std::mutex m_writeMutex;
    mutable std::mutex m_mutex;
    std::map<Key, bool> m_mapEnabled;
    Keeper m_keeper;
};

}  // namespace DevicePlugins
