#include "ui/LocalLog/AlarmHostRemoteLogSearchThread.h"

#include <gtest/gtest.h>

#include "DeviceLogSearchFixture.h"

namespace corvane::test {
namespace alarm_host_remote_log_search_thread_test {

using Corvane::CAlarmHostRemoteLogSearchThread;
using simsite::DeviceLogEntry;

class AlarmHostRemoteLogSearchThreadTest : public DeviceLogSearchFixture
{
protected:
    void SetUp() override
    {
        DeviceLogSearchFixture::SetUp();
        m_thread.SetPollInterval(0);
    }

    std::vector<DeviceLogRow> SearchDay()
    {
        m_thread.SetQueryInfo(kLoginID, &m_begin, &m_end);
        Run(m_thread);
        return TakeRows(m_thread);
    }

    static DeviceLogEntry HostEntry(std::int64_t time, int major, int minor, std::uint32_t parameter)
    {
        DeviceLogEntry entry = Entry(time, "Zone " + std::to_string(parameter));
        entry.majorType = major;
        entry.minorType = minor;
        entry.parameter = parameter;
        return entry;
    }

    NVX_TIME m_begin = Time(15, 0, 0, 0);
    NVX_TIME m_end = Time(15, 23, 59, 59);
    CAlarmHostRemoteLogSearchThread m_thread;
};

TEST_F(AlarmHostRemoteLogSearchThreadTest, RowsShowTheHostsUserParameterAndAddress)
{
    DeviceLogEntry armed = HostEntry(Seconds(15, 7, 30, 0), 3, 1, 7);
    armed.remoteOperator = std::string(32, 'u') + "192.0.2.1";  // 32 bytes without a NUL, then the IPv4 field
    armed.ipv4 = "192.0.2.50";
    DeviceLogEntry local = HostEntry(Seconds(15, 7, 31, 0), 1, 1, 0);
    local.ipv4 = "0.0.0.0";
    local.ipv6 = "::";
    local.description = "Zone alarm";
    const DeviceLogEntry none = HostEntry(Seconds(15, 7, 32, 0), 4, 6, 12);
    Site()->Logs().SetLog(kGUID, {none, local, armed});

    const std::vector<DeviceLogRow> expected = {
        {{"2026-12-15 07:30:00", "Operation", "Arm", QString(32, 'u'), "", "192.0.2.50", "07", "Zone 7"},
         "Operation",
         "Zone 7"},
        {{"2026-12-15 07:31:00", "Alarm", "Short-circuits Alarm", "", "", "Local", "", "Zone alarm"},
         "Alarm",
         "Zone alarm"},
        {{"2026-12-15 07:32:00", "Event", "Auto Arming", "", "", "", "12", "Zone 12"}, "Event", "Zone 12"},
    };
    EXPECT_EQ(SearchDay(), expected);
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(AlarmHostRemoteLogSearchThreadTest, EveryFurtherSearchStartsAtTheLastSecondTaken)
{
    std::vector<DeviceLogEntry> log;
    for (int i = 0; i < 7; ++i)
        log.push_back(HostEntry(Seconds(15, 9, 0, i / 3), 1, 1, std::uint32_t(i + 1)));
    Site()->Logs().SetLog(kGUID, log);
    Site()->Logs().SetRecordCap(kGUID, 4);

    EXPECT_EQ(Descriptions(SearchDay()),
              (std::vector<std::string>{"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5", "Zone 6", "Zone 7"}));
    EXPECT_EQ(SearchStarts("NVX_FindAlarmHostLog", 4),
              (std::vector<std::string>{"2026-12-15 00:00:00", "2026-12-15 09:00:01", "2026-12-15 09:00:02",
                                        "2026-12-15 09:00:03"}));
    for (const simsite::SdkCall& call : Site()->GetCalls("NVX_FindAlarmHostLog")) {
        EXPECT_EQ(call.arguments.at(5), "2026-12-15 23:59:59") << "the end stays";
    }
    EXPECT_EQ(Site()->Logs().OpenSearchCount(), 0u);
}

TEST_F(AlarmHostRemoteLogSearchThreadTest, MoreThanTheLimitGivesTheEarliest100000)
{
    Site()->Logs().SetLog(kGUID, simsite::MakeDeviceLog({100001, Seconds(15, 0, 0, 0), 86400, 3, true}));
    EXPECT_EQ(SearchDay().size(), 100000u);
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(true)"});
}

TEST_F(AlarmHostRemoteLogSearchThreadTest, ANegativeLoginIsAnErrorFollowedByTheEnd)
{
    m_thread.SetQueryInfo(-1, &m_begin, &m_end);
    Run(m_thread);
    EXPECT_EQ(m_signals.Take(), (SignalLog::Names{"SignalSearchError", "SignalOver(false)"}));
    EXPECT_TRUE(Site()->GetCalls("NVX_FindAlarmHostLog").empty());
}

}  // namespace alarm_host_remote_log_search_thread_test
}  // namespace corvane::test
