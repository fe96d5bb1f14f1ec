#include "logical/Alarm/DataUploadAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace data_upload_factory_test {

constexpr int kCommand = 0x1129;

tagNVX_ALARMHOST_DATA_UPLOAD Sample(std::uint8_t dataKind, std::uint8_t second, std::int32_t seventh)
{
    tagNVX_ALARMHOST_DATA_UPLOAD report{};
    report.dwSize = sizeof report;
    report.byDataType = dataKind;
    report.byValue1 = 9;
    report.byValue2 = second;
    report.iValues[0] = -3;
    report.iValues[4] = seventh;
    return report;
}

class DataUploadAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CDataUploadAlarmFactory m_factory;
};

TEST_F(DataUploadAlarmFactoryTest, DataKindAndSecondValueChooseTheAlarm)
{
    const struct
    {
        const char* name;
        tagNVX_ALARMHOST_DATA_UPLOAD report;
        long type;  // 0: none
        int objectType;
        const char* text;
    } cases[] = {
        {"device information", Sample(1, 1, 0), 1900, IAlarm::ObjectDeviceInfo, "9#1#-3#0#0#0#0"},
        {"extra information", Sample(1, 2, 7), 1901, IAlarm::ObjectExtraInfo, "9#2#-3#0#0#0#7"},
        {"extra information without last value", Sample(1, 2, 0), 0, 0, ""},
        {"another second value", Sample(1, 3, 7), 0, 0, ""},
        {"another data kind", Sample(2, 1, 7), 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begins = Raise(m_factory, kCommand, c.report);
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].objectType, c.objectType);
            EXPECT_EQ(c.type == 1900 ? begins[0].details : begins[0].extraInfo, c.text);
        }
    }
}

TEST_F(DataUploadAlarmFactoryTest, AShortBufferRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Sample(1, 1, 0));
}

}  // namespace data_upload_factory_test
}  // namespace corvane::test
