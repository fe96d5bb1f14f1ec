#include "logical/Alarm/AlarmCenter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "Alarm/CountingAlarmListener.h"
#include "Linkbay/LinkbaySim.h"
#include "NuvexSDK/AlarmRecords.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmInputAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/NoneObjectAlarm.h"
#include "logical/Alarm/ScreenControllerAlarm.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_center_test {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr Alarm::AlarmType kMotion = Alarm::AlarmType(3);
constexpr Alarm::AlarmType kOffline = Alarm::AlarmType(110000);

IAlarm* ChannelIntel(const std::string& channelGUID, std::time_t at = 1000)
{
    return new CChannelIntelAlarm(kMotion, "dev", "Recorder", Device::EncodeDevice, "plugin", at, channelGUID, "Cam",
                                  at, kNone, kNone);
}

IAlarm* Channel(const std::string& channelGUID, std::uint32_t picID = kNone, std::uint32_t picID2 = kNone)
{
    return new CChannelAlarm(kMotion, "dev", "Recorder", Device::EncodeDevice, "plugin", 1000, channelGUID, "Cam",
                             picID, picID2);
}

IAlarm* DeviceInfo()
{
    return new CDeviceInfoAlarm(kOffline, "dev", "Recorder", Device::EncodeDevice, "plugin", 1000, "", kNone, "", "",
                                "", kNone, kNone, "", kNone);
}

std::vector<AlarmEvent::Kind> Kinds(const std::vector<AlarmEvent>& events)
{
    std::vector<AlarmEvent::Kind> kinds;
    for (const AlarmEvent& event : events)
        kinds.push_back(event.kind);
    return kinds;
}

// A center of the test's own, on the test's clock, with one recording
// listener that has heard of nothing yet.
class AlarmCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_center.SetClock([this] { return m_now; });
        m_center.RegisterListener(&m_listener);
        m_center.RunCycle();
    }

    std::vector<AlarmEvent> Push(std::initializer_list<IAlarm*> alarms)
    {
        for (IAlarm* alarm : alarms)
            m_center.PushAlarm(alarm);
        m_center.RunCycle();
        return m_listener.Take();
    }

    std::vector<AlarmEvent> CycleAt(std::time_t now)
    {
        m_now = now;
        m_center.RunCycle();
        return m_listener.Take();
    }

    std::time_t m_now = 1000;
    CAlarmCenter m_center;
    CRecordingAlarmListener m_listener;
};

TEST_F(AlarmCenterTest, NullsAreRefused)
{
    EXPECT_FALSE(m_center.RegisterListener(nullptr));
    EXPECT_FALSE(m_center.UnregisterListener(nullptr));
    m_center.PushAlarm(nullptr);
    EXPECT_TRUE(CycleAt(1000).empty());
}

// The second of two equal reports of one cycle repeats the first: it carries
// the first one's identifier and time and a pulse of its own number.
TEST_F(AlarmCenterTest, AnEqualReportMergesIntoTheOpenAlarmAsARepeat)
{
    const auto events = Push({ChannelIntel("ch-1", 1000), ChannelIntel("ch-1", 1003)});
    ASSERT_EQ(Kinds(events), (std::vector<AlarmEvent::Kind>{AlarmEvent::Begin, AlarmEvent::Pulse, AlarmEvent::Pulse}));
    EXPECT_NE(events[0].alarmID, kNone);
    EXPECT_EQ(events[2].alarmID, events[0].alarmID);
    EXPECT_EQ(events[2].occurredTime, 1000);
    EXPECT_EQ(events[2].pulseNo, events[1].pulseNo + 1);

    const auto other = Push({ChannelIntel("ch-2")});
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0].alarmID, events[0].alarmID + 1) << "another channel is another alarm";
}

struct QuietCase
{
    const char* what;
    std::time_t repeatAt;  // 0: no repeat
    std::time_t cycleAt;
    bool ended;
};

// An alarm ends once ten seconds or more have passed since it was opened or
// last repeated.
TEST_F(AlarmCenterTest, AnAlarmEndsAfterTenQuietSeconds)
{
    const QuietCase cases[] = {
        {"nine seconds after opening", 0, 1009, false},
        {"ten seconds after opening", 0, 1010, true},
        {"repeated at nine, nine seconds later", 1009, 1018, false},
        {"repeated at nine, ten seconds later", 1009, 1019, true},
    };
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_now = 1000;
        Push({ChannelIntel("ch-1")});
        if (c.repeatAt != 0) {
            m_now = c.repeatAt;
            Push({ChannelIntel("ch-1", c.repeatAt)});
        }
        const auto events = CycleAt(c.cycleAt);
        EXPECT_EQ(!events.empty() && events.back().kind == AlarmEvent::End, c.ended);
        m_center.ClearAlarm();
        m_listener.Take();
    }
}

TEST_F(AlarmCenterTest, DeviceInformationAlarmsNeverMerge)
{
    const auto events = Push({DeviceInfo(), DeviceInfo()});
    ASSERT_EQ(Kinds(events), (std::vector<AlarmEvent::Kind>{AlarmEvent::Begin, AlarmEvent::Pulse, AlarmEvent::Begin,
                                                            AlarmEvent::Pulse}));
    EXPECT_NE(events[0].alarmID, events[2].alarmID);
    EXPECT_EQ(Kinds(CycleAt(1010)), (std::vector<AlarmEvent::Kind>{AlarmEvent::End, AlarmEvent::End}));
}

// A repeat without pulse only keeps the alarm open; the pictures it brought
// are given back.
TEST_F(AlarmCenterTest, ARepeatWithoutPulseIsSilentAndGivesItsPicturesBack)
{
    CAlarmImageUploader& uploader = *Foundry::CSingleton<CAlarmImageUploader>::Instance();
    const unsigned char bytes[] = {1, 2, 3};
    const std::uint32_t picture = uploader.PushAlarmPic(bytes, sizeof(bytes), false);
    ASSERT_NE(picture, 0u);

    EXPECT_EQ(Kinds(Push({Channel("ch-1")})), (std::vector<AlarmEvent::Kind>{AlarmEvent::Begin}));
    m_now = 1005;
    EXPECT_TRUE(Push({Channel("ch-1", picture)}).empty());
    EXPECT_FALSE(uploader.FreePic(picture)) << "the repeat's picture is gone already";
    EXPECT_TRUE(CycleAt(1014).empty()) << "the repeat kept the alarm open";
    EXPECT_EQ(Kinds(CycleAt(1015)), (std::vector<AlarmEvent::Kind>{AlarmEvent::End}));
}

// An alarm of an access-control object that is not of the access-control
// class: the center cannot link it to a camera.
class CUnlinkableAlarm : public CChannelAlarm
{
public:
    using CChannelAlarm::CChannelAlarm;
    ObjectType GetObjectType() const override { return ObjectAcsDoor; }
};

// Alarms the center drops before any listener hears of them give their
// stored pictures back.
TEST(AlarmCenterPicturesTest, AnAlarmTheCenterDropsGivesItsPicturesBack)
{
    CAlarmImageUploader& uploader = *CAlarmImageUploader::Instance();
    uploader.InitAlarmImageUploader();
    const unsigned char bytes[] = {1, 2, 3};
    const struct
    {
        const char* what;
        std::function<IAlarm*(std::uint32_t, std::uint32_t)> make;
        bool runsACycle;
    } cases[] = {
        {"an alarm the center cannot link to a camera",
         [](std::uint32_t first, std::uint32_t second) {
             return new CUnlinkableAlarm(kMotion, "acs", "Door controller", Device::AccessControlDevice, "plugin", 1000,
                                         "door-1", "Door", first, second);
         },
         true},
        {"an alarm still waiting when the center goes",
         [](std::uint32_t first, std::uint32_t second) { return Channel("ch-1", first, second); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t first = uploader.PushAlarmPic(bytes, sizeof(bytes), false);
        const std::uint32_t second = uploader.PushAlarmPic(bytes, sizeof(bytes), false);
        ASSERT_NE(first, kNone);
        ASSERT_NE(second, kNone);
        {
            CAlarmCenter center;
            CRecordingAlarmListener listener;
            center.RegisterListener(&listener);
            center.PushAlarm(c.make(first, second));
            if (c.runsACycle) {
                center.RunCycle();
                EXPECT_TRUE(listener.Take().empty());
            }
            center.UnregisterListener(&listener);
        }
        EXPECT_EQ(StoredPicture(first), "gone");
        EXPECT_EQ(StoredPicture(second), "gone");
    }
    uploader.UninitAlarmImageUploader();
}

// A new listener hears, before anything of the cycle, of every open alarm
// oldest first; the listeners it joins hear nothing again.
TEST_F(AlarmCenterTest, ANewListenerAloneHearsOfTheOpenAlarms)
{
    const auto opened = Push({ChannelIntel("ch-1"), Channel("ch-2"), ChannelIntel("ch-3")});
    ASSERT_EQ(opened.size(), 5u);
    CRecordingAlarmListener newcomer;
    ASSERT_TRUE(m_center.RegisterListener(&newcomer));
    m_center.PushAlarm(ChannelIntel("ch-4"));
    m_center.RunCycle();

    const auto heard = newcomer.Take();
    ASSERT_EQ(Kinds(heard),
              (std::vector<AlarmEvent::Kind>{AlarmEvent::Begin, AlarmEvent::Pulse, AlarmEvent::Begin, AlarmEvent::Begin,
                                             AlarmEvent::Pulse, AlarmEvent::Begin, AlarmEvent::Pulse}));
    EXPECT_EQ(heard[0].objectGUID, "ch-1");
    EXPECT_EQ(heard[2].objectGUID, "ch-2");
    EXPECT_EQ(heard[3].objectGUID, "ch-3");
    EXPECT_EQ(heard[5].objectGUID, "ch-4");
    EXPECT_EQ(Kinds(m_listener.Take()), (std::vector<AlarmEvent::Kind>{AlarmEvent::Begin, AlarmEvent::Pulse}))
        << "the old listener hears of the new alarm only";
    m_center.UnregisterListener(&newcomer);
}

TEST_F(AlarmCenterTest, AfterClearingTheSameReportOpensANewAlarm)
{
    const auto first = Push({ChannelIntel("ch-1")});
    m_center.ClearAlarm();
    EXPECT_EQ(Kinds(m_listener.Take()), (std::vector<AlarmEvent::Kind>{AlarmEvent::End}));
    const auto second = Push({ChannelIntel("ch-1")});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].kind, AlarmEvent::Begin);
    EXPECT_GT(second[0].alarmID, first[0].alarmID);
}

TEST_F(AlarmCenterTest, AListenerRegisteredTwiceHearsTwiceUntilOneRegistrationGoes)
{
    ASSERT_TRUE(m_center.RegisterListener(&m_listener));
    m_center.RunCycle();
    EXPECT_EQ(Push({Channel("ch-1")}).size(), 2u);
    ASSERT_TRUE(m_center.UnregisterListener(&m_listener));
    EXPECT_EQ(Push({Channel("ch-2")}).size(), 1u);
}

// Only the classes that number pulses of their kind get a number: a signal
// input carries a screen-controller pulse but keeps the one it was built with.
TEST_F(AlarmCenterTest, OnlyTheClassOfThePulseKindNumbersIt)
{
    const auto first = Push({DeviceInfo()});
    auto* signal = new CSignalInputAlarm(Alarm::AlarmType(0), "dev", "Wall", Device::EncodeDevice, "plugin", 1000, 2,
                                         "Input 2", 1000, "");
    const std::uint32_t builtNo = signal->GetLastAlarmPulse()->GetPulseNo();
    const auto second = Push({signal, DeviceInfo()});
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[1].pulseNo, builtNo);
    EXPECT_EQ(second[3].pulseNo, first[1].pulseNo + 1) << "the counter did not move for the signal input";
}

// A listener that changes the listeners from its own callback.
class CReentrantListener : public CRecordingAlarmListener
{
public:
    CReentrantListener(CAlarmCenter& center, IAlarmListener& joiner) : m_center(center), m_joiner(joiner) {}

    void BeginAlarm(const IAlarm* alarm) override
    {
        CRecordingAlarmListener::BeginAlarm(alarm);
        m_center.RegisterListener(&m_joiner);
        m_center.UnregisterListener(this);
    }

private:
    CAlarmCenter& m_center;
    IAlarmListener& m_joiner;
};

TEST_F(AlarmCenterTest, AListenerMayChangeTheListenersFromItsCallback)
{
    CRecordingAlarmListener joiner;
    CReentrantListener reentrant(m_center, joiner);
    ASSERT_TRUE(m_center.RegisterListener(&reentrant));
    m_center.RunCycle();
    Push({ChannelIntel("ch-1")});
    EXPECT_EQ(Kinds(reentrant.Take()), (std::vector<AlarmEvent::Kind>{AlarmEvent::Begin}))
        << "no call after it unregistered itself, not even the pulse of the same alarm";
    m_center.RunCycle();
    EXPECT_EQ(Kinds(joiner.Take()), (std::vector<AlarmEvent::Kind>{AlarmEvent::Begin, AlarmEvent::Pulse}));
    m_center.UnregisterListener(&joiner);
}

// A listener whose BeginAlarm holds the cycle until the test lets it go.
class CHeldListener : public CCountingAlarmListener
{
public:
    void BeginAlarm(const IAlarm* alarm) override
    {
        m_entered.set_value();
        m_release.get_future().wait();
        CCountingAlarmListener::BeginAlarm(alarm);
        m_finished = true;
    }

    std::promise<void> m_entered;
    std::promise<void> m_release;
    std::atomic<bool> m_finished{false};
};

TEST_F(AlarmCenterTest, UnregisteringFromAnotherThreadWaitsForTheRunningCallback)
{
    CHeldListener held;
    ASSERT_TRUE(m_center.RegisterListener(&held));
    m_center.RunCycle();
    m_center.PushAlarm(Channel("ch-1"));
    std::thread cycle([this] { m_center.RunCycle(); });
    held.m_entered.get_future().wait();
    auto unregistered = std::async(std::launch::async, [&] {
        const bool removed = m_center.UnregisterListener(&held);
        return removed && held.m_finished.load();
    });
    held.m_release.set_value();
    EXPECT_TRUE(unregistered.get()) << "UnregisterListener returned while the listener was still being called";
    cycle.join();
}

struct FilterCase
{
    const char* what;
    int objectType;
    bool typeFiltered, deviceFiltered, channelFiltered, inputFiltered;
    bool skipped;
};

// A listener that filters what the case says.
class CFilteringListener : public CCountingAlarmListener
{
public:
    explicit CFilteringListener(const FilterCase& c) : m_case(c) {}
    bool FilterAlarmType(Alarm::AlarmType) const override { return m_case.typeFiltered; }
    bool FilterDevice(std::uint32_t device, const std::string& plugin) const override
    {
        EXPECT_EQ(device, kNone);
        EXPECT_EQ(plugin, "plugin");
        return m_case.deviceFiltered;
    }
    bool FilterChannel(std::uint32_t) const override { return m_case.channelFiltered; }
    bool FilterAlarmInput(std::uint32_t) const override { return m_case.inputFiltered; }

private:
    const FilterCase& m_case;
};

TEST(AlarmCenterFilterTest, TheChannelAndInputQuestionsAreAskedOfTheirObjectsOnly)
{
    const FilterCase cases[] = {
        {"wanted channel", 1, false, false, false, false, false},
        {"type filtered", 1, true, false, false, false, true},
        {"device filtered", 0, false, true, false, false, true},
        {"channel filtered", 1, false, false, true, false, true},
        {"channel question not asked of a device alarm", 0, false, false, true, true, false},
        {"input filtered", 3, false, false, false, true, true},
        {"input question not asked of a channel", 1, false, false, false, true, false},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        CFilteringListener listener(c);
        std::unique_ptr<CBaseAlarm> alarm;
        if (c.objectType == 1)
            alarm.reset(new CChannelAlarm(kMotion, "dev", "Recorder", Device::EncodeDevice, "plugin", 1000, "ch-1",
                                          "Cam", kNone, kNone));
        else if (c.objectType == 3)
            alarm.reset(new CAlarmInputAlarm(Alarm::AlarmType(0), "dev", "Recorder", Device::EncodeDevice, "plugin",
                                             1000, "in-1", "Input 1"));
        else
            alarm.reset(new CNoneObjectAlarm(kMotion, "dev", "Recorder", Device::EncodeDevice, "plugin", 1000));
        EXPECT_EQ(details::IsFilterAlarm(&listener, details::FilterQuery(alarm.get())), c.skipped);
    }
}

TEST(AlarmCenterTypesTest, IntelligentAlarmTypes)
{
    for (long type : {100000L, 199999L, 18L, 901L, 904L, 1001L, 1004L, 1103L, 1110L})
        EXPECT_TRUE(details::IsIntelAlarm(Alarm::AlarmType(type))) << type;
    for (long type : {99999L, 200000L, 17L, 902L, 1000L, 1005L, 1102L, 1111L, 3L})
        EXPECT_FALSE(details::IsIntelAlarm(Alarm::AlarmType(type))) << type;
}

// The process's center, started, over the device layer and a simulated site.
class AlarmIntakeTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        AddRecorder(4, 1);
        Center().InitCenter();
    }

    void TearDown() override
    {
        Center().UninitCenter();
        AlarmSiteTest::TearDown();
    }

    static NVX_ALARMINFO Motion(int channelIndex)
    {
        NVX_ALARMINFO report{};
        report.dwAlarmType = 3;
        report.dwChannel[channelIndex] = 1;
        return report;
    }

    static void Deliver(lbx::sim::AlarmSource source, int command, const NVX_ALARMINFO& report)
    {
        ASSERT_TRUE(lbx::sim::DeliverAlarm(source, command, Sender(), &report, sizeof(report)));
        lbx::sim::WaitDelivered();
    }
};

TEST_F(AlarmIntakeTest, DeviceReportsReachTheFactoryOfTheirCommandOnly)
{
    Deliver(lbx::sim::AlarmSource::Device, 0x1105, Motion(0));
    Deliver(lbx::sim::AlarmSource::Device, 0x1100, Motion(1));
    const auto events = Cycle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, AlarmEvent::Begin);
    EXPECT_EQ(events[0].alarmType, 3);
    EXPECT_EQ(events[0].objectGUID, ChannelGUID(2));
}

TEST_F(AlarmIntakeTest, NoReportReachesTheCenterOnceItIsStopped)
{
    Center().UninitCenter();
    Deliver(lbx::sim::AlarmSource::Device, 0x1100, Motion(0));
    Deliver(lbx::sim::AlarmSource::AlarmPanel, 100, Motion(0));
    Center().ReceiveAlarm(kLoginID, Alarm::AlarmType(110000));
    EXPECT_TRUE(Cycle().empty());
}

TEST_F(AlarmIntakeTest, AnAlarmOfTheClientsOwnTakesTheRoadOfADeviceReport)
{
    Center().ReceiveAlarm(kLoginID, Alarm::AlarmType(110000));
    const auto events = Cycle();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].alarmType, 110000);
    EXPECT_EQ(events[0].objectType, IAlarm::ObjectDeviceInfo);
    EXPECT_EQ(events[0].deviceGUID, kDeviceGUID);
    EXPECT_EQ(events[1].kind, AlarmEvent::Pulse);
}

// Reports on several threads, listeners coming and going and the center
// stopping, all at once: every alarm that was opened is ended, and nothing is
// called after it was unregistered (the sanitizer builds check the rest).
TEST_F(AlarmIntakeTest, ReportsListenersAndShutdownAtOnce)
{
    constexpr int kFeeders = 3;
    constexpr int kReports = 200;
    std::atomic<int> reported{0};
    std::atomic<bool> stopChurn{false};
    CAlarmFactory directEntry;
    std::vector<std::thread> threads;
    for (int t = 0; t < kFeeders; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kReports; ++i) {
                const NVX_ALARMINFO report = Motion((t + i) % 4);
                NVX_ALARMER sender = Sender();
                if (i % 2 == 0)
                    lbx::sim::DeliverAlarm(lbx::sim::AlarmSource::Device, 0x1100, sender, &report, sizeof(report));
                else
                    directEntry.ReceiveRawData(
                        0x1100, &sender, reinterpret_cast<char*>(const_cast<NVX_ALARMINFO*>(&report)), sizeof(report));
                ++reported;
            }
        });
    }
    std::vector<CRecordingAlarmListener> churned(2);
    for (CRecordingAlarmListener& listener : churned) {
        threads.emplace_back([&] {
            while (!stopChurn) {
                Center().RegisterListener(&listener);
                Center().RunCycle();
                Center().UnregisterListener(&listener);
                listener.Take();
            }
        });
    }
    while (reported < kFeeders * kReports / 2)
        std::this_thread::yield();
    Center().UninitCenter();
    for (int t = 0; t < kFeeders; ++t)
        threads[t].join();
    stopChurn = true;
    for (std::size_t t = kFeeders; t < threads.size(); ++t)
        threads[t].join();
    for (CRecordingAlarmListener& listener : churned)
        EXPECT_TRUE(listener.Take().empty()) << "called after it was unregistered";

    lbx::sim::WaitDelivered();
    DrainAlarmFactoryLoop();
    Center().RunCycle();
    Center().ClearAlarm();
    int open = 0;
    for (const AlarmEvent& event : m_listener.Take())
        open += event.kind == AlarmEvent::Begin ? 1 : event.kind == AlarmEvent::End ? -1 : 0;
    EXPECT_EQ(open, 0);
}

TEST_F(AlarmIntakeTest, ACloudMessageWithANullTextIsLoggedAndDropped)
{
    LogCapture log;
    Center().ReceiveOpenSDKAlarmData("a", nullptr, "c");
    EXPECT_TRUE(log.Contains("[AlarmCenter] Invalid alarm parameter."));
}

}  // namespace alarm_center_test
}  // namespace corvane::test
