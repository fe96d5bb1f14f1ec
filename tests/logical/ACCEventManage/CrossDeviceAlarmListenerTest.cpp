#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "CrossDeviceLinkRules.h"
#include "CrossDeviceLinkSite.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/IPersonelManager.h"
#include "Dataloom/PublicClientController.h"
#include "RunningLoops.h"
#include "SimulatedSite/AccessControlHosts.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Task.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace cross_device_alarm_listener_test {

using CORVANE::CCrossDeviceAlarmListener;
using CORVANE::CCrossDeviceLinkCfgManager;
using CORVANE::CrossDeviceLinkCfgStruct;
using Controls = std::vector<LinkControl>;
using ControllerSingleton = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;
using ListenerSingleton = CorvaGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>;

constexpr int kEventRule = 0;
constexpr int kCardRule = 1;
// Device event codes and the (main type, sub-type) pairs the tables give them.
constexpr int kCardSwipe3_25 = 0x30101;
constexpr int kDoorOpened2_0 = 0x30704;
constexpr int kDeviceEvent0_5 = 0x1031C;
constexpr int kInputAlarm1_4 = 0x1032D;
constexpr int kIoIn1_6 = 0x90001;
constexpr int kIoOut1_7 = 0x90002;

const char kSuperCardNo[] = "18446744073709551614";
const char kDuressCardNo[] = "18446744073709551613";

corvane::ACSAlarmStruct Acs(int eventCode)
{
    corvane::ACSAlarmStruct acs;
    acs.ExtEventCode = eventCode;
    return acs;
}

corvane::ACSAlarmStruct CardSwipe(int reader, const std::string& cardNo)
{
    corvane::ACSAlarmStruct acs = Acs(kCardSwipe3_25);
    acs.ExtEventReaderID = reader;
    acs.ExtEventCardNo = cardNo;
    return acs;
}

Dataloom::ClientAlarmEventRecord Pulse(int objectType, const corvane::ACSAlarmStruct& acs)
{
    Dataloom::ClientAlarmEventRecord record;
    record.action = Dataloom::ClientAlarmEventRecord::AlarmPulse;
    record.alarmID = 4711;
    record.objectType = objectType;
    record.objectID = 21;
    record.objectName = "Element 21";
    record.deviceGUID = kLinkSourceHost;
    record.deviceName = "Source Controller";
    record.alarmTime = 1700000000;
    record.acsInfo = acs;
    return record;
}

ACC::ACCAlarmInfoStruct Convert(const Dataloom::ClientAlarmEventRecord& record)
{
    Dataloom::CClientAlarmEventPool pool(record);
    ACC::ACCAlarmInfoStruct info;
    CORVANE::AlarmPoll2Alarm(info, &pool);
    return info;
}

// What the source device's door answers for its two reserved card numbers.
void SetDoorCardNumbers(int door, const std::string& super, const std::string& duress)
{
    ASSERT_EQ(
        CrossDeviceLinkSite::Hosts().WriteParams(kLinkSourceHost, simsite::kDoorParamsCommand, door,
                                                 {{"superPasswordCardNo", super}, {"duressPasswordCardNo", duress}}),
        simsite::HostAnswer::Done);
}

// Card holders by card number.
class CCardHolders : public corvane::IPersonelManager
{
public:
    bool IsSupportAttendance() const override { return false; }
    bool GetPersonByCardNo(const std::string& cardNo, corvane::PersonelStruct& person) const override
    {
        const auto found = m_holders.find(cardNo);
        if (found == m_holders.end())
            return false;
        person = found->second;
        return true;
    }

    std::map<std::string, corvane::PersonelStruct> m_holders{{"1234", {"P-7", "Ada Holder"}}};
};

// The conversion alone: the site's hosts and the public client controller.
class CrossDeviceAlarmConversionTest : public ::testing::Test
{
protected:
    void SetUp() override { ControllerSingleton::Instance(); }
    void TearDown() override { ControllerSingleton::ReleaseInstance(); }
    static CPublicClientController& Controller() { return *ControllerSingleton::ExistingInstance(); }

    CrossDeviceLinkSite m_site;
};

// A fresh rule table and rule cache, the public client controller, the
// site's hosts, and a listener whose tasks are kept for the test to run.
class CrossDeviceAlarmListenerTest : public CrossDeviceLinkTableTest
{
protected:
    void SetUp() override
    {
        CrossDeviceLinkTableTest::SetUp();
        ASSERT_TRUE(Rules().InitManager());
        ControllerSingleton::Instance();
        m_listener = std::make_unique<CCrossDeviceAlarmListener>(
            nullptr, [this](std::unique_ptr<Foundry::CTask> task) { m_tasks.push_back(std::move(task)); });
    }
    void TearDown() override
    {
        m_listener.reset();
        ListenerSingleton::ReleaseInstance();
        ControllerSingleton::ReleaseInstance();
        Rules().UninitManager();
        CrossDeviceLinkTableTest::TearDown();
    }

    static CCrossDeviceLinkCfgManager& Rules() { return *Foundry::CSingleton<CCrossDeviceLinkCfgManager>::Instance(); }
    static CPublicClientController& Controller() { return *ControllerSingleton::ExistingInstance(); }

    // A rule of the source device that switches one output of the target:
    // the output's number tells which rule fired.
    static void AddRule(int iProMode, int iMainType, int iSubType, const std::string& cardNo, int sourceNo, int output,
                        const std::string& target = kLinkTargetHost)
    {
        CrossDeviceLinkCfgStruct rule = CrossDeviceRule("rule-" + std::to_string(output) + target, kLinkSourceHost,
                                                        iProMode, iMainType, iSubType, cardNo, sourceNo, target);
        rule.struTarget.LinkAlarmOut = {output};
        ASSERT_TRUE(Rules().AddLink(rule));
    }

    static void Emit(const Dataloom::ClientAlarmEventRecord& record)
    {
        Dataloom::CClientAlarmEventPool pool(record);
        emit Controller().SignalClientAlarmEvent(&pool);
    }

    // Runs the tasks posted so far, in order; the controls they made.
    Controls RunTasks()
    {
        CrossDeviceLinkSite::Site().ClearJournal();
        std::vector<std::unique_ptr<Foundry::CTask>> tasks;
        tasks.swap(m_tasks);
        for (const auto& task : tasks)
            task->Exec();
        return CrossDeviceLinkSite::Controls();
    }

    CrossDeviceLinkSite m_site;
    std::vector<std::unique_ptr<Foundry::CTask>> m_tasks;
    std::unique_ptr<CCrossDeviceAlarmListener> m_listener;
};

TEST_F(CrossDeviceAlarmListenerTest, OnlyPulsesOfAccessControlObjectsAreTaken)
{
    AddRule(kCardRule, 3, 25, "1234", 2, 1);
    struct Case
    {
        const char* name;
        int objectType;
        Dataloom::ClientAlarmEventRecord::Action action;
        bool taken;
    };
    const Case cases[] = {
        {"channel object", 12, Dataloom::ClientAlarmEventRecord::AlarmPulse, false},
        {"device", 13, Dataloom::ClientAlarmEventRecord::AlarmPulse, true},
        {"door", 14, Dataloom::ClientAlarmEventRecord::AlarmPulse, true},
        {"card reader", 15, Dataloom::ClientAlarmEventRecord::AlarmPulse, true},
        {"alarm input", 16, Dataloom::ClientAlarmEventRecord::AlarmPulse, true},
        {"zone", 17, Dataloom::ClientAlarmEventRecord::AlarmPulse, true},
        {"beyond the zone", 18, Dataloom::ClientAlarmEventRecord::AlarmPulse, false},
        {"alarm start", 15, Dataloom::ClientAlarmEventRecord::AlarmStart, false},
        {"alarm end", 15, Dataloom::ClientAlarmEventRecord::AlarmStop, false},
    };
    for (const Case& c : cases) {
        Dataloom::ClientAlarmEventRecord record = Pulse(c.objectType, CardSwipe(2, "1234"));
        record.action = c.action;
        Emit(record);
        EXPECT_EQ(RunTasks(), c.taken ? Controls{OutputOn(kLinkTargetHost, 1)} : Controls{}) << c.name;
    }
    QObject notAnEvent;
    emit Controller().SignalClientAlarmEvent(&notAnEvent);
    emit Controller().SignalClientAlarmEvent(nullptr);
    EXPECT_TRUE(m_tasks.empty());
}

TEST_F(CrossDeviceAlarmConversionTest, TheAlarmRecordIsCopiedIntoTheLinkageRecord)
{
    corvane::ACSAlarmStruct acs = CardSwipe(3, "1234");
    acs.ExtEventType = 0;
    acs.ExtEventSubDevID = 6;
    acs.ExtEventDoorID = 2;
    acs.ExtEventCardReaderKind = 4;
    acs.ExtEventAlarmInID = 5;
    acs.ExtEventEventAlarmInID = 8;
    acs.ExtEventAlarmOutID = 9;
    acs.ExtEventInOut = 1;
    acs.ExtEventVerifyID = 10;
    acs.ExtEventRoleID = 11;
    acs.ExtEventWhiteListNo = 12;
    acs.ExtEventReportChannel = 13;
    acs.ExtEventPictureURL = "http://pictures/1";
    acs.ExtEventSerialNo = 4000000000u;
    acs.EntryTimes = 14;
    acs.ExitTimes = 15;
    acs.ExtEventIdentityCardInfo.Name = "not an identity-card event";
    CCardHolders holders;
    Controller().SetPersonelManager(&holders);
    const ACC::ACCAlarmInfoStruct info = Convert(Pulse(15, acs));
    Controller().SetPersonelManager(nullptr);

    EXPECT_EQ(info.strAlarmId, "4711");
    EXPECT_EQ(info.iEventCode, kCardSwipe3_25);
    EXPECT_EQ(info.iMainType, 3);
    EXPECT_EQ(info.iSubType, 25);
    EXPECT_EQ(info.tmAlarmTime, 1700000000);
    EXPECT_EQ(info.strDeviceGuid, kLinkSourceHost);
    EXPECT_EQ(info.strDeviceName, "Source Controller");
    EXPECT_EQ(info.iSubDevNo, 6);
    EXPECT_EQ(info.iDoorNo, 2);
    EXPECT_EQ(info.strCardReaderId, "21");
    EXPECT_EQ(info.strCardReaderName, "Element 21");
    EXPECT_EQ(info.strDoorId, "");
    EXPECT_EQ(info.strAlarmInId, "");
    EXPECT_EQ(info.iCardReaderKind, 4);
    EXPECT_EQ(info.iCardReaderNo, 3);
    EXPECT_EQ(info.iAlarmInNo, 0) << "only alarm inputs and zones carry an input number";
    EXPECT_EQ(info.iAlarmOutNo, 9);
    EXPECT_EQ(info.strCardNo, "1234");
    EXPECT_EQ(info.strPersonName, "Ada Holder");
    EXPECT_EQ(info.strPersonId, "P-7");
    EXPECT_EQ(info.iInOut, 1);
    EXPECT_EQ(info.iVerifyNo, 10);
    EXPECT_EQ(info.iRoleId, 11);
    EXPECT_EQ(info.iWhiteListNo, 12);
    EXPECT_EQ(info.iReportChannel, 13);
    EXPECT_EQ(info.iEventAlarmInNo, 8);
    EXPECT_EQ(info.strPictureUrl, "http://pictures/1");
    EXPECT_EQ(info.iEventType, 0);
    EXPECT_EQ(info.uSerialNo, 4000000000u);
    EXPECT_EQ(info.strIdCardName, "");
    EXPECT_EQ(info.iIdCardNation, 1);
    EXPECT_EQ(info.iEntryTimes, 14);
    EXPECT_EQ(info.iExitTimes, 15);
}

TEST_F(CrossDeviceAlarmConversionTest, TheObjectTypeDecidesWhichElementFieldsAreFilled)
{
    struct Case
    {
        int objectType;
        std::string doorId, readerId, inputId;
        int alarmInNo;
    };
    const Case cases[] = {
        {13, "", "", "", 0}, {14, "21", "", "", 0}, {15, "", "21", "", 0}, {16, "", "", "21", 5}, {17, "", "", "21", 8},
    };
    for (const Case& c : cases) {
        corvane::ACSAlarmStruct acs = Acs(kInputAlarm1_4);
        acs.ExtEventAlarmInID = 5;
        acs.ExtEventEventAlarmInID = 8;
        const ACC::ACCAlarmInfoStruct info = Convert(Pulse(c.objectType, acs));
        EXPECT_EQ(info.strDoorId, c.doorId) << c.objectType;
        EXPECT_EQ(info.strCardReaderId, c.readerId) << c.objectType;
        EXPECT_EQ(info.strAlarmInId, c.inputId) << c.objectType;
        EXPECT_EQ(info.strAlarmInName, c.inputId.empty() ? "" : "Element 21") << c.objectType;
        EXPECT_EQ(info.iAlarmInNo, c.alarmInNo) << c.objectType;
    }
}

TEST_F(CrossDeviceAlarmConversionTest, InputAndOutputCodesTakeTheirMeaningFromTheTrigger)
{
    struct Case
    {
        int code;
        int trigger;
        int eventCode;
        int mainType;
        int subType;
    };
    const Case cases[] = {
        {kIoIn1_6, 1, 0x1032D, 1, 4},
        {kIoIn1_6, 2, 0x1032E, 1, 5},
        {kIoIn1_6, 0, kIoIn1_6, 1, 6},
        {kIoOut1_7, 1, 0x30F03, 1, 10},
        {kIoOut1_7, 2, 0x30F04, 1, 11},
        {kIoOut1_7, 3, kIoOut1_7, 1, 7},
        {kDoorOpened2_0, 1, kDoorOpened2_0, 2, 0},
        {0x7FFFFF, 1, 0x7FFFFF, -1, -1},
    };
    for (const Case& c : cases) {
        corvane::ACSAlarmStruct acs = Acs(c.code);
        acs.ExtEventTrigger = c.trigger;
        const ACC::ACCAlarmInfoStruct info = Convert(Pulse(16, acs));
        EXPECT_EQ(info.iEventCode, c.eventCode) << std::hex << c.code << " trigger " << c.trigger;
        EXPECT_EQ(info.iMainType, c.mainType) << std::hex << c.code << " trigger " << c.trigger;
        EXPECT_EQ(info.iSubType, c.subType) << std::hex << c.code << " trigger " << c.trigger;
    }
}

TEST_F(CrossDeviceAlarmListenerTest, AnIdentityCardEventGoesByTheIdentityCardsNumber)
{
    corvane::ACSAlarmStruct acs = CardSwipe(2, kSuperCardNo);
    acs.ExtEventType = 1;
    acs.ExtEventIdentityCardInfo = {"Ida Card", 2,        3,  "1990-01-02", "1 Road",
                                    "ID-990",   "Office", 10, "2020-01-01", "2030-01-01"};
    const ACC::ACCAlarmInfoStruct info = Convert(Pulse(15, acs));

    EXPECT_EQ(info.strCardNo, "ID-990");
    EXPECT_EQ(info.strPersonName, "Ida Card");
    EXPECT_EQ(info.strIdCardName, "Ida Card");
    EXPECT_EQ(info.iIdCardSex, 2);
    EXPECT_EQ(info.iIdCardNation, 3);
    EXPECT_EQ(info.strIdCardBirth, "1990-01-02");
    EXPECT_EQ(info.strIdCardAddress, "1 Road");
    EXPECT_EQ(info.strIdCardNo, "ID-990");
    EXPECT_EQ(info.strIdCardAuthority, "Office");
    EXPECT_EQ(info.iIdCardTermOfValidity, 10);
    EXPECT_EQ(info.strIdCardStartDate, "2020-01-01");
    EXPECT_EQ(info.strIdCardEndDate, "2030-01-01");
    EXPECT_TRUE(CrossDeviceLinkSite::Site().GetCalls("Portico_GetDevConfig").empty())
        << "the identity card's number replaces a reserved one unread";

    AddRule(kCardRule, 0, 0, "ID-990", 2, 3);
    Emit(Pulse(15, acs));
    EXPECT_EQ(RunTasks(), Controls{OutputOn(kLinkTargetHost, 3)});
}

TEST_F(CrossDeviceAlarmConversionTest, ReservedCardNumbersAreReadFromTheDoor)
{
    SetDoorCardNumbers(2, "5550001", "6660002");
    struct Case
    {
        const char* name;
        std::string cardNo;
        bool deviceFails;
        std::string expected;
    };
    const Case cases[] = {
        {"super password card", kSuperCardNo, false, "5550001"},
        {"duress card", kDuressCardNo, false, "6660002"},
        {"unreachable device", kSuperCardNo, true, ""},
        {"one more digit is no reserved number", std::string(kSuperCardNo) + "0", false,
         std::string(kSuperCardNo) + "0"},
    };
    for (const Case& c : cases) {
        CrossDeviceLinkSite::Hosts().SetHostFailure(kLinkSourceHost, c.deviceFails ? Portico::kPorticoErrTimeout : 0);
        corvane::ACSAlarmStruct acs = CardSwipe(1, c.cardNo);
        acs.ExtEventDoorID = 2;
        EXPECT_EQ(Convert(Pulse(15, acs)).strCardNo, c.expected) << c.name;
    }
}

// The door read is a gateway call: the listener hands it to the loop and
// reads the rules once the answer is back on its own thread.
TEST_F(CrossDeviceAlarmListenerTest, TheListenerReadsAReservedCardOffItsThread)
{
    SetDoorCardNumbers(1, "5550001", "6660002");
    AddRule(kCardRule, 3, 25, "5550001", 4, 2);
    corvane::ACSAlarmStruct acs = CardSwipe(4, kSuperCardNo);
    acs.ExtEventDoorID = 1;
    Emit(Pulse(15, acs));
    EXPECT_TRUE(CrossDeviceLinkSite::Site().GetCalls("Portico_GetDevConfig").empty()) << "nothing read by the emitter";
    ASSERT_EQ(m_tasks.size(), 1u);

    EXPECT_EQ(RunTasks(), Controls{}) << "the read switches nothing";
    QCoreApplication::processEvents();
    EXPECT_EQ(RunTasks(), Controls{OutputOn(kLinkTargetHost, 2)});

    Emit(Pulse(15, acs));
    m_listener.reset();
    RunTasks();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_tasks.empty()) << "a listener gone meanwhile triggers nothing";
}

TEST_F(CrossDeviceAlarmListenerTest, EachAlarmAsksTheRulesOfItsCardAndOfItsEvent)
{
    AddRule(kCardRule, 3, 25, "1234", 2, 1);
    AddRule(kEventRule, 3, 25, "", 2, 2, kLinkOtherHost);
    AddRule(kEventRule, 2, 0, "", 1, 3);
    AddRule(kEventRule, 1, 4, "", 3, 4);
    AddRule(kEventRule, 1, 4, "", 0, 1, kLinkOtherHost);
    AddRule(kEventRule, 0, 5, "", 0, 3, kLinkOtherHost);

    auto doorEvent = Acs(kDoorOpened2_0);
    doorEvent.ExtEventDoorID = 1;
    doorEvent.ExtEventReaderID = 2;
    auto inputEvent = Acs(kIoIn1_6);
    inputEvent.ExtEventTrigger = 1;
    inputEvent.ExtEventAlarmInID = 3;
    auto deviceEvent = Acs(kDeviceEvent0_5);
    deviceEvent.ExtEventDoorID = 4;
    auto unknownWithCard = CardSwipe(2, "1234");
    unknownWithCard.ExtEventCode = 0x7FFFFF;
    auto noLinkage = CardSwipe(2, "1234");
    noLinkage.ExtEventType = 2;
    auto otherCard = CardSwipe(2, "01234");
    auto otherReader = CardSwipe(3, "1234");
    struct Case
    {
        const char* name;
        Dataloom::ClientAlarmEventRecord record;
        Controls expected;
    };
    const Case cases[] = {
        {"card rule first, then the reader's event rule",
         Pulse(15, CardSwipe(2, "1234")),
         {OutputOn(kLinkTargetHost, 1), OutputOn(kLinkOtherHost, 2)}},
        {"a door event without card asks by its door", Pulse(14, doorEvent), {OutputOn(kLinkTargetHost, 3)}},
        {"an input alarm asks by its input", Pulse(16, inputEvent), {OutputOn(kLinkTargetHost, 4)}},
        {"an input alarm the device reports asks by 0", Pulse(13, inputEvent), {OutputOn(kLinkOtherHost, 1)}},
        {"a device event answers the device rule", Pulse(14, deviceEvent), {OutputOn(kLinkOtherHost, 3)}},
        {"an unknown code still answers card rules", Pulse(15, unknownWithCard), {OutputOn(kLinkTargetHost, 1)}},
        {"event type 2 starts nothing", Pulse(15, noLinkage), {}},
        {"a card number differing by a leading zero", Pulse(15, otherCard), {OutputOn(kLinkOtherHost, 2)}},
        {"another reader", Pulse(15, otherReader), {}},
    };
    for (const Case& c : cases) {
        Emit(c.record);
        EXPECT_EQ(RunTasks(), c.expected) << c.name;
    }
}

TEST_F(CrossDeviceAlarmListenerTest, WithoutAControllerNothingIsHeardAndThatIsLogged)
{
    ControllerSingleton::ReleaseInstance();
    LogCapture log;
    CCrossDeviceAlarmListener listener;
    EXPECT_TRUE(log.Contains("WARN ACC No public client controller: client alarm events are not heard.")) << log.Text();
    EXPECT_NE(int(QMetaType::UnknownType), QMetaType::type("ACC::ACCAlarmInfoStruct"));
}

// End to end over the running alarm-factory loop: the emitter returns while
// the target device is still answering, the card rule's target is switched
// before the event rule's, and a refused action is logged without the card.
class CrossDeviceAlarmLoopTest : public CrossDeviceAlarmListenerTest
{
protected:
    void SetUp() override
    {
        CrossDeviceAlarmListenerTest::SetUp();
        m_bStarted = Loop().Start();
    }
    void TearDown() override
    {
        CrossDeviceLinkSite::Hosts().ReleaseHost(kLinkTargetHost);
        if (m_bStarted)
            Loop().Stop();
        CrossDeviceAlarmListenerTest::TearDown();
    }
    static corvane::CMessageLoopForAlarmFactory& Loop()
    {
        return *Foundry::CSingleton<corvane::CMessageLoopForAlarmFactory>::Instance();
    }

    bool m_bStarted = false;
};

TEST_F(CrossDeviceAlarmLoopTest, TheEmitterNeverWaitsForTheTargetDevices)
{
    const std::string cardNo = "90817263";
    CrossDeviceLinkCfgStruct cardRule =
        CrossDeviceRule("card", kLinkSourceHost, kCardRule, 3, 25, cardNo, 2, kLinkTargetHost);
    cardRule.struTarget.LinkDoorOpen = {1};
    ASSERT_TRUE(Rules().AddLink(cardRule));
    CrossDeviceLinkCfgStruct eventRule =
        CrossDeviceRule("event", kLinkSourceHost, kEventRule, 3, 25, "", 2, kLinkOtherHost);
    eventRule.struTarget.LinkAlarmOut = {4};
    eventRule.struTarget.LinkDoorOpen = {3};
    ASSERT_TRUE(Rules().AddLink(eventRule));
    CrossDeviceLinkSite::Hosts().SetObjectFailure(kLinkOtherHost, simsite::ElementKind::AlarmOutput, 4,
                                                  Portico::kPorticoErrNotSupport);
    CrossDeviceLinkSite::Hosts().SetLatency(kLinkTargetHost, {0, true});
    // Long enough that the hold, not the time-out, ends the held call.
    Portico::Portico_SetCallTimeout(600000);
    LogCapture log;
    m_listener.reset();
    CCrossDeviceAlarmListener listener;

    Emit(Pulse(15, CardSwipe(2, cardNo)));
    ASSERT_TRUE(CrossDeviceLinkSite::Hosts().WaitForHeldCalls(kLinkTargetHost, 1, std::chrono::seconds(30)))
        << "the card task waits for its device on the loop while the emitter goes on";
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkTargetHost, 1), simsite::DoorState::Closed);
    EXPECT_EQ(CrossDeviceLinkSite::Site().GetCalls("Portico_DoControl").size(), 1u) << "the event task waits";

    CrossDeviceLinkSite::Hosts().ReleaseHost(kLinkTargetHost);
    WaitForLoop(Loop());
    EXPECT_EQ(CrossDeviceLinkSite::Controls(),
              (Controls{DoorCommand(kLinkTargetHost, 1, Portico::kDoorOpen), OutputOn(kLinkOtherHost, 4),
                        DoorCommand(kLinkOtherHost, 3, Portico::kDoorOpen)}));
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkTargetHost, 1), simsite::DoorState::Open);
    EXPECT_EQ(CrossDeviceLinkSite::DoorState(kLinkOtherHost, 3), simsite::DoorState::Open);
    EXPECT_TRUE(log.Contains("Cross-device action failed. Device [XDL-OTHER], alarm output [4]")) << log.Text();
    EXPECT_FALSE(log.Contains(cardNo)) << log.Text();
}

}  // namespace cross_device_alarm_listener_test
}  // namespace corvane::test
