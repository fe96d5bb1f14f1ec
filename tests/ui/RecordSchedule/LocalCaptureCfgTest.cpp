#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include "RecordScheduleSite.h"

namespace local_capture_cfg_test {

using namespace record_schedule_site;
using CorvaGUIToolkit::ScheduleData;
using CorvaGUIToolkit::ScheduleMap;
using Corvane::CLocalCaptureCfg;
using Corvane::CRecordScheduleParameter;
using Segments = std::vector<ScheduleData>;

constexpr std::uint32_t kScheduleBlock = 1282;
constexpr std::uint32_t kSettingsBlock = 1280;

std::vector<std::uint8_t> Bytes(std::uint32_t command, int channel)
{
    return *Site()->Config().Read(kGuid, command, channel);
}

void PutBytes(std::uint32_t command, int channel, const std::vector<std::uint8_t>& bytes)
{
    ASSERT_TRUE(Site()->Config().Write(kGuid, command, channel, bytes));
}

void PutSlot(std::vector<std::uint8_t>& bytes, std::size_t offset, int start, int stop, int code)
{
    bytes[offset] = static_cast<std::uint8_t>(start);
    bytes[offset + 2] = static_cast<std::uint8_t>(stop);
    bytes[offset + 4] = static_cast<std::uint8_t>(code);
}

std::size_t SlotOffset(int day, int slot)
{
    return 36 + 64 * static_cast<std::size_t>(day) + 8 * static_cast<std::size_t>(slot);
}

// A capture schedule using every kind of slot: Monday captured whole on
// events with two slots of its own behind the flag, Tuesday an alarm (3), a
// motion (8) and a command (5) slot with reserved bytes the device set, a
// holiday of one event slot; the enable byte on.
std::vector<std::uint8_t> MixedSchedule()
{
    std::vector<std::uint8_t> bytes(596, 0);
    bytes[0] = 596 & 0xFF;
    bytes[1] = 596 >> 8;
    bytes[4] = 1;
    bytes[8] = 1;
    bytes[9] = 8;
    PutSlot(bytes, SlotOffset(0, 0), 0, 4, 0);
    PutSlot(bytes, SlotOffset(0, 1), 20, 24, 5);
    PutSlot(bytes, SlotOffset(1, 0), 0, 6, 3);
    PutSlot(bytes, SlotOffset(1, 1), 6, 18, 8);
    PutSlot(bytes, SlotOffset(1, 2), 22, 24, 5);
    bytes[SlotOffset(1, 1) + 6] = 0x5A;
    PutSlot(bytes, 488, 9, 17, 1);
    bytes[590] = 0x77;
    return bytes;
}

Segments Day(std::initializer_list<ScheduleData> segments)
{
    return Segments(segments);
}

ScheduleData Segment(int start, int end, int type)
{
    return {QTime(start, 0), end == 24 ? QTime(23, 59, 59) : QTime(end, 0), type, 0};
}

class LocalCaptureCfgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The client's start makes it; the failures take their texts from it.
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        AddCamera();
        Offer("<isSupportSchedule>true</isSupportSchedule><isSupportCaptureCfg>true</isSupportCaptureCfg>"
              "<isSupportHoliday>true</isSupportHoliday><timeSlotNum>6</timeSlotNum>");
        EnableHoliday(0);
        PutBytes(kScheduleBlock, 1, MixedSchedule());
    }
    void TearDown() override
    {
        Site()->Reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    }

    static void Offer(const std::string& capability)
    {
        simsite::DeviceInfo device = *Site()->FindDevice(kLogin);
        Site()->RemoveDevice(kLogin);
        device.capabilities["JpegCaptureAbility:1"] =
            "<JpegCaptureAbility>" + capability + "</JpegCaptureAbility>";
        Site()->AddDevice(kLogin, device);
    }

    static corvane::CameraStruct Camera(int channel = 1, const char* name = "Gate")
    {
        corvane::CameraStruct camera;
        camera.UserID = kLogin;
        camera.ChannelNo = channel;
        camera.CameraName = name;
        return camera;
    }

    void Load()
    {
        ASSERT_TRUE(m_parameter.GetDeviceParameter(kLogin));
        ASSERT_TRUE(m_capture.GetChannelCaptureParameter(Camera()));
        m_capture.IsEnableCapture();
    }

    CRecordScheduleParameter m_parameter;
    CLocalCaptureCfg m_capture{m_parameter};
};

TEST_F(LocalCaptureCfgTest, TheScheduleReadsAsSegmentsOfItsCaptureTypes)
{
    Load();
    EXPECT_TRUE(m_capture.IsSupportScheduleCfg());
    EXPECT_TRUE(m_capture.IsSupportParameterCfg());
    EXPECT_TRUE(m_capture.IsEnableCapture());
    EXPECT_EQ(m_capture.GetTimeSlotNum(), 6);
    ScheduleMap schedule;
    m_capture.GetScheduleTemplateData(schedule);
    EXPECT_EQ(schedule.value(0), Day({Segment(0, 24, 2), Segment(20, 24, 3)}))
        << "the whole day in place of slot 0, the other slots as they are";
    EXPECT_EQ(schedule.value(1), Day({Segment(0, 6, 2), Segment(6, 18, 2), Segment(22, 24, 3)}));
    EXPECT_EQ(schedule.value(7), Day({Segment(9, 17, 2)}));
    EXPECT_TRUE(schedule.value(2).empty());
}

// A schedule read and saved unchanged reaches the device byte for byte,
// alarm and motion codes, reserved bytes and the whole-day flag included.
TEST_F(LocalCaptureCfgTest, AScheduleSavedUnchangedReachesTheDeviceByteForByte)
{
    const std::vector<std::uint8_t> before = Bytes(kScheduleBlock, 1);
    std::vector<std::uint8_t> settings = Bytes(kSettingsBlock, 1);
    settings[100] = 0x42;
    PutBytes(kSettingsBlock, 1, settings);
    Load();
    ScheduleMap schedule;
    m_capture.GetScheduleTemplateData(schedule);
    m_capture.SetEnableCapture(true);
    m_capture.SetScheduleTemplateData(schedule);
    EXPECT_FALSE(m_capture.IsChanged(true, schedule));
    ASSERT_TRUE(m_capture.SaveParameter(Camera()));
    EXPECT_EQ(Bytes(kScheduleBlock, 1), before);
    EXPECT_EQ(Bytes(kSettingsBlock, 1), settings);
}

// The editor hands back only the days drawn on: a day left out is a day
// without periods, no change against a device day without any.
TEST_F(LocalCaptureCfgTest, ADayLeftOutOfTheScheduleIsADayWithoutPeriods)
{
    Load();
    ScheduleMap schedule;
    m_capture.GetScheduleTemplateData(schedule);
    ASSERT_TRUE(schedule.contains(2) && schedule.value(2).empty());
    ScheduleMap drawn = schedule;
    drawn.remove(2);
    EXPECT_FALSE(m_capture.IsChanged(true, drawn));
    drawn.remove(1);
    EXPECT_TRUE(m_capture.IsChanged(true, drawn)) << "Tuesday had periods";
}

TEST_F(LocalCaptureCfgTest, ChangedSegmentsTakeTheCaptureCodes)
{
    Load();
    ScheduleMap schedule;
    m_capture.GetScheduleTemplateData(schedule);
    schedule[1] = Day({Segment(0, 6, 2), Segment(7, 8, 1), Segment(9, 10, 3)});
    ASSERT_TRUE(m_capture.IsChanged(true, schedule));
    m_capture.SetScheduleTemplateData(schedule);
    ASSERT_TRUE(m_capture.SaveParameter(Camera()));
    const std::vector<std::uint8_t> written = Bytes(kScheduleBlock, 1);
    EXPECT_EQ(written[SlotOffset(1, 0) + 4], 3) << "an unchanged alarm slot keeps its code";
    EXPECT_EQ(written[SlotOffset(1, 1) + 4], 0) << "continuous";
    EXPECT_EQ(written[SlotOffset(1, 2) + 4], 5) << "command";
    EXPECT_EQ(written[SlotOffset(1, 3) + 2], 0) << "no fourth slot";

    schedule[1] = Day({Segment(1, 2, 2)});
    m_capture.SetScheduleTemplateData(schedule);
    ASSERT_TRUE(m_capture.SaveParameter(Camera()));
    EXPECT_EQ(Bytes(kScheduleBlock, 1)[SlotOffset(1, 0) + 4], 8) << "a new event slot is written as 8";
}

TEST_F(LocalCaptureCfgTest, AWholeWeekKeepsTheDevicesWholeDayFlags)
{
    Load();
    ScheduleMap schedule;
    for (int day = 0; day < 7; ++day)
        schedule.insert(day, Day({Segment(0, 24, 1)}));
    m_capture.SetScheduleTemplateData(schedule);
    ASSERT_TRUE(m_capture.SaveParameter(Camera()));
    const std::vector<std::uint8_t> written = Bytes(kScheduleBlock, 1);
    EXPECT_EQ(written[8], 1) << "Monday is still captured whole";
    EXPECT_EQ(written[9], 0) << "its type follows the segment";
    EXPECT_EQ(written[SlotOffset(0, 1) + 4], 5) << "and its own slots stay";
    EXPECT_EQ(written[12], 0) << "Tuesday has no flag";
    EXPECT_EQ(written[SlotOffset(1, 0) + 2], 24);
    EXPECT_EQ(written[SlotOffset(1, 0) + 4], 0);
}

// A failed write names its camera by login and channel and leaves the
// cached blocks as they were before it: the advanced values it would have
// sent are not in them, so a retry starts from the same blocks.
TEST_F(LocalCaptureCfgTest, AFailedWriteLeavesTheCacheAsItWas)
{
    Load();
    ScheduleMap schedule;
    schedule.insert(0, Day({Segment(1, 2, 1)}));
    m_capture.SetScheduleTemplateData(schedule);
    const tagNVX_SCHED_CAPTURECFG edited = m_parameter.m_struSchedCaptureCfg;
    const tagNVX_JPEG_CAPTURE_CFG settings = m_parameter.m_struJpegCaptureCfg;
    Corvane::CaptureAdvanceParam param = m_capture.GetAdvanceParam();
    param.iEventInterval = 4;
    m_capture.SetAdvanceParam(param);
    Site()->Config().SetFault(kGuid, 1283, simsite::ConfigFault{NVX_ERR_TIMEOUT, 0});
    EXPECT_FALSE(m_capture.SaveParameter(Camera()));
    EXPECT_FALSE(m_capture.m_strLastError.isEmpty());
    EXPECT_TRUE(SameBytes(m_parameter.m_struSchedCaptureCfg, edited));
    EXPECT_TRUE(SameBytes(m_parameter.m_struJpegCaptureCfg, settings));
    EXPECT_TRUE(m_capture.IsChanged(true, schedule)) << "still to be saved";

    EXPECT_FALSE(m_capture.CopyParameter({Camera(2, "Yard"), Camera(3, "Lane")}));
    ASSERT_EQ(m_capture.m_listCopyFailures.size(), 2);
    EXPECT_EQ(m_capture.m_listCopyFailures[1].loginID, kLogin);
    EXPECT_EQ(m_capture.m_listCopyFailures[1].channel, 3);
    EXPECT_TRUE(m_capture.m_strLastError.startsWith(QStringLiteral("\nYard: ")));
}

TEST_F(LocalCaptureCfgTest, WithSettingsAloneOnlyTheAdvancedValuesCount)
{
    Offer("<isSupportCaptureCfg>true</isSupportCaptureCfg>");
    std::vector<std::uint8_t> settings = Bytes(kSettingsBlock, 1);
    settings[4] = 3;
    settings[8] = 1;
    settings[1760] = 4;
    PutBytes(kSettingsBlock, 1, settings);
    Load();
    EXPECT_FALSE(m_capture.IsSupportScheduleCfg());
    EXPECT_FALSE(m_capture.IsChanged(true, {{0, Day({Segment(1, 2, 1)})}})) << "the schedule is not the device's";
    Corvane::CaptureAdvanceParam param = m_capture.GetAdvanceParam();
    EXPECT_EQ(param.iContinuousResolution, 3);
    EXPECT_EQ(param.iContinuousInterval, 1);
    EXPECT_EQ(param.iEventCount, 4);
    param.iEventCount = 0x105;
    m_capture.SetAdvanceParam(param);
    EXPECT_TRUE(m_capture.IsChanged(false, {}));
    ASSERT_TRUE(m_capture.SaveParameter(Camera()));
    EXPECT_EQ(Bytes(kSettingsBlock, 1)[1760], 5) << "cut to its byte";
    EXPECT_EQ(Bytes(kScheduleBlock, 1), MixedSchedule()) << "the schedule was neither read nor written";
}

TEST_F(LocalCaptureCfgTest, WithoutHolidaySupportTheHolidayIsNeitherReadNorWritten)
{
    Offer("<isSupportSchedule>true</isSupportSchedule>");
    Load();
    ScheduleMap schedule;
    m_capture.GetScheduleTemplateData(schedule);
    EXPECT_FALSE(schedule.contains(7));
    schedule.insert(7, Day({Segment(1, 2, 1)}));
    m_capture.SetScheduleTemplateData(schedule);
    ASSERT_TRUE(m_capture.SaveParameter(Camera()));
    EXPECT_EQ(Bytes(kScheduleBlock, 1)[488], 9) << "the device's holiday slot stays";
}

}  // namespace local_capture_cfg_test
