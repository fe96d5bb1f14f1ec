#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "Entity/TestNode.h"
#include "RunningLoops.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/DestroyEntityTask.h"

namespace corvane::test {
namespace destroy_entity_task_test {

using std::chrono::seconds;

// The destroy tasks of these tests look again soon, so that waiting for a run costs little.
constexpr unsigned int kPollMs = 1;

// Tells which thread destroyed it.
class CProbeEntity : public CEntity
{
public:
    CProbeEntity(std::uint32_t id, std::promise<std::thread::id>& destroyed) : CEntity(id), m_destroyed(destroyed) {}
    ~CProbeEntity() override { m_destroyed.set_value(std::this_thread::get_id()); }

private:
    std::promise<std::thread::id>& m_destroyed;
};

bool IsDestroyed(std::future<std::thread::id>& destroyed)
{
    return destroyed.wait_for(seconds(0)) == std::future_status::ready;
}

// Generous: only a hang should fail it.
bool WaitDestroyed(std::future<std::thread::id>& destroyed)
{
    return destroyed.wait_for(seconds(30)) == std::future_status::ready;
}

std::thread::id NotifyThreadID()
{
    class CIdTask : public Foundry::CTask
    {
    public:
        explicit CIdTask(std::promise<std::thread::id>& id) : m_id(id) {}
        void Exec() override { m_id.set_value(std::this_thread::get_id()); }

    private:
        std::promise<std::thread::id>& m_id;
    };
    std::promise<std::thread::id> id;
    CRunningLoops::Notify()->PostTask(std::make_unique<CIdTask>(id));
    return id.get_future().get();
}

// Returns once the destroy tasks posted before the call have run once: a
// delayed task posted later with the same delay (kPollMs) runs after them.
void WaitForFirstDestroyRun()
{
    class CMarkTask : public Foundry::CDelayTask
    {
    public:
        explicit CMarkTask(std::promise<void>& ran) : m_ran(ran) {}
        void Exec() override
        {
            m_ran.set_value();
            SetPending(false);
        }

    private:
        std::promise<void>& m_ran;
    };
    std::promise<void> ran;
    CRunningLoops::Notify()->PostDelayTask(std::make_unique<CMarkTask>(ran), kPollMs);
    ran.get_future().wait();
}

TEST(DestroyEntityTaskTest, KeepsPollingWhileAnotherHolderRemains)
{
    std::promise<std::thread::id> destroyedPromise;
    auto destroyed = destroyedPromise.get_future();
    Foundry::CScopedRefptr<CEntity> holder(new CProbeEntity(4, destroyedPromise));
    auto task = std::make_unique<CDestroyEntityTask>(holder.get());

    task->Exec();
    EXPECT_TRUE(task->IsPending());
    holder.reset();
    EXPECT_FALSE(IsDestroyed(destroyed));
    task->Exec();
    EXPECT_FALSE(task->IsPending());
    EXPECT_FALSE(IsDestroyed(destroyed)) << "the task holds the last reference until it goes";
    task.reset();
    EXPECT_TRUE(IsDestroyed(destroyed));
}

TEST(DestroyEntityTaskTest, StopsAtFirstRunWhenNobodyElseHoldsOrThereIsNoEntity)
{
    std::promise<std::thread::id> destroyedPromise;
    auto destroyed = destroyedPromise.get_future();
    auto unheld = std::make_unique<CDestroyEntityTask>(new CProbeEntity(4, destroyedPromise));
    CDestroyEntityTask empty(nullptr);
    for (CDestroyEntityTask* task : {unheld.get(), &empty}) {
        task->Exec();
        EXPECT_FALSE(task->IsPending());
    }
    unheld.reset();
    EXPECT_TRUE(IsDestroyed(destroyed));
}

TEST(DestroyEntityTaskTest, UnheldEntityIsDestroyedOnNotifyLoopAtFirstRun)
{
    std::promise<std::thread::id> destroyedPromise;
    auto destroyed = destroyedPromise.get_future();
    CRunningLoops loops;
    const std::thread::id notifyThread = NotifyThreadID();

    DestroyEntityLater(new CProbeEntity(9, destroyedPromise), kPollMs);
    WaitForFirstDestroyRun();

    ASSERT_TRUE(IsDestroyed(destroyed));
    EXPECT_EQ(destroyed.get(), notifyThread);
}

TEST(DestroyEntityTaskTest, HeldEntityOutlivesDeletionUntilLastHolderLetsGo)
{
    std::promise<std::thread::id> destroyedPromise;
    auto destroyed = destroyedPromise.get_future();
    CRunningLoops loops;
    const std::thread::id notifyThread = NotifyThreadID();
    Foundry::CScopedRefptr<CEntity> holder(new CProbeEntity(9, destroyedPromise));

    DestroyEntityLater(holder.get(), kPollMs);
    WaitForFirstDestroyRun();

    EXPECT_FALSE(IsDestroyed(destroyed));
    EXPECT_FALSE(holder->IsValid());
    EXPECT_EQ(holder->GetID(), 9u);
    holder.reset();
    ASSERT_TRUE(WaitDestroyed(destroyed));
    EXPECT_EQ(destroyed.get(), notifyThread);
}

TEST(DestroyEntityTaskTest, DeletionRacingHoldersOnOtherThreadsIsSafe)
{
    constexpr int kThreads = 4;
    constexpr int kCopiesAfterDeletion = 2000;
    std::promise<std::thread::id> destroyedPromise;
    auto destroyed = destroyedPromise.get_future();
    CRunningLoops loops;
    const std::thread::id notifyThread = NotifyThreadID();
    Foundry::CScopedRefptr<CEntity> owner(new CProbeEntity(21, destroyedPromise));

    std::atomic<int> started{0};
    std::atomic<int> wrongIDs{0};
    std::vector<std::thread> holders;
    for (int i = 0; i < kThreads; ++i) {
        holders.emplace_back([&, held = owner]() mutable {
            ++started;
            int copiesAfterDeletion = 0;
            while (copiesAfterDeletion < kCopiesAfterDeletion) {
                Foundry::CScopedRefptr<CEntity> copy = held;
                if (copy->GetID() != 21)
                    ++wrongIDs;
                if (!copy->IsValid())
                    ++copiesAfterDeletion;
            }
            held.reset();
        });
    }
    while (started.load() < kThreads)
        std::this_thread::yield();

    DestroyEntityLater(owner.get(), kPollMs);
    owner.reset();
    for (std::thread& holder : holders)
        holder.join();

    ASSERT_TRUE(WaitDestroyed(destroyed));
    EXPECT_EQ(destroyed.get(), notifyThread);
    EXPECT_EQ(wrongIDs.load(), 0);
}

TEST(DestroyEntityTaskTest, DeletedNodeLeavesGroupAndElementButKeepsAnswering)
{
    CTestHostGroup group(2, "Lobby");
    CTestChannel channel;
    std::vector<IAbstractChannel*> givenBack;
    CRunningLoops loops;
    Foundry::CScopedRefptr<CTestNode> node(
        new CTestNode(12, &group, &channel, [&](IAbstractChannel* element) { givenBack.push_back(element); }));

    DestroyNodeLater(node.get());

    EXPECT_FALSE(node->IsValid());
    EXPECT_EQ(node->GetID(), 12u);
    EXPECT_EQ(node->GetGroupID(), 4294967295u);
    EXPECT_EQ(node->GetGroupName(), "");
    EXPECT_EQ(node->GetDeviceID(), -1);
    EXPECT_EQ(givenBack, std::vector<IAbstractChannel*>{&channel});
}

}  // namespace destroy_entity_task_test
}  // namespace corvane::test
