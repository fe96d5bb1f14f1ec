#include "logical/Alarm/SceneChangeAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/ChannelEventFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace scene_change_alarm_factory_test {

constexpr int kSceneChangeCommand = 0x1130;
constexpr long kSceneChangeAlarm = 1102;

class SceneChangeAlarmFactoryTest : public ChannelEventFactoryTest
{
protected:
    CSceneChangeAlarmFactory m_factory;
};

TEST_F(SceneChangeAlarmFactoryTest, TheExtendedChannelNumberWinsUnlessItIsZero)
{
    ExpectExtendedChannelFirst(m_factory, kSceneChangeCommand, NVX_SCENECHANGE_ALARM{}, kSceneChangeAlarm);
}

TEST_F(SceneChangeAlarmFactoryTest, OnlyAReportOfExactly280BytesIsTaken)
{
    ExpectExactLengthOnly(m_factory, kSceneChangeCommand, NVX_SCENECHANGE_ALARM{});
}

TEST_F(SceneChangeAlarmFactoryTest, AnUnknownChannelRaisesNothingAndLogsNothing)
{
    LogCapture log;
    NVX_SCENECHANGE_ALARM report{};
    report.wChannelEx = 301;
    EXPECT_TRUE(Raise(m_factory, kSceneChangeCommand, report).empty());
    EXPECT_FALSE(log.Contains("GetAbstractChannelStrcut")) << log.Text();
}

}  // namespace scene_change_alarm_factory_test
}  // namespace corvane::test
