#include "logical/Alarm/FaceSnapAlarmResultFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"

namespace corvane::test {
namespace face_snap_result_test {

constexpr int kCommand = 0x1112;

std::uint32_t PackedTime(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second)
{
    return (year << 26) | (month << 22) | (day << 17) | (hour << 12) | (minute << 6) | second;
}

class FaceSnapAlarmResultFactoryTest : public AnalysisFactoryTest
{
protected:
    CFaceSnapAlarmResultFactory m_factory;
};

TEST(FaceSnapDetailsTest, TheLineNamesWhatTheCameraReadAndEndsInABlank)
{
    CEnglishDetailsSlots english;
    struct Case
    {
        int ageGroup;
        int gender;
        int glasses;
        float dwell;
        int faceID;
        const char* line;
    };
    const Case cases[] = {
        {5, 1, 1, 2.5f, 17,
         "Capture Time:2021-3-5 9:7:2, Face ID:17, Face Score:85, Youth, Male, No Glasses, Dwell Time:2.5s "},
        {0, 0, 0, 3.0f, -1,
         "Capture Time:2021-3-5 9:7:2, Face ID:-1, Face Score:85, Age Group:Unknown, Gender:Unknown, Wear "
         "Glasses:Unknown, Dwell Time:3s "},
        {10, 2, 2, 0.5f, 17,
         "Capture Time:2021-3-5 9:7:2, Face ID:17, Face Score:85, Age Group:Unknown, Female, Wear Glasses, Dwell "
         "Time:0.5s "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(details::GetAlarmDetails(PackedTime(21, 3, 5, 9, 7, 2), c.faceID, 85, c.ageGroup, c.gender, c.glasses,
                                           c.dwell),
                  c.line);
}

TEST_F(FaceSnapAlarmResultFactoryTest, TheSmartFlagChoosesTheAlarmAndTheChannelIsTheWideOneFirst)
{
    struct Case
    {
        const char* what;
        std::uint8_t smart;
        std::uint8_t channel;
        std::uint16_t channelEx;
        std::string picture;
        long type;  // 0: none
        int channelRaised;
        bool hasDetails;
    };
    const Case cases[] = {
        {"face capture", 0, 3, 0, "face-1", 100101, 3, true},
        {"face detection", 1, 3, 0, "face-2", 1001, 3, false},
        {"the wide channel wins", 0, 3, 300, "face-3", 100101, 300, true},
        {"no picture", 0, 4, 0, "", 100101, 4, true},
        {"smart flag 2", 2, 3, 0, "face-4", 0, 0, false},
        {"unknown channel", 0, 9, 0, "face-5", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_FACESNAP_RESULT report{};
        report.bySmart = c.smart;
        report.byChannel = c.channel;
        report.wChannelEx = c.channelEx;
        report.dwAbsTime = PackedTime(21, 3, 5, 9, 7, 2);
        report.byAgeGroup = 5;
        report.bySex = 1;
        report.byGlasses = 1;
        report.fStayDuration = 2.5f;
        Point(report.pPicData, report.dwPicLen, c.picture);
        const auto alarms = Raise(m_factory, kCommand, report, sizeof report + 4);
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channelRaised));
        EXPECT_EQ(alarms[0].picture, c.picture.empty() ? "gone" : c.picture);
        EXPECT_EQ(!alarms[0].details.empty(), c.hasDetails);
    }
    NVX_FACESNAP_RESULT shortReport{};
    shortReport.byChannel = 3;
    EXPECT_TRUE(Raise(m_factory, kCommand, shortReport, sizeof shortReport - 1).empty());
}

}  // namespace face_snap_result_test
}  // namespace corvane::test
