#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Rowkeep {
class CSQLite3Conn;
}
namespace corvane {
struct TriggerActionStruct;
struct TriggerMultiCameraActionStruct;
}  // namespace corvane

namespace DevicePlugins {

// The client linkage of one manager's elements, and which of their event
// types the client switched on or off, kept in a database file by plug-in ID,
// element GUID and event type, so that what the operator set comes back at
// the next start. The file is its owner's alone (600) from the
// moment it is made. Each record goes in whole in one transaction: a write
// that fails leaves the record stored before as it was. A file that is not
// a sound database when the store opens it is kept aside under a dated name,
// logged and listed for the operator (Foundry::CSetAsideDatabases), and a new
// one takes its place. Any thread.
class CEventLinkageStore
{
public:
    // Element GUID and event type.
    using Key = std::pair<std::string, std::int32_t>;
    template <class Record>
    using Records = std::map<Key, Record>;

    CEventLinkageStore(std::string path, std::string pluginID);
    ~CEventLinkageStore();
    CEventLinkageStore(const CEventLinkageStore&) = delete;
    CEventLinkageStore& operator=(const CEventLinkageStore&) = delete;

    // False, logged, when no sound file can be had: one that cannot be
    // opened, or a damaged one that cannot be moved aside, is left as it is
    // and nothing is written to it.
    bool Open();

    // The plug-in's records; false, logged, and none when they cannot be read.
    bool Load(Records<corvane::TriggerActionStruct>& records) const;
    bool Load(Records<corvane::TriggerMultiCameraActionStruct>& records) const;
    // Whether each switched event type is enabled.
    bool Load(Records<bool>& switches) const;
    // False, logged, when the record did not go in whole.
    bool Save(const std::string& elementGUID, std::int32_t eventType, const corvane::TriggerActionStruct& record);
    bool Save(const std::string& elementGUID, std::int32_t eventType,
              const corvane::TriggerMultiCameraActionStruct& record);
    // All the types of one switch go in together or none does.
    bool SaveSwitches(const std::string& elementGUID, const std::vector<std::int32_t>& eventTypes, bool enabled);

private:
    // Opens the file at the path and checks it whole; false when it is damaged.
    bool OpenSound(bool& damaged);
    bool KeepAside();
    template <class Map, class Query>
    bool Read(Map& records, Query query) const;
    template <class Write>
    bool InTransaction(const char* what, const std::string& elementGUID, Write write);

    const std::string m_strPath;
    const std::string m_strPluginID;
    // One transaction at a time: the connection's is shared by its threads.
    mutable std::mutex m_mutex;
    std::unique_ptr<Rowkeep::CSQLite3Conn> m_pConn;
};

}  // namespace DevicePlugins
