#include "logical/Alarm/VideoIntercomAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/SiteOrganizationManager.h"

namespace corvane::test {
namespace intercom_alarm_factory_test {

constexpr int kCommand = 0x1133;

tagNVX_VIDEO_INTERCOM_ALARM Intercom(std::uint8_t kind, const std::string& number = "", std::uint8_t zone = 0)
{
    tagNVX_VIDEO_INTERCOM_ALARM report{};
    report.dwSize = sizeof report;
    std::memcpy(report.byDevNumber, number.data(), std::min<std::size_t>(32, number.size()));
    report.byAlarmType = kind;
    report.byZoneType = zone;
    return report;
}

class VideoIntercomAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    void SetUp() override
    {
        DeviceAlarmFactoryTest::SetUp();
        simsite::DeviceInfo station = *m_site.FindDevice(kLoginID);
        station.organization = {{"", 101, "Flat 1-101"}};
        ASSERT_TRUE(m_site.RemoveDevice(kLoginID));
        ASSERT_TRUE(m_site.AddDevice(kLoginID, station));
        Controller().SetOrganizationManager(&m_organization);
    }
    void TearDown() override
    {
        Controller().SetOrganizationManager(nullptr);
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        DeviceAlarmFactoryTest::TearDown();
    }

    static CPublicClientController& Controller()
    {
        return *CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    DevicePlugins::CSiteOrganizationManager m_organization{m_site};
    CVideoIntercomAlarmFactory m_factory;
};

TEST_F(VideoIntercomAlarmFactoryTest, TheKindGivesTypeAndText)
{
    const struct
    {
        tagNVX_VIDEO_INTERCOM_ALARM report;
        long type;  // 0: none
        const char* text;
    } cases[] = {
        {Intercom(1, "", 11), 100601, "Zone Alarm_Gas Alarm"},
        {Intercom(1, "", 5), 100601, "Zone Alarm_"},
        {Intercom(7), 100607, "SOS Alarm"},
        {Intercom(8), 100609, "Talk Alarm"},
        {Intercom(13), 100614, "Smart Lock Low Power Alarm"},
        {Intercom(0), 0, ""},
        {Intercom(14), 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto begins = Raise(m_factory, kCommand, c.report);
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].details, c.text);
            EXPECT_EQ(begins[0].deviceName, kDeviceName);
        }
    }
}

TEST_F(VideoIntercomAlarmFactoryTest, AStationNumberNamesItsFlat)
{
    const struct
    {
        const char* name;
        std::string number;
        bool raised;
        const char* deviceName;
        int category;
    } cases[] = {
        {"flat 101", "10000100101", true, "Flat 1-101", 17},
        {"a flat the tree lacks: dropped", "10000100102", false, "", 0},
        {"ten characters", "1000010010", true, kDeviceName, 0},
        {"twelve characters", "100001001011", true, kDeviceName, 0},
        {"000 in places 7 to 9", "10000100001", true, kDeviceName, 0},
        {"a management centre", "10000000101", true, kDeviceName, 0},
        {"letters read as entry 0", "100001abcde", true, kDeviceName, 0},
        {"a number filling its field", std::string(32, '1'), true, kDeviceName, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begins = Raise(m_factory, kCommand, Intercom(2, c.number));
        ASSERT_EQ(begins.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_EQ(begins[0].deviceName, c.deviceName);
            EXPECT_EQ(begins[0].category, c.category);
        }
    }
    Controller().SetOrganizationManager(nullptr);
    EXPECT_TRUE(Raise(m_factory, kCommand, Intercom(2, "10000100101")).empty()) << "no organisation tree";
}

TEST_F(VideoIntercomAlarmFactoryTest, AShortBufferRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Intercom(2));
}

}  // namespace intercom_alarm_factory_test
}  // namespace corvane::test
