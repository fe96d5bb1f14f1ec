#include "ui/ResourceManage/SyncTimeMgr.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "ClockSiteTest.h"

namespace corvane::test {
namespace sync_time_mgr_test {

QDateTime At(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

TEST(SyncTimeMgrDueDayTest, APassIsDueOncePerDayWhenTheClockPassesTheConfiguredTime)
{
    struct Case
    {
        const char* shows;
        const char* before;
        const char* now;
        const char* due;
        const char* lastPass;
        const char* dueDay;  // empty: none
    };
    const Case cases[] = {
        {"the due second reached", "2026-03-02 07:59:59.400", "2026-03-02 08:00:00.400", "08:00:00", "", "2026-03-02"},
        {"the due second skipped by a slow poll", "2026-03-02 07:59:59.900", "2026-03-02 08:00:01.100", "08:00:00",
         "", "2026-03-02"},
        {"already past at the last look", "2026-03-02 08:00:00.100", "2026-03-02 08:00:01.100", "08:00:00", "", ""},
        {"not yet", "2026-03-02 07:59:58.000", "2026-03-02 07:59:59.000", "08:00:00", "", ""},
        {"the day had its pass", "2026-03-02 07:59:59.500", "2026-03-02 08:00:00.500", "08:00:00", "2026-03-02",
         ""},
        {"past midnight, for the day before", "2026-03-02 23:59:58.500", "2026-03-03 00:00:01.000", "23:59:59", "",
         "2026-03-02"},
        {"three days asleep: the latest day only", "2026-03-01 07:00:00.000", "2026-03-04 09:00:00.000", "08:00:00",
         "2026-02-28", "2026-03-04"},
        {"a clock set back", "2026-03-02 08:00:05.000", "2026-03-02 07:59:00.000", "08:00:00", "", ""},
        {"no configured time", "2026-03-02 07:59:59.000", "2026-03-02 08:00:01.000", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const QDate day = CSyncTimeMgr::DueDay(At(c.before), At(c.now),
                                               QTime::fromString(QString::fromLatin1(c.due), QStringLiteral("HH:mm:ss")),
                                               QDate::fromString(QString::fromLatin1(c.lastPass), Qt::ISODate));
        EXPECT_EQ(day.toString(Qt::ISODate).toStdString(), c.dueDay);
    }
}

// A local clock that reads a script of times, one per look, and stays at the
// last; a test waits until every scripted time was read.
class CScriptedClock
{
public:
    explicit CScriptedClock(std::deque<QDateTime> times) : m_times(std::move(times)) {}

    QDateTime Read()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const QDateTime time = m_times.front();
        if (m_times.size() > 1) {
            m_times.pop_front();
        } else if (!m_bDone) {
            m_bDone = true;
            m_read.notify_all();
        }
        return time;
    }
    void WaitUntilRead()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_read.wait(lock, [this] { return m_bDone; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_read;
    std::deque<QDateTime> m_times;
    bool m_bDone = false;
};

class SyncTimeMgrTest : public ClockSiteTest
{
protected:
    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>::ReleaseInstance();
        ClockSiteTest::TearDown();
    }

    // A manager over the clock, due at 08:00:00, looking as fast as it can.
    static CSyncTimeMgr* Manager(CScriptedClock& clock)
    {
        CSyncTimeMgr* manager = CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance();
        manager->SetClock([&clock] { return clock.Read(); });
        manager->SetDueTime([] { return std::string("08:00:00"); });
        manager->SetPollInterval(std::chrono::milliseconds(0));
        return manager;
    }
};

TEST_F(SyncTimeMgrTest, TwoDaysOfPollsGiveOnePassADayAndNameTheRefusingDevice)
{
    CScriptedClock clock({At("2026-03-02 07:59:58.700"), At("2026-03-02 07:59:59.800"),
                          At("2026-03-02 08:00:01.000"), At("2026-03-02 08:00:01.900"),
                          At("2026-03-02 08:00:00.500"), At("2026-03-02 12:00:00.000"),
                          At("2026-03-03 07:59:59.950"), At("2026-03-03 08:00:00.050"),
                          At("2026-03-03 08:00:00.950")});
    CSyncTimeMgr* manager = Manager(clock);
    ASSERT_TRUE(manager->StartSyncTime());
    EXPECT_FALSE(manager->StartSyncTime()) << "a second start while running";
    clock.WaitUntilRead();
    manager->StopSyncTime();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(ClockRequests(), (std::vector<std::string>{"NVR-1", "NVR-2", "NVR-3", "NVR-1", "NVR-2", "NVR-3"}));
    std::vector<std::string> succeeded;
    std::vector<std::string> failed;
    manager->GetLastSuccessList(succeeded);
    manager->GetLastFailedList(failed);
    EXPECT_EQ(succeeded, (std::vector<std::string>{"Lobby Recorder", "Roof Recorder"}));
    EXPECT_EQ(failed, std::vector<std::string>{"Yard Recorder"});
    const QStringList events = Events();
    EXPECT_EQ(events.count(QStringLiteral("Yard Recorder  device synchronization failed.")), 2);
    EXPECT_EQ(events.count(QStringLiteral("Lobby Recorder set time success.")), 2);
    EXPECT_EQ(ClockLog(), (std::vector<std::string>{"Lobby Recorder", "Lobby Recorder", "Roof Recorder",
                                                    "Roof Recorder"}));
}

TEST_F(SyncTimeMgrTest, StoppingDuringALongPauseReturnsWithoutWaitingItOut)
{
    CScriptedClock clock({At("2026-03-02 07:00:00.000"), At("2026-03-02 07:00:01.000")});
    CSyncTimeMgr* manager = Manager(clock);
    manager->SetPollInterval(std::chrono::hours(1));
    ASSERT_TRUE(manager->StartSyncTime());
    manager->StopSyncTime();
    EXPECT_FALSE(manager->isRunning());
    EXPECT_TRUE(ClockRequests().empty());
    EXPECT_TRUE(manager->StartSyncTime()) << "a stopped manager starts again";
    manager->StopSyncTime();
}

}  // namespace sync_time_mgr_test
}  // namespace corvane::test
