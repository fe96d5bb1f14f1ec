#include "logical/Alarm/AlarmStorageDetectionFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace storage_detection_factory_test {

constexpr int kCommand = 0x4015;

class AlarmStorageDetectionFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    static tagNVX_STORAGE_DETECTION_ALARM Report(std::uint8_t channel, std::uint8_t state)
    {
        tagNVX_STORAGE_DETECTION_ALARM report{};
        report.byChannel = channel;
        report.byHealthState = state;
        report.wBadSectorNumber = 12;
        report.wPowerFailureTimes = 2;
        return report;
    }

    CAlarmStorageDetectionFactory m_factory;
};

TEST_F(AlarmStorageDetectionFactoryTest, TheStateNamesTheHealthOfTheChannelsDisk)
{
    const struct
    {
        std::uint8_t state;
        const char* text;
    } cases[] = {{0, "Good"}, {1, "Bad"}, {2, "Damaged"}, {3, "Unknown"}, {9, "Unknown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        const auto begins = Raise(m_factory, kCommand, Report(2, c.state));
        ASSERT_EQ(begins.size(), 1u);
        EXPECT_EQ(begins[0].alarmType, 100902);
        EXPECT_EQ(begins[0].objectGUID, ChannelOf(m_site, 2));
        EXPECT_EQ(begins[0].details,
                  std::string("Status:") + c.text + ",Bad Sector Number:12,Abnormal Power Failure Times:2");
    }
}

TEST_F(AlarmStorageDetectionFactoryTest, AnUnknownChannelOrAShortBufferRaisesNothing)
{
    EXPECT_TRUE(Raise(m_factory, kCommand, Report(7, 1)).empty());
    ExpectShortBufferDropped(m_factory, kCommand, Report(1, 1));
}

}  // namespace storage_detection_factory_test
}  // namespace corvane::test
