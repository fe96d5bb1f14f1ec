#pragma once

// The lane-event linkage of the channel controllers of the site's
// access-control devices, as the device access gateway reaches it
// (configuration command 4030): per device the list of lane events and the
// master and slave alarm outputs each switches. A device has one only when
// the site file or a test gives it one. The failures and latency of these
// calls are the host's (CAccessControlHosts) and the gateway's scripts.
// Thread-safe.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/AccessControlHosts.h"

namespace simsite {

inline constexpr int kChanCtrlEventLinkCommand = 4030;

struct LaneEventLink
{
    int eventType = 0;
    std::string masterAlarmOut;  // ","-separated output numbers of the master controller
    std::string slaveAlarmOut;

    bool operator==(const LaneEventLink& other) const
    {
        return eventType == other.eventType && masterAlarmOut == other.masterAlarmOut &&
               slaveAlarmOut == other.slaveAlarmOut;
    }
};

class CChannelControllerLinks
{
public:
    CChannelControllerLinks() = default;
    CChannelControllerLinks(const CChannelControllerLinks&) = delete;
    CChannelControllerLinks& operator=(const CChannelControllerLinks&) = delete;

    // Forgets every device's channel controller.
    void Reset();

    // Gives the device a channel controller with this linkage.
    void SetLinks(const std::string& device, std::vector<LaneEventLink> links);
    // nullopt for a device without a channel controller.
    std::optional<std::vector<LaneEventLink>> GetLinks(const std::string& device) const;

    // The linkage as a reply's parameter set: "linkCount" and "eventType_i",
    // "masterAlarmOut_i", "slaveAlarmOut_i" for each entry i from 1.
    HostAnswer ReadParams(const std::string& device, ParamSet& params) const;
    // Replaces the linkage with a setting's set; BadValue for a set that is
    // not one whole list in that form (nothing is stored then).
    HostAnswer WriteParams(const std::string& device, const ParamSet& values);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<LaneEventLink>> m_mapLinks;
};

}  // namespace simsite
