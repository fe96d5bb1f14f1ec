#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DevicePlugins {

// The client's event linkage of the elements of one manager, by element GUID
// and event type, so that every copy of an element sees what another stored.
// An event nothing was stored for may still have a linkage declared for it
// elsewhere (the site file): the declared source answers for it. With a
// keeper, what is stored also goes to a file that outlives the process.
template <class Record>
class CEventLinkage
{
public:
    using Key = std::pair<std::string, std::int32_t>;
    // One element's records by event type.
    using EventRecords = std::vector<std::pair<std::int32_t, Record>>;
    using Declared = std::function<bool(const std::string& elementGUID, std::int32_t eventType, Record& out)>;
    // Whether the records all went into the file whole, together.
    using Keeper = std::function<bool(const std::string& elementGUID, const EventRecords& records)>;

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

    // Each later Set goes to keeper first.
    void SetKeeper(Keeper keeper)
    {
        std::lock_guard<std::mutex> writing(m_writeMutex);
        m_keeper = std::move(keeper);
    }

    // Takes the records kept before for the events nothing was set for in
    // this run. Also from within the keeper.
    void Adopt(std::map<Key, Record> records)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapRecords.merge(records);
    }

    // What is set now, for a keeper that lost its file.
    std::map<Key, Record> Records() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mapRecords;
    }

    // False, nothing changed, when the keeper could not keep the record.
    bool Set(const std::string& elementGUID, std::int32_t eventType, const Record& record)
    {
        return SetAll(elementGUID, {{eventType, record}});
    }

    // The element's records in one write: false, nothing changed, when the
    // keeper could not keep them all.
    bool SetAll(const std::string& elementGUID, const EventRecords& records)
    {
        // Writers take turns, so the file and the memory end with the same
        // records; readers do not wait for the file.
        std::lock_guard<std::mutex> writing(m_writeMutex);
        if (m_keeper && !m_keeper(elementGUID, records))
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& [eventType, record] : records)
            m_mapRecords[{elementGUID, eventType}] = record;
        return true;
    }

private:
    std::mutex m_writeMutex;
    mutable std::mutex m_mutex;
    std::map<Key, Record> m_mapRecords;
    Declared m_declared;
    Keeper m_keeper;
};

}  // namespace DevicePlugins
