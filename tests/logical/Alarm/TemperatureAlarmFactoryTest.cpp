#include "logical/Alarm/TemperatureAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/ITemperatureAlarmDetails.h"
#include "logical/Alarm/TemperatureDiffAlarmFactory.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace temperature_factory_test {

class TemperatureAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CTemperatureAlarmFactory m_factory;
    CTemperatureDiffAlarmFactory m_diffFactory;
};

TEST(TemperatureDetailsTest, TheLineRunsLabelsValuesAndUnitsTogether)
{
    CEnglishDetailsSlots english;
    struct Case
    {
        int level, type, rule, unit;
        float current;
        const char* line;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 56.34f,
         "Preset No.:1, Region No.:2, Alarm Level:Alarm, Alarm Type:Max. Temperature, Current "
         "Temperature56.3degreeCMore thanTriggering Temperature50degreeC"},
        {1, 0, 1, 2, 56.34f,
         "Preset No.:1, Region No.:2, Alarm Level:Alarm, Alarm Type:Max. Temperature, Current Temperature56.3KLess "
         "thanTriggering Temperature50K"},
        {0, 9, 9, 7, 36.45f,
         "Preset No.:1, Region No.:2, Alarm Level:Pre-alarm, Alarm Type:, Current Temperature36.5Triggering "
         "Temperature50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAlarmDetails(c.level, c.type, c.rule, RoundToTenth(50.0f), RoundToTenth(c.current), 1, 2, c.unit),
                  c.line);
    EXPECT_NE(GetAlarmDetails(1, 3, 0, 5.0f, 6.0f, 1, 3, 4, 0).find("Region No.:3 & 4, "), std::string::npos);
}

TEST_F(TemperatureAlarmFactoryTest, TheAlarmCarriesBothPicturesAndTheUnroundedTemperature)
{
    struct Case
    {
        const char* what;
        std::uint32_t channel;
        std::string first;
        std::string second;
        unsigned int length;
        const char* picture;  // null: no alarm
        const char* picture2;
    };
    const Case cases[] = {
        {"both", 1, "visible", "thermal", 248, "visible", "thermal"},
        {"neither", 1, "", "", 248, "gone", "gone"},
        {"the second in the first's place", 1, "", "thermal", 248, "thermal", "gone"},
        {"unknown channel", 9, "visible", "thermal", 248, nullptr, nullptr},
        {"short buffer", 1, "visible", "thermal", 200, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_THERMOMETRY_ALARM report{};
        report.dwChannel = c.channel;
        report.wPresetNo = 3;
        report.byRuleID = 2;
        report.byAlarmLevel = 1;
        report.fRuleTemperature = 50.0f;
        report.fCurrTemperature = 36.45f;
        Point(report.pPicBuff, report.dwPicLen, c.first);
        Point(report.pThermalPicBuff, report.dwThermalPicLen, c.second);
        std::string currentText;
        std::uint32_t preset = 0;
        std::uint32_t region = 0;
        m_alarms.inspect = [&](const IAlarm& alarm) {
            const auto* temperature = dynamic_cast<const ITemperatureAlarmDetails*>(alarm.GetAlarmDetails());
            ASSERT_NE(temperature, nullptr);
            currentText = temperature->GetCurThmp();
            preset = temperature->GetPreset();
            region = temperature->GetRegionID();
        };
        LogCapture log;
        const auto alarms = Raise(m_factory, 0x5212, report, c.length);
        m_alarms.inspect = nullptr;
        EXPECT_EQ(log.Contains("ChannelNo : 9"), c.channel == 9);
        ASSERT_EQ(alarms.size(), c.picture ? 1u : 0u);
        if (!c.picture)
            continue;
        EXPECT_EQ(alarms[0].type, 1002);
        EXPECT_EQ(alarms[0].picture, c.picture);
        EXPECT_EQ(alarms[0].picture2, c.picture2);
        EXPECT_NE(alarms[0].details.find("Current Temperature36.5degreeC"), std::string::npos) << alarms[0].details;
        EXPECT_EQ(currentText, "36.45");
        EXPECT_EQ(preset, 3u);
        EXPECT_EQ(region, 2u);
    }
}

TEST_F(TemperatureAlarmFactoryTest, ADifferenceNamesBothRegions)
{
    NVX_THERMOMETRY_DIFF_ALARM report{};
    report.dwChannel = 2;
    report.byRuleID1 = 3;
    report.byRuleID2 = 4;
    report.byThermometryUnit = 1;
    report.fCurTemperatureDiff = 12.34f;
    report.fRuleTemperatureDiff = 10.0f;
    const std::string thermal = "thermal";
    Point(report.pThermalPicBuff, report.dwThermalPicLen, thermal);
    const auto alarms = Raise(m_diffFactory, 0x5211, report);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].type, 1003);
    EXPECT_EQ(alarms[0].picture, "thermal");
    EXPECT_EQ(alarms[0].details,
              "Preset No.:0, Region No.:3 & 4, Alarm Level:Pre-alarm, Alarm Type:Max. Temperature, Current "
              "Temperature12.3degreeFMore thanTriggering Temperature10degreeF");
    report.dwChannel = 9;
    EXPECT_TRUE(Raise(m_diffFactory, 0x5211, report).empty());
    report.dwChannel = 2;
    EXPECT_TRUE(Raise(m_diffFactory, 0x5211, report, sizeof report - 1).empty());
}

}  // namespace temperature_factory_test
}  // namespace corvane::test
