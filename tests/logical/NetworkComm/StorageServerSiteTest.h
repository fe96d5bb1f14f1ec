#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"

namespace corvane::test {

// A simulated site with one storage server at 10.0.0.20:8000 (user "admin",
// password "secret") whose IP channels start at 33; tests add its channels.
class StorageServerSiteTest : public ::testing::Test
{
protected:
    static constexpr std::uint16_t kPort = 8000;
    static constexpr int kFirstIPChannel = 33;

    void SetUp() override
    {
        Site()->Reset();
        Foundry::Error::SetLastError({});
    }
    void TearDown() override { Site()->Reset(); }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    static simsite::DeviceInfo Server(int ipChannels, int deviceType = NVX_DEVICE_TYPE_STORAGE_SERVER)
    {
        simsite::DeviceInfo server{"GUID-SS", "Archive", "10.0.0.20", kPort, ipChannels};
        server.serialNo = "SS-0001";
        server.deviceType = deviceType;
        server.startChannelNo = kFirstIPChannel;
        server.userName = "admin";
        server.password = "secret";
        server.audioChannelCount = 1;
        return server;
    }

    // A channel with a device assigned, at a place counted from 0.
    static simsite::ElementInfo ChannelAt(int place, bool online = true)
    {
        simsite::ElementInfo channel{"", kFirstIPChannel + place, "Camera " + std::to_string(place + 1)};
        channel.online = online;
        return channel;
    }

    // Adds the server logged in under loginID, with one channel at place 0.
    static int AddLoggedInServer(int loginID = 5)
    {
        simsite::DeviceInfo server = Server(4);
        server.channels = {ChannelAt(0)};
        EXPECT_TRUE(Site()->AddDevice(loginID, server));
        return loginID;
    }
};

}  // namespace corvane::test
