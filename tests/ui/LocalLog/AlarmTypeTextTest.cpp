#include "ui/LocalLog/AlarmTypeText.h"

#include <gtest/gtest.h>

#include <set>

#include "logical/PublicInterface/AlarmType.h"

namespace corvane::test {
namespace alarm_type_text_test {

QString Text(int type)
{
    return AlarmTypeToText(corvane::Alarm::AlarmType(type));
}

TEST(AlarmTypeTextTest, EachListedCodeHasItsTextExactly)
{
    const struct
    {
        int type;
        const char* text;
    } cases[] = {
        {0, "Sensor Alarm"},            // first
        {206000, "Zone Event"},         // last
        {3, "Motion Detection Alarm"},  // differs from 205000 in wording
        {205000, "Motion Detect Alarm"},
        {2, "Video lost Alarm"},  // differs from 421 in letter case
        {421, "Video Loss Alarm"},
        {205002, "Video Loss Alarm"},
        {1400, "Analog Up4 Alarm"},  // upper limits count down as the code rises
        {1401, "Analog Up3 Alarm"},
        {1403, "Analog Up1 Alarm"},
        {1404, "Analog Down1 Alarm"},
        {1407, "Analog Down4 Alarm"},
        {1408, "Analog Fault Alarm"},
        {2002, "Subsystem  is abnormal"},  // two blanks
        {200026, "Reset Watchdog "},       // trailing blank
        {202093, "Open Door by Legal Card "},
        {202108, "The status of the door is normally closed or dormant authentication fails"},
        {17, "Video Quality Diagnostics Alarm"},
        {18, "Video Quality Diagnostics Alarm"},
        {205006, "Scene Change Detection Alarm"},
        {205007, "Scene Change Detection Alarm"},
        {100608, "Video Intercom Event"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.type), c.text) << c.type;
}

TEST(AlarmTypeTextTest, CodesMissingFromTheTableHaveNoText)
{
    for (int type : {-1, -1400, 11, 14, 19, 23, 27, 29, 299, 1409, 100019, 205499, 206001, 0x7fffffff})
        EXPECT_TRUE(Text(type).isNull()) << type;
}

// The table is whole: as many codes and distinct texts as the vocabulary
// lists, and the plug-ins' name gives the same text for every value.
TEST(AlarmTypeTextTest, HasTextForExactlyTheListedCodesAndBothNamesAgree)
{
    int codes = 0;
    std::set<QString> texts;
    for (int type = -2; type <= 206002; ++type) {
        const QString text = Text(type);
        ASSERT_EQ(com::AlarmTypeToString(corvane::Alarm::AlarmType(type)), text) << type;
        if (text.isNull())
            continue;
        EXPECT_FALSE(text.isEmpty()) << type;
        ++codes;
        // The analog texts differ by their number; count their source once.
        texts.insert(type >= 1400 && type <= 1407 ? text.left(text.size() - 7) : text);
    }
    EXPECT_EQ(codes, 553);
    EXPECT_EQ(texts.size(), 535u);
}

}  // namespace alarm_type_text_test
}  // namespace corvane::test
