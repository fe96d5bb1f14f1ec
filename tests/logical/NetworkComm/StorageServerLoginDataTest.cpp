#include "logical/NetworkComm/StorageServerLoginData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NuvexSDK/EventRecords.h"
#include "StorageServerSiteTest.h"
#include "logical/NetworkComm/AddressByName.h"
#include "logical/PublicInterface/LoginParam.h"
#include "support/LogCapture.h"

namespace corvane {

bool operator==(const StorageServerChannelStruct& a, const StorageServerChannelStruct& b)
{
    return a.ChannelNo == b.ChannelNo && a.Name == b.Name && a.Kind == b.Kind && a.Assigned == b.Assigned &&
           a.Online == b.Online;
}

std::ostream& operator<<(std::ostream& out, const StorageServerChannelStruct& c)
{
    return out << "{" << c.ChannelNo << ", \"" << c.Name << "\", " << c.Kind << ", " << c.Assigned << ", " << c.Online
               << "}";
}

namespace test {
namespace storage_server_login_data_test {

using simsite::Outcome;

class StorageServerLoginDataTest : public StorageServerSiteTest
{
protected:
    static LoginParam Direct()
    {
        LoginParam param;
        param.Address = "10.0.0.20";
        param.Port = kPort;
        param.UserName = "admin";
        param.Password = "secret";
        return param;
    }

    static LoginParam ThroughAddressServer(std::int32_t mode, const std::string& name)
    {
        LoginParam param = Direct();
        param.AddressMode = mode;
        param.Address = "10.0.0.1";
        param.Port = 7071;
        param.ResolveName = name;
        return param;
    }

    static std::vector<std::string> CalledFunctions()
    {
        std::vector<std::string> functions;
        for (const simsite::SdkCall& call : Site()->GetJournal())
            functions.push_back(call.function);
        return functions;
    }

    static bool IsLoggedIn() { return Site()->FindDeviceByAddress("10.0.0.20", kPort)->loginID >= 0; }
};

TEST_F(StorageServerLoginDataTest, ADirectLoginReadsTheAssignedChannelsGroupByGroup)
{
    simsite::DeviceInfo server = Server(65);
    server.channels = {ChannelAt(0), ChannelAt(2, false), ChannelAt(64)};
    ASSERT_TRUE(Site()->AddDevice(server));

    StorageServerLoginData data;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(data, Direct()));

    const std::vector<StorageServerChannelStruct> expected = {
        {33, "1", 1, true, true}, {35, "3", 1, true, false}, {97, "65", 1, true, true}};
    EXPECT_EQ(data.Channels, expected);
    EXPECT_EQ(data.LoginID, Site()->FindDeviceByAddress("10.0.0.20", kPort)->loginID) << "the login stays open";
    EXPECT_GE(data.LoginID, 0);
    EXPECT_EQ(data.SerialNumber, "SS-0001");
    EXPECT_EQ(data.DeviceType, NVX_DEVICE_TYPE_STORAGE_SERVER);
    EXPECT_EQ(data.AudioChannels, 1);
    EXPECT_EQ(data.FirstIPChannel, 33);
    EXPECT_EQ(data.Address, "10.0.0.20");
    EXPECT_EQ(data.Port, kPort);
    EXPECT_EQ(data.ErrorKind, 0);
    EXPECT_EQ(data.ErrorCode, 0);

    const std::vector<simsite::SdkCall> reads = Site()->GetCalls("NVX_GetDVRConfig");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].arguments[2], "0");
    EXPECT_EQ(reads[1].arguments[2], "1");
}

TEST_F(StorageServerLoginDataTest, AChannelCountPastTheListsReadsOnlyTheGroupsTheListsHold)
{
    simsite::DeviceInfo server = Server(0xFFFF);
    server.channels = {ChannelAt(0), ChannelAt(NVX_MAX_CHANNUM_V40 - 1), ChannelAt(NVX_MAX_CHANNUM_V40)};
    ASSERT_TRUE(Site()->AddDevice(server));

    StorageServerLoginData data;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(data, Direct()));

    EXPECT_EQ(Site()->GetCalls("NVX_GetDVRConfig").size(), NVX_MAX_CHANNUM_V40 / NVX_IP_CHANNELS_PER_GROUP);
    ASSERT_EQ(data.Channels.size(), 2u) << "a channel past the lists is not read";
    EXPECT_EQ(data.Channels.back().Name, std::to_string(NVX_MAX_CHANNUM_V40));
}

TEST_F(StorageServerLoginDataTest, TheWholeSerialNumberFieldIsRead)
{
    simsite::DeviceInfo server = Server(0);
    server.serialNo = std::string(48, '7');
    ASSERT_TRUE(Site()->AddDevice(server));
    StorageServerLoginData data;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(data, Direct()));
    EXPECT_EQ(data.SerialNumber, std::string(48, '7'));
    EXPECT_TRUE(data.Channels.empty()) << "no IP channels, no configuration read";
    EXPECT_TRUE(Site()->GetCalls("NVX_GetDVRConfig").empty());
}

TEST_F(StorageServerLoginDataTest, AnAddressServerIsAskedByTheModesForms)
{
    struct Case
    {
        const char* what;
        std::int32_t mode;
        std::string name;
        std::vector<std::pair<std::string, std::string>> asked;  // (device name, serial number) per question
        bool loggedIn;
    };
    const Case cases[] = {
        {"mode 2 by serial number", 2, "SS-0001", {{"", "SS-0001"}}, true},
        {"mode 2 falls back to the name", 2, "Archive", {{"", "Archive"}, {"Archive", ""}}, true},
        {"mode 3 by name only", 3, "Archive", {{"Archive", ""}}, true},
        {"mode 3 does not try the serial number", 3, "SS-0001", {{"SS-0001", ""}}, false},
    };
    for (const Case& c : cases) {
        Site()->Reset();
        simsite::DeviceInfo server = Server(1);
        server.channels = {ChannelAt(0)};
        ASSERT_TRUE(Site()->AddDevice(server));

        StorageServerLoginData data;
        EXPECT_EQ(StorageServerLoginData::RequestLoginData(data, ThroughAddressServer(c.mode, c.name)), c.loggedIn)
            << c.what;
        std::vector<std::pair<std::string, std::string>> asked;
        for (const simsite::SdkCall& call : Site()->GetCalls("NVX_GetDVRIPByResolveSvr_EX")) {
            EXPECT_EQ(call.arguments[0], "10.0.0.1") << c.what;
            EXPECT_EQ(call.arguments[1], "7071") << c.what;
            asked.emplace_back(call.arguments[2], call.arguments[3]);
        }
        EXPECT_EQ(asked, c.asked) << c.what;
        if (c.loggedIn) {
            EXPECT_EQ(data.Address, "10.0.0.20") << c.what;
            EXPECT_EQ(data.Port, kPort) << c.what;
            EXPECT_EQ(Site()->GetCalls("NVX_Login_V30").front().arguments[0], "10.0.0.20") << c.what;
        } else {
            EXPECT_EQ(data.ErrorKind, 1) << c.what;
            EXPECT_EQ(data.ErrorCode, static_cast<std::int32_t>(NVX_ERR_NOT_RESOLVED)) << c.what;
            EXPECT_TRUE(Site()->GetCalls("NVX_Login_V30").empty()) << c.what;
        }
    }
}

TEST_F(StorageServerLoginDataTest, FailuresSetTheErrorPairAndLeaveNoLoginOpen)
{
    struct Case
    {
        const char* what;
        std::function<void(simsite::DeviceInfo&, LoginParam&)> arrange;
        std::int32_t kind;
        std::int32_t code;
    };
    const Case cases[] = {
        {"refused password", [](auto&, LoginParam& p) { p.Password = "guess"; }, 1,
         static_cast<std::int32_t>(NVX_ERR_PASSWORD)},
        {"not a storage server", [](simsite::DeviceInfo& d, auto&) { d.deviceType = 201; }, 0, 100},
        {"channel configuration refused",
         [](auto&, auto&) {
             Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Success());
             Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(55));
         },
         1, 55},
        // No SDK call is made, so the pair must not carry another call's error.
        {"unknown address mode", [](auto&, LoginParam& p) { p.AddressMode = 1; }, 1,
         static_cast<std::int32_t>(NVX_ERR_PARAMETER)},
        {"host name without address", [](auto&, LoginParam& p) { p.Address = "no-such-host.invalid"; }, 0, 119},
    };
    for (const Case& c : cases) {
        Site()->Reset();
        simsite::DeviceInfo server = Server(70);
        server.channels = {ChannelAt(0), ChannelAt(69)};
        LoginParam param = Direct();
        c.arrange(server, param);
        ASSERT_TRUE(Site()->AddDevice(server));
        LogCapture log;

        StorageServerLoginData data;
        EXPECT_FALSE(StorageServerLoginData::RequestLoginData(data, param)) << c.what;
        EXPECT_EQ(data.ErrorKind, c.kind) << c.what;
        EXPECT_EQ(data.ErrorCode, c.code) << c.what;
        EXPECT_EQ(data.LoginID, -1) << c.what;
        EXPECT_TRUE(data.Channels.empty()) << c.what;
        EXPECT_FALSE(IsLoggedIn()) << c.what;
        EXPECT_FALSE(log.Contains("secret")) << c.what;
    }
}

TEST_F(StorageServerLoginDataTest, ARefusedConfigurationReadIsLoggedWithTheLoginAddress)
{
    simsite::DeviceInfo server = Server(10);
    ASSERT_TRUE(Site()->AddDevice(server));
    Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(55));
    LogCapture log;
    StorageServerLoginData data;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(data, Direct()));
    EXPECT_TRUE(log.Contains(
        "WARN Vexl Failed to NVX_GetDVRConfig(NVX_GET_IPPARACFG_V40), error code: 55, address: 10.0.0.20"));
    EXPECT_EQ(CalledFunctions(), (std::vector<std::string>{"NVX_Login_V30", "NVX_GetDVRConfig", "NVX_Logout_V30"}));
}

TEST_F(StorageServerLoginDataTest, AnUnknownAddressModeMakesNoDeviceCall)
{
    ASSERT_TRUE(Site()->AddDevice(Server(0)));
    LoginParam param = Direct();
    param.AddressMode = 1;
    StorageServerLoginData data;
    EXPECT_FALSE(StorageServerLoginData::RequestLoginData(data, param));
    EXPECT_TRUE(Site()->GetJournal().empty());
}

TEST_F(StorageServerLoginDataTest, AHostNameLogsInAtItsFirstAddress)
{
    const std::vector<std::string> addresses = details::GetAddressByName("localhost");
    ASSERT_FALSE(addresses.empty());
    simsite::DeviceInfo server = Server(0, NVX_DEVICE_TYPE_STORAGE_SERVER_EX);
    server.address = addresses.front();
    ASSERT_TRUE(Site()->AddDevice(server));
    LoginParam param = Direct();
    param.Address = "localhost";
    StorageServerLoginData data;
    ASSERT_TRUE(StorageServerLoginData::RequestLoginData(data, param));
    EXPECT_EQ(data.Address, addresses.front());
    EXPECT_EQ(data.DeviceType, NVX_DEVICE_TYPE_STORAGE_SERVER_EX);
}

}  // namespace storage_server_login_data_test
}  // namespace test
}  // namespace corvane
