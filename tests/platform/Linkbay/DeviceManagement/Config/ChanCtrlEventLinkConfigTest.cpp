// The channel-controller lane-event linkage exchanged with the site's
// access-control devices: what is written reads back whole, replies that are
// no whole list are refused, and gateway failures and latency reach the caller.

#include "Linkbay/DeviceManagement/Config/ChanCtrlEventLinkConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Portico/AccessHostSite.h"
#include "support/LogCapture.h"

namespace chan_ctrl_event_link_config_test {

using namespace access_host_test;
using lbx::ChanCtrlEventLinkParam;
using lbx::ChanCtrlEventLinkParameters;

const std::vector<simsite::LaneEventLink> kSixLaneEvents = {
    {1, "1", ""}, {2, "1,2", "1,2"}, {3, "2", ""}, {4, "", "2"}, {5, "", ""}, {6, "1,2", "1"}};

ChanCtrlEventLinkParameters Params(const std::vector<ChanCtrlEventLinkParam>& links)
{
    return ChanCtrlEventLinkParameters{links};
}

ChanCtrlEventLinkParameters SixEvents()
{
    ChanCtrlEventLinkParameters params;
    for (const simsite::LaneEventLink& link : kSixLaneEvents)
        params.vecEventLink.push_back({link.eventType, link.masterAlarmOut, link.slaveAlarmOut});
    return params;
}

std::string Reply(const std::string& data)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table><head version=\"1.0\" charset=\"utf-8\"/>"
           "<params configCmd=\"4030\"/><data>" +
           data + "</data></table>";
}

std::string Param(const std::string& key, const std::string& value)
{
    return "<devparam cfgKey=\"" + key + "\" cfgValue=\"" + value + "\"/>";
}

class ChanCtrlEventLinkConfigTest : public AccessHostSite
{
protected:
    void SetUp() override
    {
        AccessHostSite::SetUp();
        Site().ChanCtrlLinks().SetLinks(kHostA, kSixLaneEvents);
    }

    static Foundry::Error::_ErrorCode Gateway(std::int32_t code) { return {Foundry::Error::kSourceNetSDK, code}; }

    lbx::CChanCtrlEventLinkConfig& Config() { return *Foundry::CSingleton<lbx::CChanCtrlEventLinkConfig>::Instance(); }
};

TEST_F(ChanCtrlEventLinkConfigTest, TheDevicesLaneEventsAreReadInTheirOrder)
{
    ChanCtrlEventLinkParameters read = Params({{9, "stale", "stale"}});
    ASSERT_TRUE(Config().GetConfigParams(kHostA, read));
    EXPECT_EQ(read, SixEvents()) << "the list read replaces what the record held";
}

TEST_F(ChanCtrlEventLinkConfigTest, AWrittenListIsWhatTheDeviceKeepsAndReadsBack)
{
    const struct
    {
        const char* what;
        ChanCtrlEventLinkParameters written;
    } cases[] = {
        {"six lane events edited", Params({{1, "", ""}, {2, "2", "1,2"}, {3, "1,2", ""}, {4, "1", "1"}, {5, "", "2"},
                                           {6, "", ""}})},
        {"an event the editor calls invalid keeps its type", Params({{9, "1", ""}, {1, "", "2"}})},
        {"the order of the entries is kept", Params({{6, "1", ""}, {1, "2", ""}})},
        {"an empty list", Params({})},
        // Written as they are, these texts would end the attribute early and
        // the device would refuse the document.
        {"texts with the XML special characters", Params({{1, "1\"&<2>'", "a&amp;b"}})},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Config().SetConfigParams(kHostA, c.written)) << c.what;
        const std::optional<std::vector<simsite::LaneEventLink>> kept = Site().ChanCtrlLinks().GetLinks(kHostA);
        ASSERT_TRUE(kept) << c.what;
        ASSERT_EQ(kept->size(), c.written.vecEventLink.size()) << c.what;
        for (std::size_t i = 0; i < kept->size(); ++i) {
            EXPECT_EQ((*kept)[i].eventType, c.written.vecEventLink[i].nEventType) << c.what << " entry " << i;
            EXPECT_EQ((*kept)[i].masterAlarmOut, c.written.vecEventLink[i].strMasterAlarmOut) << c.what;
            EXPECT_EQ((*kept)[i].slaveAlarmOut, c.written.vecEventLink[i].strSlaveAlarmOut) << c.what;
        }
        lbx::CChanCtrlEventLinkConfig fresh;
        ChanCtrlEventLinkParameters read;
        ASSERT_TRUE(fresh.GetConfigParams(kHostA, read)) << c.what;
        EXPECT_EQ(read, c.written) << c.what;
    }
}

TEST_F(ChanCtrlEventLinkConfigTest, AFailedCallLeavesTheRecordAndRecordsTheGatewaysError)
{
    const ChanCtrlEventLinkParameters before = Params({{3, "1", "2"}});
    const struct
    {
        const char* what;
        const char* device;
        std::int32_t code;
    } cases[] = {
        {"a device without a channel controller", kHostB, Portico::kPorticoErrNotSupport},
        {"a device that is offline", kOfflineHost, Portico::kPorticoErrNotLoggedIn},
        {"no such device", "NO-SUCH-HOST", Portico::kPorticoErrNotConnected},
    };
    for (const auto& c : cases) {
        ChanCtrlEventLinkParameters read = before;
        corvane::test::LogCapture log;
        EXPECT_FALSE(Config().GetConfigParams(c.device, read)) << c.what;
        EXPECT_EQ(read, before) << c.what;
        EXPECT_EQ(Foundry::Error::GetLastError(), Gateway(c.code)) << c.what;
        EXPECT_TRUE(log.Contains("Failed to Portico_GetDevConfig. Device [" + std::string(c.device) + "]"))
            << log.Text();

        Foundry::Error::SetLastError({});
        EXPECT_FALSE(Config().SetConfigParams(c.device, before)) << c.what;
        EXPECT_EQ(Foundry::Error::GetLastError(), Gateway(c.code)) << c.what;
    }
    EXPECT_FALSE(Site().ChanCtrlLinks().GetLinks(kHostB)) << "a refused write gives no device a channel controller";
}

TEST_F(ChanCtrlEventLinkConfigTest, AHostFailureOrARefusedWriteKeepsTheDevicesList)
{
    Hosts().SetHostFailure(kHostA, 41);
    ChanCtrlEventLinkParameters read;
    EXPECT_FALSE(Config().GetConfigParams(kHostA, read));
    EXPECT_EQ(Foundry::Error::GetLastError(), Gateway(41));
    EXPECT_FALSE(Config().SetConfigParams(kHostA, Params({})));
    Hosts().SetHostFailure(kHostA, 0);

    Site().ScriptOutcome("Portico_SetDevConfig", simsite::Outcome::Failure(Portico::kPorticoErrTimeout));
    EXPECT_FALSE(Config().SetConfigParams(kHostA, Params({})));
    EXPECT_EQ(Foundry::Error::GetLastError(), Gateway(Portico::kPorticoErrTimeout));
    EXPECT_EQ(Site().ChanCtrlLinks().GetLinks(kHostA), kSixLaneEvents);
}

TEST_F(ChanCtrlEventLinkConfigTest, ADeviceSlowerThanTheCallTimeOutGivesNoList)
{
    std::vector<int> pauses;
    Hosts().SetPause([&pauses](int milliseconds) { pauses.push_back(milliseconds); });
    Portico::Portico_SetCallTimeout(500);
    Hosts().SetLatency(kHostA, {200, false});
    ChanCtrlEventLinkParameters read;
    ASSERT_TRUE(Config().GetConfigParams(kHostA, read));
    EXPECT_EQ(read, SixEvents());

    Hosts().SetLatency(kHostA, {800, false});
    ChanCtrlEventLinkParameters late = Params({{1, "kept", ""}});
    EXPECT_FALSE(Config().GetConfigParams(kHostA, late));
    EXPECT_EQ(late, Params({{1, "kept", ""}}));
    EXPECT_EQ(Foundry::Error::GetLastError(), Gateway(Portico::kPorticoErrTimeout));
    EXPECT_EQ(pauses, (std::vector<int>{200, 500})) << "the device's delay, then the time-out";
}

// Replies are outside input: a list that is short, oversized or not in
// numbers would be saved back over the device's own.
TEST_F(ChanCtrlEventLinkConfigTest, AReplyThatIsNoWholeListIsRefused)
{
    const std::string entry1 =
        Param("eventType_1", "1") + Param("masterAlarmOut_1", "1") + Param("slaveAlarmOut_1", "");
    const struct
    {
        const char* what;
        std::string data;
    } cases[] = {
        {"no count", entry1},
        {"a count that is no number", Param("linkCount", "one") + entry1},
        {"a negative count", Param("linkCount", "-1")},
        {"more entries than a controller has", Param("linkCount", "65") + entry1},
        {"fewer entries than counted", Param("linkCount", "2") + entry1},
        {"an entry without its slave outputs",
         Param("linkCount", "1") + Param("eventType_1", "1") + Param("masterAlarmOut_1", "1")},
        {"an event type that is no number",
         Param("linkCount", "1") + Param("eventType_1", "1x") + Param("masterAlarmOut_1", "1") +
             Param("slaveAlarmOut_1", "")},
        {"no data at all", ""},
    };
    for (const auto& c : cases) {
        ChanCtrlEventLinkParameters read = Params({{2, "kept", ""}});
        Hosts().ScriptReply(kHostA, Reply(c.data));
        corvane::test::LogCapture log;
        EXPECT_FALSE(Config().GetConfigParams(kHostA, read)) << c.what;
        EXPECT_EQ(read, Params({{2, "kept", ""}})) << c.what;
        EXPECT_EQ(Foundry::Error::GetLastError(), Gateway(Portico::kPorticoErrBadDocument)) << c.what;
        EXPECT_TRUE(log.Contains("Channel-controller linkage of device [ACS-HOST-A] not read")) << log.Text();
    }

    Hosts().ScriptReply(kHostA, Reply(Param("linkCount", "0")));
    ChanCtrlEventLinkParameters none = Params({{2, "kept", ""}});
    ASSERT_TRUE(Config().GetConfigParams(kHostA, none)) << "a controller may link no event";
    EXPECT_EQ(none, Params({}));
}

}  // namespace chan_ctrl_event_link_config_test
