#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The logs the site's devices keep and the log searches the SDK runs on them.
// A device answers a search in time order, at most its record cap of entries
// per search, as real devices do; a client wanting more searches again from
// the last time it got.
namespace simsite {

// One entry of a device's log. Its time is the device's own wall clock, in
// seconds counted as if that clock ran on UTC (see DeviceSeconds). Texts are
// bytes in the device's own encoding.
struct DeviceLogEntry
{
    std::int64_t time = 0;
    int majorType = 0;
    int minorType = 0;
    std::string localOperator{};
    // An alarm host's entries name their user here.
    std::string remoteOperator{};
    std::string ipv4{};
    std::string ipv6{};
    std::uint32_t channel = 0;
    std::uint32_t alarmInput = 0;
    // Alarm hosts: the zone, user or keypad the entry is about; 0 for none.
    std::uint32_t parameter = 0;
    std::string description{};
    // Recorders keep two logs: 0 the main one, 1 the entries kept apart.
    int logSet = 0;

    bool operator==(const DeviceLogEntry& other) const;
};

// Device wall-clock fields (year, month 1-12, day, hour, minute, second) as
// seconds, and back. Any fields are accepted and normalised as the C library
// does; DeviceFields of a time the C library cannot convert gives zeros.
std::int64_t DeviceSeconds(int year, int month, int day, int hour, int minute, int second);
void DeviceFields(std::int64_t seconds, int fields[6]);
// The device wall clock at the site clock's moment nowMs (local time).
std::int64_t DeviceNow(std::int64_t nowMs);

// A made-up log: count entries spread at random over [begin, begin + span)
// (so that many share a second when count exceeds span), of the usual kinds
// of a recorder or of an alarm host. The same figures give the same log.
struct DeviceLogRecipe
{
    std::size_t count = 0;
    std::int64_t begin = 0;
    std::int64_t spanSeconds = 86400;
    std::uint32_t seed = 1;
    bool alarmHost = false;
};
std::vector<DeviceLogEntry> MakeDeviceLog(const DeviceLogRecipe& recipe);

// What a search selects. A range is inclusive at both ends; types 0 stand
// for any; logSet -1 takes both logs.
struct DeviceLogQuery
{
    bool byTime = false;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    bool byType = false;
    int majorType = 0;
    int minorType = 0;
    int logSet = 0;
};

enum class LogAnswer
{
    Entry,      // the next entry is handed out
    Searching,  // the device has not found the next entry yet
    NoMore,     // every entry of the search (up to the cap) is handed out
};

// The devices' logs by device GUID, with the searches open on them.
// Thread-safe. A search reads the log as it was when the search opened.
class CDeviceLogs
{
public:
    // Replaces the device's log; the entries are kept sorted by time, those
    // of one second in the order given.
    void SetLog(const std::string& device, std::vector<DeviceLogEntry> entries);
    std::vector<DeviceLogEntry> GetLog(const std::string& device) const;

    // Entries a search hands out at most; 0 (the default) for no cap.
    void SetRecordCap(const std::string& device, std::size_t cap);
    // How often each search answers "still searching" before its first
    // entry; 0 by default.
    void SetSearchingAnswers(const std::string& device, int answers);

    // The new search's handle (not negative). A device without a log has an
    // empty one.
    int OpenSearch(const std::string& device, const DeviceLogQuery& query);
    // Nothing for an unknown handle.
    std::optional<LogAnswer> Next(int handle, DeviceLogEntry& entry);
    bool CloseSearch(int handle);
    std::size_t OpenSearchCount() const;

    // No logs, no caps or delays, no searches.
    void Reset();

private:
    using Log = std::vector<DeviceLogEntry>;
    struct Search;

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const Log>> m_mapLogs;
    std::map<std::string, std::size_t> m_mapCaps;
    std::map<std::string, int> m_mapSearchingAnswers;
    std::map<int, std::shared_ptr<Search>> m_mapSearches;
    int m_nNextHandle = 0;
};

}  // namespace simsite
