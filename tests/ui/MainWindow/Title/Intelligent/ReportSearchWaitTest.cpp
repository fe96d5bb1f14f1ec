#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace corvane::test {
namespace report_search_wait_test {

using Corvane::CReportSearchWait;

// A poll long enough that a test passing by time-out cannot be mistaken for
// one ended by a wake.
constexpr int kLongPollMs = 30000;

class ReportSearchWaitTest : public ::testing::Test
{
protected:
    void TearDown() override { CReportSearchWait::SetPollInterval(CReportSearchWait::kDefaultPollMs); }

    // Lets the calling thread see the wakes so far, so its next poll waits.
    static void CatchUp()
    {
        CReportSearchWait::SetPollInterval(1);
        CReportSearchWait::Poll();
        CReportSearchWait::Poll();
    }
};

TEST_F(ReportSearchWaitTest, WithoutAWakeAPollLastsItsInterval)
{
    CatchUp();
    EXPECT_FALSE(CReportSearchWait::Poll()) << "the GUI thread";
    EXPECT_FALSE(std::async(std::launch::async, [] {
                     CReportSearchWait::Poll();
                     CReportSearchWait::Poll();
                     return CReportSearchWait::Poll();
                 }).get())
        << "a worker";
}

TEST_F(ReportSearchWaitTest, AWakeFromAnotherThreadEndsThePollOfTheGuiThread)
{
    CatchUp();
    CReportSearchWait::SetPollInterval(kLongPollMs);
    std::thread waker([] { CReportSearchWait::Wake(); });
    EXPECT_TRUE(CReportSearchWait::Poll());
    waker.join();
}

TEST_F(ReportSearchWaitTest, AWakeEndsThePollOfAWorker)
{
    std::promise<void> caughtUp;
    std::promise<void> go;
    std::future<bool> woken = std::async(std::launch::async, [&] {
        CatchUp();
        caughtUp.set_value();
        go.get_future().wait();
        return CReportSearchWait::Poll();
    });
    caughtUp.get_future().wait();
    CReportSearchWait::SetPollInterval(kLongPollMs);
    go.set_value();
    CReportSearchWait::Wake();
    EXPECT_TRUE(woken.get());
}

// A wake between two polls, while the caller looked at its work, is not lost.
TEST_F(ReportSearchWaitTest, AWakeBeforeThePollEndsItAtOnce)
{
    CatchUp();
    CReportSearchWait::SetPollInterval(kLongPollMs);
    CReportSearchWait::Wake();
    EXPECT_TRUE(CReportSearchWait::Poll());
}

}  // namespace report_search_wait_test
}  // namespace corvane::test
