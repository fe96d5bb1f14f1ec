#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include "Alarm/AnalysisFactoryTest.h"
#include "logical/Alarm/ThermalIntelAlarms.h"

namespace corvane::test {
namespace fire_factory_test {

constexpr int kCommand = 0x4991;

class FireDetectWithPicAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CFireDetectWithPicAlarmFactory m_factory;
};

TEST_F(FireDetectWithPicAlarmFactoryTest, TheSubKindChoosesTheAlarmAndAScanningDeviceNamesItsSubChannel)
{
    struct Case
    {
        const char* what;
        std::uint8_t kind;
        std::uint8_t channel;
        std::uint16_t channelEx;
        std::string first;
        std::string second;
        std::uint8_t waitMode;
        std::uint32_t subChannel;
        long type;  // 0: none
        int channelRaised;
        const char* picture;
        const char* picture2;
        int subChannelRaised;  // 0: the list is empty
    };
    const Case cases[] = {
        {"fire", 0, 5, 0, "ir", "visible", 0, 2, 100801, 5, "ir", "visible", 0},
        {"smoke", 1, 5, 0, "ir", "", 0, 0, 100802, 5, "ir", "gone", 0},
        {"smoke and fire", 2, 5, 0, "ir", "visible", 0, 0, 100803, 5, "ir", "visible", 0},
        {"a second picture needs a first", 0, 5, 0, "", "visible", 0, 0, 100801, 5, "gone", "gone", 0},
        {"the wide channel wins", 0, 5, 300, "ir", "", 0, 0, 100801, 300, "ir", "gone", 0},
        {"a scanning device's sub-channel", 0, 5, 0, "ir", "", 2, 2, 100801, 5, "ir", "gone", 2},
        {"an unknown sub-channel", 0, 5, 0, "ir", "", 2, 9, 100801, 5, "ir", "gone", 0},
        {"sub-kind 3", 3, 5, 0, "ir", "visible", 0, 0, 0, 0, nullptr, nullptr, 0},
        {"unknown channel", 0, 9, 0, "ir", "visible", 0, 0, 0, 0, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_FIREDETECTION_ALARM report{};
        report.bySubKind = c.kind;
        report.byChannel = c.channel;
        report.wChannelEx = c.channelEx;
        report.byFireScanWaitMode = c.waitMode;
        report.dwSubChannel = c.subChannel;
        Point(report.pBuffer, report.dwPicDataLen, c.first);
        Point(report.pVisiblePicBuf, report.dwVisiblePicLen, c.second);
        std::vector<std::string> subChannels;
        std::uint32_t waitMode = 99;
        m_alarms.inspect = [&](const IAlarm& alarm) {
            if (const auto* fire = dynamic_cast<const CFireDetectionIntelAlarm*>(&alarm)) {
                subChannels = fire->GetSubChannelIDs();
                waitMode = fire->GetFireScanWaitMode();
            }
        };
        const auto alarms = Raise(m_factory, kCommand, report);
        m_alarms.inspect = nullptr;
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].details, " ");
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channelRaised));
        EXPECT_EQ(alarms[0].picture, c.picture);
        EXPECT_EQ(alarms[0].picture2, c.picture2);
        if (c.kind == 0) {
            EXPECT_EQ(subChannels, c.subChannelRaised ? std::vector<std::string>{ChannelGUID(c.subChannelRaised)}
                                                      : std::vector<std::string>{});
            EXPECT_EQ(waitMode, c.waitMode);
        }
    }
    NVX_FIREDETECTION_ALARM shortReport{};
    shortReport.byChannel = 5;
    EXPECT_TRUE(Raise(m_factory, kCommand, shortReport, 300).empty());
}

}  // namespace fire_factory_test
}  // namespace corvane::test
