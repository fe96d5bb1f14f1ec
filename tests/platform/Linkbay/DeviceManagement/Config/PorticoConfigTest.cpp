// The gateway configuration exchange: door and multi-authentication
// parameters read and written over the site's hosts, the reading of replies
// (which are outside input) and the setting document.

#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Linkbay/DeviceManagement/Config/DoorInfoParamsConfig.h"
#include "Linkbay/DeviceManagement/Config/MultiAuthParamsConfig.h"
#include "platform/Portico/AccessHostSite.h"
#include "support/DeepXml.h"
#include "support/LogCapture.h"

namespace portico_config_test {

using namespace access_host_test;

// A configuration whose record is the reply's keys, to look into the template.
struct KeyValues
{
    std::map<std::string, std::string> values;
};

class CKeyValueConfig final : public lbx::AbstractPorticoConfigParams<KeyValues>
{
public:
    const std::map<std::string, std::string>& Result() const { return m_mapResult; }
    const std::string& SettingDocument() const { return m_strParamsXml; }

protected:
    void BuildQueryXML() override
    {
        m_strQueryXml = lbx::details::PorticoDocumentHeader(kCommand) + lbx::details::kPorticoDocumentEnd;
    }
    void ConvertToParams(KeyValues& params) override { params.values = m_mapResult; }
    void ConvertFromParams(const KeyValues& params) override
    {
        m_strXmlHeader = lbx::details::PorticoDocumentHeader(kCommand);
        m_mapParams.clear();
        for (const auto& [key, value] : params.values)
            m_mapParams[key] = {value, "opt-" + key};
    }

private:
    static constexpr int kCommand = 77;
};

std::string Reply(const std::string& data)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table><head version=\"1.0\" charset=\"utf-8\"/>"
           "<params configCmd=\"4020\"/><data>" +
           data + "</data></table>";
}

void ExpectSameDoor(const lbx::DoorConfigParameters& actual, const lbx::DoorConfigParameters& expected)
{
    EXPECT_EQ(actual.nDoorNo, expected.nDoorNo);
    EXPECT_EQ(actual.nOpenDuration, expected.nOpenDuration);
    EXPECT_EQ(actual.nDisabledOpenDuration, expected.nDisabledOpenDuration);
    EXPECT_EQ(actual.nMagneticAlarmTimeout, expected.nMagneticAlarmTimeout);
    EXPECT_EQ(actual.strDoorName, expected.strDoorName);
    EXPECT_EQ(actual.strSuperPasswordCardNo, expected.strSuperPasswordCardNo);
}

// The door record as the cross-device linkage prepares it before a read.
lbx::DoorConfigParameters PreparedDoor(int doorNo)
{
    lbx::DoorConfigParameters door;
    door.nDoorNo = doorNo;
    door.nOpenDuration = 5;
    door.nDisabledOpenDuration = 15;
    door.nMagneticAlarmTimeout = 30;
    return door;
}

using PorticoConfigTest = AccessHostSite;

TEST_F(PorticoConfigTest, DoorParametersComeFromTheHostsDoor)
{
    lbx::CDoorInfoParamsConfig config;
    lbx::DoorConfigParameters door = PreparedDoor(2);
    door.nOpenDuration = 0;
    ASSERT_TRUE(config.GetConfigParams(kHostA, door));
    EXPECT_EQ(door.nDoorNo, 2);
    EXPECT_EQ(door.strDoorName, "Back Door");
    EXPECT_EQ(door.nOpenDuration, 5);
    EXPECT_EQ(door.nMagneticAlarmTimeout, 30);
    EXPECT_FALSE(door.strSuperPasswordCardNo.empty());
    EXPECT_NE(door.strSuperPasswordCardNo, door.strDuressPasswordCardNo);
}

TEST_F(PorticoConfigTest, WrittenParametersAreReadBack)
{
    lbx::MultiAuthConfigParameters written{1, 0, 45};
    ASSERT_TRUE(Foundry::CSingleton<lbx::CMultiAuthParamsConfig>::Instance()->SetConfigParams(kHostA, written));

    lbx::CMultiAuthParamsConfig fresh;
    lbx::MultiAuthConfigParameters door1{1, 0, 10};
    lbx::MultiAuthConfigParameters door2{2, 0, 10};
    ASSERT_TRUE(fresh.GetConfigParams(kHostA, door1));
    ASSERT_TRUE(fresh.GetConfigParams(kHostA, door2));
    EXPECT_EQ(door1.nTimeout, 45) << "kept by the device";
    EXPECT_EQ(door2.nTimeout, 30) << "the other door keeps its own";

    lbx::CDoorInfoParamsConfig doors;
    lbx::DoorConfigParameters door = PreparedDoor(1);
    door.strDoorName = "Front Door & Lobby";
    door.strSuperPasswordCardNo = "123<456>";
    ASSERT_TRUE(doors.SetConfigParams(kHostB, door));
    lbx::DoorConfigParameters read = PreparedDoor(1);
    ASSERT_TRUE(doors.GetConfigParams(kHostB, read));
    ExpectSameDoor(read, door);
}

TEST_F(PorticoConfigTest, AGatewayFailureLeavesTheRecordAndRecordsTheGatewaysError)
{
    lbx::CDoorInfoParamsConfig config;
    const lbx::DoorConfigParameters before = PreparedDoor(1);
    lbx::DoorConfigParameters door = before;
    corvane::test::LogCapture log;
    EXPECT_FALSE(config.GetConfigParams(kOfflineHost, door));
    ExpectSameDoor(door, before);
    EXPECT_EQ(Foundry::Error::GetLastError(),
              (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, Portico::kPorticoErrNotLoggedIn}));
    EXPECT_TRUE(log.Contains("Failed to Portico_GetDevConfig. Device [ACS-HOST-OFF], ErrorCode [1-2].")) << log.Text();

    Foundry::Error::SetLastError({});
    EXPECT_FALSE(config.SetConfigParams("NO-SUCH-HOST", door));
    EXPECT_EQ(Foundry::Error::GetLastError().code, Portico::kPorticoErrNotConnected);

    CKeyValueConfig unknownCommand;
    EXPECT_FALSE(unknownCommand.SetConfigParams(kHostA, KeyValues{{{"doorNo", "1"}}}));
    EXPECT_EQ(Foundry::Error::GetLastError().code, Portico::kPorticoErrNotSupport);
}

TEST_F(PorticoConfigTest, AReplyWithEmptyDataGivesNoValuesOfAnEarlierReply)
{
    lbx::CDoorInfoParamsConfig config;
    Hosts().ScriptReply(kHostA, Reply("<devparam id=\"1\" cfgKey=\"doorName\" cfgValue=\"Side Door\"/>"
                                      "<devparam id=\"2\" cfgKey=\"openDuration\" cfgValue=\"9\"/>"));
    lbx::DoorConfigParameters first = PreparedDoor(1);
    ASSERT_TRUE(config.GetConfigParams(kHostA, first));
    EXPECT_EQ(first.strDoorName, "Side Door");
    EXPECT_EQ(first.nOpenDuration, 9);

    Hosts().ScriptReply(kHostA, Reply(""));
    lbx::DoorConfigParameters second = PreparedDoor(2);
    ASSERT_TRUE(config.GetConfigParams(kHostA, second)) << "an empty reply is an answer";
    ExpectSameDoor(second, PreparedDoor(2));
}

TEST_F(PorticoConfigTest, AnUnreadableReplyReportsItsOwnErrorAndIsNotLogged)
{
    struct Case
    {
        const char* what;
        std::string reply;
    };
    const Case cases[] = {
        {"not well-formed", "<table><data><devparam cfgKey=\"cardNo\" cfgValue=\"99887766\"></data>"},
        {"no data element", "<table><head/><devparam cfgKey=\"cardNo\" cfgValue=\"99887766\"/></table>"},
        {"no root", "<?xml version=\"1.0\"?><!-- 99887766 -->"},
        // TinyXML's recursive parser overflowed the stack from about 40,000 levels.
        {"nested 50,000 levels deep",
         corvane::test::DeepXml("table", "<data><devparam cfgKey=\"cardNo\" cfgValue=\"99887766\"/></data>", 50000)
             .toStdString()},
    };
    lbx::CDoorInfoParamsConfig config;
    for (const Case& c : cases) {
        lbx::DoorConfigParameters door = PreparedDoor(1);
        EXPECT_FALSE(config.GetConfigParams(kOfflineHost, door)) << "a gateway error first";
        corvane::test::LogCapture log;
        Hosts().ScriptReply(kHostA, c.reply);
        EXPECT_FALSE(config.GetConfigParams(kHostA, door)) << c.what;
        ExpectSameDoor(door, PreparedDoor(1));
        EXPECT_EQ(Foundry::Error::GetLastError(),
                  (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, Portico::kPorticoErrBadDocument}))
            << c.what << ": not the earlier call's error";
        EXPECT_TRUE(log.Contains("Device [ACS-HOST-A], ErrorCode [1-17]")) << log.Text();
        EXPECT_FALSE(log.Contains("99887766")) << "replies may carry card numbers";
    }
}

TEST_F(PorticoConfigTest, ReplyElementsAreReadByTheirKeys)
{
    struct Case
    {
        const char* what;
        std::string data;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"an empty cfgValue takes optValue", "<devparam cfgKey=\"a\" cfgValue=\"\" optValue=\"5\"/>", {{"a", "5"}}},
        {"a missing cfgValue takes optValue", "<devparam cfgKey=\"a\" optValue=\"5\"/>", {{"a", "5"}}},
        {"cfgValue wins over optValue", "<devparam cfgKey=\"a\" cfgValue=\"3\" optValue=\"5\"/>", {{"a", "3"}}},
        {"no cfgKey is ignored", "<devparam cfgValue=\"3\"/><devparam cfgKey=\"\" cfgValue=\"4\"/>", {}},
        {"the later of two keys wins",
         "<devparam cfgKey=\"a\" cfgValue=\"1\"/><other cfgKey=\"a\" cfgValue=\"2\"/>",
         {{"a", "2"}}},
        {"a first RequestXml is the whole answer",
         "<RequestXml>&lt;Door/&gt;</RequestXml><devparam cfgKey=\"a\" cfgValue=\"1\"/>",
         {{"RequestXml", "<Door/>"}}},
        {"a later RequestXml is an element without key",
         "<devparam cfgKey=\"a\" cfgValue=\"1\"/><RequestXml>x</RequestXml>",
         {{"a", "1"}}},
        {"empty data", "", {}},
    };
    CKeyValueConfig config;
    ASSERT_TRUE(config.ParseParamsXML(Reply("<devparam cfgKey=\"stale\" cfgValue=\"1\"/>").c_str()));
    for (const Case& c : cases) {
        ASSERT_TRUE(config.ParseParamsXML(Reply(c.data).c_str())) << c.what;
        EXPECT_EQ(config.Result(), c.expected) << c.what;
    }
    EXPECT_FALSE(config.ParseParamsXML(nullptr));
}

TEST_F(PorticoConfigTest, TheSettingDocumentListsTheKeysInOrderAndEscaped)
{
    CKeyValueConfig config;
    ASSERT_TRUE(config.SetConfigParams(kOfflineHost, KeyValues{{{"b", "2"}, {"a", "x<\"&'>"}, {"c", "3"}}}) == false);
    EXPECT_EQ(config.SettingDocument(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table><head version=\"1.0\" charset=\"utf-8\"/><params "
              "configCmd=\"77\"/><data>"
              "<devparam id = \"1\" cfgKey = \"a\" cfgValue = \"x&lt;&quot;&amp;&apos;&gt;\" optValue = \"opt-a\" "
              "option=\"\"/>"
              "<devparam id = \"2\" cfgKey = \"b\" cfgValue = \"2\" optValue = \"opt-b\" option=\"\"/>"
              "<devparam id = \"3\" cfgKey = \"c\" cfgValue = \"3\" optValue = \"opt-c\" option=\"\"/>"
              "</data></table>");
}

TEST_F(PorticoConfigTest, ALongDeviceIdentifierIsCutTo255Characters)
{
    const std::string longID(300, 'd');
    const Portico::struPorticoDevTarget target = lbx::details::MakePorticoTarget(longID);
    EXPECT_EQ(std::string(target.szDeviceID), longID.substr(0, 255));

    lbx::DoorConfigParameters door = PreparedDoor(1);
    EXPECT_FALSE(lbx::CDoorInfoParamsConfig().GetConfigParams(longID, door));
    const std::vector<simsite::SdkCall> calls = Site().GetCalls("Portico_GetDevConfig");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at(0), longID.substr(0, 255));
}

TEST_F(PorticoConfigTest, ThreadsSharingAConfigurationEachReadTheirOwnDoor)
{
    lbx::CDoorInfoParamsConfig& config = *Foundry::CSingleton<lbx::CDoorInfoParamsConfig>::Instance();
    std::vector<std::thread> readers;
    std::vector<int> mismatches(4, 0);
    for (int reader = 0; reader < 4; ++reader) {
        readers.emplace_back([&config, &mismatches, reader] {
            const int doorNo = reader % 2 + 1;
            for (int i = 0; i < 50; ++i) {
                lbx::DoorConfigParameters door = PreparedDoor(doorNo);
                if (!config.GetConfigParams(kHostA, door) || door.nDoorNo != doorNo ||
                    door.strDoorName != (doorNo == 1 ? "Front Door" : "Back Door"))
                    ++mismatches[reader];
            }
        });
    }
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace portico_config_test
