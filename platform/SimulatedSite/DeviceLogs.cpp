#include "SimulatedSite/DeviceLogs.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <limits>
#include <random>
#include <utility>

namespace simsite {

namespace {

// One usual kind of entry of a made-up log: its types, what it names and its
// description.
struct LogKind
{
    int majorType;
    int minorType;
    bool remote;   // a remote operator from an address
    bool local;    // the local operator
    bool channel;  // a channel, or for an alarm host a zone
    bool alarmInput;
    const char* description;
};

constexpr LogKind kRecorderKinds[] = {
    {1, 0x3, false, false, true, false, "Motion detected"},
    {1, 0x4, false, false, true, false, "Motion ended"},
    {1, 0x1, false, false, false, true, "Alarm input triggered"},
    {1, 0x5, false, false, true, false, "Video tampering detected"},
    {2, 0x21, false, false, true, false, "Video signal lost"},
    {2, 0x27, false, false, false, false, "Network cable unplugged"},
    {2, 0x24, false, false, false, false, "HDD 1 read error"},
    {3, 0x70, true, false, false, false, "Remote login"},
    {3, 0x71, true, false, false, false, "Remote logout"},
    {3, 0x76, true, false, false, false, "Read recording schedule"},
    {3, 0x80, true, false, true, false, "Playback by time"},
    {3, 0x50, false, true, false, false, "Local login"},
    {4, 0xA3, false, false, true, false, "Recording started"},
    {4, 0xA4, false, false, true, false, "Recording stopped"},
    {4, 0xA1, false, false, false, false, "HDD 1 healthy, 1.2 TB free"},
};

constexpr LogKind kAlarmHostKinds[] = {
    {1, 0x1, false, false, true, false, "Zone short-circuit alarm"},
    {1, 0x4, false, false, true, false, "Zone alarm recovered"},
    {1, 0x13, false, false, true, false, "Panic button pressed"},
    {2, 0x5, false, false, false, false, "Mains power lost, running on battery"},
    {2, 0x6, false, false, false, false, "Mains power restored"},
    {2, 0x8, false, false, false, false, "Network disconnected"},
    {3, 0x1, true, false, true, false, "Area armed"},
    {3, 0x2, true, false, true, false, "Area disarmed"},
    {3, 0x3, true, false, true, false, "Zone bypassed"},
    {4, 0x6, false, false, true, false, "Scheduled arming"},
    {4, 0x7, false, false, true, false, "Scheduled disarming"},
};

const char* const kOperators[] = {"admin", "operator", "security", "guard01"};
const char* const kAddresses[] = {"192.0.2.50", "192.0.2.51", "198.51.100.7", "0.0.0.0"};

// Below the range of the raw generator, so that the made-up log does not
// depend on a library's distribution classes.
std::uint32_t Below(std::mt19937& random, std::uint64_t bound)
{
    return bound == 0 ? 0 : std::uint32_t(random() % bound);
}

template <std::size_t N>
DeviceLogEntry MakeEntry(const LogKind (&kinds)[N], std::mt19937& random, bool alarmHost)
{
    const LogKind& kind = kinds[Below(random, N)];
    DeviceLogEntry entry;
    entry.majorType = kind.majorType;
    entry.minorType = kind.minorType;
    entry.description = kind.description;
    if (kind.remote) {
        entry.remoteOperator = kOperators[Below(random, std::size(kOperators))];
        entry.ipv4 = kAddresses[Below(random, std::size(kAddresses))];
        if (entry.ipv4 == "0.0.0.0")
            entry.ipv6 = "::";
    }
    if (kind.local)
        entry.localOperator = kOperators[Below(random, std::size(kOperators))];
    const std::uint32_t number = 1 + Below(random, 8);
    if (kind.channel && alarmHost)
        entry.parameter = number;
    else if (kind.channel)
        entry.channel = number;
    if (kind.alarmInput)
        entry.alarmInput = number;
    return entry;
}

bool TimeBefore(const DeviceLogEntry& left, const DeviceLogEntry& right)
{
    return left.time < right.time;
}

bool Selects(const DeviceLogQuery& query, const DeviceLogEntry& entry)
{
    if (query.logSet >= 0 && entry.logSet != query.logSet)
        return false;
    if (!query.byType)
        return true;
    return (query.majorType == 0 || entry.majorType == query.majorType) &&
           (query.minorType == 0 || entry.minorType == query.minorType);
}

}  // namespace

// A search reads the log it opened on; entries from next to end are the
// candidates, selected one at a time as they are asked for.
struct CDeviceLogs::Search
{
    std::shared_ptr<const Log> log;
    DeviceLogQuery query;
    std::size_t next = 0;
    std::size_t end = 0;
    std::size_t left = 0;  // entries the cap still allows
    int searchingAnswers = 0;
};

bool DeviceLogEntry::operator==(const DeviceLogEntry& other) const
{
    return time == other.time && majorType == other.majorType && minorType == other.minorType &&
           localOperator == other.localOperator && remoteOperator == other.remoteOperator && ipv4 == other.ipv4 &&
           ipv6 == other.ipv6 && channel == other.channel && alarmInput == other.alarmInput &&
           parameter == other.parameter && description == other.description && logSet == other.logSet;
}

std::int64_t DeviceSeconds(int year, int month, int day, int hour, int minute, int second)
{
    // A caller's record may hold any values: no subtraction may overflow.
    const auto offset = [](int value, int by) {
        return int(std::clamp<std::int64_t>(std::int64_t(value) - by, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max()));
    };
    std::tm fields{};
    fields.tm_year = offset(year, 1900);
    fields.tm_mon = offset(month, 1);
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&fields));
}

void DeviceFields(std::int64_t seconds, int fields[6])
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm calendar{};
    if (!gmtime_r(&time, &calendar)) {
        std::fill(fields, fields + 6, 0);
        return;
    }
    const int values[6] = {calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday,
                           calendar.tm_hour,        calendar.tm_min,     calendar.tm_sec};
    std::copy(std::begin(values), std::end(values), fields);
}

std::int64_t DeviceNow(std::int64_t nowMs)
{
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return now;
    return DeviceSeconds(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
}

std::vector<DeviceLogEntry> MakeDeviceLog(const DeviceLogRecipe& recipe)
{
    std::mt19937 random(recipe.seed);
    std::vector<DeviceLogEntry> log;
    log.reserve(recipe.count);
    for (std::size_t i = 0; i < recipe.count; ++i) {
        DeviceLogEntry entry =
            recipe.alarmHost ? MakeEntry(kAlarmHostKinds, random, true) : MakeEntry(kRecorderKinds, random, false);
        entry.time = recipe.begin + Below(random, std::uint64_t(std::max<std::int64_t>(recipe.spanSeconds, 1)));
        log.push_back(std::move(entry));
    }
    std::stable_sort(log.begin(), log.end(), TimeBefore);
    return log;
}

void CDeviceLogs::SetLog(const std::string& device, std::vector<DeviceLogEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), TimeBefore);
    auto log = std::make_shared<const Log>(std::move(entries));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapLogs[device] = std::move(log);
}

std::vector<DeviceLogEntry> CDeviceLogs::GetLog(const std::string& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLogs.find(device);
    return found == m_mapLogs.end() ? Log() : *found->second;
}

void CDeviceLogs::SetRecordCap(const std::string& device, std::size_t cap)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapCaps[device] = cap;
}

void CDeviceLogs::SetSearchingAnswers(const std::string& device, int answers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapSearchingAnswers[device] = std::max(answers, 0);
}

int CDeviceLogs::OpenSearch(const std::string& device, const DeviceLogQuery& query)
{
    auto search = std::make_shared<Search>();
    search->query = query;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto log = m_mapLogs.find(device);
    search->log = log == m_mapLogs.end() ? std::make_shared<const Log>() : log->second;
    const Log& entries = *search->log;
    search->end = entries.size();
    if (query.byTime) {
        DeviceLogEntry bound;
        bound.time = query.begin;
        search->next =
            std::size_t(std::lower_bound(entries.begin(), entries.end(), bound, TimeBefore) - entries.begin());
        bound.time = query.end;
        search->end =
            std::size_t(std::upper_bound(entries.begin(), entries.end(), bound, TimeBefore) - entries.begin());
        search->end = std::max(search->end, search->next);
    }
    const auto cap = m_mapCaps.find(device);
    search->left = cap == m_mapCaps.end() || cap->second == 0 ? entries.size() : cap->second;
    const auto answers = m_mapSearchingAnswers.find(device);
    search->searchingAnswers = answers == m_mapSearchingAnswers.end() ? 0 : answers->second;
    const int handle = m_nNextHandle++;
    m_mapSearches[handle] = std::move(search);
    return handle;
}

std::optional<LogAnswer> CDeviceLogs::Next(int handle, DeviceLogEntry& entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapSearches.find(handle);
    if (found == m_mapSearches.end())
        return std::nullopt;
    Search& search = *found->second;
    if (search.searchingAnswers > 0) {
        --search.searchingAnswers;
        return LogAnswer::Searching;
    }
    const Log& entries = *search.log;
    while (search.left > 0 && search.next < search.end) {
        const DeviceLogEntry& candidate = entries[search.next++];
        if (Selects(search.query, candidate)) {
            --search.left;
            entry = candidate;
            return LogAnswer::Entry;
        }
    }
    return LogAnswer::NoMore;
}

bool CDeviceLogs::CloseSearch(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapSearches.erase(handle) > 0;
}

std::size_t CDeviceLogs::OpenSearchCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapSearches.size();
}

void CDeviceLogs::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapLogs.clear();
    m_mapCaps.clear();
    m_mapSearchingAnswers.clear();
    m_mapSearches.clear();
    m_nNextHandle = 0;
}

}  // namespace simsite
