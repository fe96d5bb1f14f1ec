#include "logical/Alarm/GPSAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace gps_factory_test {

constexpr int kCommand = 0x1202;
const std::string kDegree = "\xC2\xB0";

class GPSAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CGPSAlarmFactory m_factory;
};

TEST_F(GPSAlarmFactoryTest, CoordinatesAreDegreesMinutesAndSecondsWithTheUtf8Sign)
{
    const struct
    {
        unsigned int value;
        std::string text;
    } cases[] = {
        {43200000, "120" + kDegree + "0'0''"},
        {43206150, "120" + kDegree + "1'1.5''"},
        {359999, "0" + kDegree + "59'59.99''"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(details::ConvertLongitude(c.value), c.text) << c.value;
}

TEST_F(GPSAlarmFactoryTest, TheDetailsGiveTimePositionSpeedAndHeading)
{
    tagNVX_GPSALARMINFO report{};
    report.struGpsTime = {2024, 1, 2, 3, 4, 5, 0};
    report.dwLongitude = 43206150;
    report.dwLatitude = 10800000;
    report.dwDirection = 9050;
    report.wSpeed = 65535;
    report.cLongitudeType = 'E';
    report.cLatitudeType = 'N';
    const std::string expected = "Time:2024-01-02 03:04:05 Location:120" + kDegree + "1'1.5''E 30" + kDegree +
                                 "0'0''N Speed:65535 Direction:90.5" + kDegree + " ";
    EXPECT_EQ(details::GetAlarmInfo(report), expected);
    const auto begins = Raise(m_factory, kCommand, report);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].alarmType, 1601);
    EXPECT_EQ(begins[0].objectType, IAlarm::ObjectDeviceInfo);
    EXPECT_EQ(begins[0].details, expected);
}

// The letters are the device's own bytes: one that is no visible character
// (a 0 from a device without a fix, a control or a high byte) is left out
// and never lands in the text.
TEST_F(GPSAlarmFactoryTest, OnlyAVisibleHemisphereLetterIsWritten)
{
    const struct
    {
        char longitude;
        char latitude;
        const char* longitudeText;
        const char* latitudeText;
    } cases[] = {
        {'W', 'S', "W", "S"}, {'e', 'n', "e", "n"},   {'\0', 'N', "", "N"}, {'E', '\0', "E", ""},
        {'\0', '\0', "", ""}, {'\n', '\x7F', "", ""}, {' ', '\t', "", ""},  {'\xB0', '\xFF', "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.longitude) << " " << int(c.latitude));
        tagNVX_GPSALARMINFO report{};
        report.dwLongitude = 43200000;
        report.dwLatitude = 10800000;
        report.cLongitudeType = c.longitude;
        report.cLatitudeType = c.latitude;
        const std::string location = "Location:120" + kDegree + "0'0''" + c.longitudeText + " 30" + kDegree + "0'0''" +
                                     c.latitudeText + " Speed:";
        const std::string text = details::GetAlarmInfo(report);
        EXPECT_EQ(text.find('\0'), std::string::npos);
        EXPECT_NE(text.find(location), std::string::npos) << text;
        const auto begins = Raise(m_factory, kCommand, report);
        ASSERT_EQ(begins.size(), 1u);
        EXPECT_EQ(begins[0].details, text);
    }
}

TEST_F(GPSAlarmFactoryTest, AShortBufferOrAnUnknownDeviceRaisesNothing)
{
    const tagNVX_GPSALARMINFO report{};
    ExpectShortBufferDropped(m_factory, kCommand, report);
    EXPECT_TRUE(Raise(m_factory, kCommand, report, sizeof report, 99).empty());
}

}  // namespace gps_factory_test
}  // namespace corvane::test
