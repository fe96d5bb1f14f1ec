#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/Common/InterfaceSet.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"
#include "tests/support/LogCapture.h"

namespace storage_server_lookup_test {

using Foundry::Error::_ErrorCode;
using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kServerLogin = 40;
constexpr char kServerGuid[] = "SS-LOOKUP";
constexpr int kSmallServerLogin = 41;
constexpr char kSmallServerGuid[] = "SS-SMALL";
constexpr int kFirstChannel = 33;
constexpr char kAddress[] = "10.0.0.31";
constexpr std::uint16_t kPort = 8000;
constexpr int kCameraChannel = 2;
constexpr char kResolveName[] = "gate-camera";
constexpr char kSerial[] = "SN-GATE-0001";
const _ErrorCode kUntouched{0, 99};

// Bytes laid over an IP-channel group record, by the record's own offsets.
class CGroupPatch
{
public:
    CGroupPatch& Byte(std::size_t offset, std::uint8_t value)
    {
        m_patch[offset] = value;
        return *this;
    }
    CGroupPatch& Text(std::size_t offset, const std::string& text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            m_patch[offset + i] = static_cast<std::uint8_t>(text[i]);
        return *this;
    }
    CGroupPatch& Port(std::size_t offset, std::uint16_t port)
    {
        return Byte(offset, static_cast<std::uint8_t>(port & 0xff))
            .Byte(offset + 1, static_cast<std::uint8_t>(port >> 8));
    }
    // IP-device entry j of the group.
    CGroupPatch& Device(int j, std::uint8_t enable, std::uint16_t port, std::size_t addressOffset,
                        const std::string& address)
    {
        const std::size_t base = 84 + 296 * static_cast<std::size_t>(j);
        return Byte(base, enable).Port(base + 260, port).Text(base + addressOffset, address);
    }
    // Stream entry i taken straight from IP device number id.
    CGroupPatch& DirectStream(int i, int id, int channel)
    {
        const std::size_t base = Stream(i);
        return Byte(base, 0)
            .Byte(base + 5, static_cast<std::uint8_t>(id & 0xff))
            .Byte(base + 7, static_cast<std::uint8_t>(id >> 8))
            .Byte(base + 6, static_cast<std::uint8_t>(channel));
    }
    static std::size_t Stream(int i) { return 19028 + 496 * static_cast<std::size_t>(i); }

    const simsite::ConfigPatch& Bytes() const { return m_patch; }

private:
    simsite::ConfigPatch m_patch;
};

class StorageServerLookupTest : public ::testing::Test
{
protected:
    StorageServerLookupTest() : m_camera(CameraRecord()) {}

    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kServerLogin, Server(kServerGuid, 192)));
        ASSERT_TRUE(Site()->AddDevice(kSmallServerLogin, Server(kSmallServerGuid, 64)));
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_manager);
        Foundry::Error::SetLastError(kUntouched);
    }
    void TearDown() override
    {
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->Reset();
    }

    static CSite* Site() { return CSite::Instance(); }

    static DeviceInfo Server(const char* guid, int channels)
    {
        DeviceInfo server{guid, "Storage", "10.0.0.50", 8000, channels};
        server.startChannelNo = kFirstChannel;
        return server;
    }

    static corvane::CameraStruct CameraRecord()
    {
        corvane::CameraStruct record;
        record.CameraID = 5;
        record.ChannelNo = kCameraChannel;
        record.StorageServerGUID = kServerGuid;
        record.LoginParam.Address = kAddress;
        record.LoginParam.Port = kPort;
        record.LoginParam.ResolveName = kResolveName;
        record.SN = kSerial;
        return record;
    }

    bool Lookup(int& userID, unsigned int& channel)
    {
        userID = -1;
        channel = static_cast<unsigned int>(-1);
        return Corvane::StorageServerLookup::GetStorageServerInfo(userID, channel, &m_camera);
    }

    std::vector<simsite::SdkCall> ConfigReads() const { return Site()->GetCalls("NVX_GetDVRConfig"); }

    DevicePlugins::CMarbDeviceManager m_manager{*CSite::Instance()};
    rewindcore_site::CSiteCamera m_camera;
};

TEST_F(StorageServerLookupTest, EachStreamTypeMatchesOnlyByItsOwnFields)
{
    struct Case
    {
        const char* what;
        int group;
        CGroupPatch patch;
        bool found;
        unsigned int channel;
    };
    const std::size_t s5 = CGroupPatch::Stream(5);
    const std::string longAddress = "abcdefghijklmnop";  // fills the IPv4 field without a terminator
    const Case cases[] = {
        {"type 0 in group 0 at entry 5", 0, CGroupPatch().Device(3, 1, kPort, 116, kAddress).DirectStream(5, 4, 2),
         true, 38},
        {"type 0 in group 2 at entry 5", 2, CGroupPatch().Device(0, 1, kPort, 116, kAddress).DirectStream(5, 129, 2),
         true, 166},
        {"type 0 through the IPv6 text", 0, CGroupPatch().Device(3, 1, kPort, 132, kAddress).DirectStream(5, 4, 2),
         true, 38},
        {"type 0 through the domain name", 0, CGroupPatch().Device(3, 1, kPort, 52, kAddress).DirectStream(5, 4, 2),
         true, 38},
        {"type 0, IP device not enabled", 0, CGroupPatch().Device(3, 0, kPort, 116, kAddress).DirectStream(5, 4, 2),
         false, 0},
        {"type 0, another port", 0, CGroupPatch().Device(3, 1, 8001, 116, kAddress).DirectStream(5, 4, 2), false, 0},
        {"type 0, another channel", 0, CGroupPatch().Device(3, 1, kPort, 116, kAddress).DirectStream(5, 4, 3), false,
         0},
        {"type 0, device number of another group", 0,
         CGroupPatch().Device(0, 1, kPort, 116, kAddress).DirectStream(5, 65, 2), false, 0},
        {"type 1 through the domain name", 0,
         CGroupPatch().Byte(s5, 1).Port(s5 + 372, kPort).Byte(s5 + 374, 2).Text(s5 + 384, kAddress), true, 38},
        {"type 1 through the IPv4 text", 1,
         CGroupPatch().Byte(s5, 1).Port(s5 + 372, kPort).Byte(s5 + 374, 2).Text(s5 + 228, kAddress), true, 102},
        {"type 1, another port", 0,
         CGroupPatch().Byte(s5, 1).Port(s5 + 372, 80).Byte(s5 + 374, 2).Text(s5 + 228, kAddress), false, 0},
        {"type 2 by serial number", 0, CGroupPatch().Byte(s5, 2).Text(s5 + 194, kSerial).Byte(s5 + 290, 2), true, 38},
        {"type 2, resolving name is no serial", 0,
         CGroupPatch().Byte(s5, 2).Text(s5 + 194, kResolveName).Byte(s5 + 290, 2), false, 0},
        {"type 5 by resolving name", 0, CGroupPatch().Byte(s5, 5).Text(s5 + 76, kResolveName).Byte(s5 + 208, 2), true,
         38},
        {"type 5 by serial number", 0, CGroupPatch().Byte(s5, 5).Text(s5 + 112, kSerial).Byte(s5 + 208, 2), true, 38},
        {"type 5, another channel", 0, CGroupPatch().Byte(s5, 5).Text(s5 + 112, kSerial).Byte(s5 + 208, 1), false, 0},
        {"type 3 never matches", 0,
         CGroupPatch().Byte(s5, 3).Port(s5 + 372, kPort).Byte(s5 + 374, 2).Text(s5 + 228, kAddress), false, 0},
        {"type 4 never matches", 0, CGroupPatch().Byte(s5, 4).Text(s5 + 112, kSerial).Byte(s5 + 208, 2), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site()->Config().Reset();
        ASSERT_TRUE(Site()->Config().SetInitial(kServerGuid, NVX_GET_IPPARACFG_V40, c.group, 0, c.patch.Bytes()));
        int userID = 0;
        unsigned int channel = 0;
        EXPECT_EQ(c.found, Lookup(userID, channel));
        EXPECT_EQ(c.found ? kServerLogin : -1, userID);
        if (c.found)
            EXPECT_EQ(c.channel, channel);
        else
            EXPECT_EQ(static_cast<unsigned int>(-1), channel) << "the channel is written only on success";
        EXPECT_EQ(kUntouched, Foundry::Error::GetLastError()) << "no match sets no error";
    }

    // A text filling its whole field ends at the field's end.
    Site()->Config().Reset();
    m_camera.Record().LoginParam.Address = longAddress;
    ASSERT_TRUE(Site()->Config().SetInitial(kServerGuid, NVX_GET_IPPARACFG_V40, 0, 0,
                                            CGroupPatch()
                                                .Device(3, 1, kPort, 116, longAddress)
                                                .Text(84 + 3 * 296 + 132, "q")
                                                .DirectStream(5, 4, 2)
                                                .Bytes()));
    int userID = 0;
    unsigned int channel = 0;
    EXPECT_TRUE(Lookup(userID, channel));
    EXPECT_EQ(38u, channel);
}

TEST_F(StorageServerLookupTest, TheSitesStorageServerIsFoundWhereItRecordsTheCamera)
{
    Site()->Reset();
    ASSERT_TRUE(Site()->AddDevice(30, DeviceInfo{"GATE-DEVICE", "Gate", kAddress, kPort, 4}));
    DeviceInfo server = Server(kServerGuid, 192);
    server.recordings = {{97, "GATE-DEVICE", kCameraChannel, kAddress, kPort},
                         {140, "GATE-DEVICE", 3, kAddress, kPort}};
    ASSERT_TRUE(Site()->AddDevice(kServerLogin, server));
    int userID = 0;
    unsigned int channel = 0;
    ASSERT_TRUE(Lookup(userID, channel));
    EXPECT_EQ(kServerLogin, userID);
    EXPECT_EQ(97u, channel);
    m_camera.Record().ChannelNo = 3;
    ASSERT_TRUE(Lookup(userID, channel));
    EXPECT_EQ(140u, channel);
    m_camera.Record().ChannelNo = 4;
    EXPECT_FALSE(Lookup(userID, channel)) << "a channel it does not record";
}

TEST_F(StorageServerLookupTest, GroupsAreReadInOrderUpToTheFirstMatch)
{
    ASSERT_TRUE(
        Site()->Config().SetInitial(kServerGuid, NVX_GET_IPPARACFG_V40, 1, 0,
                                    CGroupPatch().Device(0, 1, kPort, 116, kAddress).DirectStream(0, 65, 2).Bytes()));
    Site()->ClearJournal();
    int userID = 0;
    unsigned int channel = 0;
    ASSERT_TRUE(Lookup(userID, channel));
    EXPECT_EQ(97u, channel);
    std::vector<std::string> reads;
    for (const simsite::SdkCall& call : ConfigReads())
        reads.push_back(call.arguments[1] + "/" + call.arguments[2]);
    EXPECT_EQ((std::vector<std::string>{"1100/0", "1062/0", "1062/1"}), reads) << "group 2 is never read";
}

TEST_F(StorageServerLookupTest, ACameraWithoutStorageServerLeavesEverythingAsItWas)
{
    for (const char* guid : {"", "NO-SUCH-SERVER"}) {
        SCOPED_TRACE(guid);
        m_camera.Record().StorageServerGUID = guid;
        Site()->ClearJournal();
        int userID = 0;
        unsigned int channel = 0;
        EXPECT_FALSE(Lookup(userID, channel));
        EXPECT_EQ(-1, userID);
        EXPECT_EQ(static_cast<unsigned int>(-1), channel);
        EXPECT_EQ(kUntouched, Foundry::Error::GetLastError());
        EXPECT_TRUE(ConfigReads().empty());
    }
    int userID = 7;
    unsigned int channel = 9;
    EXPECT_FALSE(Corvane::StorageServerLookup::GetStorageServerInfo(userID, channel, nullptr));
    EXPECT_EQ(7, userID);
    EXPECT_EQ(9u, channel);
}

TEST_F(StorageServerLookupTest, ASingleGroupWithoutMatchEndsAfterItsRecord)
{
    m_camera.Record().StorageServerGUID = kSmallServerGuid;
    Site()->ClearJournal();
    int userID = 0;
    unsigned int channel = 0;
    EXPECT_FALSE(Lookup(userID, channel));
    EXPECT_EQ(-1, userID);
    EXPECT_EQ(kUntouched, Foundry::Error::GetLastError());
    EXPECT_EQ(2u, ConfigReads().size()) << "device record and group 0 only";
}

TEST_F(StorageServerLookupTest, AFailedOrShortReadCarriesItsOwnCodeAndEndsTheLookup)
{
    struct Case
    {
        const char* what;
        int failingRead;  // 0 the device record, 1 group 0, 2 group 1
        Outcome outcome;
        _ErrorCode error;
    };
    const _ErrorCode timeout{1, static_cast<int>(NVX_ERR_TIMEOUT)};
    const _ErrorCode shortAnswer{0, 3};
    const Case cases[] = {
        {"device record fails", 0, Outcome::Failure(NVX_ERR_TIMEOUT), timeout},
        {"group 0 fails", 1, Outcome::Failure(NVX_ERR_TIMEOUT), timeout},
        {"group 1 fails", 2, Outcome::Failure(NVX_ERR_TIMEOUT), timeout},
        {"group 0 short", 1, Outcome::Length(100), shortAnswer},
        {"group 1 one byte short", 2, Outcome::Length(sizeof(tagNVX_IPPARACFG_V40) - 1), shortAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Foundry::Error::SetLastError(kUntouched);
        Site()->ClearJournal();
        for (int i = 0; i < c.failingRead; ++i)
            Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Success());
        Site()->ScriptOutcome("NVX_GetDVRConfig", c.outcome);
        corvane::test::LogCapture log;
        int userID = 0;
        unsigned int channel = 0;
        EXPECT_FALSE(Lookup(userID, channel));
        EXPECT_EQ(-1, userID);
        EXPECT_EQ(static_cast<unsigned int>(-1), channel);
        EXPECT_EQ(c.error, Foundry::Error::GetLastError());
        EXPECT_EQ(static_cast<std::size_t>(c.failingRead) + 1, ConfigReads().size()) << "nothing read after it";
        EXPECT_EQ(c.error == shortAnswer, log.Contains("of the storage server came with"));
    }
}

TEST_F(StorageServerLookupTest, TheGroupCountIsBoundByWhatAStorageServerHolds)
{
    // A server that answers ten groups: more than a storage server can hold.
    constexpr char kBigGuid[] = "SS-BIG";
    ASSERT_TRUE(Site()->AddDevice(42, Server(kBigGuid, 10 * NVX_IP_CHANNELS_PER_GROUP)));
    m_camera.Record().StorageServerGUID = kBigGuid;
    const unsigned int most = Corvane::StorageServerLookup::kMostGroups;
    ASSERT_EQ(8u, most);
    struct Case
    {
        std::uint32_t told;
        std::size_t groupsRead;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{most, most}, Case{most + 1, most}, Case{0xFFFFFFFFu, most}}) {
        SCOPED_TRACE(c.told);
        Site()->Config().Reset();
        simsite::ConfigPatch count;
        for (std::size_t i = 0; i < 4; ++i)
            count[4 + i] = static_cast<std::uint8_t>(c.told >> (8 * i));
        ASSERT_TRUE(Site()->Config().SetInitial(kBigGuid, NVX_GET_IPPARACFG_V40, 0, 0, count));
        Site()->ClearJournal();
        corvane::test::LogCapture log;
        int userID = 0;
        unsigned int channel = 0;
        EXPECT_FALSE(Lookup(userID, channel));
        EXPECT_EQ(-1, userID);
        EXPECT_EQ(kUntouched, Foundry::Error::GetLastError()) << "the groups read hold no match, and none failed";
        EXPECT_EQ(1 + c.groupsRead, ConfigReads().size()) << "the device record, then the groups";
        EXPECT_EQ(c.told > most, log.Contains("A storage server told " + std::to_string(c.told) +
                                              " IP channel groups; only the first 8 are read."));
    }
}

TEST_F(StorageServerLookupTest, TheStorageSwitchIsReadOnlyFromAStorageServerDevice)
{
    struct Case
    {
        const char* what;
        std::uint16_t deviceType;
        std::uint8_t storageSwitch;
        bool expected;
    };
    for (const Case& c :
         {Case{"storage server, switch on", 202, 1, true}, Case{"storage server, switch off", 202, 0, false},
          Case{"another device keeps the flag", 96, 1, true}}) {
        SCOPED_TRACE(c.what);
        Site()->Config().Reset();
        ASSERT_TRUE(Site()->Config().SetInitial(kServerGuid, 1100, 0, 0,
                                                {{138, static_cast<std::uint8_t>(c.deviceType & 0xff)},
                                                 {139, static_cast<std::uint8_t>(c.deviceType >> 8)},
                                                 {92, c.storageSwitch}}));
        bool flag = true;
        int userID = -1;
        unsigned int channel = static_cast<unsigned int>(-1);
        Corvane::StorageServerLookup::GetStorageServerInfo(userID, channel, &m_camera, &flag);
        EXPECT_EQ(c.expected, flag);
    }
}

}  // namespace storage_server_lookup_test
