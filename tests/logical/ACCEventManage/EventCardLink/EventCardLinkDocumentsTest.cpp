// The linkage record's documents as the hosts expect them, byte for byte,
// and the emptiness tests of a record and of a read link number.

#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"

#include "Linkbay/DeviceManagement/Config/EventCardLinkConfig.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkSite.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace event_card_link_test {

const char kDocumentStart[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<table>\n"
    "    <head version=\"1.0\" charset=\"utf-8\" />\n";

TEST(EventCardLinkDocumentsTest, TheDocumentsAreWrittenByteForByte)
{
    ACC::EventCardLinkStruct capture;
    capture.capturePic = true;
    ACC::EventCardLinkStruct unlisted;
    unlisted.hostId = "HOST";
    unlisted.subType = 13;
    unlisted.audioPlayEnable = true;
    const std::string defaultInfo =
        "<linkageInfo alarmOuts=\"\" alarmOutsClose=\"\" openDoors=\"\" closeDoors=\"\" normalOpens=\"\" "
        "normalCloses=\"\" mainDevBuzzer=\"0\" mainDevBuzzerClose=\"0\" readerBuzzers=\"\" readerBuzzersClose=\"\" "
        "alarmIns=\"\" alarmInsClose=\"\" capturePic=\"0\" recordVideo=\"0\" audioPlayId=\"0\" audioPlayMode=\"0\" />";
    const std::string defaultBasic = "<linkageBasic id=\"1\" model=\"-1\" cardNo=\"\" mac=\"\" mainEventType=\"0\" "
                                     "subEventType=\"0\" eventSourceID=\"0\" />";
    const auto linkage = [&](const std::string& basic, const std::string& info) {
        return std::string(kDocumentStart) + "    <params configCmd=\"4012\" />\n    <data>\n        " + basic +
               "\n        " + info + "\n    </data>\n</table>\n";
    };
    std::string captureInfo = defaultInfo;
    captureInfo.replace(captureInfo.find("capturePic=\"0\""), 14, "capturePic=\"1\"");
    struct Case
    {
        const char* name;
        std::function<std::string()> write;
        std::string expected;
    };
    const Case cases[] = {
        {"a default record", [] { std::string xml; ACC::CreatXML(xml, {}); return xml; },
         linkage(defaultBasic, defaultInfo)},
        {"capture on, video off", [&] { std::string xml; ACC::CreatXML(xml, capture); return xml; },
         linkage(defaultBasic, captureInfo)},
        {"host, sub-type and audio switch are not written",
         [&] { std::string xml; ACC::CreatXML(xml, unlisted); return xml; }, linkage(defaultBasic, defaultInfo)},
        {"the clearing document", [] { return ACC::CreatClearXML(); },
         std::string(kDocumentStart) +
             "    <params configCmd=\"3999\" />\n    <data>\n"
             "        <devparam id=\"1\" cfgKey=\"clearParam\" cfgValue=\"17\" optValue=\"\" />\n"
             "    </data>\n</table>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(), c.expected);
    }
}

TEST(EventCardLinkDocumentsTest, EmptinessOfARecordAndOfAReadLinkNumber)
{
    using Record = ACC::EventCardLinkStruct;
    using Params = lbx::EventOrCardLinkageParameters;
    struct Case
    {
        const char* name;
        std::function<void(Record&)> setRecord;
        bool recordEmpty;
        std::function<void(Params&)> setParams;
        bool linkFree;
    };
    const Case cases[] = {
        {"nothing set", [](Record&) {}, true, [](Params&) {}, true},
        {"a source but no target", [](Record& r) { r.model = 1; r.cardNo = "42"; r.eventSourceID = 2; }, true,
         [](Params& p) { p.nLinkMode = 1; p.strCardNo = "42"; p.nEventCode = 7; }, true},
        {"an alarm output", [](Record& r) { r.alarmOuts = "1"; }, false, [](Params& p) { p.strAlarmOutsOn = "1"; },
         false},
        {"an alarm input to close", [](Record& r) { r.alarmInsClose = "2"; }, false,
         [](Params& p) { p.strAlarmInsClose = "2"; }, false},
        {"the audio switch alone", [](Record& r) { r.audioPlayEnable = true; }, false,
         [](Params& p) { p.nAudioPlayId = 3; }, true},
        {"the play mode alone", [](Record& r) { r.audioPlayMode = 1; }, false, [](Params& p) { p.nAudioPlayMode = 1; },
         false},
        {"the host buzzer", [](Record& r) { r.mainDevBuzzerClose = true; }, false,
         [](Params& p) { p.nMainDevBuzzerOff = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        c.setRecord(record);
        EXPECT_EQ(ACC::IsLinkageEmpty(record), c.recordEmpty);
        Params params;
        c.setParams(params);
        EXPECT_EQ(ACC::IsLinkNumberFree(params), c.linkFree);
    }
}

TEST(EventCardLinkDocumentsTest, AReadRecordTakesItsEventPairOnlyForAnEventLinkage)
{
    struct Case
    {
        const char* name;
        int kind;
        int code;
        int mainType;
        int subType;
    };
    const Case cases[] = {
        {"door open timed out", 0, 0x30700, 2, 13},
        {"a code outside the tables", 0, 0x7FFF1, -1, -1},
        {"a card linkage keeps its code only", 1, 0x30700, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lbx::EventOrCardLinkageParameters params;
        params.nLinkMode = c.kind;
        params.nEventCode = c.code;
        params.nEventSourceID = 3;
        params.strOpenDoors = "1,2";
        params.nCapturePic = 5;
        params.nAudioPlayId = 9;
        const ACC::EventCardLinkStruct link = ACC::MakeLinkFromParams(params, 4, "HOST");
        EXPECT_EQ(link.id, 4);
        EXPECT_EQ(link.hostId, "HOST");
        EXPECT_EQ(link.mainEventType, c.mainType);
        EXPECT_EQ(link.subType, c.subType);
        EXPECT_EQ(link.subEventType, c.code);
        EXPECT_EQ(link.eventSourceID, 3);
        EXPECT_EQ(link.openDoors, "1,2");
        EXPECT_TRUE(link.capturePic);
        EXPECT_EQ(link.audioPlayId, 9);
        EXPECT_FALSE(link.audioPlayEnable);
    }
}

class EventCardLinkDocumentsSiteTest : public EventCardLinkSite
{
};

TEST_F(EventCardLinkDocumentsSiteTest, TheLogNamesHostLinkAndResultButNoDocumentCardOrAddress)
{
    ACC::EventCardLinkManager manager;
    ACC::EventCardLinkStruct mac = CardLink(2, "");
    mac.model = 2;
    mac.mac = "a4:14:37:0b:9c:21";
    corvane::test::LogCapture log;
    ASSERT_TRUE(manager.AddLink(CardLink(1, "7310045812")));
    ASSERT_TRUE(manager.AddLink(mac));
    ASSERT_TRUE(manager.FinkLinkByHostId(kHostA, kCapacity));
    ASSERT_TRUE(manager.DeleteLinkByLinkId(kHostA, 1));
    const std::string text = log.Text();
    EXPECT_NE(text.find(std::string(kHostA) + ", link 2 written: yes"), std::string::npos) << text;
    EXPECT_NE(text.find("linkages cleared: yes"), std::string::npos) << text;
    for (const char* secret : {"7310045812", "a4:14:37:0b:9c:21", "<table", "linkageBasic"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in\n" << text;
}

}  // namespace event_card_link_test
