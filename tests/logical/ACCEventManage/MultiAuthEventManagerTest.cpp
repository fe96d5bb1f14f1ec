#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "MultiAuthEventFixture.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace multi_auth_event_manager_test {

using Corvane::CMultiAuthEventMgrObserver;
using Corvane::EventProcessEnum;
using NoticeList = std::vector<std::pair<std::string, int>>;

class MultiAuthEventManagerTest : public MultiAuthEventFixture
{
protected:
    // Three requests, one per door, in door order; their creation notices are taken.
    std::vector<EventPtr> CreateThree()
    {
        std::vector<EventPtr> events;
        for (int doorNo = 1; doorNo <= 3; ++doorNo)
            events.push_back(Events().CreateMultiAuthEvent(DoorGuid(doorNo), kNow));
        Notices();
        return events;
    }
};

TEST_F(MultiAuthEventManagerTest, ARequestTakesItsDoorFromTheDeviceManagerAndItsTimeFromTheDevice)
{
    const EventPtr event = Events().CreateMultiAuthEvent(DoorGuid(2), kNow - 4);
    ASSERT_TRUE(event);

    std::string deviceName, doorName, deviceGuid, doorGuid;
    long eventTime = 0;
    int doorNo = 0;
    event->GetEventInfo(deviceName, doorName, eventTime);
    event->GetEventParam(deviceGuid, doorNo);
    EXPECT_EQ(deviceName, kDeviceName);
    EXPECT_EQ(doorName, "Door 2");
    EXPECT_EQ(eventTime, kNow - 4);
    EXPECT_EQ(deviceGuid, kDeviceGuid);
    EXPECT_EQ(doorNo, 2);
    event->GetGuids(deviceGuid, doorGuid);
    EXPECT_EQ(doorGuid, DoorGuid(2));
    EXPECT_EQ(event->GetInterval(), kDoorTimeout - 4);
    EXPECT_TRUE(event->EventEnable());
    EXPECT_TRUE(event->IsValid());
    EXPECT_EQ(event->GetEventProcessResult(), EventProcessEnum::Waiting);
    EXPECT_EQ(event->GetEventGuid().size(), 36u);
    EXPECT_EQ(Notices(), (NoticeList{{event->GetEventGuid(), CMultiAuthEventMgrObserver::kAdded}}));
}

TEST_F(MultiAuthEventManagerTest, TheRemainingTimeCountsFromTheRequestAndAnExpiredRequestHasNoneLeft)
{
    const EventPtr event = Events().CreateMultiAuthEvent(DoorGuid(1), kNow);
    const struct
    {
        const char* what;
        std::time_t age;
        int remaining;
    } cases[] = {
        {"time-stamped in the future", -5, kDoorTimeout},
        {"just now", 0, kDoorTimeout},
        {"4 seconds old", 4, kDoorTimeout - 4},
        {"exactly as old as the timeout", kDoorTimeout, 0},
        {"older than the timeout", 15, 0},
        {"older than 32 bits of seconds", std::time_t{1} << 33, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(event->GetIntervalFromDev(static_cast<long>(kNow - c.age)), c.remaining) << c.what;

    SetDoorTimeout(1, 30);
    EXPECT_EQ(event->GetIntervalFromDev(kNow - 4), 26) << "the device is asked every time";
    EXPECT_EQ(event->GetInterval(), kDoorTimeout) << "asking changes nothing";
}

TEST_F(MultiAuthEventManagerTest, ARequestForAnExpiredOrUnreadableTimeoutHasNoTimeLeft)
{
    EXPECT_EQ(Events().CreateMultiAuthEvent(DoorGuid(1), kNow - 15)->GetInterval(), 0);

    SetDeviceFailing(true);
    const EventPtr unread = Events().CreateMultiAuthEvent(DoorGuid(1), kNow);
    EXPECT_EQ(unread->GetInterval(), 0);
    EXPECT_TRUE(unread->EventEnable());
    EXPECT_EQ(unread->GetIntervalFromDev(kNow), 0);
    SetDeviceFailing(false);
    EXPECT_EQ(unread->GetIntervalFromDev(kNow), kDoorTimeout);
}

TEST_F(MultiAuthEventManagerTest, AnEventTimeOrTimeoutOutOfReasonNeverLeavesANegativeTime)
{
    const EventPtr event = Events().CreateMultiAuthEvent(DoorGuid(1), kNow);
    const long earliest = std::numeric_limits<long>::min();
    const long latest = std::numeric_limits<long>::max();
    const int most = std::numeric_limits<int>::max();
    const struct
    {
        const char* what;
        int timeout;
        long eventTime;
        int remaining;
    } cases[] = {
        {"stamped at the earliest time there is", kDoorTimeout, earliest, 0},
        {"the longest timeout, stamped at the earliest time", most, earliest, 0},
        {"stamped at the latest time there is", kDoorTimeout, latest, kDoorTimeout},
        {"the longest timeout, stamped now", most, kNow, most},
        {"a negative timeout, stamped in the future", -30, kNow + 60, 0},
        {"a negative timeout, stamped now", -30, kNow, 0},
    };
    for (const auto& c : cases) {
        SetDoorTimeout(1, c.timeout);
        LogCapture log;
        EXPECT_EQ(event->GetIntervalFromDev(c.eventTime), c.remaining) << c.what;
        EXPECT_EQ(log.Contains("multi-authentication timeout of -30 s"), c.timeout < 0) << c.what;
    }
}

TEST_F(MultiAuthEventManagerTest, ARequestForAnUnknownDoorIsListedWithoutDoorOrTime)
{
    Foundry::CSingleton<CInterfaceSet>::Instance()->SetIAbstractMarbDeviceManager(nullptr);
    const EventPtr withoutManager = Events().CreateMultiAuthEvent(DoorGuid(1), kNow);
    Foundry::CSingleton<CInterfaceSet>::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
    const EventPtr unknownDoor = Events().CreateMultiAuthEvent("NO-SUCH-DOOR", kNow);

    for (const EventPtr& event : {withoutManager, unknownDoor}) {
        std::string deviceName = "x", doorName = "x", deviceGuid = "x";
        long eventTime = 0;
        int doorNo = 0;
        event->GetEventInfo(deviceName, doorName, eventTime);
        event->GetEventParam(deviceGuid, doorNo);
        EXPECT_EQ(deviceName, "");
        EXPECT_EQ(doorName, "");
        EXPECT_EQ(deviceGuid, "");
        EXPECT_EQ(doorNo, -1);
        EXPECT_EQ(event->GetInterval(), -1);
        EXPECT_EQ(event->GetIntervalFromDev(kNow), 0);
    }
    EXPECT_EQ(Events().GetEventCount(), 2);
}

TEST_F(MultiAuthEventManagerTest, EachOutcomeClosesOrReopensTheRequestAndIsAnnounced)
{
    const struct
    {
        EventProcessEnum result;
        bool open;
        int notice;
    } cases[] = {
        {EventProcessEnum::Timeout, false, CMultiAuthEventMgrObserver::kTimedOut},
        {EventProcessEnum::Ignored, false, CMultiAuthEventMgrObserver::kIgnored},
        {EventProcessEnum::Processed, false, CMultiAuthEventMgrObserver::kProcessed},
        {EventProcessEnum::Exception, false, CMultiAuthEventMgrObserver::kException},
        {EventProcessEnum::Waiting, true, CMultiAuthEventMgrObserver::kAdded},
    };
    for (const auto& c : cases) {
        const EventPtr event = Events().CreateMultiAuthEvent(DoorGuid(1), kNow);
        Notices();
        event->SetProcessResult(c.result);
        EXPECT_EQ(event->GetEventProcessResult(), c.result) << int(c.result);
        EXPECT_EQ(event->EventEnable(), c.open) << int(c.result);
        EXPECT_EQ(Notices(), (NoticeList{{event->GetEventGuid(), c.notice}})) << int(c.result);
        if (!c.open) {
            event->SetProcessResult(EventProcessEnum::Waiting);
            EXPECT_TRUE(event->EventEnable()) << "a closed request can be reopened";
            EXPECT_EQ(Notices(), (NoticeList{{event->GetEventGuid(), CMultiAuthEventMgrObserver::kAdded}}));
        }
    }

    const EventPtr event = Events().CreateMultiAuthEvent(DoorGuid(1), kNow);
    Notices();
    event->SetProcessResult(static_cast<EventProcessEnum>(7));
    EXPECT_EQ(event->GetEventProcessResult(), EventProcessEnum::Waiting);
    EXPECT_TRUE(event->EventEnable());
    EXPECT_TRUE(Notices().empty()) << "an unknown outcome does nothing";
}

TEST_F(MultiAuthEventManagerTest, ATimeoutClosesOnlyAnOpenRequestAndClearsItsTimeUnlessNoneWasLeft)
{
    const EventPtr event = Events().CreateMultiAuthEvent(DoorGuid(1), kNow);
    event->SetInterval(5);
    event->SetProcessResult(EventProcessEnum::Timeout);
    EXPECT_EQ(event->GetInterval(), -1);

    event->SetProcessResult(EventProcessEnum::Waiting);
    event->SetInterval(0);
    event->SetProcessResult(EventProcessEnum::Timeout);
    EXPECT_EQ(event->GetInterval(), 0);

    event->SetProcessResult(EventProcessEnum::Ignored);
    Notices();
    event->SetInterval(3);
    event->SetProcessResult(EventProcessEnum::Timeout);
    EXPECT_EQ(event->GetEventProcessResult(), EventProcessEnum::Ignored);
    EXPECT_EQ(event->GetInterval(), 3);
    EXPECT_TRUE(Notices().empty()) << "a closed request says nothing";
}

TEST_F(MultiAuthEventManagerTest, SteppingFollowsTheListAndTheNextOpenRequestWrapsToTheStart)
{
    const std::vector<EventPtr> e = CreateThree();
    e[2]->SetProcessResult(EventProcessEnum::Ignored);
    const std::string g1 = e[0]->GetEventGuid(), g2 = e[1]->GetEventGuid(), g3 = e[2]->GetEventGuid();
    int pos = 0;

    EXPECT_EQ(Events().GetNextValidMultiAuthEvent(g2, pos), e[0]);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(Events().GetNextValidMultiAuthEvent(g3, pos), e[0]);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(Events().GetNextValidMultiAuthEvent(g1, pos), e[1]);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(Events().GetNextValidMultiAuthEvent("absent", pos), e[0]) << "from the start when absent";
    EXPECT_EQ(pos, 1);
    e[0]->SetProcessResult(EventProcessEnum::Processed);
    EXPECT_FALSE(Events().GetNextValidMultiAuthEvent(g2, pos)) << "never the request itself";
    EXPECT_EQ(pos, -1);

    EXPECT_EQ(Events().GetNextMultiAuthEvent(g1, pos), e[1]);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(Events().GetPreviousMultiAuthEvent(g3, pos), e[1]);
    EXPECT_EQ(pos, 2);
    pos = 0;
    EXPECT_FALSE(Events().GetNextMultiAuthEvent(g3, pos)) << "no wrap at the end";
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_FALSE(Events().GetPreviousMultiAuthEvent(g1, pos)) << "no wrap at the start";
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_FALSE(Events().GetNextMultiAuthEvent("absent", pos));
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_FALSE(Events().GetPreviousMultiAuthEvent("absent", pos));
    EXPECT_EQ(pos, -1);

    EXPECT_EQ(Events().GetCurEventPos(g3), 3);
    EXPECT_EQ(Events().GetCurEventPos("absent"), -1);
    EXPECT_EQ(Events().GetEventCount(), 3);
    EXPECT_EQ(Events().GetValidEventCount(), 1);
}

TEST_F(MultiAuthEventManagerTest, LookupsFindClosedRequestsAndTheWholeListIsCopied)
{
    const std::vector<EventPtr> e = CreateThree();
    e[1]->SetProcessResult(EventProcessEnum::Timeout);

    EXPECT_EQ(Events().FindMultiAuthEvent(kDeviceGuid, DoorGuid(2)), e[1]);
    EXPECT_FALSE(Events().FindMultiAuthEvent("OTHER-DEVICE", DoorGuid(2)));
    EXPECT_EQ(Events().FindMultiAuthEvent(e[2]->GetEventGuid()), e[2]);
    EXPECT_FALSE(Events().FindMultiAuthEvent("absent"));

    std::vector<EventPtr> all{e[0]};
    EXPECT_TRUE(Events().GetAllAuthEvent(all));
    EXPECT_EQ(all, e) << "replaced, not appended to";
    Events().ClearEvents();
    EXPECT_FALSE(Events().GetAllAuthEvent(all));
    EXPECT_TRUE(all.empty());
}

TEST_F(MultiAuthEventManagerTest, RemovingAnnouncesTheRequestAndLeavesItInvalidToItsHolders)
{
    const std::vector<EventPtr> e = CreateThree();
    const std::string removed = e[1]->GetEventGuid();

    Events().RemoveEvent(removed);
    Events().RemoveEvent("absent");

    EXPECT_EQ(Notices(), (NoticeList{{removed, CMultiAuthEventMgrObserver::kRemoved}}));
    EXPECT_FALSE(e[1]->IsValid());
    EXPECT_EQ(e[1]->GetEventGuid(), removed) << "still readable while held";
    EXPECT_EQ(Events().GetCurEventPos(e[2]->GetEventGuid()), 2) << "later requests move up";
    EXPECT_FALSE(Events().FindMultiAuthEvent(removed));

    Events().ClearEvents();
    EXPECT_EQ(Events().GetEventCount(), 0);
    EXPECT_FALSE(e[0]->IsValid());
    EXPECT_FALSE(e[2]->IsValid());
    EXPECT_TRUE(Notices().empty()) << "clearing is silent";
}

TEST_F(MultiAuthEventManagerTest, TheLatestObserverHearsFirstAndAnUnregisteredOneNoMore)
{
    std::vector<std::string> order;
    struct COrderObserver : CMultiAuthEventMgrObserver
    {
        COrderObserver(std::vector<std::string>& order, std::string name) : order(order), name(std::move(name)) {}
        void UpdateEventState(const Param&) override { order.push_back(name); }
        std::vector<std::string>& order;
        std::string name;
    } first(order, "first"), second(order, "second");
    Events().RegisterObserver(&first);
    Events().RegisterObserver(&second);

    Events().AddToQueue({"guid", CMultiAuthEventMgrObserver::kAdded});
    Flush();
    Events().AsyncUnregisterObserver(&second);
    Events().AddToQueue({"guid", CMultiAuthEventMgrObserver::kAdded});
    Flush();
    Events().AsyncUnregisterObserver(&first);

    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "first"}));
}

// Blocks inside its first notice until released; says whether it is inside.
class CBlockingObserver : public CMultiAuthEventMgrObserver
{
public:
    void UpdateEventState(const Param&) override
    {
        inside = true;
        if (!m_entered.exchange(true)) {
            m_enteredPromise.set_value();
            m_released.wait();
        }
        inside = false;
    }

    std::atomic<bool> inside{false};
    std::future<void> Entered() { return m_enteredPromise.get_future(); }
    void Release() { m_release.set_value(); }

private:
    std::atomic<bool> m_entered{false};
    std::promise<void> m_enteredPromise;
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
};

TEST_F(MultiAuthEventManagerTest, UnregisteringWaitsForANoticeThatIsBeingDelivered)
{
    CBlockingObserver observer;
    Events().RegisterObserver(&observer);
    Events().AddToQueue({"guid", CMultiAuthEventMgrObserver::kAdded});
    observer.Entered().wait();

    std::promise<void> calling;
    std::atomic<bool> returned{false};
    std::atomic<bool> insideAtReturn{true};
    std::thread remover([&] {
        calling.set_value();
        Events().AsyncUnregisterObserver(&observer);
        insideAtReturn = observer.inside.load();
        returned = true;
    });
    calling.get_future().wait();
    // A remover that does not wait comes back while the notice is still held.
    for (int spin = 0; spin < 20000 && !returned; ++spin)
        std::this_thread::yield();
    const bool returnedEarly = returned;
    observer.Release();
    remover.join();

    EXPECT_FALSE(returnedEarly) << "returned while the observer was still being called";
    EXPECT_FALSE(insideAtReturn);
    Events().AddToQueue({"guid", CMultiAuthEventMgrObserver::kAdded});
    Flush();
    EXPECT_FALSE(observer.inside);
}

TEST_F(MultiAuthEventManagerTest, UnregisteringFromInsideANoticeReturnsAtOnceAndSkipsTheRestOfIt)
{
    // The first observer to hear a notice takes itself and the other one out.
    struct CLeavingObserver : CMultiAuthEventMgrObserver
    {
        void UpdateEventState(const Param&) override
        {
            ++calls;
            Foundry::CSingleton<Corvane::CMultiAuthEventManager>::Instance()->AsyncUnregisterObserver(this);
            if (other)
                Foundry::CSingleton<Corvane::CMultiAuthEventManager>::Instance()->AsyncUnregisterObserver(other);
        }
        CMultiAuthEventMgrObserver* other = nullptr;
        int calls = 0;
    } skipped, leaving;
    leaving.other = &skipped;
    Events().RegisterObserver(&skipped);
    Events().RegisterObserver(&leaving);

    Events().AddToQueue({"guid", CMultiAuthEventMgrObserver::kAdded});
    Events().AddToQueue({"guid", CMultiAuthEventMgrObserver::kAdded});
    const auto heard = Notices();

    EXPECT_EQ(leaving.calls, 1) << "did not deadlock and heard only its own notice";
    EXPECT_EQ(skipped.calls, 0) << "taken out before its turn";
    EXPECT_EQ(heard.size(), 2u) << "the others go on hearing";
}

}  // namespace multi_auth_event_manager_test
}  // namespace corvane::test
