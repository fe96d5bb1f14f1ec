#include "DevicePlugins/ManagerCore.h"

#include "DevicePlugins/MarbDeviceManager.h"
#include "TestSite.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace manager_core_test {

using namespace DevicePlugins::test;
using DevicePlugins::CMarbDeviceManager;

// One element copy watched by a recorder; Release unregisters the recorder
// and gives the copy back.
struct Watch
{
    std::string guid;
    std::function<std::vector<Told>()> take;
    std::function<void()> release;
};

// Keeps the first copy of a listing, gives the others back at once.
template <class Recorder, class Element, class GiveBack>
Watch WatchFirst(std::vector<Element*> copies, std::string guid, GiveBack giveBack)
{
    for (std::size_t i = 1; i < copies.size(); ++i)
        giveBack(copies[i]);
    Element* element = copies.at(0);
    auto recorder = std::make_shared<Recorder>();
    element->RegisterObserver(recorder.get());
    return {std::move(guid), [recorder] { return recorder->Take(); },
            [element, recorder, giveBack] {
                element->UnregisterObserver(recorder.get());
                giveBack(element);
            }};
}

std::string ElementGUID(const char* kind, int number)
{
    return std::string(kRecorderGUID) + "-" + kind + "-" + std::to_string(number);
}

// The site changes every case drives, in this order, on its element.
void DriveEveryChange(simsite::CSite& site, const std::string& guid)
{
    site.SetElementOnline(guid, false);
    site.SetElementOnline(guid, true);
    site.SetElementEnabled(guid, false);
    site.SetElementEnabled(guid, true);
    site.RenameElement(guid, "Renamed");
    site.SetElementState(guid, 7);
    site.RemoveElement(guid);
}

class ManagerCoreTest : public ::testing::Test
{
protected:
    void SetUp() override { BuildTestSite(m_site); }

    simsite::CSite m_site;
};

TEST_F(ManagerCoreTest, EachElementKindReportsTheChangesItHasAKindForOnTheNotifierThread)
{
    using M = CMarbDeviceManager;
    struct Case
    {
        const char* name;
        std::function<Watch(M&)> watch;
        // (kind, value) pairs in order.
        std::vector<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {"channel",
         [](M& m) {
             std::vector<corvane::IAbstractChannel*> v;
             m.CreateAbstractChannelCopys(v, kRecorderGUID);
             return WatchFirst<CChannelRecorder>(v, ElementGUID("channel", 1),
                                                 [&m](auto* c) { m.DestroyAbstractChannelCopy(c); });
         },
         {{3, 0}, {2, 0}, {1, 0}, {0, 0}, {1000, 0}}},
        {"alarm input",
         [](M& m) {
             std::vector<corvane::IAbstractAlarmInput*> v;
             m.CreateAbstractAlarmInputCopys(v, kRecorderGUID);
             return WatchFirst<CAlarmInputRecorder>(v, ElementGUID("alarminput", 1),
                                                    [&m](auto* c) { m.DestroyAbstractAlarmInputCopy(c); });
         },
         {{1, 0}, {0, 0}, {3, 0}, {2, 7}, {1000, 0}}},
        {"region",
         [](M& m) {
             std::vector<corvane::IAbstractRegion*> v;
             m.CreateAbstractRegionCopys(v, kRecorderGUID);
             return WatchFirst<CRegionRecorder>(v, ElementGUID("zone", 1),
                                                [&m](auto* c) { m.DestroyAbstractRegionCopy(c); });
         },
         {{1, 0}, {0, 0}, {2, 7}, {1000, 0}}},
        {"door",
         [](M& m) {
             std::vector<corvane::IAbstractACSDoor*> v;
             m.CreateAbstractACSDoorCopys(v, kRecorderGUID, 0);
             return WatchFirst<CDoorRecorder>(v, ElementGUID("door", 1),
                                              [&m](auto* c) { m.DestroyAbstractACSDoorCopy(c); });
         },
         {{2, 0}, {1, 0}, {3, 0}, {1000, 0}}},
        {"alarm output",
         [](M& m) {
             std::vector<corvane::IAbstractAlarmOutput*> v;
             m.CreateAbstractAlarmOutputCopys(v, kRecorderGUID, 0);
             return WatchFirst<CAlarmOutputRecorder>(v, ElementGUID("alarmoutput", 1),
                                                     [&m](auto* c) { m.DestroyAbstractAlarmOutputCopy(c); });
         },
         {{2, 0}, {1, 0}, {3, 0}, {1000, 0}}},
        {"controller",
         [](M& m) {
             std::vector<corvane::IAbstractController*> v;
             m.CreateAbstractControllerCopys(v, kRecorderGUID);
             return WatchFirst<CControllerRecorder>(v, ElementGUID("controller", 1),
                                                    [&m](auto* c) { m.DestroyAbstractControllerCopy(c); });
         },
         {{3, 0}, {1000, 0}}},
    };
    CMarbDeviceManager manager(m_site);
    std::thread::id notifier;
    for (const Case& c : cases) {
        Watch watch = c.watch(manager);
        DriveEveryChange(m_site, watch.guid);
        manager.FlushNotifications();
        const std::vector<Told> told = watch.take();
        std::vector<std::pair<int, int>> kinds;
        for (const Told& one : told) {
            kinds.emplace_back(one.kind, one.value);
            EXPECT_NE(one.thread, std::this_thread::get_id()) << c.name << ": reported on the changing thread";
            if (notifier == std::thread::id())
                notifier = one.thread;
            EXPECT_EQ(one.thread, notifier) << c.name << ": one notifier thread per manager";
        }
        EXPECT_EQ(kinds, c.expected) << c.name;
        watch.release();
    }
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

TEST_F(ManagerCoreTest, NoReportReachesAnUnregisteredObserverOrAGivenBackCopy)
{
    CMarbDeviceManager manager(m_site);
    std::vector<corvane::IAbstractChannel*> channels;
    ASSERT_TRUE(manager.CreateAbstractChannelCopys(channels, kRecorderGUID));
    corvane::IAbstractChannel* second = manager.CreateAbstractChannelCopy(ElementGUID("channel", 1));
    CChannelRecorder kept;
    CChannelRecorder dropped;
    CChannelRecorder onSecond;
    CChannelRecorder onOther;
    channels[0]->RegisterObserver(&kept);
    channels[0]->RegisterObserver(&kept);
    channels[0]->RegisterObserver(&dropped);
    channels[0]->UnregisterObserver(&dropped);
    second->RegisterObserver(&onSecond);
    channels[1]->RegisterObserver(&onOther);

    m_site.SetElementOnline(ElementGUID("channel", 1), false);
    manager.FlushNotifications();
    EXPECT_EQ(kept.TakeKinds(), std::vector<int>{3}) << "registered twice, told once";
    EXPECT_TRUE(dropped.Take().empty());
    EXPECT_EQ(onSecond.TakeKinds(), std::vector<int>{3}) << "every copy of the element is told";
    EXPECT_TRUE(onOther.Take().empty()) << "another element";

    ASSERT_TRUE(manager.DestroyAbstractChannelCopy(channels[0]));
    m_site.SetElementOnline(ElementGUID("channel", 1), true);
    manager.FlushNotifications();
    EXPECT_TRUE(kept.Take().empty()) << "the copy is back";
    EXPECT_EQ(onSecond.TakeKinds(), std::vector<int>{2});

    for (corvane::IAbstractChannel* copy : {channels[1], channels[2], second})
        manager.DestroyAbstractChannelCopy(copy);
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

// Unregisters itself, or gives its copy back, from inside its first report.
class CLeavingObserver : public corvane::IAbstractChannelObserver
{
public:
    explicit CLeavingObserver(std::function<void(CLeavingObserver*)> leave) : m_leave(std::move(leave)) {}
    void UpdateChannelState(const Param& /*param*/) override
    {
        ++m_nReports;
        m_leave(this);
    }
    std::atomic<int> m_nReports{0};

private:
    std::function<void(CLeavingObserver*)> m_leave;
};

TEST_F(ManagerCoreTest, AnObserverMayLeaveFromInsideItsReport)
{
    CMarbDeviceManager manager(m_site);
    const std::string guid = ElementGUID("channel", 2);
    corvane::IAbstractChannel* channel = manager.CreateAbstractChannelCopy(guid);
    corvane::IAbstractChannel* given = manager.CreateAbstractChannelCopy(guid);
    CLeavingObserver unregistering([channel](CLeavingObserver* self) { channel->UnregisterObserver(self); });
    CLeavingObserver givingBack([&manager, given](CLeavingObserver*) { manager.DestroyAbstractChannelCopy(given); });
    CLeavingObserver later([](CLeavingObserver*) {});
    channel->RegisterObserver(&unregistering);
    channel->RegisterObserver(&later);
    given->RegisterObserver(&givingBack);

    m_site.SetElementOnline(guid, false);
    m_site.SetElementOnline(guid, true);
    manager.FlushNotifications();
    EXPECT_EQ(unregistering.m_nReports, 1);
    EXPECT_EQ(givingBack.m_nReports, 1);
    EXPECT_EQ(later.m_nReports, 2) << "the others of the pass are still told";
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 1u);
    manager.DestroyAbstractChannelCopy(channel);
}

// Records reports and counts those that arrive once its subscription has
// ended; the test ends it only after UnregisterObserver or the give-back
// has returned.
class CRaceObserver : public corvane::IAbstractChannelObserver
{
public:
    void UpdateChannelState(const Param& /*param*/) override
    {
        if (m_bEnded)
            ++m_nLate;
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nReports;
        m_reported.notify_all();
    }

    // Waits for n reports; the bound only keeps a broken build from hanging.
    void WaitForReports(int n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_reported.wait_for(lock, std::chrono::seconds(60), [this, n] { return m_nReports >= n; });
    }
    int Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nReports;
    }

    std::atomic<bool> m_bEnded{false};
    std::atomic<int> m_nLate{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_reported;
    int m_nReports = 0;
};

// Changes keep coming from another thread while the test ends a
// subscription; not one report may follow the end.
TEST_F(ManagerCoreTest, NoReportFollowsTheEndOfASubscriptionWhileChangesRace)
{
    struct Case
    {
        const char* name;
        std::function<void(CMarbDeviceManager&, corvane::IAbstractChannel*, CRaceObserver*)> end;
    };
    const Case cases[] = {
        {"unregistered",
         [](CMarbDeviceManager& m, corvane::IAbstractChannel* c, CRaceObserver* o) {
             c->UnregisterObserver(o);
             m.DestroyAbstractChannelCopy(c);
         }},
        {"copy given back",
         [](CMarbDeviceManager& m, corvane::IAbstractChannel* c, CRaceObserver*) { m.DestroyAbstractChannelCopy(c); }},
    };
    constexpr int kChangesAfterTheEnd = 2000;
    constexpr int kReportsBeforeTheEnd = 20;
    const std::string guid = ElementGUID("channel", 1);
    for (const Case& c : cases) {
        CMarbDeviceManager manager(m_site);
        corvane::IAbstractChannel* channel = manager.CreateAbstractChannelCopy(guid);
        ASSERT_NE(channel, nullptr);
        CRaceObserver observer;
        channel->RegisterObserver(&observer);

        // Changes keep coming until well after the end of the subscription.
        std::atomic<bool> ended{false};
        std::thread driver([&] {
            int afterTheEnd = 0;
            for (int i = 0; afterTheEnd < kChangesAfterTheEnd; ++i) {
                m_site.SetElementOnline(guid, i % 2 != 0);
                if (ended)
                    ++afterTheEnd;
            }
        });
        observer.WaitForReports(kReportsBeforeTheEnd);
        c.end(manager, channel, &observer);
        observer.m_bEnded = true;
        ended = true;
        driver.join();
        manager.FlushNotifications();

        EXPECT_GT(observer.Reports(), 0) << c.name;
        EXPECT_EQ(observer.m_nLate, 0) << c.name;
        EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u) << c.name;
    }
}

TEST_F(ManagerCoreTest, AManagerGoneStopsListeningAndLogsTheCopiesNeverGivenBack)
{
    corvane::test::LogCapture log;
    CChannelRecorder recorder;
    {
        CMarbDeviceManager manager(m_site);
        corvane::IAbstractChannel* channel = manager.CreateAbstractChannelCopy(ElementGUID("channel", 1));
        channel->RegisterObserver(&recorder);
    }
    EXPECT_TRUE(log.Contains("1 copies were never given back")) << log.Text();
    EXPECT_TRUE(m_site.SetElementOnline(ElementGUID("channel", 1), false)) << "nobody listens any more";
}

}  // namespace manager_core_test
