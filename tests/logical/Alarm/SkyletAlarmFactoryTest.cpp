#include "logical/Alarm/SkyletAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AlarmSiteTest.h"
#include "DevicePlugins/SkyletManager.h"
#include "logical/Alarm/ISkyletAlarmPulse.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace skylet_factory_test {

// The picture URL the pulse of each begun cloud alarm carries.
class CUrlListener : public CRecordingAlarmListener
{
public:
    void BeginAlarm(const IAlarm* alarm) override
    {
        const auto* pulse = dynamic_cast<const ISkyletAlarmPulse*>(alarm->GetLastAlarmPulse());
        urls.push_back(pulse ? pulse->GetSkyletPicURL() : "no cloud pulse");
    }

    std::vector<std::string> urls;  // the center's thread is the test's
};

class SkyletAlarmFactoryTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        ASSERT_TRUE(AddCloudCamera(m_site));
        Registry().SetIAbstractSkyletManager(&m_skylet);
        Center().RegisterListener(&m_urls);
        Center().RunCycle();
    }
    void TearDown() override
    {
        Center().UnregisterListener(&m_urls);
        Registry().SetIAbstractSkyletManager(nullptr);
        AlarmSiteTest::TearDown();
    }

    std::vector<AlarmEvent> RaiseDocument(const std::string& document)
    {
        m_urls.urls.clear();
        m_factory.ReceiveRawData("first", document, "third");
        std::vector<AlarmEvent> begins = BeginsOf(Cycle());
        return begins;
    }

    DevicePlugins::CSkyletManager m_skylet{m_site};
    CSkyletAlarmFactory m_factory;
    CUrlListener m_urls;
};

TEST_F(SkyletAlarmFactoryTest, KnownKindsOfAKnownChannelAreAlarms)
{
    const struct
    {
        const char* name;
        const char* document;
        long type;  // 0: none
        const char* log;
    } cases[] = {
        {"motion", R"({"alarmType":"10002","deviceSeril":"CLD-41","channelID":"1","alarmPicUrl":"https://p/1.jpg"})",
         205000, ""},
        {"PIR", R"({"alarmType":"10000","deviceSeril":"CLD-41","channelID":"1"})", 205017, ""},
        {"scene change 10020", R"({"alarmType":"10020","deviceSeril":"CLD-41","channelID":"1"})", 205006, ""},
        {"scene change 10021", R"({"alarmType":"10021","deviceSeril":"CLD-41","channelID":"1"})", 205007, ""},
        {"a kind as a number", R"({"alarmType":10002,"deviceSeril":"CLD-41","channelID":"1"})", 0,
         "Invalid skylet alarm type : [ -1 ]."},
        {"a rejected kind", R"({"alarmType":"10001","deviceSeril":"CLD-41","channelID":"1"})", 0,
         "Invalid skylet alarm type : [ 10001 ]."},
        {"an unknown serial", R"({"alarmType":"10002","deviceSeril":"CLD-99","channelID":"1"})", 0,
         "Faild to found device : [ CLD-99 ]."},
        {"an unknown channel", R"({"alarmType":"10002","deviceSeril":"CLD-41","channelID":"4"})", 0,
         "Faild to found strDeviceSN : [ CLD-41 ], idChannel : [ 4 ]."},
        {"empty", "", 0, "Parse failed!"},
        {"null", "null", 0, "Parse failed!"},
        {"an array", "[1]", 0, "Parse failed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto begins = RaiseDocument(c.document);
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].objectType, IAlarm::ObjectSkyletChannel);
            EXPECT_EQ(begins[0].objectID, 77u);
            EXPECT_EQ(begins[0].objectName, "Roof");
            EXPECT_EQ(begins[0].category, Device::CloudDevice);
        } else {
            EXPECT_TRUE(log.Contains(c.log)) << log.Text();
        }
    }
}

TEST_F(SkyletAlarmFactoryTest, ThePulseCarriesThePictureAddress)
{
    RaiseDocument(R"({"alarmType":"10002","deviceSeril":"CLD-41","channelID":"1","alarmPicUrl":"https://p/1.jpg"})");
    RaiseDocument(R"({"alarmType":"10002","deviceSeril":"CLD-41","channelID":"1"})");
    ASSERT_EQ(m_urls.urls.size(), 1u);
    EXPECT_EQ(m_urls.urls[0], "") << "without an address";
}

TEST_F(SkyletAlarmFactoryTest, TheTableCoversTheKindsFrom10000To10030)
{
    EXPECT_EQ(long(details::SkyletAlarm2AlarmType(10030)), 205016);
    EXPECT_EQ(long(details::SkyletAlarm2AlarmType(10031)), 205499);
    EXPECT_EQ(long(details::SkyletAlarm2AlarmType(9999)), 205499);
    EXPECT_EQ(long(details::SkyletAlarm2AlarmType(-1)), 205499);
}

TEST_F(SkyletAlarmFactoryTest, TheCenterHandsItTheCloudMessages)
{
    Center().InitCenter();
    Center().ReceiveOpenSDKAlarmData("a", R"({"alarmType":"10002","deviceSeril":"CLD-41","channelID":"1"})", "c");
    Center().ReceiveOpenSDKAlarmData(nullptr, "{}", "c");
    DrainAlarmFactoryLoop();
    Center().UninitCenter();
    int begins = 0;
    for (const AlarmEvent& event : Cycle())
        begins += event.kind == AlarmEvent::Begin;
    EXPECT_EQ(begins, 1);
}

}  // namespace skylet_factory_test
}  // namespace corvane::test
