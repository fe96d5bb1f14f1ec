#include "logical/ProcessComm/VideoWallProcessComm/ReplyMessageParser.h"

#include <gtest/gtest.h>

#include <string>

#include "logical/ProcessComm/VideoWallProcessComm/ACSDevice.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceDetailCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyACSDeviceInfoCallBack.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"

namespace corvane::test {
namespace reply_message_parser_test {

using Corvane::CReplyBase;
using Corvane::CReplyMessageParser;

std::string Reply(const std::string& body)
{
    return "<reply>" + body + "</reply>";
}

std::string Common(const std::string& event, const std::string& result = "1", const std::string& module = "0",
                   const std::string& code = "0")
{
    return "<event>" + event + "</event><result_value>" + result + "</result_value><error_module>" + module +
           "</error_module><error_code>" + code + "</error_code>";
}

TEST(ReplyMessageParserTest, TheEventChoosesTheReplyAndTheCommonPartIsRead)
{
    const struct
    {
        const char* name;
        std::string text;
        int kind;  // -1: dropped
        bool result;
        int module;
        int code;
    } cases[] = {
        {"has super admin", Reply(Common("has_surper_admin")), 2, true, 0, 0},
        {"is super admin", Reply(Common("is_surper_admin")), 3, true, 0, 0},
        {"register", Reply(Common("register_surper_admin", "0", "4", "17")), 4, false, 4, 17},
        {"transfer", Reply(Common("transfer_data_to_videowall")), 5, true, 0, 0},
        {"device list", Reply(Common("get_acs_data")), 6, true, 0, 0},
        {"device detail", Reply(Common("get_acs_detail_data")), 7, true, 0, 0},
        {"result true is no", Reply(Common("is_surper_admin", "true")), 3, false, 0, 0},
        {"result 01 is no", Reply(Common("is_surper_admin", "01")), 3, false, 0, 0},
        {"the kit trims the texts", Reply(Common(" is_surper_admin\n", " 1 ", " 7 ")), 3, true, 7, 0},
        {"numbers that are none read as 0", Reply(Common("is_surper_admin", "1", "abc", "")), 3, true, 0, 0},
        {"a number's leading digits count", Reply(Common("is_surper_admin", "1", "12abc", "-7")), 3, true, 12, -7},
        {"numbers out of range are clamped", Reply(Common("is_surper_admin", "1", "99999999999", "-99999999999")), 3,
         true, 2147483647, -2147483648},
        {"an unknown element in between is passed over",
         Reply("<event>is_surper_admin</event><x/><result_value>1</result_value><y>2</y><error_module>0"
               "</error_module><error_code>0</error_code>"),
         3, true, 0, 0},
        {"no error_code", Reply("<event>is_surper_admin</event><result_value>1</result_value><error_module>0"
                                "</error_module>"),
         -1, false, 0, 0},
        {"no result", Reply("<event>is_surper_admin</event><error_module>0</error_module><error_code>0</error_code>"),
         -1, false, 0, 0},
        {"error_code before error_module",
         Reply("<event>is_surper_admin</event><result_value>1</result_value><error_code>0</error_code>"
               "<error_module>0</error_module>"),
         -1, false, 0, 0},
        {"result after the numbers",
         Reply("<event>is_surper_admin</event><error_module>0</error_module><error_code>0</error_code>"
               "<result_value>1</result_value>"),
         -1, false, 0, 0},
        {"event after the result",
         Reply("<result_value>1</result_value><event>is_surper_admin</event><error_module>0</error_module>"
               "<error_code>0</error_code>"),
         -1, false, 0, 0},
        {"unknown event", Reply(Common("is_super_admin")), -1, false, 0, 0},
        {"event compared whole", Reply(Common("is_surper_admin_")), -1, false, 0, 0},
        {"event compared whole", Reply(Common("is_surper")), -1, false, 0, 0},
        {"the event of a request", Reply(Common("acs_heartbeat")), -1, false, 0, 0},
        {"a request", "<request>" + Common("is_surper_admin") + "</request>", -1, false, 0, 0},
        {"no event", Reply("<result_value>1</result_value>"), -1, false, 0, 0},
        {"the event nested deeper", Reply("<x>" + Common("is_surper_admin") + "</x>"), -1, false, 0, 0},
        {"malformed", "<reply>" + Common("is_surper_admin"), -1, false, 0, 0},
        {"empty", "", -1, false, 0, 0},
        {"text", "is_surper_admin", -1, false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CReplyBase> reply = CReplyMessageParser::Parse(c.text);
        if (c.kind < 0) {
            EXPECT_EQ(reply, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(reply, nullptr) << c.name;
        EXPECT_EQ(reply->GetMessageType(), c.kind) << c.name;
        EXPECT_TRUE(reply->IsValid()) << c.name;
        EXPECT_EQ(reply->GetResult(), c.result) << c.name;
        EXPECT_EQ(reply->GetErrorModule(), c.module) << c.name;
        EXPECT_EQ(reply->GetErrorCode(), c.code) << c.name;
    }
}

template <class Reply>
std::unique_ptr<Reply> ParseAs(const std::string& text)
{
    std::unique_ptr<CReplyBase> reply = CReplyMessageParser::Parse(text);
    auto* typed = dynamic_cast<Reply*>(reply.get());
    if (!typed)
        return nullptr;
    reply.release();
    return std::unique_ptr<Reply>(typed);
}

TEST(ReplyMessageParserTest, TheDeviceListHoldsEveryIdInOrder)
{
    using Corvane::CReplyACSDeviceInfoCallBack;
    const auto full = ParseAs<CReplyACSDeviceInfoCallBack>(Reply(
        Common("get_acs_data") +
        "<DeviceList><deviceID>d1</deviceID><other>x</other><deviceID>d2</deviceID><deviceID/></DeviceList>"));
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->GetDeviceList().bValid);
    EXPECT_EQ(full->GetDeviceList().vecDeviceIDs, (std::vector<std::string>{"d1", "d2", ""}));

    for (const std::string& body : {std::string("<DeviceList></DeviceList>"), std::string("<DeviceList/>"),
                                    std::string()}) {
        const auto empty = ParseAs<CReplyACSDeviceInfoCallBack>(Reply(Common("get_acs_data") + body));
        ASSERT_NE(empty, nullptr) << "an empty list still gives the reply: " << body;
        EXPECT_FALSE(empty->GetDeviceList().bValid) << body;
        EXPECT_TRUE(empty->GetDeviceList().vecDeviceIDs.empty()) << body;
    }
    const auto before = ParseAs<CReplyACSDeviceInfoCallBack>(
        Reply("<DeviceList><deviceID>d1</deviceID></DeviceList>" + Common("get_acs_data")));
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(before->GetDeviceList().bValid) << "a list before the event is not looked at";
}

TEST(ReplyMessageParserTest, TheDeviceDetailIsReadWithItsLists)
{
    using Corvane::CReplyACSDeviceDetailCallBack;
    const std::string device =
        "<Device><deviceId>D1</deviceId><deviceName>Gate &amp; Hall</deviceName><deviceType>12</deviceType>"
        "<deviceIp>10.0.0.5</deviceIp><devicePort>8000</devicePort><userName>admin</userName>"
        "<password>pw</password><serials>SN1</serials>"
        "<doorList><door><doorId>a</doorId><parentId>D1</parentId><doorName>North</doorName><doorNo>1</doorNo></door>"
        "<door><doorNo>2</doorNo></door><door><doorName>South</doorName></door></doorList>"
        "<cardReaderList><cardReader><cardReaderId>r1</cardReaderId><cardReaderNo>x</cardReaderNo></cardReader>"
        "</cardReaderList><alarmInputList/>"
        "<zoneInputList><zoneInput><zoneInputId>z1</zoneInputId><doorName>odd</doorName></zoneInput></zoneInputList>"
        "</Device>";
    const auto reply = ParseAs<CReplyACSDeviceDetailCallBack>(Reply(Common("get_acs_detail_data") + device));
    ASSERT_NE(reply, nullptr);
    const Corvane::ACSDevice& d = reply->GetDevice();
    EXPECT_TRUE(d.bValid);
    EXPECT_EQ(d.strDeviceId, "D1");
    EXPECT_EQ(d.strDeviceName, "Gate & Hall");
    EXPECT_EQ(d.nDeviceType, 12);
    EXPECT_EQ(d.strDeviceIp, "10.0.0.5");
    EXPECT_EQ(d.nPort, 8000);
    EXPECT_EQ(d.strUserName, "admin");
    EXPECT_EQ(d.strPassword, "pw");
    EXPECT_EQ(d.strSerials, "SN1");
    ASSERT_EQ(d.vecDoors.size(), 2u) << "a door with only a number is left out";
    EXPECT_EQ(d.vecDoors[0].strID, "a");
    EXPECT_EQ(d.vecDoors[0].strParentID, "D1");
    EXPECT_EQ(d.vecDoors[0].strName, "North");
    EXPECT_EQ(d.vecDoors[0].nNo, 1);
    EXPECT_EQ(d.vecDoors[1].strName, "South");
    EXPECT_EQ(d.vecDoors[1].strID, "");
    ASSERT_EQ(d.vecCardReaders.size(), 1u);
    EXPECT_EQ(d.vecCardReaders[0].nNo, 0);
    EXPECT_TRUE(d.vecAlarmInputs.empty());
    ASSERT_EQ(d.vecZoneInputs.size(), 1u);
    EXPECT_EQ(d.vecZoneInputs[0].strName, "odd") << "any of the name children counts";

    // Only numbers in the doors: no doors, and the device stays valid.
    const auto numbers = ParseAs<CReplyACSDeviceDetailCallBack>(
        Reply(Common("get_acs_detail_data") + "<Device><doorList><door><doorNo>1</doorNo></door></doorList></Device>"));
    ASSERT_NE(numbers, nullptr);
    EXPECT_TRUE(numbers->GetDevice().bValid);
    EXPECT_TRUE(numbers->GetDevice().vecDoors.empty());

    // Out of order: a child before the last one found is not seen.
    const auto shuffled = ParseAs<CReplyACSDeviceDetailCallBack>(
        Reply(Common("get_acs_detail_data") + "<Device><devicePort>80</devicePort><deviceId>late</deviceId></Device>"));
    ASSERT_NE(shuffled, nullptr);
    EXPECT_EQ(shuffled->GetDevice().strDeviceId, "late");
    EXPECT_EQ(shuffled->GetDevice().nPort, 0) << "devicePort comes before deviceId, which was found first";

    const auto failed = ParseAs<CReplyACSDeviceDetailCallBack>(
        Reply("<event>get_acs_detail_data</event><result_value>1</result_value>" + device));
    EXPECT_EQ(failed, nullptr) << "an invalid common part drops the reply";
}

TEST(ReplyMessageParserTest, HugeAndDeeplyNestedRepliesAreDroppedQuietly)
{
    std::string deep = Reply(Common("get_acs_data") + "<DeviceList>");
    for (int i = 0; i < 100000; ++i)
        deep += "<deviceID>";
    EXPECT_EQ(CReplyMessageParser::Parse(deep), nullptr);

    std::string nested = Common("get_acs_data") + "<DeviceList>";
    for (int i = 0; i < 300; ++i)
        nested += "<x>";
    for (int i = 0; i < 300; ++i)
        nested += "</x>";
    EXPECT_EQ(CReplyMessageParser::Parse(Reply(nested + "</DeviceList>")), nullptr);

    std::string wide = Common("get_acs_data") + "<DeviceList>";
    for (int i = 0; i < 50000; ++i)
        wide += "<deviceID>" + std::to_string(i) + "</deviceID>";
    const auto many = ParseAs<Corvane::CReplyACSDeviceInfoCallBack>(Reply(wide + "</DeviceList>"));
    ASSERT_NE(many, nullptr) << "a long flat list is fine";
    EXPECT_EQ(many->GetDeviceList().vecDeviceIDs.size(), 50000u);
}

}  // namespace reply_message_parser_test
}  // namespace corvane::test
