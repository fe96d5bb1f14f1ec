#include "ui/RecordSchedule/ServerRecordCfg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"

namespace server_record_cfg_test {

using Corvane::CameraParameterStruct;
using Corvane::CRecordScheduleParameter;
using Corvane::CServerRecordCfg;

constexpr int kCameraLogin = 70;
constexpr int kPlainLogin = 80;
constexpr int kCVRLogin = 81;
constexpr char kPlain[] = "SRV-1";
constexpr char kCVR[] = "CVR-1";
constexpr char kCameraAddress[] = "10.0.7.70";

// A recorder whose cameras the servers record, a PC storage server that
// records its channel 1 on server channel 33, and an empty CVR of two
// groups with two disks.
class ServerRecordCfgTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        // The client's start makes it; the failures take their texts from it.
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        simsite::DeviceInfo recorder;
        recorder.guid = "REC-7";
        recorder.name = "Store Recorder";
        recorder.address = kCameraAddress;
        recorder.port = 8000;
        recorder.channels = {{"", 1, "Till"}, {"", 2, "Aisle"}};
        ASSERT_TRUE(Site().AddDevice(kCameraLogin, recorder));
        simsite::DeviceInfo plain;
        plain.guid = kPlain;
        plain.name = "Archive";
        plain.category = 2;
        plain.deviceType = 202;
        plain.startChannelNo = 33;
        plain.recordings = {{33, "REC-7", 1}};
        ASSERT_TRUE(Site().AddDevice(kPlainLogin, plain));
        simsite::DeviceInfo cvr;
        cvr.guid = kCVR;
        cvr.name = "Central CVR";
        cvr.category = 2;
        cvr.deviceType = 203;
        cvr.channelCount = 128;
        cvr.disks = {{1000, 500}, {2000, 2000}};
        ASSERT_TRUE(Site().AddDevice(kCVRLogin, cvr));
        Deliver();
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CameraParameterStruct Camera(int channel, int addressMode = 0)
    {
        CameraParameterStruct camera;
        camera.camera.ChannelNo = channel;
        camera.camera.CameraName = channel == 1 ? "Till" : "Aisle";
        camera.deviceLogin.AddressMode = addressMode;
        camera.deviceLogin.Address = kCameraAddress;
        camera.deviceLogin.Port = 8000;
        camera.deviceLogin.UserName = "admin";
        camera.deviceLogin.Password = "secret";
        camera.nStorageServerLoginID = kPlainLogin;
        return camera;
    }

    static NVX_RECORD_V40 Patterned()
    {
        NVX_RECORD_V40 record{};
        auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
        for (std::size_t i = 0; i < sizeof(record); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 11 + 5);
        record.dwSize = sizeof(record);
        for (int day = 0; day < NVX_MAX_DAYS; ++day) {
            record.struRecAllDay[day].byAllDayRecord = 0;
            for (NVX_RECORDSCHED& slot : record.struRecordSched[day]) {
                slot.struRecordTime = NVX_SCHEDTIME{0, 0, 0, 0};
                slot.byRecordType = 0;
            }
            record.struRecordSched[day][0].struRecordTime = NVX_SCHEDTIME{7, 0, 9, 30};
            record.struRecordSched[day][0].byRecordType = 3;
        }
        return record;
    }

    static std::vector<std::uint8_t> ServerBlock(const char* guid, std::uint32_t command, int channel)
    {
        return *Site().Config().Read(guid, command, channel);
    }

    static std::size_t Writes() { return Site().GetCalls("NVX_SetDVRConfig").size(); }

    CRecordScheduleParameter m_parameter;
    CServerRecordCfg m_server{nullptr, m_parameter};
};

// A schedule read and saved unchanged reaches the server byte for byte,
// alarm slot codes included; the channel's stale login is brought up to date.
TEST_F(ServerRecordCfgTest, AChannelLoadedAndSavedUnchangedReachesTheServerByteForByte)
{
    const NVX_RECORD_V40 record = Patterned();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    ASSERT_TRUE(Site().Config().Write(kPlain, 1008, 33, {bytes, bytes + sizeof(record)}));
    ASSERT_TRUE(m_server.GetStorageServerParameter(kPlain));
    ASSERT_TRUE(m_server.GetChannelRecordParameter(Camera(1)));
    EXPECT_EQ(m_server.ServerChannelNo(), 33) << "the server's own numbering";
    EXPECT_TRUE(m_server.IsCameraInfoChanged(Camera(1))) << "the server has no login for the camera yet";
    CorvaGUIToolkit::ScheduleMap schedule;
    m_server.GetScheduleTemplateData(schedule);
    m_server.SetEnableRecord(m_server.IsEnableRecord());
    m_server.SetScheduleTemplateData(schedule);
    ASSERT_TRUE(m_server.SaveParameter(kPlain, Camera(1))) << m_server.m_strLastError.toStdString();
    EXPECT_EQ(ServerBlock(kPlain, 1008, 33), std::vector<std::uint8_t>(bytes, bytes + sizeof(record)));
    ASSERT_TRUE(m_server.GetChannelRecordParameter(Camera(1)));
    EXPECT_FALSE(m_server.IsCameraInfoChanged(Camera(1))) << "the server now logs in as the camera's device";
}

TEST_F(ServerRecordCfgTest, AFullServerFailsWithItsErrorBeforeAnyWrite)
{
    ASSERT_TRUE(m_server.GetStorageServerParameter(kPlain));
    for (NVX_STREAM_MODE_ENTRY& slot : m_parameter.m_vecIPParaCfgV40[0].streams)
        slot.deviceIDLow = slot.deviceIDLow ? slot.deviceIDLow : 9;
    EXPECT_TRUE(m_server.CheckStorageServerMaxChannels(202));
    EXPECT_FALSE(m_server.CheckStorageServerMaxChannels(30)) << "a type of no limit is never full";
    Site().ClearJournal();
    EXPECT_FALSE(m_server.SaveParameter(kPlain, Camera(2)));
    const QString full =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance()->GetErrorInfoByCode(1, 86);
    EXPECT_EQ(m_server.m_strLastError, full);
    EXPECT_EQ(Writes(), 0u);
}

// A device entry is freed only when no other slot names it.
TEST_F(ServerRecordCfgTest, APlainServerSharesADevicesEntryAndFreesItWithItsLastChannel)
{
    ASSERT_TRUE(m_server.GetStorageServerParameter(kPlain));
    int channel = -1;
    ASSERT_TRUE(m_server.AddChannelToStorageServer(Camera(2), channel));
    EXPECT_EQ(channel, 34);
    const tagNVX_IPPARACFG_V40& group = m_parameter.m_vecIPParaCfgV40[0];
    EXPECT_EQ(group.streams[1].deviceIDLow, 1) << "the entry of the camera's device, reused";
    EXPECT_EQ(group.devices[1].enable, 0);
    int found = -1;
    ASSERT_TRUE(m_server.MatchServerChannelNo(Camera(2), found));
    EXPECT_EQ(found, 34);

    ASSERT_TRUE(m_server.RemoveStorageServerChannel(33));
    EXPECT_EQ(group.devices[0].enable, 1) << "channel 34 still names it";
    ASSERT_TRUE(m_server.RemoveStorageServerChannel(34));
    EXPECT_EQ(group.devices[0].enable, 0) << "no slot names it any more";
    EXPECT_FALSE(m_server.MatchServerChannelNo(Camera(1), found));
    EXPECT_FALSE(m_server.RemoveStorageServerChannel(32)) << "below the server's first channel";
}

TEST_F(ServerRecordCfgTest, ACVRTakesTheSlotsOwnEntryAndKnowsItsDisks)
{
    ASSERT_TRUE(m_server.IsCVR(kCVR));
    EXPECT_FALSE(m_server.Is256NVR(kCVR));
    ASSERT_TRUE(m_server.GetStorageServerParameter(kCVR));
    EXPECT_EQ(m_parameter.m_nGroupCount, 2);
    int first = -1;
    int second = -1;
    ASSERT_TRUE(m_server.AddChannelToStorageServer(Camera(1), first));
    ASSERT_TRUE(m_server.AddChannelToStorageServer(Camera(2), second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    const tagNVX_IPPARACFG_V40& group = m_parameter.m_vecIPParaCfgV40[0];
    EXPECT_EQ(group.streams[1].IPDeviceID(), 2) << "the entry with the slot's own index";
    EXPECT_EQ(group.devices[1].enable, 1);
    EXPECT_EQ(m_server.GetCVRHDNoList(kCVR), (QList<int>{0, 1}));
    EXPECT_TRUE(m_server.GetCVRHDNoList(kPlain).isEmpty());
}

// A route no slot describes is refused openly: nothing is taken or written.
TEST_F(ServerRecordCfgTest, ACameraWhoseRouteNoSlotDescribesIsRefused)
{
    ASSERT_TRUE(m_server.GetStorageServerParameter(kPlain));
    const tagNVX_IPPARACFG_V40 before = m_parameter.m_vecIPParaCfgV40[0];
    int channel = -1;
    EXPECT_FALSE(m_server.AddChannelToStorageServer(Camera(2, 7), channel));
    EXPECT_EQ(channel, -1);
    EXPECT_EQ(std::memcmp(&before, &m_parameter.m_vecIPParaCfgV40[0], sizeof(before)), 0);
}

// A camera the server takes no channel for is refused with the reason of this
// refusal, never an empty or an earlier one, on a save and on a copy alike.
TEST_F(ServerRecordCfgTest, ACameraTheServerCannotTakeIsRefusedWithItsReason)
{
    const QString full =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfoByCode(1, 86);
    const QString addressMode = "The storage server cannot record a camera of this address mode.";
    CameraParameterStruct elsewhere = Camera(2);
    elsewhere.deviceLogin.Address = "10.0.7.99";
    const struct
    {
        const char* what;
        CameraParameterStruct camera;
        bool noFreeEntry;
        QString reason;
    } cases[] = {
        {"an address mode no slot describes", Camera(2, 7), false, addressMode},
        {"a device of its own, no device entry free", elsewhere, true, full},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_server.GetStorageServerParameter(kPlain)) << c.what;
        if (c.noFreeEntry) {
            for (NVX_IPDEVICE_ENTRY& entry : m_parameter.m_vecIPParaCfgV40[0].devices)
                entry.enable = 1;
        }
        ASSERT_FALSE(m_server.CheckStorageServerMaxChannels(202)) << c.what << ": slots are free";
        m_server.m_strLastError = "an earlier failure";
        EXPECT_FALSE(m_server.SaveParameter(kPlain, c.camera)) << c.what;
        EXPECT_EQ(m_server.m_strLastError, c.reason) << c.what;
        m_server.m_strLastError.clear();
        EXPECT_FALSE(m_server.CopyParameter({c.camera}, kPlain)) << c.what;
        EXPECT_EQ(m_server.m_strLastError, "\nAisle: " + c.reason) << c.what;
    }
}

// A group write the server refuses leaves the held channel list as it was
// before the save.
TEST_F(ServerRecordCfgTest, ARefusedGroupWriteLeavesTheChannelListAsItWas)
{
    ASSERT_TRUE(m_server.GetStorageServerParameter(kPlain));
    const QVector<tagNVX_IPPARACFG_V40> before = m_parameter.m_vecIPParaCfgV40;
    Site().Config().SetFault(kPlain, 1063, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    EXPECT_FALSE(m_server.SaveParameter(kPlain, Camera(2)));
    EXPECT_FALSE(m_server.m_strLastError.isEmpty());
    ASSERT_EQ(m_parameter.m_vecIPParaCfgV40.size(), before.size());
    EXPECT_EQ(std::memcmp(m_parameter.m_vecIPParaCfgV40.data(), before.data(), sizeof(tagNVX_IPPARACFG_V40)), 0);
    int channel = -1;
    EXPECT_FALSE(m_server.MatchServerChannelNo(Camera(2), channel)) << "the camera was not left half added";
}

TEST_F(ServerRecordCfgTest, AServerNotLoggedInIsReportedAsSuch)
{
    simsite::DeviceInfo device = *Site().FindDevice(kPlainLogin);
    Site().RemoveDevice(kPlainLogin);
    device.loginID = -1;
    ASSERT_TRUE(Site().AddDevice(device));
    Deliver();
    EXPECT_FALSE(m_server.GetStorageServerParameter(kPlain));
    EXPECT_FALSE(m_server.GetStorageServerParameter("no such server"));
    EXPECT_TRUE(m_server.ServerGUID().empty());
}

}  // namespace server_record_cfg_test
