// Requests created, stepped through, counted down, closed and removed from
// several threads at once, while observers come and go. Meant to run under
// ThreadSanitizer as well: a race on the list, an event or an observer that
// is destroyed while a notice still runs in it shows up there.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MultiAuthEventFixture.h"

namespace corvane::test {
namespace multi_auth_event_concurrency_test {

using Corvane::CMultiAuthEventMgrObserver;
using Corvane::EventProcessEnum;

constexpr int kCreatorCount = 2;
constexpr int kCreatedPerThread = 60;
constexpr int kRounds = 150;

// An observer that owns what it writes, so a call after its destruction is
// a use of freed memory; it takes a while over each notice, so that its
// removal often meets a notice it is still working on.
class CCountingObserver : public CMultiAuthEventMgrObserver
{
public:
    void UpdateEventState(const Param& param) override
    {
        for (int i = 0; i < 2000; ++i)
            m_seen.push_back(param.nState);
    }

private:
    std::vector<int> m_seen;
};

class MultiAuthEventConcurrencyTest : public MultiAuthEventFixture
{
protected:
    // Steps through the list as the door window's pager does.
    static void Step(int round)
    {
        std::vector<EventPtr> events;
        if (!Events().GetAllAuthEvent(events))
            return;
        const EventPtr& shown = events[round % events.size()];
        const std::string guid = shown->GetEventGuid();
        int pos = 0;
        Events().GetNextValidMultiAuthEvent(guid, pos);
        Events().GetNextMultiAuthEvent(guid, pos);
        Events().GetPreviousMultiAuthEvent(guid, pos);
        Events().GetCurEventPos(guid);
        Events().GetValidEventCount();
        std::string deviceGuid, doorGuid;
        shown->GetGuids(deviceGuid, doorGuid);
        Events().FindMultiAuthEvent(deviceGuid, doorGuid);
    }

    // Closes the oldest open request one way or another and removes every
    // third request it sees; the only thread that removes. Returns how many
    // it removed.
    static int Close(int round)
    {
        std::vector<EventPtr> events;
        Events().GetAllAuthEvent(events);
        int removed = 0;
        for (const EventPtr& event : events) {
            if (event->EventEnable()) {
                event->SetProcessResult(round % 2 ? EventProcessEnum::Ignored : EventProcessEnum::Processed);
                break;
            }
        }
        if (round % 3 == 0 && !events.empty()) {
            Events().RemoveEvent(events.front()->GetEventGuid());
            ++removed;
        }
        return removed;
    }
};

TEST_F(MultiAuthEventConcurrencyTest, TheListEventsAndObserversStayConsistentUnderConcurrentUse)
{
    std::vector<std::thread> threads;
    for (int creator = 0; creator < kCreatorCount; ++creator) {
        threads.emplace_back([this, creator] {
            for (int i = 0; i < kCreatedPerThread; ++i)
                Events().CreateMultiAuthEvent(DoorGuid(1 + (creator + i) % 3), static_cast<long>(kNow - i % 12));
        });
    }
    threads.emplace_back([] {
        for (int round = 0; round < kRounds; ++round)
            Events().CountDownOneSecond();
    });
    threads.emplace_back([] {
        for (int round = 0; round < kRounds; ++round)
            Step(round);
    });
    int removed = 0;
    threads.emplace_back([&removed] {
        for (int round = 0; round < kRounds; ++round)
            removed += Close(round);
    });
    threads.emplace_back([] {
        for (int round = 0; round < kRounds; ++round) {
            auto observer = std::make_unique<CCountingObserver>();
            Events().RegisterObserver(observer.get());
            Events().AddToQueue({"churn", CMultiAuthEventMgrObserver::kAdded});
            Events().AsyncUnregisterObserver(observer.get());
        }
    });
    for (std::thread& thread : threads)
        thread.join();
    Flush();

    std::vector<EventPtr> events;
    Events().GetAllAuthEvent(events);
    EXPECT_EQ(Events().GetEventCount(), kCreatorCount * kCreatedPerThread - removed);
    int open = 0;
    for (const EventPtr& event : events) {
        EXPECT_TRUE(event->IsValid());
        open += event->EventEnable() ? 1 : 0;
    }
    EXPECT_EQ(Events().GetValidEventCount(), open);

    std::map<std::string, std::vector<int>> noticesByEvent;
    for (const auto& [guid, state] : Notices()) {
        if (guid != "churn")
            noticesByEvent[guid].push_back(state);
    }
    EXPECT_EQ(noticesByEvent.size(), static_cast<size_t>(kCreatorCount * kCreatedPerThread));
    for (const auto& [guid, states] : noticesByEvent) {
        EXPECT_EQ(states.front(), CMultiAuthEventMgrObserver::kAdded) << guid << ": announced before any change";
        EXPECT_LE(std::count(states.begin(), states.end(), CMultiAuthEventMgrObserver::kTimedOut), 1) << guid;
    }
}

}  // namespace multi_auth_event_concurrency_test
}  // namespace corvane::test
