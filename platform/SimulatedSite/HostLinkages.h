#pragma once

// The event, card and MAC linkages each access-control host stores, per link
// number from 1 to the host's capacity: what its description starts it with,
// overlaid with what the gateway's documents set (command 4012) and empty
// after a clearing (command 3999, "clearParam" 17). Failures a test scripts
// per command and link number. With a state store a host's linkages
// outlive the process; a setting the store cannot keep answers NotKept and
// changes nothing. Thread-safe.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "SimulatedSite/SiteRecords.h"

namespace simsite {

enum class HostAnswer;
class CStateStore;
using ParamSet = std::map<std::string, std::string>;

inline constexpr int kLinkageReadCommand = 4013;
inline constexpr int kLinkageWriteCommand = 4012;
inline constexpr int kLinkageClearCommand = 3999;
inline constexpr char kLinkNoKey[] = "id";
inline constexpr char kLinkageClearKey[] = "clearParam";
inline constexpr char kLinkageClearValue[] = "17";

class CHostLinkages
{
public:
    // The linkage of the link number; a free one answers its "id" alone.
    // NoSuchObject outside 1 to the host's capacity.
    HostAnswer Read(const DeviceInfo& host, int linkNo, ParamSet& linkage);
    // Stores a linkage document's attributes under its "id": every key must
    // be one of the document's and its numbers decimal ints, else nothing is
    // stored.
    HostAnswer Write(const DeviceInfo& host, const ParamSet& linkage);
    // Empties the host; BadValue unless the request is "clearParam" 17.
    HostAnswer Clear(const DeviceInfo& host, const ParamSet& request);
    // What the host stores now, by link number.
    std::map<int, ParamSet> Stored(const DeviceInfo& host);

    // The command on that link number of the device fails with code (link
    // number 0: on every one); code 0 takes it away.
    void SetFailure(const std::string& device, int command, int linkNo, std::int32_t code);
    std::int32_t Failure(const std::string& device, int command, int linkNo) const;

    // Keeps the linkages in the store from now on (none: in memory only); a
    // host the store kept starts with its kept linkages, not its description's.
    void KeepIn(std::shared_ptr<CStateStore> store);

    void Reset();

private:
    std::map<int, ParamSet>& Store(const DeviceInfo& host);
    // Keeps the host's new linkages, then takes them; NotKept when the store cannot.
    HostAnswer Replace(const DeviceInfo& host, std::map<int, ParamSet> linkages);

    mutable std::mutex m_mutex;
    std::map<std::string, std::map<int, ParamSet>> m_mapStores;
    std::map<std::tuple<std::string, int, int>, std::int32_t> m_mapFailures;
    std::shared_ptr<CStateStore> m_pStore;
};

}  // namespace simsite
