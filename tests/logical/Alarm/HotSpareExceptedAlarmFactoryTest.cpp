#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace hot_spare_factory_test {

constexpr int kCommand = 0x4006;

class HotSpareExceptedAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CHotSpareExceptedAlarmFactory m_factory;
};

TEST_F(HotSpareExceptedAlarmFactoryTest, OnlyAReportOfItsStatedLengthIsTaken)
{
    const struct
    {
        const char* name;
        std::uint32_t stated;
        unsigned int length;
        bool raised;
    } cases[] = {
        {"stated and handed 408", 408, 408, true},
        {"stated 400, handed 408", 400, 408, false},
        {"stated and handed 500", 500, 500, true},
        {"stated and handed 100: shorter than the record", 100, 100, false},
        {"stated 408, handed 3", 408, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tagNVX_HOTSPARE_ALARM report{};
        report.dwSize = c.stated;
        const auto begins = Raise(m_factory, kCommand, report, c.length);
        ASSERT_EQ(begins.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_EQ(begins[0].alarmType, 2100);
            EXPECT_EQ(begins[0].objectType, IAlarm::ObjectNone);
            EXPECT_EQ(begins[0].deviceGUID, kDeviceGUID);
        }
    }
    tagNVX_HOTSPARE_ALARM report{};
    report.dwSize = sizeof report;
    EXPECT_TRUE(Raise(m_factory, kCommand, report, sizeof report, 99).empty()) << "an unknown device";
}

}  // namespace hot_spare_factory_test
}  // namespace corvane::test
