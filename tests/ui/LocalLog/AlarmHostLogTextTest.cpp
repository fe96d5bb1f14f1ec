#include "ui/LocalLog/AlarmHostLogText.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace corvane::test {
namespace alarm_host_log_text_test {

TEST(AlarmHostLogTextTest, MajorTypes)
{
    const struct
    {
        int major;
        const char* text;
    } cases[] = {{1, "Alarm"}, {2, "Exception"}, {3, "Operation"}, {4, "Event"}, {0, ""}, {5, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(com::GetAlarmHostLogMajorType(c.major), c.text) << c.major;
}

TEST(AlarmHostLogTextTest, MinorTypesAreReadInTheTableOfTheirMajorType)
{
    const struct
    {
        int major;
        int minor;
        const char* text;  // "" for a code without a text
    } cases[] = {
        {1, 0x03, "Alarm Reset"},  // one code, four readings
        {2, 0x03, "WDT Reset"},
        {3, 0x03, "Bypass"},
        {4, 0x03, "Timing Self-inspection Synchronization"},
        {1, 0x01, "Short-circuits Alarm"},  // alarm: first, gaps, last
        {1, 0x21, "Temperature-Humidity Sensor Alarm"},
        {1, 0x22, ""},
        {1, 0x2D, ""},
        {1, 0x2E, "Detector Tamper-proof"},
        {1, 0x32, ""},
        {1, 0x33, ""},
        {1, 0x35, "Zone Module Reset"},
        {1, 0x36, ""},
        {2, 0x1F, "HDD Full"},  // exception
        {2, 0x21, ""},
        {2, 0x2F, ""},
        {2, 0x3A, ""},
        {2, 0x3C, "Zone module restore"},
        {2, 0x3D, ""},
        {3, 0x4A, "Edit Printer Parameter"},  // operation
        {3, 0x4B, ""},
        {3, 0x4C, ""},
        {3, 0x68, ""},
        {3, 0x6E, ""},
        {3, 0x82, ""},
        {3, 0xEF, ""},
        {3, 0xF3, "Remote Para Factory Default"},
        {3, 0xF4, ""},
        {4, 0x01, "B Code Synchronization"},  // event
        {4, 0x04, ""},
        {4, 0x05, ""},
        {4, 0x0F, "Keyboard locked"},
        {4, 0x10, ""},
        {0, 0x03, ""},  // no table
        {5, 0x03, ""},
        {-1, 0x03, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(com::GetAlarmHostLogMinorType(c.major, c.minor), c.text) << c.major << "/" << c.minor;
    for (int major = 1; major <= 4; ++major) {
        for (int minor : {0, -1, INT_MIN})
            EXPECT_TRUE(com::GetAlarmHostLogMinorType(major, minor).isEmpty()) << major << "/" << minor;
    }
}

TEST(AlarmHostLogTextTest, EachMinorTableHasTextForExactlyTheListedCodes)
{
    const struct
    {
        const char* what;
        QString (*text)(int);
        int codes;
    } tables[] = {
        {"alarm", com::GetAlarmHostAlarmLogMinorType, 39},
        {"exception", com::GetAlarmHostExceptionLogMinorType, 57},
        {"operation", com::GetAlarmHostOperationLogMinorType, 124},
        {"event", com::GetAlarmHostEventLogMinorType, 13},
    };
    for (const auto& table : tables) {
        int codes = 0;
        std::set<QString> texts;
        for (int code = -2; code <= 0x10000; ++code) {
            const QString text = table.text(code);
            if (!text.isEmpty()) {
                ++codes;
                texts.insert(text);
            }
        }
        EXPECT_EQ(codes, table.codes) << table.what;
        EXPECT_EQ(int(texts.size()), table.codes) << table.what << ": one text of its own per code";
    }
}

}  // namespace alarm_host_log_text_test
}  // namespace corvane::test
