#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Rowkeep {
class CSQLite3Conn;
class CSQlite3Error;
}  // namespace Rowkeep
namespace corvane {
struct TriggerActionStruct;
struct TriggerMultiCameraActionStruct;
}  // namespace corvane

namespace DevicePlugins {

// The client linkage of one manager's elements, and which of their event
// types the client switched on or off, kept in a database file by plug-in ID,
// element GUID and event type, so that what the operator set comes back at
// the next start. The file is its owner's alone (600) from the
// moment it is made; a link, a folder, a FIFO or a device at its path is never
// opened.
// Each record goes in whole in one transaction: a write
// that fails leaves the record stored before as it was. A file found damaged
// (one that fails the whole check at the open, whose tables are not the
// store's, or that a later read or write finds damaged) is kept aside under a
// dated name, logged and listed for the operator (Foundry::CSetAsideDatabases),
// and a new one takes its place. A file that cannot be opened or written is
// told to the data directory's watch (Foundry::CDataFolderWrites) until a
// write goes in again. A stored value out of its field's range, or a list or
// a text past its bound, is refused with its record, logged. Any thread.
class CEventLinkageStore
{
public:
    // Element GUID and event type.
    using Key = std::pair<std::string, std::int32_t>;
    template <class Record>
    using Records = std::map<Key, Record>;
    // One element's records by event type.
    template <class Record>
    using EventRecords = std::vector<std::pair<std::int32_t, Record>>;

    CEventLinkageStore(std::string path, std::string pluginID);
    ~CEventLinkageStore();
    CEventLinkageStore(const CEventLinkageStore&) = delete;
    CEventLinkageStore& operator=(const CEventLinkageStore&) = delete;

    // The most cameras of a region's linkage, and the longest element GUID.
    static constexpr std::size_t kMostCameras = 4096;
    static constexpr std::size_t kMostGUIDBytes = 256;

    // False, logged and told, when no file can be kept: one that cannot be
    // opened or is not a regular file, or a damaged one that cannot be moved
    // aside, is left as it is and nothing is written to it; a file given for
    // reading only is read. Opens the file again when called again.
    bool Open();
    // Whether Open is worth calling again before a write: nothing is open,
    // or the file given for reading only can now be written.
    bool CanOpenAgain() const;
    // Whether a file was kept aside since the last ask: what the caller
    // holds is not in the new one.
    bool TakeReplaced();

    // The plug-in's records; false, logged, and none when they cannot be read.
    // A refused record is left out, the others still read.
    bool Load(Records<corvane::TriggerActionStruct>& records);
    bool Load(Records<corvane::TriggerMultiCameraActionStruct>& records);
    // Whether each switched event type is enabled.
    bool Load(Records<bool>& switches);
    // False, logged, when the record did not go in whole, or holds a list or
    // a text past its bound.
    bool Save(const std::string& elementGUID, std::int32_t eventType, const corvane::TriggerActionStruct& record);
    bool Save(const std::string& elementGUID, std::int32_t eventType,
              const corvane::TriggerMultiCameraActionStruct& record);
    // One element's records in one transaction: all go in or none does.
    bool Save(const std::string& elementGUID, const EventRecords<corvane::TriggerActionStruct>& records);
    bool Save(const std::string& elementGUID, const EventRecords<corvane::TriggerMultiCameraActionStruct>& records);
    // All the types of one switch go in together or none does.
    bool SaveSwitches(const std::string& elementGUID, const std::vector<std::int32_t>& eventTypes, bool enabled);

private:
    bool OpenLocked();
    // Opens the file at the path and checks it whole; false when it is
    // damaged or no regular file.
    bool OpenSound(bool& damaged);
    bool KeepAside();
    // A file a statement found damaged, replaced by a new one.
    void Replace();
    void Failed(const Rowkeep::CSQlite3Error& error);
    void Tell(bool writable, const std::string& reason = std::string()) const;
    template <class Map, class Query>
    bool Read(Map& records, Query query);
    template <class Write>
    bool InTransaction(const char* what, const std::string& elementGUID, Write write);

    const std::string m_strPath;
    const std::string m_strPluginID;
    // One transaction at a time: the connection's is shared by its threads.
    mutable std::mutex m_mutex;
    std::unique_ptr<Rowkeep::CSQLite3Conn> m_pConn;
    bool m_bReplaced = false;
};

}  // namespace DevicePlugins
