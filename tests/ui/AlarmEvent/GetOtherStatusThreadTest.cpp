// The help-call status thread over stations of the simulated site: what a
// pass reports and in which order, the registrations it counts, and that
// the GUI thread's calls never wait for a station that is slow to answer.
#include "ui/AlarmEvent/GetOtherStatusThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <tuple>
#include <vector>

#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"
#include "support/QtMessages.h"

namespace get_other_status_thread_test {

using Corvane::AlarmForHelpMgr;
using Corvane::GetOtherStatusThread;
using Report = std::tuple<int, int, bool>;

// What the thread reported, as the worker thread emitted it.
class CReports
{
public:
    void Add(int id, int status, bool open)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.emplace_back(id, status, open);
        m_changed.notify_all();
    }
    // Blocks until at least count reports came.
    std::vector<Report> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_reports.size() >= count; });
        return m_reports;
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Report> m_reports;
};

class GetOtherStatusThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site().Reset();
        for (int login = 1; login <= 4; ++login) {
            simsite::DeviceInfo station;
            station.guid = "STATION-" + std::to_string(login);
            station.deviceType = 149;
            station.loginID = login;
            ASSERT_TRUE(Site().AddDevice(station));
        }
        m_thread.SetPassInterval(0);
        QObject::connect(
            &m_thread, &GetOtherStatusThread::SignalOtherStatus, &m_thread,
            [this](LONG id, AlarmForHelpMgr::EnumOtherStatus status, bool open) { m_reports.Add(id, status, open); },
            Qt::DirectConnection);
    }
    void TearDown() override
    {
        m_thread.Stop();
        Site().SetCallDelay(nullptr);
        Site().Reset();
    }
    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static std::size_t OutputQueries() { return Site().GetCalls("NVX_GetDVRConfig").size(); }

    CReports m_reports;
    GetOtherStatusThread m_thread;
};

TEST_F(GetOtherStatusThreadTest, APassReportsSirenLockAndLampInThatOrder)
{
    ASSERT_TRUE(AlarmForHelpMgr::Instance()->AssistantControl(1, AlarmForHelpMgr::AssistantAlarmLamp, true));
    m_thread.InsertIntoUserIdSet(1);
    m_thread.start();
    const std::vector<Report> reports = m_reports.WaitFor(3);
    EXPECT_EQ(reports[0], Report(1, AlarmForHelpMgr::StatusSiren, false));
    EXPECT_EQ(reports[1], Report(1, AlarmForHelpMgr::StatusElectricLock, false));
    EXPECT_EQ(reports[2], Report(1, AlarmForHelpMgr::StatusAlarmLamp, true));
}

// A pass a second would fill the console in an hour: the passes go to the
// debug log only.
TEST_F(GetOtherStatusThreadTest, APassIsToldInTheDebugLogAndNotOnTheConsole)
{
    corvane::test::QtMessageCapture console;
    corvane::test::LogCapture log;
    m_thread.InsertIntoUserIdSet(1);
    m_thread.start();
    m_reports.WaitFor(6);
    m_thread.Stop();
    EXPECT_EQ(console.Texts(), std::vector<std::string>());
    EXPECT_GE(log.Count("DEBUG AlarmForHelp Help-call status pass over 1 stations"), 2u);
}

TEST_F(GetOtherStatusThreadTest, AThreadNobodyWokeAsksNothing)
{
    m_thread.start();
    m_thread.Stop();
    EXPECT_EQ(OutputQueries(), 0u);
    EXPECT_EQ(m_reports.Count(), 0u);
}

// Two panes of one station: closing one keeps the other's switches current.
TEST_F(GetOtherStatusThreadTest, AStationStaysPolledWhileAnyPaneHoldsIt)
{
    m_thread.InsertIntoUserIdSet(2);
    m_thread.InsertIntoUserIdSet(2);
    m_thread.RemoveFromUserIdSet(2);
    m_thread.start();
    const std::size_t seen = m_reports.WaitFor(3).size();
    const std::vector<Report> later = m_reports.WaitFor(seen + 3);
    EXPECT_EQ(std::get<0>(later.back()), 2);
}

// A station that takes its time holds the worker, never the GUI thread.
TEST_F(GetOtherStatusThreadTest, TheCallsReturnWhileAStationIsBeingAsked)
{
    std::promise<void> asked;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::once_flag first;
    Site().SetCallDelay([&, released](const std::string& function) {
        if (function != "NVX_GetDVRConfig")
            return;
        std::call_once(first, [&] { asked.set_value(); });
        released.wait();
    });
    m_thread.InsertIntoUserIdSet(3);
    m_thread.start();
    asked.get_future().wait();
    auto calls = std::async(std::launch::async, [this] {
        m_thread.InsertIntoUserIdSet(4);
        m_thread.SetWait(true);
        m_thread.RemoveFromUserIdSet(4);
    });
    // A guard only: the calls come back at once unless they wait for the station.
    EXPECT_EQ(calls.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    release.set_value();
    calls.wait();
    m_thread.Stop();
    Site().SetCallDelay(nullptr);
}

// Four stations polled while panes come and go and the window hides and
// shows: the run ThreadSanitizer checks.
TEST_F(GetOtherStatusThreadTest, PanesComeAndGoWhileFourStationsArePolled)
{
    m_thread.start();
    for (int round = 0; round < 50; ++round) {
        for (int login = 1; login <= 4; ++login)
            m_thread.InsertIntoUserIdSet(login);
        m_thread.SetWait(round % 2 == 0);
        for (int login = 1; login <= 4; ++login)
            m_thread.RemoveFromUserIdSet(login);
    }
    m_thread.InsertIntoUserIdSet(1);
    m_reports.WaitFor(m_reports.Count() + 3);
    m_thread.Stop();
    EXPECT_FALSE(m_thread.isRunning());
}

}  // namespace get_other_status_thread_test
