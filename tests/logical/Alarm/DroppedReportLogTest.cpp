#include "logical/Alarm/Internal/DroppedReportLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/ThreadGate.h"

namespace corvane::test {
namespace dropped_report_log_test {

using details::CDroppedReportLog;

TEST(DroppedReportLogTest, EachDeviceAndCommandIsFirstOnce)
{
    CDroppedReportLog log(8);
    EXPECT_TRUE(log.Remember("dev-a", 0x1202));
    EXPECT_FALSE(log.Remember("dev-a", 0x1202));
    EXPECT_TRUE(log.Remember("dev-b", 0x1202));
    EXPECT_TRUE(log.Remember("dev-a", 0x1100));
    EXPECT_FALSE(log.Remember("dev-b", 0x1202));
}

// Full, it starts over with the pair that did not fit: the memory stays
// bounded, a new device is still logged, and an old pair may be once more.
TEST(DroppedReportLogTest, AFullLogStartsOverAndStaysBounded)
{
    CDroppedReportLog log(3);
    for (const char* device : {"a", "b", "c"})
        EXPECT_TRUE(log.Remember(device, 1)) << device;
    EXPECT_FALSE(log.Remember("c", 1)) << "a pair it holds, full or not";
    EXPECT_TRUE(log.Remember("d", 1)) << "past the capacity";
    EXPECT_FALSE(log.Remember("d", 1));
    EXPECT_TRUE(log.Remember("a", 1)) << "forgotten when it started over";
    EXPECT_FALSE(log.Remember("a", 1));
}

// Reports arrive on several device threads at once: each pair is still
// first exactly once.
TEST(DroppedReportLogTest, ThreadsTellingTheSamePairsGetOneFirstEach)
{
    CDroppedReportLog log(1024);
    constexpr int kThreads = 8;
    constexpr int kPairs = 200;
    CThreadGate start;
    std::atomic<int> firsts{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            start.Pass();
            for (int i = 0; i < kPairs; ++i)
                if (log.Remember("dev-" + std::to_string(i % 20), i / 20))
                    ++firsts;
        });
    start.WaitArrived(kThreads);
    start.Open();
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(firsts.load(), kPairs);
}

}  // namespace dropped_report_log_test
}  // namespace corvane::test
