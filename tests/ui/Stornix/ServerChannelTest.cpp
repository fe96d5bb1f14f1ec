#include "ui/Stornix/ServerChannel.h"

#include <gtest/gtest.h>

#include <string>

#include "StornixSiteTest.h"

namespace server_channel_test {

using corvane::test::StornixSiteTest;
using StornixTable::MakeServerChannel;
using StornixTable::ResolveThroughServer;

class ServerChannelTest : public StornixSiteTest
{
};

TEST_F(ServerChannelTest, TheServerTellsWhereTheDeviceIsByNameSerialOrDomain)
{
    struct Case
    {
        const char* what;
        int mode;
        const char* name;
        const char* serial;
        const char* address;
        std::uint16_t port;
        std::uint16_t serverPort;
    };
    const Case cases[] = {
        {"an IP server by device name", kAddModeIPServer, "warehouse-cam", "", "10.20.0.5", 8000, 7071},
        {"an IP server by serial number when no name is given", kAddModeIPServer, "", "IPC-B12-0202", "10.20.0.6",
         8000, 7071},
        {"Dynrel by the device's domain", kAddModeDynrel, "dock-cam.dynrel.net", "", "10.20.0.6", 8000, 80},
        {"a device the server does not know", kAddModeIPServer, "nobody", "", "", 0, 7071},
    };
    for (const Case& c : cases) {
        tagAddDevChannelInfo channel =
            MakeServerChannel(c.mode, "192.168.10.250", c.name, c.serial, 8000, "admin", "Camera123");
        EXPECT_EQ(channel.addMode, c.mode) << c.what;
        EXPECT_EQ(channel.serverPort, c.serverPort) << c.what;
        EXPECT_STREQ(channel.serverAddress, "192.168.10.250") << c.what;
        EXPECT_EQ(channel.deviceChannel, -1) << c.what;
        ResolveThroughServer(channel);
        EXPECT_STREQ(channel.address, c.address) << c.what;
        EXPECT_EQ(channel.port, c.port) << c.what;
    }
}

TEST_F(ServerChannelTest, AnIPServerChannelGivenByNameCarriesNoSerialNumber)
{
    const tagAddDevChannelInfo channel =
        MakeServerChannel(kAddModeIPServer, "192.168.10.250", "warehouse-cam", "IPC-B12-0201", 8000, "admin", "x");
    EXPECT_STREQ(channel.deviceName, "warehouse-cam");
    EXPECT_STREQ(channel.serialNumber, "") << "the name wins";
    const std::string longName(80, 'n');
    const tagAddDevChannelInfo cut =
        MakeServerChannel(kAddModeDynrel, "192.168.10.250", QString::fromStdString(longName), "", 8000, "admin", "x");
    EXPECT_EQ(std::string(cut.deviceName), longName.substr(0, 64)) << "cut to its field";
}

}  // namespace server_channel_test
