#include "KPX/Mutex.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace mutex_test {

TEST(KPXMutexTest, TryLockFailsWhileTheCallingThreadHoldsIt)
{
    KPX_Mutex mutex;
    mutex.Lock();
    EXPECT_FALSE(mutex.TryLock());
    mutex.Unlock();

    ASSERT_TRUE(mutex.TryLock());
    EXPECT_FALSE(mutex.TryLock()) << "a mutex obtained by TryLock is held as well";
    mutex.Unlock();
}

TEST(KPXMutexTest, TryLockFailsWhileAnotherThreadHoldsIt)
{
    KPX_Mutex mutex;
    std::promise<void> locked;
    std::promise<void> release;
    std::thread holder([&] {
        mutex.Lock();
        locked.set_value();
        release.get_future().wait();
        mutex.Unlock();
    });
    locked.get_future().wait();

    EXPECT_FALSE(mutex.TryLock());
    release.set_value();
    holder.join();

    EXPECT_TRUE(mutex.TryLock()) << "the mutex is free once its holder unlocked it";
    mutex.Unlock();
}

TEST(KPXMutexTest, GuardReleasesOnEveryScopeExit)
{
    KPX_Mutex mutex;
    {
        KPX_Guard guard(mutex);
        EXPECT_FALSE(mutex.TryLock());
    }
    ASSERT_TRUE(mutex.TryLock());
    mutex.Unlock();

    try {
        KPX_Guard guard(mutex);
        throw std::runtime_error("leaving the scope early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(mutex.TryLock());
    mutex.Unlock();
}

TEST(KPXMutexTest, SerialisesThreadsUpdatingSharedData)
{
    constexpr int kThreads = 4;
    constexpr int kIncrements = 20000;
    KPX_Mutex mutex;
    long counter = 0;  // deliberately not atomic: only the mutex protects it

    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            for (int n = 0; n < kIncrements; ++n) {
                KPX_Guard guard(mutex);
                ++counter;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(counter, long{kThreads} * kIncrements);
}

}  // namespace mutex_test
