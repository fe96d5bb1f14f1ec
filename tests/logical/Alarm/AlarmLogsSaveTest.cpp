#include "logical/Alarm/AlarmLogsSave.h"

#include <gtest/gtest.h>

#include "Local/LocalLogTestBase.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_logs_save_test {

constexpr std::uint32_t kNoPulse = 0xFFFFFFFF;

CLocalDataManager* LocalData()
{
    return Foundry::CSingleton<CLocalDataManager>::Instance();
}

std::string UrlOfRow(std::int32_t id)
{
    return LocalText("SELECT PictureUrl FROM AlarmLog WHERE ID = ?", {id});
}

class AlarmLogsSaveTest : public LocalLogTestBase
{
protected:
    void TearDown() override
    {
        LocalData()->UninitManager();
        CLogIDCacheManager::Instance()->ClearCache();
        LocalLogTestBase::TearDown();
    }

    CAlarmLogsSave m_listener;
};

TEST_F(AlarmLogsSaveTest, EveryAlarmIsWanted)
{
    for (std::uint32_t id : {0u, 1u, 4096u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(m_listener.FilterAlarmType(static_cast<Alarm::AlarmType>(id)));
        EXPECT_FALSE(m_listener.FilterDevice(id, "marb"));
        EXPECT_FALSE(m_listener.FilterChannel(id));
        EXPECT_FALSE(m_listener.FilterAlarmInput(id));
    }
}

TEST_F(AlarmLogsSaveTest, APictureUrlReachesTheRowOfItsAlarmPulseOnly)
{
    const std::int64_t t = DaysAgo(0);                  // the start of the local data expires old rows
    AlarmLogSession::Insert(AlarmLog(1, t, 1, 7, -1));  // the alarm without pulse
    AlarmLogSession::Insert(AlarmLog(2, t, 1, 7, 3));   // pulse 3, same time
    AlarmLogSession::Insert(AlarmLog(3, t + 5, 1, 8, -1));
    CLogIDCacheManager::Instance()->SetCache({8, kNoPulse}, 3);
    LocalData()->InitManager();

    m_listener.SetAlarmUrl(7, 3, t, "{CHANNEL}", "http://pictures/7-3.jpg", 1);
    m_listener.SetAlarmUrl(8, kNoPulse, t + 5, "{CHANNEL}", "http://pictures/8.jpg", 2);
    LocalData()->UninitManager();  // runs what is queued

    EXPECT_EQ("", UrlOfRow(1));
    EXPECT_EQ("http://pictures/7-3.jpg", UrlOfRow(2));
    EXPECT_EQ("http://pictures/8.jpg", UrlOfRow(3)) << "found through the alarm-log ID cache";
}

TEST_F(AlarmLogsSaveTest, WhatCannotBeWrittenIsLoggedAndChangesNothing)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    AlarmLogSession::Insert(AlarmLog(1, t, 1, 7, -1));
    LogCapture log;

    m_listener.SetAlarmUrl(7, kNoPulse, t, "{CHANNEL}", "http://pictures/7.jpg", 1);
    m_listener.BeginAlarm(nullptr);
    m_listener.AlarmPulseCallBack(nullptr);
    m_listener.EndAlarm(nullptr);
    RunQueuedWrites();

    EXPECT_TRUE(
        log.Contains("ERROR Vexl Picture URL of alarm 7, pulse 4294967295 not stored: the local log is not "
                     "running."))
        << log.Text();
    EXPECT_FALSE(log.Contains("http://pictures")) << "URLs may carry credentials";
    EXPECT_TRUE(log.Contains("WARN Vexl Alarm log row of an alarm not written"));
    EXPECT_TRUE(log.Contains("WARN Vexl Alarm log row of an alarm pulse not written"));
    EXPECT_EQ(1, RowCount("AlarmLog"));
    EXPECT_EQ("", UrlOfRow(1));
}

}  // namespace alarm_logs_save_test
}  // namespace corvane::test
