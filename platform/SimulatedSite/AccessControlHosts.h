#pragma once

// What the site's access-control hosts keep beyond their elements, as the
// device access gateway reaches them: door states, the door and
// multi-authentication parameter sets, the device time, and the failures and
// latency a test scripts per host. The doors and alarm outputs themselves
// are the site's devices' elements; an output's state is its element's
// "opened". Thread-safe.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

#include "SimulatedSite/HostLinkages.h"
#include "SimulatedSite/SiteRecords.h"

namespace simsite {

enum class DoorState
{
    Closed,
    Open,
    NormallyOpen,
    NormallyClosed,
};

// The configuration commands the hosts answer. Each parameter set belongs to
// one door, selected by the key "doorNo".
inline constexpr int kDoorParamsCommand = 4020;
inline constexpr int kMultiAuthParamsCommand = 4021;
inline constexpr char kDoorNoKey[] = "doorNo";

// Key to value, as the documents carry them.
using ParamSet = std::map<std::string, std::string>;

// What a host does with a request.
enum class HostAnswer
{
    Done,
    NoSuchObject,  // no such door or output on the device, or no such device
    NotSupported,  // a configuration command the host does not know
    BadValue,      // a key the parameter set lacks, or a value of the wrong form
    NotKept,       // the host could not keep the setting; it has what it had
};

// How a host answers: after delayMs, and while held not before ReleaseHost.
struct HostLatency
{
    int delayMs = 0;
    bool held = false;
};

// The date and time a host keeps, set through the gateway; month 1 to 12.
struct HostTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const HostTime& other) const
    {
        return std::tie(year, month, day, hour, minute, second) ==
               std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
    }
};

class CAccessControlHosts
{
public:
    // The device of a GUID as the site describes it; nullopt when none is.
    using Describer = std::function<std::optional<DeviceInfo>(const std::string& guid)>;
    // Waits the milliseconds of a latency; sleeps unless a test gives another.
    using Pause = std::function<void(int milliseconds)>;

    CAccessControlHosts() = default;
    CAccessControlHosts(const CAccessControlHosts&) = delete;
    CAccessControlHosts& operator=(const CAccessControlHosts&) = delete;

    void SetDescriber(Describer describer);
    // Forgets door states, stored parameters, times, failures, latencies and
    // scripted replies, and ends the held calls unanswered; the describer and the pause stay.
    void Reset();

    // Closed until switched; nullopt for a door the device does not have.
    std::optional<DoorState> GetDoorState(const std::string& device, int doorNo) const;
    HostAnswer SetDoorState(const std::string& device, int doorNo, DoorState state);

    // The door's parameter set of the command: the site's defaults (from the
    // door's description) overlaid with what was written.
    HostAnswer ReadParams(const std::string& device, int command, int doorNo, ParamSet& params) const;
    // Stores the values over the set; every key must be one of the set's and
    // numbers must be decimal ints, else nothing is stored.
    HostAnswer WriteParams(const std::string& device, int command, int doorNo, const ParamSet& values);

    // Queues a reply document the device gives, verbatim, to one later
    // configuration read in place of its own (a malformed or empty reply).
    void ScriptReply(const std::string& device, std::string reply);
    std::optional<std::string> TakeScriptedReply(const std::string& device);

    // BadValue for a date or time that does not exist.
    HostAnswer SetTime(const std::string& device, const HostTime& time);
    std::optional<HostTime> GetTime(const std::string& device) const;

    // Every gateway call on the device fails with code; 0 takes it away.
    void SetHostFailure(const std::string& device, std::int32_t code);
    std::int32_t HostFailure(const std::string& device) const;
    // Switching that door or output of the device fails with code; 0 takes it away.
    void SetObjectFailure(const std::string& device, ElementKind kind, int number, std::int32_t code);
    std::int32_t ObjectFailure(const std::string& device, ElementKind kind, int number) const;

    // A default latency takes the device's away; ReleaseHost answers the
    // held calls and holds no later one.
    void SetLatency(const std::string& device, const HostLatency& latency);
    void ReleaseHost(const std::string& device);
    void SetPause(Pause pause);
    // Waits as the device's latency says, at most timeoutMs: false when the
    // device did not answer within it. A delay waits through the pause, a
    // hold on the wall clock.
    bool AwaitAnswer(const std::string& device, int timeoutMs);
    // Until that many calls wait on the device's hold, at most bound: whether they do.
    bool WaitForHeldCalls(const std::string& device, int count, std::chrono::milliseconds bound) const;

    // The event and card linkages the hosts store; Reset forgets them too.
    CHostLinkages& Linkages() { return m_linkages; }

private:
    using ObjectKey = std::tuple<std::string, ElementKind, int>;
    using ParamKey = std::tuple<std::string, int, int>;

    std::optional<ElementInfo> FindDoor(const std::string& device, int doorNo) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    mutable std::condition_variable m_heldChanged;
    std::map<std::string, int> m_mapHeldCalls;
    std::map<std::string, std::deque<std::string>> m_mapScriptedReplies;
    Describer m_describer;
    Pause m_pause;
    std::map<std::tuple<std::string, int>, DoorState> m_mapDoorStates;
    std::map<ParamKey, ParamSet> m_mapParams;
    std::map<std::string, HostTime> m_mapTimes;
    std::map<std::string, std::int32_t> m_mapHostFailures;
    std::map<ObjectKey, std::int32_t> m_mapObjectFailures;
    std::map<std::string, HostLatency> m_mapLatencies;
    std::uint64_t m_nReleases = 0;  // grows with every release
    std::uint64_t m_nResets = 0;    // grows with every reset
    CHostLinkages m_linkages;
};

}  // namespace simsite
