// The gateway's access-control calls over the site's hosts: what they switch
// and journal, how refused, scripted and slow devices fail, and the
// configuration documents the hosts answer and store.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Portico/GatewayDocument.h"
#include "Portico/Portico.h"
#include "SimulatedSite/SiteFile.h"
#include "platform/Portico/AccessHostSite.h"
#include "support/BuildPaths.h"
#include "support/DeepXml.h"
#include "support/LogCapture.h"

namespace access_gateway_test {

using namespace access_host_test;
using Portico::struPorticoControlInfo;
using simsite::DoorState;

std::string Query(int command, const std::string& doorElement)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table><head version=\"1.0\" charset=\"utf-8\"/>"
           "<params configCmd=\"" +
           std::to_string(command) + "\"/><data>" + doorElement + "</data></table>";
}

std::string DoorParam(const std::string& key, const std::string& value)
{
    return "<devparam id=\"1\" cfgKey=\"" + key + "\" cfgValue=\"" + value + "\" optValue=\"\" option=\"\"/>";
}

class AccessGatewayTest : public AccessHostSite
{
protected:
    static int Control(const std::string& device, int number, int kind, int command)
    {
        return Portico::Portico_DoControl(Target(device), number, struPorticoControlInfo{kind, command});
    }

    static int Read(const std::string& device, const std::string& query, simsite::ParamSet& params)
    {
        std::vector<char> reply(4096, '\0');
        unsigned int length = 0;
        const int result = Portico::Portico_GetDevConfig(Target(device), query.c_str(), reply.data(),
                                                         static_cast<unsigned int>(reply.size()), &length);
        Portico::details::GatewayDocument document;
        if (result == 0) {
            EXPECT_EQ(length, std::strlen(reply.data()));
            EXPECT_TRUE(Portico::details::ReadGatewayDocument(reply.data(), document));
        }
        params = document.params;
        return result;
    }

    static void ExpectLastError(int code)
    {
        const Foundry::Error::_ErrorCode error = Portico::Portico_GetLastError();
        EXPECT_EQ(error.source, Foundry::Error::kSourceNetSDK);
        EXPECT_EQ(error.code, code);
    }
};

TEST_F(AccessGatewayTest, ControlsSwitchOutputsAndDoorsAndAreJournalled)
{
    struct Case
    {
        const char* what;
        int number;
        int kind;
        int command;
    };
    const Case cases[] = {
        {"output 1 on", 1, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOn},
        {"output 2 on", 2, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOn},
        {"output 1 off", 1, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOff},
        {"door 2 normally open", 2, Portico::kObjectDoor, Portico::kDoorNormallyOpen},
        {"door 2 closed", 2, Portico::kObjectDoor, Portico::kDoorClose},
        {"door 1 open", 1, Portico::kObjectDoor, Portico::kDoorOpen},
        {"door 2 normally closed", 2, Portico::kObjectDoor, Portico::kDoorNormallyClose},
    };
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Closed) << "doors start closed";
    std::vector<simsite::SdkCall> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(Control(kHostA, c.number, c.kind, c.command), 0) << c.what;
        expected.push_back({"Portico_DoControl",
                            {kHostA, std::to_string(c.number), std::to_string(c.kind), std::to_string(c.command)}});
    }
    EXPECT_EQ(OutputOpened(kHostA, 1), false);
    EXPECT_EQ(OutputOpened(kHostA, 2), true);
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Open);
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 2), DoorState::NormallyClosed);
    EXPECT_EQ(Hosts().GetDoorState(kHostB, 1), DoorState::Closed) << "the other host is untouched";
    EXPECT_EQ(OutputOpened(kHostB, 2), false);
    EXPECT_EQ(Site().GetCalls("Portico_DoControl"), expected);
}

TEST_F(AccessGatewayTest, RefusedControlsFailWithTheirErrorAndChangeNothing)
{
    struct Case
    {
        const char* what;
        const char* device;
        int number;
        int kind;
        int command;
        int error;
    };
    const Case cases[] = {
        {"unknown device", "NO-SUCH-HOST", 1, Portico::kObjectDoor, Portico::kDoorOpen,
         Portico::kPorticoErrNotConnected},
        {"offline device", kOfflineHost, 1, Portico::kObjectDoor, Portico::kDoorOpen, Portico::kPorticoErrNotLoggedIn},
        {"door the host lacks", kHostA, 9, Portico::kObjectDoor, Portico::kDoorOpen, Portico::kPorticoErrParameter},
        {"output the host lacks", kHostA, 3, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOn,
         Portico::kPorticoErrParameter},
        {"unknown object kind", kHostA, 1, 2, 0, Portico::kPorticoErrParameter},
        {"unknown door command", kHostA, 1, Portico::kObjectDoor, 4, Portico::kPorticoErrParameter},
        {"unknown output command", kHostA, 1, Portico::kObjectAlarmOutput, 2, Portico::kPorticoErrParameter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Control(c.device, c.number, c.kind, c.command), c.error) << c.what;
        ExpectLastError(c.error);
    }
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Closed);
    EXPECT_EQ(OutputOpened(kHostA, 1), false);
    EXPECT_EQ(Site().GetCalls("Portico_DoControl").size(), std::size(cases)) << "refused calls are journalled too";
}

TEST_F(AccessGatewayTest, ScriptedFailuresHitTheirObjectTheirHostOrTheNextCalls)
{
    Hosts().SetObjectFailure(kHostA, simsite::ElementKind::Door, 1, 29);
    EXPECT_EQ(Control(kHostA, 1, Portico::kObjectDoor, Portico::kDoorOpen), 29);
    ExpectLastError(29);
    EXPECT_EQ(Control(kHostA, 2, Portico::kObjectDoor, Portico::kDoorOpen), 0) << "only door 1 fails";
    EXPECT_EQ(Control(kHostA, 1, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOn), 0) << "output 1 is not door 1";
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Closed);
    Hosts().SetObjectFailure(kHostA, simsite::ElementKind::Door, 1, 0);
    EXPECT_EQ(Control(kHostA, 1, Portico::kObjectDoor, Portico::kDoorOpen), 0);

    Hosts().SetHostFailure(kHostA, 44);
    simsite::ParamSet params;
    EXPECT_EQ(Read(kHostA, Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "1")), params), 44);
    EXPECT_EQ(Control(kHostA, 2, Portico::kObjectDoor, Portico::kDoorClose), 44);
    EXPECT_EQ(Control(kHostB, 2, Portico::kObjectDoor, Portico::kDoorClose), 0) << "the other host answers";
    Hosts().SetHostFailure(kHostA, 0);

    Site().ScriptOutcome("Portico_DoControl", simsite::Outcome::Failure(Portico::kPorticoErrTimeout));
    Site().ScriptOutcome("Portico_DoControl", simsite::Outcome::Failure(Portico::kPorticoErrNotConnected));
    EXPECT_EQ(Control(kHostB, 1, Portico::kObjectDoor, Portico::kDoorOpen), Portico::kPorticoErrTimeout);
    EXPECT_EQ(Control(kHostB, 1, Portico::kObjectDoor, Portico::kDoorOpen), Portico::kPorticoErrNotConnected);
    EXPECT_EQ(Hosts().GetDoorState(kHostB, 1), DoorState::Closed);
    EXPECT_EQ(Control(kHostB, 1, Portico::kObjectDoor, Portico::kDoorOpen), 0) << "the script is used up";
    EXPECT_EQ(Hosts().GetDoorState(kHostB, 1), DoorState::Open);
}

TEST_F(AccessGatewayTest, ASlowDeviceFailsAfterTheCallTimeOut)
{
    std::vector<int> waited;
    Hosts().SetPause([&](int milliseconds) { waited.push_back(milliseconds); });
    Portico::Portico_SetCallTimeout(250);
    EXPECT_EQ(Portico::Portico_GetCallTimeout(), 250);

    Hosts().SetLatency(kHostA, {60000, false});
    corvane::test::LogCapture log;
    EXPECT_EQ(Control(kHostA, 1, Portico::kObjectDoor, Portico::kDoorOpen), Portico::kPorticoErrTimeout);
    ExpectLastError(Portico::kPorticoErrTimeout);
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Closed);
    EXPECT_TRUE(log.Contains("did not answer within 250 ms")) << log.Text();

    Hosts().SetLatency(kHostA, {40, false});
    EXPECT_EQ(Control(kHostA, 1, Portico::kObjectDoor, Portico::kDoorOpen), 0);
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Open);
    EXPECT_EQ(waited, (std::vector<int>{250, 40})) << "a dead device holds its caller no longer than the time-out";

    Portico::Portico_SetCallTimeout(0);
    EXPECT_EQ(Portico::Portico_GetCallTimeout(), Portico::kDefaultCallTimeoutMs);
}

TEST_F(AccessGatewayTest, AHeldDeviceAnswersWhenReleasedAndHoldsNobodyElse)
{
    Hosts().SetLatency(kHostA, {0, true});
    Portico::Portico_SetCallTimeout(30);
    EXPECT_EQ(Control(kHostA, 1, Portico::kObjectDoor, Portico::kDoorOpen), Portico::kPorticoErrTimeout)
        << "a device that never answers";

    Portico::Portico_SetCallTimeout(60000);
    auto held =
        std::async(std::launch::async, [] { return Control(kHostA, 1, Portico::kObjectDoor, Portico::kDoorOpen); });
    ASSERT_TRUE(Hosts().WaitForHeldCalls(kHostA, 1, std::chrono::seconds(30)));
    EXPECT_EQ(Control(kHostB, 1, Portico::kObjectDoor, Portico::kDoorOpen), 0) << "another device is not held";
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Closed);
    Hosts().ReleaseHost(kHostA);
    EXPECT_EQ(held.get(), 0);
    EXPECT_EQ(Hosts().GetDoorState(kHostA, 1), DoorState::Open);

    Hosts().SetLatency(kHostA, {0, true});
    held = std::async(std::launch::async, [] { return Control(kHostA, 2, Portico::kObjectDoor, Portico::kDoorOpen); });
    ASSERT_TRUE(Hosts().WaitForHeldCalls(kHostA, 1, std::chrono::seconds(30)));
    Hosts().Reset();
    EXPECT_EQ(held.get(), Portico::kPorticoErrTimeout) << "a reset ends a held call unanswered";
}

TEST_F(AccessGatewayTest, TheLastErrorBelongsToTheCallingThread)
{
    EXPECT_EQ(Control(kOfflineHost, 1, Portico::kObjectDoor, Portico::kDoorOpen), Portico::kPorticoErrNotLoggedIn);
    std::thread([] {
        EXPECT_EQ(Portico::Portico_GetLastError().code, 0);
        EXPECT_EQ(Control(kHostA, 9, Portico::kObjectDoor, Portico::kDoorOpen), Portico::kPorticoErrParameter);
    }).join();
    ExpectLastError(Portico::kPorticoErrNotLoggedIn);
    EXPECT_EQ(Control(kHostA, 1, Portico::kObjectDoor, Portico::kDoorOpen), 0);
    ExpectLastError(Portico::kPorticoErrNotLoggedIn);  // the last failed call's
}

TEST_F(AccessGatewayTest, HostsAnswerTheirDoorsParameterSets)
{
    simsite::ParamSet params;
    ASSERT_EQ(Read(kHostA, Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "2")), params), 0);
    EXPECT_EQ(params["doorNo"], "2");
    EXPECT_EQ(params["doorName"], "Back Door") << "from the site's description";
    EXPECT_EQ(params["openDuration"], "5");
    ASSERT_EQ(Read(kHostB, Query(simsite::kMultiAuthParamsCommand, DoorParam("doorNo", "1")), params), 0);
    EXPECT_EQ(params["remoteVerifyTimeout"], "30");
    EXPECT_EQ(Site().GetCalls("Portico_GetDevConfig"),
              (std::vector<simsite::SdkCall>{{"Portico_GetDevConfig", {kHostA, "4020", "2"}},
                                             {"Portico_GetDevConfig", {kHostB, "4021", "1"}}}));
}

TEST_F(AccessGatewayTest, UnanswerableQueriesFail)
{
    struct Case
    {
        const char* what;
        std::string query;
        int error;
    };
    const Case cases[] = {
        {"not well-formed", "<table><params configCmd=\"4020\"><data>", Portico::kPorticoErrBadDocument},
        {"no configCmd", "<table><params/><data/></table>", Portico::kPorticoErrBadDocument},
        {"another root", "<tables><params configCmd=\"4020\"/><data/></tables>", Portico::kPorticoErrBadDocument},
        // TinyXML's recursive parser overflowed the stack from about 40,000 levels.
        {"nested 50,000 levels deep",
         corvane::test::DeepXml(
             "table",
             QByteArray::fromStdString("<params configCmd=\"4020\"/><data>" + DoorParam("doorNo", "1") + "</data>"),
             50000)
             .toStdString(),
         Portico::kPorticoErrBadDocument},
        {"unknown command", Query(9999, DoorParam("doorNo", "1")), Portico::kPorticoErrNotSupport},
        {"no door", Query(simsite::kDoorParamsCommand, ""), Portico::kPorticoErrParameter},
        {"door not a number", Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "1x")),
         Portico::kPorticoErrParameter},
        {"door the host lacks", Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "7")),
         Portico::kPorticoErrParameter},
    };
    for (const Case& c : cases) {
        simsite::ParamSet params;
        EXPECT_EQ(Read(kHostA, c.query, params), c.error) << c.what;
        ExpectLastError(c.error);
    }
}

TEST_F(AccessGatewayTest, AReplyLongerThanTheBufferFailsWithoutWritingPastIt)
{
    const std::string query = Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "1"));
    std::vector<char> buffer(64, 'x');
    unsigned int length = 0;
    EXPECT_EQ(Portico::Portico_GetDevConfig(Target(kHostA), query.c_str(), buffer.data(), 32, &length),
              Portico::kPorticoErrBufferTooSmall);
    EXPECT_GT(length, 32u) << "the length the reply needs";
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(64, 'x'));
    EXPECT_EQ(Portico::Portico_GetDevConfig(Target(kHostA), query.c_str(), nullptr, 32, &length),
              Portico::kPorticoErrParameter);
}

TEST_F(AccessGatewayTest, SettingsAreStoredWholeOrNotAtAll)
{
    const std::string card = "4711000099";
    const std::string setting =
        Query(simsite::kDoorParamsCommand,
              DoorParam("doorNo", "1") + DoorParam("openDuration", "12") + DoorParam("duressPasswordCardNo", card));
    ASSERT_EQ(Portico::Portico_SetDevConfig(Target(kHostA), setting.c_str()), 0);
    simsite::ParamSet params;
    ASSERT_EQ(Read(kHostA, Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "1")), params), 0);
    EXPECT_EQ(params["openDuration"], "12");
    EXPECT_EQ(params["duressPasswordCardNo"], card);
    EXPECT_EQ(params["doorName"], "Front Door") << "keys not written keep their value";
    ASSERT_EQ(Read(kHostA, Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "2")), params), 0);
    EXPECT_EQ(params["openDuration"], "5") << "door 2 has its own set";

    const std::string refused[] = {
        Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "1") + DoorParam("openDuration", "soon")),
        Query(simsite::kDoorParamsCommand,
              DoorParam("doorNo", "1") + DoorParam("openDuration", "20") + DoorParam("noSuchKey", "1")),
        Query(simsite::kDoorParamsCommand, DoorParam("openDuration", "20")),
        "<table><params configCmd=\"4020\"/><data>",
    };
    for (const std::string& document : refused)
        EXPECT_NE(Portico::Portico_SetDevConfig(Target(kHostA), document.c_str()), 0) << document;
    ASSERT_EQ(Read(kHostA, Query(simsite::kDoorParamsCommand, DoorParam("doorNo", "1")), params), 0);
    EXPECT_EQ(params["openDuration"], "12");

    for (const simsite::SdkCall& call : Site().GetJournal()) {
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find(card), std::string::npos) << "the journal carries no document values";
    }
}

TEST_F(AccessGatewayTest, DeviceTimesMustExist)
{
    EXPECT_EQ(Portico::Portico_SetDevTime(Target(kHostA), {2024, 2, 29, 23, 59, 58}), 0);
    EXPECT_EQ(Hosts().GetTime(kHostA), (simsite::HostTime{2024, 2, 29, 23, 59, 58}));
    EXPECT_EQ(Portico::Portico_SetDevTime(Target(kHostA), {2023, 2, 29, 12, 0, 0}), Portico::kPorticoErrParameter);
    EXPECT_EQ(Portico::Portico_SetDevTime(Target(kHostA), {2023, 4, 1, 24, 0, 0}), Portico::kPorticoErrParameter);
    EXPECT_EQ(Hosts().GetTime(kHostA), (simsite::HostTime{2024, 2, 29, 23, 59, 58}));
    EXPECT_EQ(Site().GetCalls("Portico_SetDevTime").front().arguments,
              (std::vector<std::string>{kHostA, "2024-02-29 23:59:58"}));
}

TEST_F(AccessGatewayTest, BothDemoControllersAnswerTheGateway)
{
    Site().Reset();
    const std::string demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    ASSERT_TRUE(simsite::CSiteFile::Load(Site(), demo));
    for (const char* name : {"Main Entrance Controller", "Staff Gate Controller"}) {
        const std::optional<simsite::DeviceInfo> host = Site().FindDeviceByGUIDOrName(name);
        ASSERT_TRUE(host) << name;
        ASSERT_FALSE(host->doors.empty()) << name;
        ASSERT_FALSE(host->alarmOutputs.empty()) << name;
        const int door = host->doors.back().number;
        const int output = host->alarmOutputs.front().number;
        EXPECT_EQ(Control(host->guid, door, Portico::kObjectDoor, Portico::kDoorOpen), 0) << name;
        EXPECT_EQ(Hosts().GetDoorState(host->guid, door), DoorState::Open) << name;
        EXPECT_EQ(Control(host->guid, output, Portico::kObjectAlarmOutput, Portico::kAlarmOutputOn), 0) << name;
        EXPECT_EQ(OutputOpened(host->guid, output), true) << name;
        simsite::ParamSet params;
        ASSERT_EQ(
            Read(host->guid, Query(simsite::kDoorParamsCommand, DoorParam("doorNo", std::to_string(door))), params), 0)
            << name;
        EXPECT_EQ(params["doorName"], host->doors.back().name);
    }
}

}  // namespace access_gateway_test
