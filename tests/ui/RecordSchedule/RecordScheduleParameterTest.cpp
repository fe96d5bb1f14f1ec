#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include <gtest/gtest.h>

#include "RecordScheduleSite.h"

namespace record_schedule_parameter_test {

using namespace record_schedule_site;
using Corvane::CRecordScheduleParameter;
using simsite::Outcome;

class RecordScheduleParameterTest : public ::testing::Test
{
protected:
    void SetUp() override { AddCamera(); }
    void TearDown() override { Site()->Reset(); }

    // Reads the device and channel 1 with holidays asked for.
    void Load(CRecordScheduleParameter& parameter)
    {
        ASSERT_TRUE(parameter.GetDeviceParameter(kLogin));
        ASSERT_TRUE(parameter.GetCameraRecordParmeter(kLogin, 1, true));
    }

    CRecordScheduleParameter m_parameter;
};

TEST_F(RecordScheduleParameterTest, TheDeviceReadGivesHolidayFlagCapabilitiesAndDeviceRecord)
{
    EnableHoliday(3);
    simsite::DeviceInfo device = *Site()->FindDevice(kLogin);
    Site()->RemoveDevice(kLogin);
    device.capabilities["RecordAbility"] = "<RecordAbility><timeSlotNum>4</timeSlotNum></RecordAbility>";
    Site()->AddDevice(kLogin, device);

    ASSERT_TRUE(m_parameter.GetDeviceParameter(kLogin));
    EXPECT_TRUE(m_parameter.IsHolidayEnable());
    EXPECT_TRUE(m_parameter.m_recordAbility.bValid);
    EXPECT_EQ(m_parameter.m_recordAbility.iTimeSlotNum, 4);
    EXPECT_EQ(m_parameter.m_struDeviceCfgV40.dwSize, 180u);

    EXPECT_FALSE(m_parameter.GetDeviceParameter(-1));
    EXPECT_FALSE(m_parameter.IsHolidayEnable());
    EXPECT_FALSE(m_parameter.m_recordAbility.bValid) << "nothing of the earlier device survives";
}

TEST_F(RecordScheduleParameterTest, ChangingTheStreamTypeAsksForAReboot)
{
    Load(m_parameter);
    m_parameter.m_struRecordV40.byStreamType = 1;
    ASSERT_TRUE(m_parameter.SetCameraRecordParmeter(kLogin, 1, true));
    EXPECT_TRUE(m_parameter.m_bNeedReboot);
    ASSERT_TRUE(m_parameter.SetCameraRecordParmeter(kLogin, 1, true));
    EXPECT_FALSE(m_parameter.m_bNeedReboot) << "the device has that stream type now";
}

// Error 23 says the device does not take the holiday part: it is not saved,
// and the caller reports it by the SDK's last error.
TEST_F(RecordScheduleParameterTest, AHolidayWriteRefusedAsUnsupportedIsReportedAsAFailure)
{
    struct Case
    {
        std::uint32_t error;
        bool result;
    };
    for (const Case c : {Case{23, false}, Case{24, false}, Case{0, true}}) {
        Site()->Config().Reset();
        EnableHoliday(0);
        Load(m_parameter);
        m_parameter.m_struRecordV40.dwRecord = 0;
        Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Success());
        Site()->ScriptOutcome("NVX_SetDVRConfig", c.error ? Outcome::Failure(c.error) : Outcome::Success());
        EXPECT_EQ(m_parameter.SetCameraRecordParmeter(kLogin, 1, true), c.result) << c.error;
        if (!c.result) {
            EXPECT_EQ(NVX_GetLastError(), c.error) << "the caller names why";
        }
        EXPECT_EQ(DeviceBlock<NVX_RECORD_V40>(1008, 1).dwRecord, 0u) << "the schedule was written first";
    }
}

TEST_F(RecordScheduleParameterTest, AHolidayScheduleThatWasNotReadIsNotWritten)
{
    tagNVX_HOLIDAY_RECORD deviceHoliday = DeviceBlock<tagNVX_HOLIDAY_RECORD>(1252, 1);
    deviceHoliday.byRes2[0] = 42;
    PutDeviceBlock(1252, 1, deviceHoliday);

    Load(m_parameter);
    EXPECT_TRUE(SameBytes(m_parameter.m_struHolidayRecord, tagNVX_HOLIDAY_RECORD{}))
        << "no holiday is enabled, so the holiday schedule is not read";
    ASSERT_TRUE(m_parameter.SetCameraRecordParmeter(kLogin, 1, true));
    EXPECT_TRUE(SameBytes(DeviceBlock<tagNVX_HOLIDAY_RECORD>(1252, 1), deviceHoliday));
    EXPECT_EQ(Site()->GetCalls("NVX_SetDVRConfig").size(), 1u);
}

TEST_F(RecordScheduleParameterTest, EachOwnerKeepsItsOwnBlocks)
{
    NVX_RECORD_V40 second = DeviceBlock<NVX_RECORD_V40>(1008, 2);
    second.dwPreRecordTime = 9;
    PutDeviceBlock(1008, 2, second);

    CRecordScheduleParameter otherPage;
    Load(m_parameter);
    ASSERT_TRUE(otherPage.GetCameraRecordParmeter(kLogin, 2, true));
    otherPage.m_struRecordV40.dwPostRecordTime = 30;

    const NVX_RECORD_V40 before = DeviceBlock<NVX_RECORD_V40>(1008, 1);
    ASSERT_TRUE(m_parameter.SetCameraRecordParmeter(kLogin, 1, true));
    EXPECT_TRUE(SameBytes(DeviceBlock<NVX_RECORD_V40>(1008, 1), before))
        << "channel 1 got back what this page read, not the other page's channel";
}

TEST_F(RecordScheduleParameterTest, FailedReadsAndWritesReportFalse)
{
    EXPECT_FALSE(m_parameter.GetCameraRecordParmeter(-1, 1, true));
    Load(m_parameter);
    Site()->ScriptOutcome("NVX_GetDVRConfig", Outcome::Failure(7));
    EXPECT_FALSE(m_parameter.SetCameraRecordParmeter(kLogin, 1, true)) << "the older form cannot be read";
    EXPECT_TRUE(Site()->GetCalls("NVX_SetDVRConfig").empty());

    EXPECT_TRUE(m_parameter.Reboot(kLogin));
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), 1);
    EXPECT_FALSE(m_parameter.Reboot(-1));
}

// Group 0 of an IP-channel configuration as a server reports it, and the
// groups after it as plain records.
void PutServerGroups(std::uint32_t groupWord, std::uint32_t channelWord, int groups)
{
    for (int group = 0; group < groups; ++group) {
        tagNVX_IPPARACFG_V40 record{};
        record.size = sizeof(record);
        record.group = groupWord;
        record.ipChannels = channelWord;
        record.firstIPChannel = 1;
        record.analogEnable[0] = static_cast<std::uint8_t>(group);
        PutDeviceBlock(1062, group, record);
    }
}

// The server's counts are its answer, outside input: the group count is
// taken as 1 to 16 and the channel count as at most 1,024.
TEST_F(RecordScheduleParameterTest, TheServersCountsAreBoundedWhenItsChannelsAreRead)
{
    struct Case
    {
        const char* name;
        std::uint32_t groupWord;
        std::uint32_t channelWord;
        int groups;
        int channels;
    };
    for (const Case c : {Case{"no group reported", 0, 10, 1, 10}, Case{"40 groups reported", 40, 2000, 16, 1024},
                         Case{"four groups", 4, 256, 4, 256}}) {
        Site()->Config().Reset();
        PutServerGroups(c.groupWord, c.channelWord, 16);
        ASSERT_TRUE(m_parameter.GetStorageServerParameter(kLogin, 2213)) << c.name;
        EXPECT_TRUE(m_parameter.m_bIs256NVR);
        EXPECT_EQ(m_parameter.m_nGroupCount, c.groups) << c.name;
        EXPECT_EQ(m_parameter.m_nChannelCount, c.channels) << c.name;
        ASSERT_EQ(m_parameter.m_vecIPParaCfgV40.size(), c.groups) << c.name;
        EXPECT_EQ(m_parameter.m_vecIPParaCfgV40.back().analogEnable[0], c.groups - 1) << "group g at index g";
    }
}

TEST_F(RecordScheduleParameterTest, AServerReadStopsAtTheFirstGroupItCannotRead)
{
    PutServerGroups(3, 192, 3);
    Site()->Config().SetFault(kGuid, 1062, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    EXPECT_FALSE(m_parameter.GetStorageServerParameter(kLogin, 203));
    EXPECT_TRUE(m_parameter.m_vecIPParaCfgV40.isEmpty()) << "group 0 failed";
    Site()->Config().ClearFault(kGuid, 1062);

    ASSERT_TRUE(m_parameter.GetStorageServerParameter(-1, 203)) << "a server not logged in has nothing to read";
    EXPECT_TRUE(m_parameter.m_bIsCVR);
    EXPECT_TRUE(m_parameter.m_vecIPParaCfgV40.isEmpty());
    EXPECT_FALSE(m_parameter.SetStorageServerParameter(kLogin, 0)) << "no group held, none written";
}

// Channel c of a server whose first IP channel is 1 lies in group (c - 1) div 64.
TEST_F(RecordScheduleParameterTest, AServerChannelsRecordStatusIsThatOfItsGroup)
{
    PutServerGroups(2, 128, 2);
    ASSERT_TRUE(m_parameter.GetStorageServerParameter(kLogin, 203));
    for (const int group : {0, 1}) {
        tagNVX_CHAN_GROUP_RECORD_STATUS status{};
        status.dwSize = sizeof(status);
        status.struChanStatus[0].iRelatedHD = 10 + group;
        PutDeviceBlock(6013, group, status);
    }
    ASSERT_TRUE(m_parameter.GetServerChannelRecordParameter(kLogin, 64, true));
    EXPECT_EQ(m_parameter.m_struChanGroupRecordStatus.struChanStatus[0].iRelatedHD, 10);
    ASSERT_TRUE(m_parameter.GetServerChannelRecordParameter(kLogin, 65, true));
    EXPECT_EQ(m_parameter.m_struChanGroupRecordStatus.struChanStatus[0].iRelatedHD, 11);

    m_parameter.m_struChanGroupRecordStatus.struChanStatus[0].iRelatedHD = 3;
    ASSERT_TRUE(m_parameter.SetServerChannelRecordParemeter(kLogin, 65, true));
    EXPECT_EQ(DeviceBlock<tagNVX_CHAN_GROUP_RECORD_STATUS>(6013, 1).struChanStatus[0].iRelatedHD, 3);
    EXPECT_EQ(DeviceBlock<tagNVX_CHAN_GROUP_RECORD_STATUS>(6013, 0).struChanStatus[0].iRelatedHD, 10);
}

TEST_F(RecordScheduleParameterTest, AChannelWithoutCaptureCapabilityHoldsAndWritesNoCaptureBlock)
{
    Site()->ClearJournal();
    ASSERT_TRUE(m_parameter.GetCameraCaptureParmeter(kLogin, 1, true));
    EXPECT_FALSE(m_parameter.m_bSupportCaptureSched);
    EXPECT_FALSE(m_parameter.m_bSupportCaptureCfg);
    ASSERT_TRUE(m_parameter.SetCameraCaptureParmeter(kLogin, 1));
    EXPECT_TRUE(Site()->GetCalls("NVX_SetDVRConfig").empty());
}

TEST_F(RecordScheduleParameterTest, AdditionalInformationNeedsVcaOrAnEventTriggerOfTheExactName)
{
    struct Case
    {
        const char* triggers;
        bool supported;
    };
    for (const Case c : {Case{"evidence", true}, Case{"Evidence", false}, Case{"HvtVehicleDetection", true},
                         Case{"", false}}) {
        simsite::DeviceInfo device = *Site()->FindDevice(kLogin);
        Site()->RemoveDevice(kLogin);
        device.capabilities["JpegCaptureAbility:1"] =
            std::string("<JpegCaptureAbility><EventTriggers>") + c.triggers + "</EventTriggers></JpegCaptureAbility>";
        Site()->AddDevice(kLogin, device);
        EXPECT_EQ(m_parameter.bSupportAddInfo(kLogin, 1), c.supported) << c.triggers;
    }
}

TEST_F(RecordScheduleParameterTest, AQuotaIsReadOnlyFromALoggedInServer)
{
    tagNVX_DISK_QUOTA_CFG stored{};
    stored.dwSize = sizeof(stored);
    stored.byRecordRatio = 70;
    PutDeviceBlock(1278, 255, stored);
    tagNVX_DISK_QUOTA_CFG quota{};
    EXPECT_FALSE(m_parameter.GetServerQuota(-1, &quota));
    ASSERT_TRUE(m_parameter.GetServerQuota(kLogin, &quota));
    EXPECT_EQ(quota.byRecordRatio, 70);
}

}  // namespace record_schedule_parameter_test
