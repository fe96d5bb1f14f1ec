#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"

namespace corvane::test {
namespace face_detect_with_pic_factory_test {

class FaceDetectWithPicAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CFaceDetectWithPicAlarmFactory m_factory;
};

TEST_F(FaceDetectWithPicAlarmFactoryTest, AReportWithPictureAlwaysRaisesAFaceDetection)
{
    struct Case
    {
        const char* what;
        std::uint8_t channel;
        std::uint16_t channelEx;
        std::string picture;
        unsigned int length;
        int channelRaised;  // 0: none
    };
    const Case cases[] = {
        {"narrow channel", 2, 0, "pic-a", 912, 2},  {"wide channel", 2, 257, "pic-b", 912, 0},
        {"wide known", 2, 300, "pic-c", 912, 300},  {"no picture", 5, 0, "", 912, 5},
        {"unknown channel", 9, 0, "pic-d", 912, 0}, {"short buffer", 2, 0, "pic-e", 911, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_FACEDETECT_WITHPIC_ALARM report{};
        report.byChannel = c.channel;
        report.wChannelEx = c.channelEx;
        Point(report.pPicData, report.dwPicLen, c.picture);
        const auto alarms = Raise(m_factory, 0x4010, report, c.length);
        ASSERT_EQ(alarms.size(), c.channelRaised ? 1u : 0u);
        if (!c.channelRaised)
            continue;
        EXPECT_EQ(alarms[0].type, 100102);
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channelRaised));
        EXPECT_EQ(alarms[0].picture, c.picture.empty() ? "gone" : c.picture);
    }
}

}  // namespace face_detect_with_pic_factory_test
}  // namespace corvane::test
