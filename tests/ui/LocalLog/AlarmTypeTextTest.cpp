#include "ui/LocalLog/AlarmTypeText.h"

#include <gtest/gtest.h>

#include "logical/Alarm/AlarmType.h"

namespace corvane::test {
namespace alarm_type_text_test {

TEST(AlarmTypeTextTest, EachListedCodeHasItsTextAndOthersNone)
{
    const struct
    {
        int type;
        const char* text;
    } cases[] = {
        {0, "Sensor Alarm"},
        {3, "Motion Detection Alarm"},
        {205000, "Motion Detect Alarm"},
        {2, "Video lost Alarm"},
        {421, "Video Loss Alarm"},
        {1400, "Analog Up4 Alarm"},
        {1403, "Analog Up1 Alarm"},
        {1404, "Analog Down1 Alarm"},
        {1407, "Analog Down4 Alarm"},
        {1408, "Analog Fault Alarm"},
        {2002, "Subsystem  is abnormal"},
        {200026, "Reset Watchdog "},
        {100608, "Video Intercom Event"},
        {206000, "Zone Event"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlarmTypeToText(corvane::Alarm::AlarmType(c.type)), c.text) << c.type;
    for (int type : {-1, 11, 27, 1409, 100019, 206001})
        EXPECT_TRUE(AlarmTypeToText(corvane::Alarm::AlarmType(type)).isNull()) << type;
}

}  // namespace alarm_type_text_test
}  // namespace corvane::test
