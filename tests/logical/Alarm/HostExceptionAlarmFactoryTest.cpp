#include "logical/Alarm/HostExceptionAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace host_exception_factory_test {

constexpr int kCommand = 0x1123;

class HostExceptionAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    static tagNVX_ALARMHOST_EXCEPTION Report(std::uint32_t type)
    {
        tagNVX_ALARMHOST_EXCEPTION report{};
        report.dwSize = sizeof report;
        report.dwExceptionType = type;
        return report;
    }

    CHostExceptionAlarmFactory m_factory;
};

TEST_F(HostExceptionAlarmFactoryTest, RestoringTypesRaiseNothingAndTheOthersNameTheirType)
{
    for (const std::uint32_t type : {2u, 4u, 6u, 8u, 10u, 12u, 15u, 17u, 19u, 21u})
        EXPECT_TRUE(Raise(m_factory, kCommand, Report(type)).empty()) << type;
    for (const std::uint32_t type : {0u, 1u, 3u, 13u, 14u, 16u, 20u, 22u, 1000u, 0xFFFFFFFFu}) {
        const auto begins = Raise(m_factory, kCommand, Report(type));
        ASSERT_EQ(begins.size(), 1u) << type;
        EXPECT_EQ(begins[0].alarmType, 1500);
        EXPECT_EQ(begins[0].objectType, IAlarm::ObjectExtraInfo);
        EXPECT_EQ(begins[0].extraInfo, std::to_string(type));
    }
}

TEST_F(HostExceptionAlarmFactoryTest, AShortBufferOrAnUnknownDeviceRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Report(3));
    EXPECT_TRUE(Raise(m_factory, kCommand, Report(3), sizeof(tagNVX_ALARMHOST_EXCEPTION), 99).empty());
}

}  // namespace host_exception_factory_test
}  // namespace corvane::test
