#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace DevicePlugins {

// The client's event linkage of the elements of one manager, by element GUID
// and event type, so that every copy of an element sees what another stored.
// An event nothing was stored for may still have a linkage declared for it
// elsewhere (the site file): the declared source answers for it.
template <class Record>
class CEventLinkage
{
public:
    using Declared = std::function<bool(const std::string& elementGUID, std::int32_t eventType, Record& out)>;

    // False, out untouched, when nothing is stored or declared for that event.
    bool Get(const std::string& elementGUID, std::int32_t eventType, Record& out) const
    {
        Declared declared;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_mapRecords.find({elementGUID, eventType});
            if (found != m_mapRecords.end()) {
                out = found->second;
                return true;
            }
            declared = m_declared;
        }
        // Asked without the lock: the source may take locks of its own.
        return declared && declared(elementGUID, eventType, out);
    }

    void SetDeclared(Declared declared)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_declared = std::move(declared);
    }

    void Set(const std::string& elementGUID, std::int32_t eventType, const Record& record)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapRecords[{elementGUID, eventType}] = record;
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::int32_t>, Record> m_mapRecords;
    Declared m_declared;
};

}  // namespace DevicePlugins
