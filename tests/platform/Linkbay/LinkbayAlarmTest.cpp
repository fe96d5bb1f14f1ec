#include "Linkbay/Linkbay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Linkbay/AlarmDispatcher.h"
#include "Linkbay/LinkbaySim.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"

namespace linkbay_test {

using lbx::sim::AlarmSource;

// What one call of an alarm callback was handed.
struct Report
{
    int command;
    int loginID;
    std::vector<char> bytes;
    const char* pointer;
    std::thread::id thread;
};

// Records the calls of an alarm callback; its address is the user pointer.
struct Recorder
{
    std::mutex mutex;
    std::vector<Report> reports;

    void Record(int command, void* alarmer, char* report, unsigned int length)
    {
        std::vector<char> bytes(report, report + length);
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back({command, static_cast<NVX_ALARMER*>(alarmer)->loginID, std::move(bytes), report,
                           std::this_thread::get_id()});
    }

    static void CallBack(int command, void* alarmer, char* report, unsigned int length, void* user)
    {
        static_cast<Recorder*>(user)->Record(command, alarmer, report, length);
    }

    std::vector<Report> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(reports, {});
    }

    std::vector<int> TakeCommands()
    {
        std::vector<int> commands;
        for (const Report& report : Take())
            commands.push_back(report.command);
        return commands;
    }
};

// A second callback, to replace the first.
void OtherCallBack(int command, void* alarmer, char* report, unsigned int length, void* user)
{
    Recorder::CallBack(command, alarmer, report, length, user);
}

// Holds the layer's thread inside its first call until released.
struct Gate
{
    Recorder recorder;
    bool held = false;  // touched on the layer's thread only
    std::promise<void> entered;
    std::promise<void> released;
    std::atomic<bool> returned{false};

    static void CallBack(int command, void* alarmer, char* report, unsigned int length, void* user)
    {
        auto* gate = static_cast<Gate*>(user);
        gate->recorder.Record(command, alarmer, report, length);
        if (std::exchange(gate->held, true))
            return;
        gate->entered.set_value();
        gate->released.get_future().wait();
        gate->returned = true;
    }
};

NVX_ALARMER Sender(int loginID)
{
    NVX_ALARMER sender{};
    sender.loginID = loginID;
    return sender;
}

// Waits for a condition another thread makes true, without a clock.
template <class Condition>
void WaitUntil(Condition condition)
{
    while (!condition())
        std::this_thread::yield();
}

std::size_t CallCount(const std::string& function)
{
    return simsite::CSite::Instance()->GetCalls(function).size();
}

// The two kinds of report that take an alarm callback, with their registrations.
struct AlarmKind
{
    const char* name;
    AlarmSource source;
    bool (*registerCallBack)(lbx::AlarmCallBack, void*);
    bool (*unregisterCallBack)(lbx::AlarmCallBack);
    const char* unregisterFunction;
};

void PrintTo(const AlarmKind& kind, std::ostream* out)
{
    *out << kind.name;
}

bool UnsetFerrant(lbx::AlarmCallBack)
{
    return lbx::SetFerrantAlarmCallBack(nullptr, nullptr);
}

const AlarmKind kAlarmKinds[] = {
    {"Device", AlarmSource::Device, &lbx::RegisterAlarmCallBack, &lbx::UnRegisterAlarmCallBack,
     "UnRegisterAlarmCallBack"},
    {"AlarmPanel", AlarmSource::AlarmPanel, &lbx::SetFerrantAlarmCallBack, &UnsetFerrant, "SetFerrantAlarmCallBack"},
};

class LinkbayTest : public ::testing::Test
{
protected:
    void SetUp() override { simsite::CSite::Instance()->Reset(); }
    void TearDown() override
    {
        lbx::LinkbayUnInit();
        simsite::CSite::Instance()->Reset();
    }

    static void Deliver(AlarmSource source, int command, const std::string& report = "report")
    {
        ASSERT_TRUE(lbx::sim::DeliverAlarm(source, command, Sender(7), report.data(),
                                           static_cast<unsigned int>(report.size())));
    }

    Recorder m_recorder;
    Recorder m_other;
};

class LinkbayAlarmKindTest : public LinkbayTest, public ::testing::WithParamInterface<AlarmKind>
{
protected:
    static void Register(lbx::AlarmCallBack callback, void* user)
    {
        ASSERT_TRUE(GetParam().registerCallBack(callback, user));
    }
    static void Deliver(int command, const std::string& report = "report")
    {
        LinkbayTest::Deliver(GetParam().source, command, report);
    }
};

TEST_P(LinkbayAlarmKindTest, ReportsReachTheCallbackInOrderOnTheLayersThread)
{
    Register(&Recorder::CallBack, &m_recorder);
    const std::string first("\x01\x00\x02\x00", 4);
    const std::string second(300, 'x');
    Deliver(0x4000, first);
    Deliver(0x1100, second);
    lbx::sim::WaitDelivered();

    const std::vector<Report> reports = m_recorder.Take();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].command, 0x4000);
    EXPECT_EQ(std::string(reports[0].bytes.begin(), reports[0].bytes.end()), first) << "bytes after a NUL too";
    EXPECT_EQ(reports[1].command, 0x1100);
    EXPECT_EQ(reports[1].bytes.size(), second.size());
    for (const Report& report : reports) {
        EXPECT_EQ(report.loginID, 7);
        EXPECT_NE(report.thread, std::this_thread::get_id());
    }
}

TEST_P(LinkbayAlarmKindTest, TheCallbackGetsACopyOfExactlyTheGivenLength)
{
    Gate gate;
    Register(&Gate::CallBack, &gate);
    Deliver(1);
    gate.entered.get_future().wait();

    // Queued while the layer's thread is held, and overwritten before it is handed over.
    std::vector<char> buffer = {'a', 'b', 'c', 'd', 'e'};
    const NVX_ALARMER sender = Sender(3);
    ASSERT_TRUE(lbx::sim::DeliverAlarm(GetParam().source, 2, sender, buffer.data(), 3));
    std::fill(buffer.begin(), buffer.end(), '\0');
    gate.released.set_value();
    lbx::sim::WaitDelivered();

    const std::vector<Report> reports = gate.recorder.Take();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].bytes, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(reports[1].loginID, 3);
    EXPECT_NE(reports[1].pointer, buffer.data());
}

TEST_P(LinkbayAlarmKindTest, UnregisteringWaitsForTheRunningCallAndEndsTheCalls)
{
    Gate gate;
    Register(&Gate::CallBack, &gate);
    Deliver(1);
    gate.entered.get_future().wait();

    const std::size_t callsBefore = CallCount(GetParam().unregisterFunction);
    bool returnedBeforeUnregister = false;
    std::thread unregistering([&] {
        EXPECT_TRUE(GetParam().unregisterCallBack(&Gate::CallBack));
        returnedBeforeUnregister = gate.returned;
    });
    // The call is released once the other thread has entered the unregistration.
    WaitUntil([&] { return CallCount(GetParam().unregisterFunction) > callsBefore; });
    gate.released.set_value();
    unregistering.join();
    EXPECT_TRUE(returnedBeforeUnregister) << "the unregistration returned while the call still ran";

    Deliver(2);
    lbx::sim::WaitDelivered();
    EXPECT_EQ(gate.recorder.TakeCommands(), std::vector<int>{1});
}

TEST_P(LinkbayAlarmKindTest, AReplacementGetsTheFollowingReports)
{
    Register(&Recorder::CallBack, &m_recorder);
    Deliver(1);
    lbx::sim::WaitDelivered();
    Register(&OtherCallBack, &m_other);
    Deliver(2);
    lbx::sim::WaitDelivered();

    EXPECT_EQ(m_recorder.TakeCommands(), std::vector<int>{1});
    EXPECT_EQ(m_other.TakeCommands(), std::vector<int>{2});
}

// A callback that, on its first call, unregisters itself or puts another
// callback in its place.
struct SelfChanging
{
    const AlarmKind* kind;
    bool replace;
    Recorder recorder;
    Recorder* replacement;

    static void CallBack(int command, void* alarmer, char* report, unsigned int length, void* user)
    {
        auto* self = static_cast<SelfChanging*>(user);
        self->recorder.Record(command, alarmer, report, length);
        if (self->replace)
            self->kind->registerCallBack(&OtherCallBack, self->replacement);
        else
            self->kind->unregisterCallBack(&SelfChanging::CallBack);
    }
};

TEST_P(LinkbayAlarmKindTest, ACallbackChangesItsOwnRegistrationWithoutWaitingForItself)
{
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaces itself" : "unregisters itself");
        SelfChanging changing{&GetParam(), replace, {}, &m_other};
        Register(&SelfChanging::CallBack, &changing);
        Deliver(1);
        Deliver(2);
        lbx::sim::WaitDelivered();

        EXPECT_EQ(changing.recorder.TakeCommands(), std::vector<int>{1});
        EXPECT_EQ(m_other.TakeCommands(), replace ? std::vector<int>{2} : std::vector<int>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinkbayAlarmKindTest, ::testing::ValuesIn(kAlarmKinds),
                         [](const ::testing::TestParamInfo<AlarmKind>& info) { return std::string(info.param.name); });

TEST_F(LinkbayTest, EachKindGoesToItsOwnCallback)
{
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));
    ASSERT_TRUE(lbx::SetFerrantAlarmCallBack(&Recorder::CallBack, &m_other));
    Deliver(AlarmSource::Device, 0x4000);
    Deliver(AlarmSource::AlarmPanel, 100);
    lbx::sim::WaitDelivered();

    EXPECT_EQ(m_recorder.TakeCommands(), std::vector<int>{0x4000});
    EXPECT_EQ(m_other.TakeCommands(), std::vector<int>{100});
}

TEST_F(LinkbayTest, UnregisteringAnotherCallbackKeepsTheRegisteredOne)
{
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));
    EXPECT_FALSE(lbx::UnRegisterAlarmCallBack(&OtherCallBack));
    Deliver(AlarmSource::Device, 1);
    lbx::sim::WaitDelivered();
    EXPECT_EQ(m_recorder.TakeCommands(), std::vector<int>{1});
}

TEST_F(LinkbayTest, RegistrationsAreJournalledAndRefusedOnesKeepThePreviousCallback)
{
    corvane::test::LogCapture log;
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));
    simsite::CSite::Instance()->ScriptOutcome("RegisterAlarmCallBack", simsite::Outcome::Failure(1));
    EXPECT_FALSE(lbx::RegisterAlarmCallBack(&OtherCallBack, &m_other)) << "scripted failure";
    EXPECT_FALSE(lbx::RegisterAlarmCallBack(nullptr, &m_other)) << "no callback";
    EXPECT_TRUE(log.Contains("RegisterAlarmCallBack: no callback given"));

    Deliver(AlarmSource::Device, 1);
    lbx::sim::WaitDelivered();
    EXPECT_EQ(m_recorder.TakeCommands(), std::vector<int>{1});
    EXPECT_TRUE(m_other.Take().empty());

    ASSERT_TRUE(lbx::UnRegisterAlarmCallBack(&Recorder::CallBack));
    using Arguments = std::vector<std::string>;
    const std::vector<simsite::SdkCall> expected = {{"RegisterAlarmCallBack", Arguments{"set", "set"}},
                                                    {"RegisterAlarmCallBack", Arguments{"set", "set"}},
                                                    {"RegisterAlarmCallBack", Arguments{"null", "set"}},
                                                    {"UnRegisterAlarmCallBack", Arguments{"set"}}};
    EXPECT_EQ(simsite::CSite::Instance()->GetJournal(), expected);
}

TEST_F(LinkbayTest, AReportWithoutItsBytesIsDroppedWithAnError)
{
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));
    corvane::test::LogCapture log;
    EXPECT_FALSE(lbx::sim::DeliverAlarm(AlarmSource::Device, 0x4000, Sender(1), nullptr, 4));
    EXPECT_TRUE(log.Contains("no data for its 4 bytes"));
    EXPECT_TRUE(lbx::sim::DeliverAlarm(AlarmSource::Device, 0x4001, Sender(1), nullptr, 0));
    lbx::sim::WaitDelivered();

    const std::vector<Report> reports = m_recorder.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].command, 0x4001);
    EXPECT_EQ(reports[0].pointer, nullptr);
}

// Records access-control events of a known record size.
struct EventRecorder
{
    static constexpr std::size_t kRecordSize = 912;

    struct Event
    {
        std::vector<char> record;
        bool hasText;
        std::string text;
        std::thread::id thread;
    };

    std::vector<Event> events;  // written on the layer's thread, read after WaitDelivered

    static void CallBack(Portico::struPorticoEventInfo* event, const char* text, void* user)
    {
        const auto* bytes = reinterpret_cast<const char*>(event);
        static_cast<EventRecorder*>(user)->events.push_back(
            {std::vector<char>(bytes, bytes + kRecordSize), text != nullptr, text ? text : "",
             std::this_thread::get_id()});
    }
};

TEST_F(LinkbayTest, AccessControlEventsArriveAsCopiesWithTheirText)
{
    EventRecorder recorder;
    ASSERT_TRUE(lbx::RegisterACSEventCallBack(&EventRecorder::CallBack, &recorder));
    std::vector<char> record(EventRecorder::kRecordSize);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<char>(i * 7);
    std::string text = "<ExtEventType>5</ExtEventType>";
    ASSERT_TRUE(lbx::sim::DeliverACSEvent(record.data(), record.size(), text.c_str()));
    ASSERT_TRUE(lbx::sim::DeliverACSEvent(record.data(), record.size(), nullptr));
    const std::vector<char> sent = record;
    std::fill(record.begin(), record.end(), '\0');
    text.assign(text.size(), '?');
    lbx::sim::WaitDelivered();

    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].record, sent);
    EXPECT_TRUE(recorder.events[0].hasText);
    EXPECT_EQ(recorder.events[0].text, "<ExtEventType>5</ExtEventType>");
    EXPECT_FALSE(recorder.events[1].hasText);
    EXPECT_NE(recorder.events[0].thread, std::this_thread::get_id());

    ASSERT_TRUE(lbx::UnRegisterACSEventCallBack(&EventRecorder::CallBack));
    ASSERT_TRUE(lbx::sim::DeliverACSEvent(sent.data(), sent.size(), nullptr));
    lbx::sim::WaitDelivered();
    EXPECT_EQ(recorder.events.size(), 2u) << "no event after the unregistration";
}

TEST_F(LinkbayTest, AnAccessControlEventWithoutARecordIsDroppedWithAnError)
{
    corvane::test::LogCapture log;
    EXPECT_FALSE(lbx::sim::DeliverACSEvent(nullptr, EventRecorder::kRecordSize, "text"));
    EXPECT_TRUE(log.Contains("Access-control event without an event record"));
}

TEST_F(LinkbayTest, UnInitDeliversTheQueuedReportsAndForgetsTheCallbacks)
{
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));
    Deliver(AlarmSource::Device, 1);
    ASSERT_TRUE(lbx::LinkbayUnInit());
    EXPECT_EQ(m_recorder.TakeCommands(), std::vector<int>{1});

    Deliver(AlarmSource::Device, 2);
    lbx::sim::WaitDelivered();
    EXPECT_TRUE(m_recorder.Take().empty());
}

// Passes every report on and, for command 1, delivers a report of command 2 from inside.
void ForwardingCallBack(int command, void* alarmer, char* report, unsigned int length, void* user)
{
    Recorder::CallBack(command, alarmer, report, length, user);
    if (command == 1)
        lbx::sim::DeliverAlarm(AlarmSource::Device, 2, Sender(7), report, length);
}

TEST_P(LinkbayAlarmKindTest, ReportsWithoutACallbackWaitUntilTheCachedEventsAreHandled)
{
    Deliver(1, "first");
    Deliver(2, "second");
    lbx::sim::WaitDelivered();
    Register(&Recorder::CallBack, &m_recorder);
    Deliver(3);
    lbx::sim::WaitDelivered();
    EXPECT_EQ(m_recorder.TakeCommands(), std::vector<int>{3}) << "cached reports wait for the call";

    lbx::LinkbayHandleCacheEvents();
    lbx::sim::WaitDelivered();
    const std::vector<Report> reports = m_recorder.Take();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].command, 1);
    EXPECT_EQ(std::string(reports[0].bytes.begin(), reports[0].bytes.end()), "first");
    EXPECT_EQ(reports[0].loginID, 7);
    EXPECT_EQ(reports[1].command, 2);

    lbx::LinkbayHandleCacheEvents();
    lbx::sim::WaitDelivered();
    EXPECT_TRUE(m_recorder.Take().empty()) << "each cached report is handed on once";
}

TEST_F(LinkbayTest, CachedReportsOfAKindStillWithoutACallbackAreKeptAgain)
{
    EventRecorder events;
    const std::vector<char> record(EventRecorder::kRecordSize, 'r');
    ASSERT_TRUE(lbx::sim::DeliverACSEvent(record.data(), record.size(), "door"));
    Deliver(AlarmSource::Device, 1);
    lbx::sim::WaitDelivered();
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));

    lbx::LinkbayHandleCacheEvents();
    lbx::sim::WaitDelivered();
    EXPECT_EQ(m_recorder.TakeCommands(), std::vector<int>{1});

    ASSERT_TRUE(lbx::RegisterACSEventCallBack(&EventRecorder::CallBack, &events));
    lbx::LinkbayHandleCacheEvents();
    lbx::sim::WaitDelivered();
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].record, record);
    EXPECT_EQ(events.events[0].text, "door");
}

TEST_F(LinkbayTest, TheCacheKeepsTheNewestReportsAndUnInitForgetsThem)
{
    corvane::test::LogCapture log;
    const int limit = static_cast<int>(lbx::details::CAlarmDispatcher::kCacheLimit);
    for (int command = 0; command < limit + 2; ++command)
        Deliver(AlarmSource::Device, command);
    lbx::sim::WaitDelivered();
    EXPECT_TRUE(log.Contains("the oldest is dropped"));
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));
    lbx::LinkbayHandleCacheEvents();
    lbx::sim::WaitDelivered();
    const std::vector<int> commands = m_recorder.TakeCommands();
    ASSERT_EQ(commands.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(commands.front(), 2);
    EXPECT_EQ(commands.back(), limit + 1);

    ASSERT_TRUE(lbx::LinkbayUnInit());
    Deliver(AlarmSource::Device, 5);
    lbx::sim::WaitDelivered();
    ASSERT_TRUE(lbx::LinkbayUnInit());
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Recorder::CallBack, &m_recorder));
    lbx::LinkbayHandleCacheEvents();
    lbx::sim::WaitDelivered();
    EXPECT_TRUE(m_recorder.Take().empty());
}

TEST_F(LinkbayTest, AReportDeliveredFromInsideACallbackIsDeliveredBeforeUnInitReturns)
{
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&ForwardingCallBack, &m_recorder));
    Deliver(AlarmSource::Device, 1);
    ASSERT_TRUE(lbx::LinkbayUnInit());
    EXPECT_EQ(m_recorder.TakeCommands(), (std::vector<int>{1, 2}));
}

// Inside a callback, stopping the layer or waiting for its deliveries would
// wait for the callback itself.
struct Stopper
{
    bool unInitResult = true;

    static void CallBack(int, void*, char*, unsigned int, void* user)
    {
        lbx::sim::WaitDelivered();
        static_cast<Stopper*>(user)->unInitResult = lbx::LinkbayUnInit();
    }
};

TEST_F(LinkbayTest, InsideACallbackStoppingAndWaitingAreRefused)
{
    corvane::test::LogCapture log;
    Stopper stopper;
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&Stopper::CallBack, &stopper));
    Deliver(AlarmSource::Device, 1);
    lbx::sim::WaitDelivered();

    EXPECT_FALSE(stopper.unInitResult);
    EXPECT_TRUE(log.Contains("A callback cannot wait for the deliveries"));
    EXPECT_TRUE(log.Contains("A callback cannot stop the layer"));
}

}  // namespace linkbay_test
