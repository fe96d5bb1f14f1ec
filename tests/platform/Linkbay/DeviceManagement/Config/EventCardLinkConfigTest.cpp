// A host's linkages read one link number at a time over the site's linkage
// store, which takes linkage documents (4012) and clearings (3999) as the
// hosts do and refuses what does not fit.

#include "Linkbay/DeviceManagement/Config/EventCardLinkConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "libFoundry/Singleton.h"
#include "platform/Portico/AccessHostSite.h"

namespace event_card_link_config_test {

using namespace access_host_test;

std::string Document(int command, const std::string& data)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><table><head version=\"1.0\" charset=\"utf-8\" />"
           "<params configCmd=\"" +
           std::to_string(command) + "\" /><data>" + data + "</data></table>";
}

class EventCardLinkConfigTest : public AccessHostSite
{
protected:
    void SetUp() override
    {
        AccessHostSite::SetUp();
        simsite::DeviceInfo host = AccessHost("ACS-LINK", 21);
        host.accessLinkage.capacity = 4;
        host.accessLinkage.linkages = {{{"id", "2"}, {"model", "1"}, {"cardNo", "5501"}, {"openDoors", "1"}},
                                       {{"id", "9"}, {"openDoors", "1"}}};
        ASSERT_TRUE(Site().AddDevice(host));
    }
    static int Set(const std::string& document) { return Portico::Portico_SetDevConfig(Target("ACS-LINK"), document.c_str()); }
    static bool Read(int linkNo, lbx::EventOrCardLinkageParameters& params)
    {
        params.nLinkNo = linkNo;
        return Foundry::CSingleton<lbx::CEventCardLinkConfig>::Instance()->GetConfigParams("ACS-LINK", params);
    }
};

TEST_F(EventCardLinkConfigTest, AHostStartsWithTheLinkagesItsDescriptionGivesWithinItsCapacity)
{
    lbx::EventOrCardLinkageParameters params;
    ASSERT_TRUE(Read(2, params));
    EXPECT_EQ(params.nLinkMode, 1);
    EXPECT_EQ(params.strCardNo, "5501");
    EXPECT_EQ(params.strOpenDoors, "1");
    lbx::EventOrCardLinkageParameters free;
    ASSERT_TRUE(Read(1, free));
    EXPECT_EQ(free.nLinkNo, 1);
    EXPECT_TRUE(free.strOpenDoors.empty()) << "a free number answers its id alone";
    EXPECT_FALSE(Read(5, free)) << "beyond the capacity of 4, where the description's link 9 is not kept";
}

TEST_F(EventCardLinkConfigTest, TheHostStoresALinkageDocumentOnlyWhenItFits)
{
    const std::string good = "<linkageBasic id=\"3\" model=\"0\" cardNo=\"\" mac=\"\" mainEventType=\"2\" "
                             "subEventType=\"198400\" eventSourceID=\"1\" /><linkageInfo alarmOuts=\"1,2\" "
                             "capturePic=\"1\" audioPlayId=\"0\" />";
    struct Case
    {
        const char* name;
        std::string document;
        bool stored;
    };
    const Case cases[] = {
        {"a linkage", Document(4012, good), true},
        {"a link number beyond the capacity", Document(4012, "<linkageBasic id=\"5\" /><linkageInfo alarmOuts=\"1\" />"),
         false},
        {"no link number", Document(4012, "<linkageInfo alarmOuts=\"1\" />"), false},
        {"a number that is no number", Document(4012, "<linkageBasic id=\"3\" model=\"x\" />"), false},
        {"a key the document does not have", Document(4012, "<linkageBasic id=\"3\" colour=\"red\" />"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Set(c.document) == 0, c.stored);
    }
    lbx::EventOrCardLinkageParameters params;
    ASSERT_TRUE(Read(3, params));
    EXPECT_EQ(params.nEventCode, 198400);
    EXPECT_EQ(params.nEventSourceID, 1);
    EXPECT_EQ(params.strAlarmOutsOn, "1,2");
    EXPECT_EQ(params.nCapturePic, 1);
}

TEST_F(EventCardLinkConfigTest, OnlyTheClearingRequestEmptiesTheHost)
{
    const std::string clear = "<devparam id=\"1\" cfgKey=\"clearParam\" cfgValue=\"17\" optValue=\"\" />";
    EXPECT_NE(Set(Document(3999, "<devparam id=\"1\" cfgKey=\"clearParam\" cfgValue=\"16\" />")), 0);
    lbx::EventOrCardLinkageParameters params;
    ASSERT_TRUE(Read(2, params));
    EXPECT_EQ(params.strCardNo, "5501") << "a wrong request clears nothing";
    ASSERT_EQ(Set(Document(3999, clear)), 0);
    lbx::EventOrCardLinkageParameters cleared;
    ASSERT_TRUE(Read(2, cleared));
    EXPECT_TRUE(cleared.strCardNo.empty());
}

TEST_F(EventCardLinkConfigTest, AFailureScriptedForOneLinkNumberFailsOnlyItsRead)
{
    Hosts().Linkages().SetFailure("ACS-LINK", simsite::kLinkageReadCommand, 2, 23);
    lbx::EventOrCardLinkageParameters params;
    EXPECT_FALSE(Read(2, params));
    EXPECT_EQ(Portico::Portico_GetLastError().code, 23);
    EXPECT_TRUE(Read(1, params));
    const std::vector<simsite::SdkCall> calls = Site().GetCalls("Portico_GetDevConfig");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().arguments, (std::vector<std::string>{"ACS-LINK", "4013", "1"})) << "journalled by number";
}

}  // namespace event_card_link_config_test
