#include "logical/Alarm/FaceDetectAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"

namespace corvane::test {
namespace face_detect_factory_test {

class FaceDetectAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CFaceDetectAlarmFactory m_factory;
};

TEST_F(FaceDetectAlarmFactoryTest, ThePictureKindChoosesTheAlarmType)
{
    struct Case
    {
        std::uint8_t kind;
        std::uint8_t channel;
        std::uint16_t channelEx;
        long type;  // 0: none
        int channelRaised;
    };
    const Case cases[] = {
        {0, 2, 0, 100301, 2}, {1, 2, 0, 100302, 2},     {2, 2, 0, 100303, 2}, {3, 2, 0, 100304, 2},
        {4, 2, 0, 100305, 2}, {5, 2, 0, 0, 0},          {255, 2, 0, 0, 0},    {3, 2, 260, 100304, 260},
        {3, 9, 0, 0, 0},      {3, 0, 260, 100304, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " channel " << int(c.channel) << "/"
                                        << c.channelEx);
        NVX_FACEDETECT_ALARM report{};
        report.byFacePicKind = c.kind;
        report.byChannel = c.channel;
        report.wChannelEx = c.channelEx;
        const std::string picture = "face-kind-" + std::to_string(c.kind);
        Point(report.pPicData, report.dwPicLen, picture);
        const auto alarms = Raise(m_factory, 0x1106, report);
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channelRaised));
        EXPECT_EQ(alarms[0].picture, picture);
        EXPECT_EQ(alarms[0].picture2, "gone");
        EXPECT_EQ(alarms[0].occurredTime, alarms[0].triggerTime);
    }
}

}  // namespace face_detect_factory_test
}  // namespace corvane::test
