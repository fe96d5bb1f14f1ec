#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "Alarm/AnalysisFactoryTest.h"
#include "logical/Alarm/AlarmCenterDetails.h"

namespace corvane::test {
namespace face_snap_match_test {

constexpr int kCommand = 0x2902;

class FaceSnapMatchAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CFaceSnapMatchAlarmFactory m_factory;
};

TEST(FaceSnapMatchEntryTest, TheCenterMakesItButNoCommandLeadsToIt)
{
    int made = 0;
    for (const details::FactoryMaker& maker : details::AlarmFactoryMakers()) {
        const std::unique_ptr<CBaseAlarmFactory> factory = maker.make();
        if (dynamic_cast<CFaceSnapMatchAlarmFactory*>(factory.get())) {
            ++made;
            EXPECT_TRUE(maker.commands.empty());
        }
    }
    EXPECT_EQ(made, 1);
}

TEST(FaceSnapMatchDetailsTest, SimilarityNameGenderAndAgeGroupRunOn)
{
    CEnglishDetailsSlots english;
    EXPECT_EQ(details::GetAlarmDetails(0.87f, 5, 1, "Alice"), "87%AliceMaleYouth");
    EXPECT_EQ(details::GetAlarmDetails(0.5f, 0, 0, ""), "50%Female");
    EXPECT_EQ(details::GetAlarmDetails(2.0f, 9, 2, "Bob"), "BobFemaleElderly") << "no percentage past 100";
}

TEST_F(FaceSnapMatchAlarmFactoryTest, TheListTypeChoosesTheAlarmAndBothPicturesGoWithIt)
{
    struct Case
    {
        const char* what;
        std::uint8_t list;
        std::uint8_t channel;
        std::string scene;
        std::string library;
        long type;  // 0: none
        const char* picture;
        const char* picture2;
    };
    const Case cases[] = {
        {"block list", 2, 1, "scene", "library", 100505, "scene", "library"},
        {"allow list", 1, 1, "scene", "library", 100506, "scene", "library"},
        {"no scene, no pictures", 2, 1, "", "library", 100505, "gone", "gone"},
        {"other list", 3, 1, "scene", "library", 0, nullptr, nullptr},
        {"unknown channel", 2, 9, "scene", "library", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_VCA_FACESNAP_MATCH_ALARM report{};
        report.byListType = c.list;
        report.byChannelNo = c.channel;
        report.byPicTransType = NVX_FACE_MATCH_PIC_BYTES;
        report.fSimilarity = 0.87f;
        std::memcpy(report.szName, "Alice", 5);
        Point(report.pScenePic, report.dwScenePicLen, c.scene);
        Point(report.pLibraryPic, report.dwLibraryPicLen, c.library);
        const auto alarms = Raise(m_factory, kCommand, report);
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].objectName, "");
        EXPECT_EQ(alarms[0].picture, c.picture);
        EXPECT_EQ(alarms[0].picture2, c.picture2);
        EXPECT_EQ(alarms[0].details.substr(0, 8), "87%Alice");
    }
}

TEST_F(FaceSnapMatchAlarmFactoryTest, AUrlLongerThan511BytesIsLeftOut)
{
    NVX_VCA_FACESNAP_MATCH_ALARM report{};
    report.byListType = 2;
    report.byChannelNo = 1;
    report.byPicTransType = NVX_FACE_MATCH_PIC_URL;
    const std::string longUrl = "http://127.0.0.1:1/" + std::string(600, 'a');
    Point(report.pScenePic, report.dwScenePicLen, longUrl);
    const auto alarms = Raise(m_factory, kCommand, report);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].picture, "gone");
}

}  // namespace face_snap_match_test
}  // namespace corvane::test
