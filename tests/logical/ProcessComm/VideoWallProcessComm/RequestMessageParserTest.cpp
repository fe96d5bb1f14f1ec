#include "logical/ProcessComm/VideoWallProcessComm/RequestMessageParser.h"

#include <gtest/gtest.h>

#include <string>

#include "logical/ProcessComm/VideoWallProcessComm/RequestACSAlarmMessageCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/RequestACSHeartbeat.h"

namespace corvane::test {
namespace request_message_parser_test {

using Corvane::CRequestBase;
using Corvane::CRequestMessageParser;

TEST(RequestMessageParserTest, HeartbeatsCarryTheirTime)
{
    const struct
    {
        const char* name;
        std::string text;
        int time;  // -1: dropped
    } cases[] = {
        {"with time", "<request><event>acs_heartbeat</event><currentTime>1700000000</currentTime></request>",
         1700000000},
        {"no time", "<request><event>acs_heartbeat</event></request>", 0},
        {"time before the event", "<request><currentTime>5</currentTime><event>acs_heartbeat</event></request>", 0},
        {"time no number", "<request><event>acs_heartbeat</event><currentTime>soon</currentTime></request>", 0},
        {"time too large", "<request><event>acs_heartbeat</event><currentTime>99999999999</currentTime></request>",
         2147483647},
        {"unknown event", "<request><event>acs_beat</event></request>", -1},
        {"a reply event", "<request><event>is_surper_admin</event></request>", -1},
        {"a reply", "<reply><event>acs_heartbeat</event></reply>", -1},
        {"malformed", "<request><event>acs_heartbeat</event>", -1},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CRequestBase> request = CRequestMessageParser::Parse(c.text);
        if (c.time < 0) {
            EXPECT_EQ(request, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(request, nullptr) << c.name;
        ASSERT_EQ(request->GetMessageType(), 1) << c.name;
        EXPECT_EQ(static_cast<const Corvane::CRequestACSHeartbeat&>(*request).GetCurrentTime(), c.time) << c.name;
    }
}

TEST(RequestMessageParserTest, AlarmsCarryTheirAlarmInfo)
{
    const std::unique_ptr<CRequestBase> request = CRequestMessageParser::Parse(
        "<request><event>acs_alarm</event><AlarmInfo><AlarmMajor>5</AlarmMajor><AlarmMinor>1030</AlarmMinor>"
        "<AlarmTime>17000000000000</AlarmTime><DeviceId>D1</DeviceId><DoorId>door-2</DoorId>"
        "<CardReaderId>r&lt;3</CardReaderId><AlarmInputId>in-4</AlarmInputId></AlarmInfo></request>");
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(request->GetMessageType(), 0);
    const Corvane::ACSAlarmInfo& alarm =
        static_cast<const Corvane::CRequestACSAlarmMessageCallBack&>(*request).GetAlarmInfo();
    EXPECT_TRUE(alarm.bValid);
    EXPECT_EQ(alarm.nAlarmMajor, 5);
    EXPECT_EQ(alarm.nAlarmMinor, 1030);
    EXPECT_EQ(alarm.nAlarmTime, 17000000000000);
    EXPECT_EQ(alarm.strDeviceId, "D1");
    EXPECT_EQ(alarm.strDoorId, "door-2");
    EXPECT_EQ(alarm.strCardReaderId, "r<3");
    EXPECT_EQ(alarm.strAlarmInputId, "in-4");

    for (const char* body : {"", "<AlarmInfo/>", "<AlarmInfo><Unknown>1</Unknown></AlarmInfo>"}) {
        const std::unique_ptr<CRequestBase> bare =
            CRequestMessageParser::Parse(std::string("<request><event>acs_alarm</event>") + body + "</request>");
        ASSERT_NE(bare, nullptr) << "the request stays valid without its alarm: " << body;
        EXPECT_FALSE(static_cast<const Corvane::CRequestACSAlarmMessageCallBack&>(*bare).GetAlarmInfo().bValid)
            << body;
    }

    const std::unique_ptr<CRequestBase> late = CRequestMessageParser::Parse(
        "<request><event>acs_alarm</event><AlarmInfo><DoorId>d</DoorId><AlarmMajor>5</AlarmMajor></AlarmInfo>"
        "</request>");
    ASSERT_NE(late, nullptr);
    const Corvane::ACSAlarmInfo& partial =
        static_cast<const Corvane::CRequestACSAlarmMessageCallBack&>(*late).GetAlarmInfo();
    EXPECT_TRUE(partial.bValid);
    EXPECT_EQ(partial.nAlarmMajor, 5);
    EXPECT_EQ(partial.strDoorId, "") << "DoorId comes before AlarmMajor, which is looked up first";
}

}  // namespace request_message_parser_test
}  // namespace corvane::test
