#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace alarm_cvr_device_factory_test {

constexpr int kCommand = 0x4009;

class AlarmCVRDeviceV40FactoryTest : public DeviceAlarmFactoryTest
{
protected:
    static tagNVX_ALARMINFO_DEV_V40 Kind(std::uint32_t kind)
    {
        tagNVX_ALARMINFO_DEV_V40 report{};
        report.dwAlarmType = kind;
        return report;
    }

    CAlarmCVRDeviceV40Factory m_factory;
};

struct KindCase
{
    const char* name;
    tagNVX_ALARMINFO_DEV_V40 report;
    long type;  // 0: none
    std::string text;
};

TEST_F(AlarmCVRDeviceV40FactoryTest, TheKindGivesTheTypeAndText)
{
    tagNVX_ALARMINFO_DEV_V40 monitor = Kind(9);
    Fill(monitor.uAlarmInfo.struMonitorException.szIPAddress, "10.1.1.1");
    monitor.uAlarmInfo.struMonitorException.dwChannelNo = 3;
    monitor.uAlarmInfo.struMonitorException.dwEncoderID = 8;
    std::memset(monitor.uAlarmInfo.struMonitorException.szEncoderName, 'e', 32);
    monitor.uAlarmInfo.struMonitorException.byExceptionType = 2;
    tagNVX_ALARMINFO_DEV_V40 usage = Kind(10);
    usage.uAlarmInfo.byUsageLevel = 7;
    tagNVX_ALARMINFO_DEV_V40 record = Kind(12);
    record.uAlarmInfo.struRecordException.byExceptionType = 5;
    Fill(record.uAlarmInfo.struRecordException.szVolumeName, "vol");
    record.uAlarmInfo.struRecordException.dwVolumeID = 4;
    tagNVX_ALARMINFO_DEV_V40 full = record;
    full.uAlarmInfo.struRecordException.byExceptionType = 0;
    const KindCase cases[] = {
        {"second private volume", Kind(1), 417, "The Second Private Volume Damaged Alarm"},
        {"usage normal", Kind(10), 423, "Normal"},
        {"usage level 7", usage, 423, "The usage situation alarm level: 7"},
        {"monitoring, an unknown exception kind", monitor, 422,
         "IP address:10.1.1.1 Channel No.:3 Encoder ID:8 Encoder name:" + std::string(32, 'e') + " "},
        {"recording, an unknown exception kind", record, 425, " Video volume name:vol Video volume ID:4"},
        {"recording, full disk", full, 425, "Full HDD Video volume name:vol Video volume ID:4"},
        {"kind 3", Kind(3), 0, ""},
        {"kind 13", Kind(13), 0, ""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "kept:";
        Alarm::AlarmType type = Alarm::AlarmType(-7);
        EXPECT_EQ(details::GetCVRDeviceAlarmInfoAndType(c.report, text, type), c.type != 0);
        EXPECT_EQ(text, "kept:" + (c.type != 0 ? c.text : std::string()));
        const auto begins = Raise(m_factory, kCommand, c.report);
        ASSERT_EQ(begins.size(), c.type != 0 ? 1u : 0u) << "an unknown kind is dropped";
        if (c.type != 0) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].details, c.text);
        }
    }
}

TEST_F(AlarmCVRDeviceV40FactoryTest, APatrolVideoLossNamesItsTimesAndEncoder)
{
    tagNVX_ALARMINFO_DEV_V40 report = Kind(8);
    auto& loss = report.uAlarmInfo.struPatrolVideoLoss;
    loss.struPatrolStart = {2024, 5, 6, 7, 8, 9, 0};
    loss.struPatrolEnd = loss.struLossStart = loss.struLossEnd = loss.struPatrolStart;
    loss.dwChannelNo = 2;
    loss.dwLostNumber = 3;
    std::string text;
    Alarm::AlarmType type{};
    ASSERT_TRUE(details::GetCVRDeviceAlarmInfoAndType(report, text, type));
    EXPECT_EQ(long(type), 421);
    EXPECT_EQ(text.find("Start time of patrolling inspect:2024-05-06 07:08:09 "), 0u) << text;
    EXPECT_NE(text.find("Channel No.:2 "), std::string::npos) << text;
    EXPECT_NE(text.find("Number of lost video:3 "), std::string::npos) << text;
}

TEST_F(AlarmCVRDeviceV40FactoryTest, AShortBufferIsDroppedAndThePointerNotKept)
{
    tagNVX_ALARMINFO_DEV_V40 report = Kind(2);
    std::uint16_t channels[2] = {1, 2};
    report.pNO = channels;
    report.dwNumber = 2;
    ExpectShortBufferDropped(m_factory, kCommand, report);
}

}  // namespace alarm_cvr_device_factory_test
}  // namespace corvane::test
