#include "logical/Alarm/AlarmCVRFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace alarm_cvr_factory_test {

constexpr int kCommand = 0x4005;

struct Level
{
    const char* type;
    const char* index;
};

tagNVX_CVR_ALARM CvrReport(std::vector<Level> levels, std::uint8_t status, std::uint8_t alarmLevel = 1)
{
    tagNVX_CVR_ALARM report{};
    char(*types[])[32] = {&report.szFirstType, &report.szSecondType, &report.szThirdType, &report.szFourthType};
    char(*indexes[])[32] = {&report.szFirstIndex, &report.szSecondIndex, &report.szThirdIndex, &report.szFourthIndex};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::strncpy(*types[i], levels[i].type, 32);
        std::strncpy(*indexes[i], levels[i].index, 32);
    }
    report.byStatus = status;
    report.byAlarmLevel = alarmLevel;
    return report;
}

class AlarmCVRFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CAlarmCVRFactory m_factory;
};

struct MappingCase
{
    const char* name;
    tagNVX_CVR_ALARM report;
    long type;  // 0: none
    const char* text;
};

TEST_F(AlarmCVRFactoryTest, ThePathAndStatusGiveTheTypeAndText)
{
    const MappingCase cases[] = {
        {"chassis fan low speed", CvrReport({{"chassis", "1"}, {"fan", "2"}}, 2, 3), 407,
         "Alarm Level:3 Chassis1 fan2 low speed."},
        {"a disk is bad", CvrReport({{"disk", "5"}}, 3), 404, "Alarm Level:1 HDD bad.HDD location:5"},
        {"a protocol of the NAS", CvrReport({{"nas", "1"}, {"cifs", "2"}}, 1), 411,
         "Alarm Level:1 cifsprotocol is abnormal."},
        {"the disk row wins over the NAS", CvrReport({{"nas", "1"}, {"disk", "2"}}, 1), 404,
         "Alarm Level:1 HDD lost.HDD location:1"},
        {"an empty first level still counts", CvrReport({{"", ""}, {"temp", "4"}}, 2), 406,
         "Alarm Level:1  temperature4 is too high."},
        {"power", CvrReport({{"enclosure", "2"}, {"power", "1"}}, 9), 405, "Alarm Level:1 Enclosure2 power1 is abnormal."},
        {"network port down", CvrReport({{"network", "eth1"}}, 3), 414,
         "Alarm Level:1 Ethernet port is not connected.Network port name:eth1"},
        {"storage pool lost", CvrReport({{"storage", "p"}}, 255), 416, "Alarm Level:1 Storage pool lost."},
        {"raid demoted", CvrReport({{"raid", "r0"}}, 5), 410, "Alarm Level:1 Raid demoted.Raid name:r0"},
        {"raid of an unknown status", CvrReport({{"raid", "r0"}}, 4), 0, ""},
        {"status 0", CvrReport({{"disk", "1"}}, 0), 0, ""},
        {"no part at all", CvrReport({}, 2), 0, ""},
        {"a misspelt part", CvrReport({{"fann", "1"}}, 2), 0, "Alarm Level:1 "},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        Alarm::AlarmType type = Alarm::AlarmType(-7);
        EXPECT_EQ(details::GetCVRAlarmInfoAndType(c.report, text, type), c.type != 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(long(type), c.type != 0 ? c.type : -7) << "no type, the caller's stays";
        const auto begins = Raise(m_factory, kCommand, c.report);
        if (c.type == 0) {
            EXPECT_TRUE(begins.empty()) << "a report the mapping gives no type is dropped";
            continue;
        }
        ASSERT_EQ(begins.size(), 1u);
        EXPECT_EQ(begins[0].alarmType, c.type);
        EXPECT_EQ(begins[0].details, c.text);
        EXPECT_EQ(begins[0].objectType, IAlarm::ObjectDeviceInfo);
        EXPECT_EQ(begins[0].deviceGUID, kDeviceGUID);
    }
}

TEST_F(AlarmCVRFactoryTest, FullFieldsAreReadWithoutTheirNul)
{
    tagNVX_CVR_ALARM report = CvrReport({{"disk", ""}}, 1);
    std::memset(report.szFirstIndex, '7', sizeof report.szFirstIndex);
    std::memset(report.byRes1, 'x', sizeof report.byRes1);
    const auto begins = Raise(m_factory, kCommand, report);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].details, "Alarm Level:1 HDD lost.HDD location:" + std::string(32, '7'));
}

TEST_F(AlarmCVRFactoryTest, AShortBufferOrAnUnknownDeviceRaisesNothing)
{
    const tagNVX_CVR_ALARM report = CvrReport({{"memory", "1"}}, 1);
    ExpectShortBufferDropped(m_factory, kCommand, report);
    EXPECT_TRUE(Raise(m_factory, kCommand, report, sizeof report, 99).empty());
}

}  // namespace alarm_cvr_factory_test
}  // namespace corvane::test
