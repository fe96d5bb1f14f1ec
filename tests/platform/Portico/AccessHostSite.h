#pragma once

// A site with two access-control hosts that are logged in and one that is
// not, for the tests of the gateway's access-control calls and of the
// configuration exchange over it.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"

namespace access_host_test {

inline constexpr char kHostA[] = "ACS-HOST-A";
inline constexpr char kHostB[] = "ACS-HOST-B";
inline constexpr char kOfflineHost[] = "ACS-HOST-OFF";

inline simsite::DeviceInfo AccessHost(const std::string& guid, int loginID)
{
    simsite::DeviceInfo host;
    host.guid = guid;
    host.name = guid;
    host.address = "192.0.2." + std::to_string(loginID);
    host.port = 8000;
    host.loginID = loginID;
    host.doors = {{"", 1, "Front Door"}, {"", 2, "Back Door"}};
    host.alarmOutputs = {{"", 1, "Siren"}, {"", 2, "Strobe"}};
    host.cardReaders = {{"", 1, "Front Door In"}};
    return host;
}

class AccessHostSite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site().Reset();
        ASSERT_TRUE(Site().AddDevice(AccessHost(kHostA, 11)));
        ASSERT_TRUE(Site().AddDevice(AccessHost(kHostB, 12)));
        ASSERT_TRUE(Site().AddDevice(AccessHost(kOfflineHost, -1)));
        Portico::Portico_SetCallTimeout(0);
    }
    void TearDown() override
    {
        Hosts().SetPause({});
        Site().Reset();
        Portico::Portico_SetCallTimeout(0);
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static simsite::CAccessControlHosts& Hosts() { return Site().AccessHosts(); }

    static Portico::struPorticoDevTarget Target(const std::string& device)
    {
        Portico::struPorticoDevTarget target;
        std::memset(&target, 0, sizeof target);
        device.copy(target.szDeviceID, sizeof target.szDeviceID - 1);
        return target;
    }

    static std::optional<bool> OutputOpened(const std::string& device, int number)
    {
        const std::optional<simsite::DeviceInfo> host = Site().FindDeviceByGUID(device);
        for (const simsite::ElementInfo& output : host ? host->alarmOutputs : std::vector<simsite::ElementInfo>{}) {
            if (output.number == number)
                return output.opened;
        }
        return std::nullopt;
    }
};

}  // namespace access_host_test
