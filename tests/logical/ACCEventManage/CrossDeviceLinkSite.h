#pragma once

// Access-control hosts for the cross-device linkage tests: a source device
// whose alarms answer rules and two target devices whose alarm outputs and
// doors the rules switch through the gateway, every call journalled by the site.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"

namespace corvane::test {

inline constexpr char kLinkSourceHost[] = "XDL-SOURCE";
inline constexpr char kLinkTargetHost[] = "XDL-TARGET";
inline constexpr char kLinkOtherHost[] = "XDL-OTHER";

// One Portico_DoControl as the site journalled it.
struct LinkControl
{
    std::string device;
    int number = 0;
    int kind = 0;
    int command = 0;

    bool operator==(const LinkControl& other) const
    {
        return std::tie(device, number, kind, command) ==
               std::tie(other.device, other.number, other.kind, other.command);
    }
};

inline std::ostream& operator<<(std::ostream& out, const LinkControl& control)
{
    return out << "{" << control.device << ", " << control.number << ", kind " << control.kind << ", command "
               << control.command << "}";
}

inline LinkControl OutputOn(const std::string& device, int number)
{
    return {device, number, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOn};
}

inline LinkControl DoorCommand(const std::string& device, int number, int command)
{
    return {device, number, Portico::kObjectDoor, command};
}

class CrossDeviceLinkSite
{
public:
    CrossDeviceLinkSite()
    {
        Site().Reset();
        Portico::Portico_SetCallTimeout(0);
        int loginID = 71;
        for (const char* guid : {kLinkSourceHost, kLinkTargetHost, kLinkOtherHost}) {
            simsite::DeviceInfo host;
            host.guid = guid;
            host.name = guid;
            host.loginID = loginID++;
            for (int number = 1; number <= 4; ++number) {
                host.doors.push_back({"", number, "Door " + std::to_string(number)});
                host.alarmOutputs.push_back({"", number, "Output " + std::to_string(number)});
                host.cardReaders.push_back({"", number, "Reader " + std::to_string(number)});
            }
            EXPECT_TRUE(Site().AddDevice(host));
        }
    }
    ~CrossDeviceLinkSite()
    {
        Hosts().SetPause({});
        Site().Reset();
        Portico::Portico_SetCallTimeout(0);
    }
    CrossDeviceLinkSite(const CrossDeviceLinkSite&) = delete;
    CrossDeviceLinkSite& operator=(const CrossDeviceLinkSite&) = delete;

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static simsite::CAccessControlHosts& Hosts() { return Site().AccessHosts(); }

    // The controls asked of the gateway so far, in order.
    static std::vector<LinkControl> Controls()
    {
        std::vector<LinkControl> controls;
        for (const simsite::SdkCall& call : Site().GetCalls("Portico_DoControl"))
            controls.push_back({call.arguments.at(0), std::stoi(call.arguments.at(1)), std::stoi(call.arguments.at(2)),
                                std::stoi(call.arguments.at(3))});
        return controls;
    }

    static std::optional<bool> OutputOpened(const std::string& device, int number)
    {
        const std::optional<simsite::DeviceInfo> host = Site().FindDeviceByGUID(device);
        if (!host)
            return std::nullopt;
        for (const simsite::ElementInfo& output : host->alarmOutputs)
            if (output.number == number)
                return output.opened;
        return std::nullopt;
    }

    static std::optional<simsite::DoorState> DoorState(const std::string& device, int number)
    {
        return Hosts().GetDoorState(device, number);
    }
};

}  // namespace corvane::test
