#include "ui/ResourceManage/QuickConfigThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include <QSignalSpy>

#include "NuvexSDK/RemoteConfig.h"
#include "SimulatedSite/Site.h"

namespace quick_config_thread_test {

constexpr int kLogin = 9;

// A storage server logged in under 9 whose quick configuration reports the
// scripted states; the thread reads them without pausing.
class QuickConfigThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        simsite::DeviceInfo server;
        server.guid = "CVR-9";
        server.name = "Archive";
        server.category = 2;
        ASSERT_TRUE(Site()->AddDevice(kLogin, server));
    }
    void TearDown() override { Site()->Reset(); }
    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    struct Run
    {
        QStringList steps;
        QStringList results;
        int stops = 0;
    };
    // Runs one configuration to its end; stopAtRead asks a stop once the state was read that often.
    static Run RunOnce(CQuickConfigThread& thread, int stopAtRead = -1)
    {
        // The thread fills the record under this lock: QThread::wait() orders
        // the thread's end before the read below only inside Qt.
        std::mutex mutex;
        Run run;
        QObject::connect(
            &thread, &CQuickConfigThread::SignalProcess, &thread,
            [&](const QString& step) {
                std::lock_guard<std::mutex> lock(mutex);
                run.steps << step;
            },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CQuickConfigThread::SignalResult, &thread,
            [&](const QString& result) {
                std::lock_guard<std::mutex> lock(mutex);
                run.results << result;
            },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CQuickConfigThread::SignalStop, &thread,
            [&] {
                std::lock_guard<std::mutex> lock(mutex);
                ++run.stops;
            },
            Qt::DirectConnection);
        if (stopAtRead >= 0)
            Site()->SetCallDelay([&thread, stopAtRead](const std::string& function) {
                if (function == "NVX_GetRemoteConfigState" &&
                    int(Site()->GetCalls(function).size()) == stopAtRead)
                    thread.OnStopConfig();
            });
        thread.SetPollInterval(std::chrono::milliseconds(0));
        thread.SetParams(kLogin, NVX_SET_STORAGE_QUICK_CONFIG);
        thread.start();
        thread.wait();
        Site()->SetCallDelay(nullptr);
        std::lock_guard<std::mutex> lock(mutex);
        return run;
    }
};

TEST_F(QuickConfigThreadTest, EachNewStepIsToldOnceAndTheRunEndsWithItsResult)
{
    struct Case
    {
        const char* shows;
        std::vector<std::uint32_t> states;
        QStringList steps;
        QString result;
    };
    const Case cases[] = {
        {"a run that succeeds", {1003, 1003, 1004, 1999, 1000}, {"Start to config.", "Checking disk.", ""},
         "Config successful."},
        {"a disk too small", {1003, 1015}, {"Start to config."}, "Config failed.The capacity of disk is not enough."},
        {"a plain failure", {1002}, {}, "Config failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Site()->SetQuickConfigStates("CVR-9", c.states);
        Site()->ClearJournal();
        CQuickConfigThread thread;
        const Run run = RunOnce(thread);
        EXPECT_EQ(run.steps, c.steps);
        EXPECT_EQ(run.results, QStringList{c.result});
        EXPECT_EQ(run.stops, 1);
        EXPECT_EQ(Site()->GetCalls("NVX_StopRemoteConfig").size(), 1u) << "the handle is given back once";
    }
}

TEST_F(QuickConfigThreadTest, ARunThatNeverEndsIsBoundedAndAStopEndsItAtOnce)
{
    Site()->SetQuickConfigStates("CVR-9", {1003, 1004});
    {
        CQuickConfigThread thread;
        thread.SetMaxPolls(5);
        const Run run = RunOnce(thread);
        EXPECT_EQ(run.results, QStringList{"Config failed."});
        EXPECT_EQ(Site()->GetCalls("NVX_GetRemoteConfigState").size(), 5u);
    }
    Site()->ClearJournal();
    CQuickConfigThread thread;
    const Run run = RunOnce(thread, 2);
    EXPECT_EQ(run.results, QStringList{"Config stopped."});
    EXPECT_EQ(run.stops, 0);
    EXPECT_EQ(Site()->GetCalls("NVX_StopRemoteConfig").size(), 1u);
}

TEST_F(QuickConfigThreadTest, AConfigurationThatCannotStartOnlyStops)
{
    CQuickConfigThread thread;
    // Counted on the thread through atomics: QThread::wait orders the counts
    // before the reads below too, but inside Qt, where ThreadSanitizer cannot
    // see it.
    std::atomic<int> stops{0};
    std::atomic<int> results{0};
    QObject::connect(&thread, &CQuickConfigThread::SignalStop, &thread, [&stops] { ++stops; }, Qt::DirectConnection);
    QObject::connect(&thread, &CQuickConfigThread::SignalResult, &thread, [&results] { ++results; },
                     Qt::DirectConnection);
    thread.SetParams(kLogin + 1, NVX_SET_STORAGE_QUICK_CONFIG);
    thread.start();
    thread.wait();
    EXPECT_EQ(stops.load(), 1);
    EXPECT_EQ(results.load(), 0);
}

}  // namespace quick_config_thread_test
