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

TEST_F(RecordScheduleParameterTest, AHolidayWriteAnsweredWithError23StillSucceeds)
{
    struct Case
    {
        std::uint32_t error;
        bool result;
    };
    for (const Case c : {Case{23, true}, Case{24, false}}) {
        Site()->Config().Reset();
        EnableHoliday(0);
        Load(m_parameter);
        m_parameter.m_struRecordV40.dwRecord = 0;
        Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Success());
        Site()->ScriptOutcome("NVX_SetDVRConfig", Outcome::Failure(c.error));
        EXPECT_EQ(m_parameter.SetCameraRecordParmeter(kLogin, 1, true), c.result) << c.error;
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

}  // namespace record_schedule_parameter_test
