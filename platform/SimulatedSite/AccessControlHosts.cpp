#include "SimulatedSite/AccessControlHosts.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

namespace simsite {

namespace {

// One key of a parameter set with the value the host starts with; numbers
// take only decimal ints.
struct HostParamDefault
{
    const char* key;
    bool number;
    std::string value;
};

// The parameter set of a command for a door; empty for a command the hosts
// do not know.
std::vector<HostParamDefault> HostParamDefaults(int command, const ElementInfo& door)
{
    const std::string doorNo = std::to_string(door.number);
    switch (command) {
        case kDoorParamsCommand:
            return {{kDoorNoKey, true, doorNo},
                    {"magneticType", true, "0"},
                    {"openButtonType", true, "0"},
                    {"openDuration", true, "5"},
                    {"disabledOpenDuration", true, "15"},
                    {"magneticAlarmTimeout", true, "30"},
                    {"enableDoorLock", true, "0"},
                    {"enableLeaderCard", true, "0"},
                    {"superPasswordCardNo", false, "9999000" + doorNo},
                    {"duressPasswordCardNo", false, "8888000" + doorNo},
                    {"doorName", false, door.name},
                    {"dismissPasswordCardNo", false, "7777000" + doorNo}};
        case kMultiAuthParamsCommand:
            return {{kDoorNoKey, true, doorNo}, {"groupNo", true, "0"}, {"remoteVerifyTimeout", true, "30"}};
        default:
            return {};
    }
}

// The door's parameter set of a command into defaults, or the answer that
// refuses it: no such door, or a command the hosts do not know.
HostAnswer HostDoorParamDefaults(const std::optional<ElementInfo>& door, int command,
                                 std::vector<HostParamDefault>& defaults)
{
    if (!door)
        return HostAnswer::NoSuchObject;
    defaults = HostParamDefaults(command, *door);
    return defaults.empty() ? HostAnswer::NotSupported : HostAnswer::Done;
}

bool HostIsDecimalInt(const std::string& text)
{
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    return begin != end && error == std::errc() && stop == end;
}

bool HostTimeExists(const HostTime& time)
{
    std::tm fields{};
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    const std::time_t seconds = timegm(&fields);
    std::tm back{};
    // timegm normalises a day 31 of April into May: a time exists when it comes back unchanged.
    return seconds != std::time_t(-1) && gmtime_r(&seconds, &back) && back.tm_year == time.year - 1900 &&
           back.tm_mon == time.month - 1 && back.tm_mday == time.day && back.tm_hour == time.hour &&
           back.tm_min == time.minute && back.tm_sec == time.second;
}

}  // namespace

void CAccessControlHosts::SetDescriber(Describer describer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_describer = std::move(describer);
}

void CAccessControlHosts::Reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapDoorStates.clear();
        m_mapParams.clear();
        m_mapTimes.clear();
        m_mapHostFailures.clear();
        m_mapObjectFailures.clear();
        m_mapLatencies.clear();
        m_mapScriptedReplies.clear();
        ++m_nResets;
    }
    m_linkages.Reset();
    m_released.notify_all();
}

std::optional<ElementInfo> CAccessControlHosts::FindDoor(const std::string& device, int doorNo) const
{
    Describer describer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        describer = m_describer;
    }
    const std::optional<DeviceInfo> info = describer ? describer(device) : std::nullopt;
    if (!info)
        return std::nullopt;
    for (const ElementInfo& door : info->doors) {
        if (door.number == doorNo)
            return door;
    }
    return std::nullopt;
}

std::optional<DoorState> CAccessControlHosts::GetDoorState(const std::string& device, int doorNo) const
{
    if (!FindDoor(device, doorNo))
        return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapDoorStates.find({device, doorNo});
    return found == m_mapDoorStates.end() ? DoorState::Closed : found->second;
}

HostAnswer CAccessControlHosts::SetDoorState(const std::string& device, int doorNo, DoorState state)
{
    if (!FindDoor(device, doorNo))
        return HostAnswer::NoSuchObject;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDoorStates[{device, doorNo}] = state;
    return HostAnswer::Done;
}

HostAnswer CAccessControlHosts::ReadParams(const std::string& device, int command, int doorNo, ParamSet& params) const
{
    std::vector<HostParamDefault> defaults;
    const HostAnswer answer = HostDoorParamDefaults(FindDoor(device, doorNo), command, defaults);
    if (answer != HostAnswer::Done)
        return answer;
    params.clear();
    for (const HostParamDefault& entry : defaults)
        params[entry.key] = entry.value;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto stored = m_mapParams.find({device, command, doorNo});
    if (stored != m_mapParams.end()) {
        for (const auto& [key, value] : stored->second)
            params[key] = value;
    }
    return HostAnswer::Done;
}

HostAnswer CAccessControlHosts::WriteParams(const std::string& device, int command, int doorNo, const ParamSet& values)
{
    std::vector<HostParamDefault> defaults;
    const HostAnswer answer = HostDoorParamDefaults(FindDoor(device, doorNo), command, defaults);
    if (answer != HostAnswer::Done)
        return answer;
    for (const auto& [key, value] : values) {
        const auto entry = std::find_if(defaults.begin(), defaults.end(),
                                        [&key = key](const HostParamDefault& item) { return key == item.key; });
        if (entry == defaults.end() || (entry->number && !HostIsDecimalInt(value)))
            return HostAnswer::BadValue;
        // The selector names the set; it is not a value of it.
        if (key == kDoorNoKey && value != std::to_string(doorNo))
            return HostAnswer::BadValue;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    ParamSet& stored = m_mapParams[{device, command, doorNo}];
    for (const auto& [key, value] : values)
        stored[key] = value;
    return HostAnswer::Done;
}

void CAccessControlHosts::ScriptReply(const std::string& device, std::string reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapScriptedReplies[device].push_back(std::move(reply));
}

std::optional<std::string> CAccessControlHosts::TakeScriptedReply(const std::string& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapScriptedReplies.find(device);
    if (found == m_mapScriptedReplies.end() || found->second.empty())
        return std::nullopt;
    std::string reply = std::move(found->second.front());
    found->second.pop_front();
    return reply;
}

HostAnswer CAccessControlHosts::SetTime(const std::string& device, const HostTime& time)
{
    if (!HostTimeExists(time))
        return HostAnswer::BadValue;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapTimes[device] = time;
    return HostAnswer::Done;
}

std::optional<HostTime> CAccessControlHosts::GetTime(const std::string& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapTimes.find(device);
    return found == m_mapTimes.end() ? std::nullopt : std::optional<HostTime>(found->second);
}

void CAccessControlHosts::SetHostFailure(const std::string& device, std::int32_t code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (code == 0)
        m_mapHostFailures.erase(device);
    else
        m_mapHostFailures[device] = code;
}

std::int32_t CAccessControlHosts::HostFailure(const std::string& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapHostFailures.find(device);
    return found == m_mapHostFailures.end() ? 0 : found->second;
}

void CAccessControlHosts::SetObjectFailure(const std::string& device, ElementKind kind, int number, std::int32_t code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (code == 0)
        m_mapObjectFailures.erase({device, kind, number});
    else
        m_mapObjectFailures[{device, kind, number}] = code;
}

std::int32_t CAccessControlHosts::ObjectFailure(const std::string& device, ElementKind kind, int number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapObjectFailures.find({device, kind, number});
    return found == m_mapObjectFailures.end() ? 0 : found->second;
}

void CAccessControlHosts::SetLatency(const std::string& device, const HostLatency& latency)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (latency.delayMs <= 0 && !latency.held)
            m_mapLatencies.erase(device);
        else
            m_mapLatencies[device] = latency;
    }
    m_released.notify_all();
}

void CAccessControlHosts::ReleaseHost(const std::string& device)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapLatencies.find(device);
        if (found != m_mapLatencies.end())
            found->second.held = false;
        ++m_nReleases;
    }
    m_released.notify_all();
}

void CAccessControlHosts::SetPause(Pause pause)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pause = std::move(pause);
}

bool CAccessControlHosts::AwaitAnswer(const std::string& device, int timeoutMs)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto found = m_mapLatencies.find(device);
    if (found == m_mapLatencies.end())
        return true;
    const HostLatency latency = found->second;
    int remainingMs = timeoutMs;
    if (latency.held) {
        // A release answers the held calls; a reset or the time-out ends them unanswered.
        const std::uint64_t releases = m_nReleases;
        const std::uint64_t resets = m_nResets;
        ++m_mapHeldCalls[device];
        m_heldChanged.notify_all();
        const bool woken = m_released.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                               [&] { return m_nReleases != releases || m_nResets != resets; });
        if (--m_mapHeldCalls[device] == 0)
            m_mapHeldCalls.erase(device);
        if (!woken || m_nResets != resets)
            return false;
        const auto heldMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        remainingMs = timeoutMs - static_cast<int>(heldMs);
    }
    const bool answered = latency.delayMs < remainingMs;
    const int waitMs = answered ? latency.delayMs : remainingMs;
    const Pause pause = m_pause;
    lock.unlock();
    if (waitMs > 0) {
        if (pause)
            pause(waitMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    }
    return answered;
}

bool CAccessControlHosts::WaitForHeldCalls(const std::string& device, int count, std::chrono::milliseconds bound) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_heldChanged.wait_for(lock, bound, [&] {
        const auto found = m_mapHeldCalls.find(device);
        return found != m_mapHeldCalls.end() && found->second >= count;
    });
}

}  // namespace simsite
