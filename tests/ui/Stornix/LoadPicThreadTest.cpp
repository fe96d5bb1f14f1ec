#include "ui/Stornix/LoadPicThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "support/ThreadGate.h"

namespace load_pic_thread_test {

using std::chrono::milliseconds;

// A device that is offline until asked to refresh; the worker may be held
// at its query.
class CRefreshingDevice : public corvane::IAbstractMarbDevice
{
public:
    explicit CRefreshingDevice(corvane::test::CThreadGate* gate = nullptr) : m_pGate(gate) {}
    bool IsOnline() const override
    {
        if (m_pGate)
            m_pGate->Pass();
        ++m_nQueries;
        return m_bOnline;
    }
    void RefreshOnlineState() override
    {
        ++m_nRefreshes;
        m_bOnline = true;
    }
    std::string GetPluginID() const override { return "LoadPicThreadTest"; }
    bool Logout() override { return true; }
    bool GetCardReaderStructByNo(corvane::AbstractACSCardReaderStruct&, unsigned int) const override { return false; }
    bool GetDoorStructByNo(corvane::AbstractACSDoorStruct&, unsigned int) const override { return false; }
    bool GetAlarmInputStructByNo(corvane::AbstractAlarmInputStruct&, unsigned int) const override { return false; }
    bool GetRegionStructByNo(corvane::AbstractRegionStruct&, unsigned int) const override { return false; }

    int Queries() const { return m_nQueries; }
    int Refreshes() const { return m_nRefreshes; }

private:
    corvane::test::CThreadGate* m_pGate;
    mutable std::atomic<int> m_nQueries{0};
    std::atomic<int> m_nRefreshes{0};
    std::atomic<bool> m_bOnline{false};
};

TEST(LoadPicThreadTest, QueuedDevicesAreWorkedOffOnTheThreadAndTheDestructorWaitsForThem)
{
    std::vector<std::unique_ptr<CRefreshingDevice>> devices;
    for (int i = 0; i < 3; ++i)
        devices.push_back(std::make_unique<CRefreshingDevice>());
    {
        CLoadPicThread thread(nullptr, milliseconds(0));
        for (auto& device : devices)
            EXPECT_TRUE(thread.ApplyPicture(device.get(), nullptr));
        EXPECT_TRUE(thread.ApplyPicture(devices.front().get(), nullptr));
    }
    EXPECT_EQ(devices.front()->Queries(), 2);
    EXPECT_EQ(devices.front()->Refreshes(), 1) << "an online device is not refreshed";
    for (auto& device : devices)
        EXPECT_EQ(device->Refreshes(), 1);
}

TEST(LoadPicThreadTest, AnEndedRunIsStartedAgainByTheNextPair)
{
    CRefreshingDevice first;
    CRefreshingDevice second;
    CLoadPicThread thread(nullptr, milliseconds(0));
    thread.ApplyPicture(&first, nullptr);
    thread.wait();  // the queue stayed empty past the idle wait: the thread ended itself
    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(first.Refreshes(), 1);
    thread.ApplyPicture(&second, nullptr);
    thread.wait();
    EXPECT_EQ(second.Refreshes(), 1);
}

TEST(LoadPicThreadTest, PairsQueuedFromSeveralThreadsWhileTheWorkerIsBusyAreAllWorkedOff)
{
    corvane::test::CThreadGate gate;
    CRefreshingDevice held(&gate);
    std::vector<std::unique_ptr<CRefreshingDevice>> devices;
    for (int i = 0; i < 8; ++i)
        devices.push_back(std::make_unique<CRefreshingDevice>());
    {
        CLoadPicThread thread(nullptr, milliseconds(0));
        thread.ApplyPicture(&held, nullptr);
        gate.WaitArrived(1);  // the worker is inside the first pair
        std::vector<std::thread> callers;
        for (int t = 0; t < 2; ++t) {
            callers.emplace_back([&, t] {
                for (int i = t; i < 8; i += 2)
                    thread.ApplyPicture(devices[std::size_t(i)].get(), nullptr);
            });
        }
        for (std::thread& caller : callers)
            caller.join();
        gate.Open();
    }
    EXPECT_EQ(held.Refreshes(), 1);
    for (auto& device : devices)
        EXPECT_EQ(device->Refreshes(), 1);
}

TEST(LoadPicThreadTest, AStoppedThreadKeepsItsQueueForTheNextStart)
{
    corvane::test::CThreadGate gate;
    CRefreshingDevice held(&gate);
    CRefreshingDevice queued;
    CRefreshingDevice next;
    CLoadPicThread thread(nullptr, milliseconds(0));
    thread.ApplyPicture(&held, nullptr);
    gate.WaitArrived(1);
    thread.ApplyPicture(&queued, nullptr);
    thread.stop();
    gate.Open();
    thread.wait();
    EXPECT_EQ(held.Refreshes(), 1) << "the pair in hand is finished";
    EXPECT_EQ(queued.Queries(), 0) << "nothing is taken after the stop";
    thread.ApplyPicture(&next, nullptr);
    thread.wait();
    EXPECT_EQ(queued.Refreshes(), 1);
    EXPECT_EQ(next.Refreshes(), 1);
}

}  // namespace load_pic_thread_test
