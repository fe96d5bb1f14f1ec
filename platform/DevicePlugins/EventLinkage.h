#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace DevicePlugins {

// The client's event linkage of the elements of one manager, by element GUID
// and event type, so that every copy of an element sees what another stored.
template <class Record>
class CEventLinkage
{
public:
    // False, out untouched, when nothing is stored for that event.
    bool Get(const std::string& elementGUID, std::int32_t eventType, Record& out) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapRecords.find({elementGUID, eventType});
        if (found == m_mapRecords.end())
            return false;
        out = found->second;
        return true;
    }

    void Set(const std::string& elementGUID, std::int32_t eventType, const Record& record)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapRecords[{elementGUID, eventType}] = record;
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::int32_t>, Record> m_mapRecords;
};

}  // namespace DevicePlugins
