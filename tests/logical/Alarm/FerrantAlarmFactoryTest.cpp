#include "logical/Alarm/FerrantAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AlarmSiteTest.h"
#include "DevicePlugins/FerrantDeviceManager.h"

namespace corvane::test {
namespace ferrant_factory_test {

constexpr int kCommand = 100;
constexpr int kPanelID = 12;

class FerrantAlarmFactoryTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        simsite::DeviceInfo panel;
        panel.family = simsite::DeviceFamily::AlarmPanel;
        panel.id = kPanelID;
        panel.name = "Warehouse Panel";
        ASSERT_TRUE(m_site.AddDevice(panel));
        Registry().SetIAbstractFerrantDeviceManager(&m_ferrant);
    }
    void TearDown() override
    {
        Registry().SetIAbstractFerrantDeviceManager(nullptr);
        AlarmSiteTest::TearDown();
    }

    // The alarms begun for the text, told the given length (its own by default).
    std::vector<AlarmEvent> RaiseText(std::string text, int length = -1)
    {
        m_factory.ReceiveRawData(kCommand, nullptr, text.data(),
                                 length < 0 ? static_cast<unsigned int>(text.size()) : static_cast<unsigned int>(length));
        std::vector<AlarmEvent> begins = BeginsOf(Cycle());
        return begins;
    }

    DevicePlugins::CFerrantDeviceManager m_ferrant{m_site};
    CFerrantAlarmFactory m_factory;
};

TEST_F(FerrantAlarmFactoryTest, TheFlagChoosesZoneOrDeviceEvent)
{
    const struct
    {
        const char* name;
        const char* text;
        long type;  // 0: none
        int objectType;
        std::uint32_t objectID;
    } cases[] = {
        {"zone event", "12_1_5#0_Intruder in zone 5_1700000000", 206000, IAlarm::ObjectFerrantZone, 5},
        {"device event", "12_0_5#0_Intruder in zone 5_1700000000", 205500, IAlarm::ObjectFerrantDevice, kPanelID},
        {"a two-character flag", "12_01_5#0_Intruder in zone 5_1700000000", 205500, IAlarm::ObjectFerrantDevice,
         kPanelID},
        {"further fields and parts are ignored", "12_1_5_9#0_Intruder in zone 5_1700000000_x#more", 206000,
         IAlarm::ObjectFerrantZone, 5},
        {"two head fields", "12_1#0_Intruder in zone 5_1700000000", 0, 0, 0},
        {"no #", "12_1_5", 0, 0, 0},
        {"two body fields", "12_1_5#0_Intruder in zone 5", 0, 0, 0},
        {"an unknown panel", "13_1_5#0_Intruder in zone 5_1700000000", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begins = RaiseText(c.text);
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].objectType, c.objectType);
            EXPECT_EQ(begins[0].objectID, c.objectID);
            EXPECT_EQ(begins[0].details, "Intruder in zone 5");
            EXPECT_EQ(begins[0].occurredTime, 1700000000);
            EXPECT_EQ(begins[0].category, Device::IntrusionAlarmPanel);
            EXPECT_EQ(begins[0].deviceName, "Warehouse Panel");
        }
    }
}

TEST_F(FerrantAlarmFactoryTest, ATextIsReadNoFurtherThanItsLength)
{
    const std::string text = "12_1_5#0_Intruder_1700000000";
    const auto cut = RaiseText(text + "999", static_cast<int>(text.size()));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].occurredTime, 1700000000) << "the digits past the length are not the time's";
    m_factory.ReceiveRawData(kCommand, nullptr, nullptr, 10);
    EXPECT_TRUE(Cycle().empty());
}

}  // namespace ferrant_factory_test
}  // namespace corvane::test
