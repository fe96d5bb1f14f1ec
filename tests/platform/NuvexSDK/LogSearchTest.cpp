#include "NuvexSDK/LogSearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"

namespace log_search_test {

using simsite::CSite;
using simsite::DeviceLogEntry;
using simsite::Outcome;
using simsite::SdkCall;

constexpr int kLoginID = 7;
const char kGUID[] = "GUID-7";

NVX_TIME Time(int hour, int minute, int second)
{
    return NVX_TIME{2026, 12, 15, hour, minute, second};
}

std::int64_t Seconds(int hour, int minute, int second)
{
    return simsite::DeviceSeconds(2026, 12, 15, hour, minute, second);
}

DeviceLogEntry Entry(std::int64_t time, const std::string& description, int logSet = 0)
{
    DeviceLogEntry entry;
    entry.time = time;
    entry.majorType = 3;
    entry.minorType = 0x70;
    entry.description = description;
    entry.logSet = logSet;
    return entry;
}

class LogSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        Site()->AddDevice(kLoginID, simsite::DeviceInfo{kGUID, "Yard recorder", "10.0.0.7", 8000, 8});
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    // The descriptions of the search's entries up to its first other status,
    // which ends up in status.
    static std::vector<std::string> ReadAll(int handle, int& status)
    {
        std::vector<std::string> descriptions;
        NVX_LOG_V30 record;
        while ((status = NVX_FindNextLog_V30(handle, &record)) == NVX_LOG_FOUND)
            descriptions.push_back(record.sInfo);
        return descriptions;
    }

    static int OpenDay(int logSet = 0)
    {
        const NVX_TIME start = Time(0, 0, 0);
        const NVX_TIME end = Time(23, 59, 59);
        return NVX_FindDVRLog_V30(kLoginID, NVX_LOG_SELECT_BY_TIME, 0, 0, &start, &end, logSet);
    }
};

TEST_F(LogSearchTest, EveryCallIsJournalledWithItsArguments)
{
    const NVX_TIME start = Time(8, 0, 0);
    const NVX_TIME end = Time(9, 30, 5);
    NVX_ALARMHOST_LOG_QUERY query{};
    query.wMajorType = 1;
    query.struStartTime = start;
    query.struEndTime = end;
    NVX_LOG_V30 record;
    struct Case
    {
        std::function<void()> call;
        SdkCall journalled;
    };
    const Case cases[] = {
        {[&] { NVX_FindDVRLog_V30(kLoginID, 2, 0, 0, &start, &end, 1); },
         {"NVX_FindDVRLog_V30", {"7", "2", "0", "0", "2026-12-15 08:00:00", "2026-12-15 09:30:05", "1"}}},
        {[] { NVX_FindDVRLog_V30(kLoginID, 0, 3, 112, nullptr, nullptr, 0); },
         {"NVX_FindDVRLog_V30", {"7", "0", "3", "112", "null", "null", "0"}}},
        {[&] { NVX_FindNextLog_V30(4, &record); }, {"NVX_FindNextLog_V30", {"4", "set"}}},
        {[] { NVX_FindLogClose_V30(4); }, {"NVX_FindLogClose_V30", {"4"}}},
        {[&] { NVX_FindAlarmHostLog(kLoginID, 2, &query); },
         {"NVX_FindAlarmHostLog", {"7", "2", "1", "0", "2026-12-15 08:00:00", "2026-12-15 09:30:05"}}},
        {[] { NVX_FindAlarmHostLog(kLoginID, 2, nullptr); }, {"NVX_FindAlarmHostLog", {"7", "2", "null"}}},
        {[] { NVX_FindNextAlarmHostLog(5, nullptr); }, {"NVX_FindNextAlarmHostLog", {"5", "null"}}},
        {[] { NVX_FindAlarmHostLogClose(5); }, {"NVX_FindAlarmHostLogClose", {"5"}}},
    };
    for (const Case& c : cases) {
        Site()->ClearJournal();
        c.call();
        EXPECT_EQ(Site()->GetJournal(), std::vector<SdkCall>{c.journalled}) << c.journalled.function;
    }
}

TEST_F(LogSearchTest, ASearchHandsOutTheRangeInTimeOrderThenSaysNoMore)
{
    Site()->Logs().SetLog(
        kGUID, {Entry(Seconds(10, 0, 0), "late"), Entry(Seconds(7, 59, 59), "before"), Entry(Seconds(8, 0, 0), "first"),
                Entry(Seconds(9, 0, 0), "kept apart", 1), Entry(Seconds(9, 30, 5), "last")});
    const NVX_TIME start = Time(8, 0, 0);
    const NVX_TIME end = Time(9, 30, 5);
    const int handle = NVX_FindDVRLog_V30(kLoginID, NVX_LOG_SELECT_BY_TIME, 0, 0, &start, &end, 0);
    ASSERT_GE(handle, 0);
    int status = 0;
    EXPECT_EQ(ReadAll(handle, status), (std::vector<std::string>{"first", "last"})) << "both ends belong to the range";
    EXPECT_EQ(status, NVX_LOG_NO_MORE);
    EXPECT_TRUE(NVX_FindLogClose_V30(handle));

    NVX_LOG_V30 record;
    EXPECT_EQ(NVX_FindNextLog_V30(handle, &record), -1) << "a closed search";
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_FALSE(NVX_FindLogClose_V30(handle));
    EXPECT_EQ(Site()->Logs().OpenSearchCount(), 0u);
}

TEST_F(LogSearchTest, TheRecordHoldsTheEntryWhereTheClientReadsIt)
{
    DeviceLogEntry entry = Entry(Seconds(8, 15, 30), "Login from the yard");
    entry.majorType = 1;
    entry.minorType = 1;
    entry.localOperator = "0123456789abcdefOVERFLOW";  // fills its 16 bytes without a NUL
    entry.remoteOperator = "admin";
    entry.ipv4 = "192.0.2.50";
    entry.ipv6 = "fe80::1";
    entry.channel = 34;
    entry.alarmInput = 3;
    Site()->Logs().SetLog(kGUID, {entry});
    const int handle = OpenDay();
    NVX_LOG_V30 record;
    std::memset(&record, 0x55, sizeof record);
    ASSERT_EQ(NVX_FindNextLog_V30(handle, &record), NVX_LOG_FOUND);
    NVX_FindLogClose_V30(handle);

    const NVX_TIME time = record.strLogTime;
    EXPECT_EQ(std::vector<int>({time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond}),
              std::vector<int>({2026, 12, 15, 8, 15, 30}));
    EXPECT_EQ(record.dwMajorType, 1);
    EXPECT_EQ(record.dwMinorType, 1);
    EXPECT_EQ(std::string(record.sPanelUser, 16), "0123456789abcdef");
    EXPECT_STREQ(record.sNetUser, "admin");
    EXPECT_STREQ(record.sRemoteHostIPv4, "192.0.2.50");
    EXPECT_STREQ(record.sRemoteHostIPv6, "fe80::1");
    EXPECT_EQ(record.dwChannel, 34u);
    EXPECT_EQ(record.dwAlarmInPort, 3u);
    EXPECT_STREQ(record.sInfo, "Login from the yard");
    EXPECT_EQ(record.dwInfoLen, std::strlen("Login from the yard"));
}

TEST_F(LogSearchTest, AnAlarmHostRecordHoldsItsUserParameterAndBothLogs)
{
    DeviceLogEntry entry = Entry(Seconds(8, 0, 0), "Area armed");
    entry.majorType = 3;
    entry.minorType = 1;
    entry.remoteOperator = std::string(32, 'u') + "NEXT";
    entry.parameter = 7;
    Site()->Logs().SetLog(kGUID, {entry, Entry(Seconds(9, 0, 0), "second log", 1)});
    NVX_ALARMHOST_LOG_QUERY query{};
    query.struStartTime = Time(0, 0, 0);
    query.struEndTime = Time(23, 59, 59);
    const int handle = NVX_FindAlarmHostLog(kLoginID, NVX_LOG_SELECT_BY_TIME, &query);
    tagNVX_ALARMHOST_LOG_RET record;
    ASSERT_EQ(NVX_FindNextAlarmHostLog(handle, &record), NVX_LOG_FOUND);
    EXPECT_EQ(std::string(record.sUserName, 32), std::string(32, 'u'));
    EXPECT_EQ(record.wMajorType, 3);
    EXPECT_EQ(record.wMinorType, 1);
    EXPECT_EQ(record.wParam, 7);
    EXPECT_STREQ(record.sInfo, "Area armed");
    ASSERT_EQ(NVX_FindNextAlarmHostLog(handle, &record), NVX_LOG_FOUND);
    EXPECT_STREQ(record.sInfo, "second log");
    EXPECT_EQ(NVX_FindNextAlarmHostLog(handle, &record), NVX_LOG_NO_MORE);
    EXPECT_TRUE(NVX_FindAlarmHostLogClose(handle));
}

TEST_F(LogSearchTest, TheDeviceAnswersAtMostItsCapAndStillSearchingFirst)
{
    std::vector<DeviceLogEntry> log;
    for (int i = 0; i < 5; ++i)
        log.push_back(Entry(Seconds(8, 0, i), "entry " + std::to_string(i)));
    Site()->Logs().SetLog(kGUID, log);
    Site()->Logs().SetRecordCap(kGUID, 3);
    Site()->Logs().SetSearchingAnswers(kGUID, 2);

    const int handle = OpenDay();
    NVX_LOG_V30 record;
    EXPECT_EQ(NVX_FindNextLog_V30(handle, &record), NVX_LOG_SEARCHING);
    EXPECT_EQ(NVX_FindNextLog_V30(handle, &record), NVX_LOG_SEARCHING);
    int status = 0;
    EXPECT_EQ(ReadAll(handle, status), (std::vector<std::string>{"entry 0", "entry 1", "entry 2"}));
    EXPECT_EQ(status, NVX_LOG_NO_MORE);
    NVX_FindLogClose_V30(handle);
}

TEST_F(LogSearchTest, TheLogSetAndTheTypesSelect)
{
    DeviceLogEntry alarm = Entry(Seconds(8, 0, 0), "alarm");
    alarm.majorType = 1;
    alarm.minorType = 3;
    Site()->Logs().SetLog(kGUID, {alarm, Entry(Seconds(8, 0, 1), "operation"), Entry(Seconds(8, 0, 2), "apart", 1)});
    struct Case
    {
        const char* name;
        int mode;
        std::uint32_t major;
        std::uint32_t minor;
        int logSet;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"main log", NVX_LOG_SELECT_ALL, 0, 0, 0, {"alarm", "operation"}},
        {"entries kept apart", NVX_LOG_SELECT_BY_TIME, 0, 0, 1, {"apart"}},
        {"by major type", NVX_LOG_SELECT_BY_TYPE, 1, 0, 0, {"alarm"}},
        {"by major and minor type", NVX_LOG_SELECT_BY_TYPE_AND_TIME, 1, 4, 0, {}},
        {"types ignored without the type mode", NVX_LOG_SELECT_BY_TIME, 1, 0, 0, {"alarm", "operation"}},
    };
    const NVX_TIME start = Time(0, 0, 0);
    const NVX_TIME end = Time(23, 0, 0);
    for (const Case& c : cases) {
        const int handle = NVX_FindDVRLog_V30(kLoginID, c.mode, c.major, c.minor, &start, &end, c.logSet);
        int status = 0;
        EXPECT_EQ(ReadAll(handle, status), c.expected) << c.name;
        NVX_FindLogClose_V30(handle);
    }
}

TEST_F(LogSearchTest, RefusalsAndScriptedFailuresFailWithTheirCode)
{
    const NVX_TIME start = Time(0, 0, 0);
    struct Case
    {
        const char* name;
        std::function<int()> call;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"unknown login", [&] { return NVX_FindDVRLog_V30(99, 2, 0, 0, &start, &start, 0); }, NVX_ERR_UNKNOWN_LOGIN},
        {"unknown mode", [&] { return NVX_FindDVRLog_V30(kLoginID, 4, 0, 0, &start, &start, 0); }, NVX_ERR_PARAMETER},
        {"time mode without times", [] { return NVX_FindDVRLog_V30(kLoginID, 2, 0, 0, nullptr, nullptr, 0); },
         NVX_ERR_PARAMETER},
        {"unknown log set", [&] { return NVX_FindDVRLog_V30(kLoginID, 2, 0, 0, &start, &start, 2); },
         NVX_ERR_PARAMETER},
        {"alarm host without query", [] { return NVX_FindAlarmHostLog(kLoginID, 2, nullptr); }, NVX_ERR_PARAMETER},
        {"next without record", [] { return NVX_FindNextLog_V30(OpenDay(), nullptr); }, NVX_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), -1) << c.name;
        EXPECT_EQ(NVX_GetLastError(), c.code) << c.name;
    }

    Site()->Logs().SetLog(kGUID, {Entry(Seconds(8, 0, 0), "one"), Entry(Seconds(8, 0, 1), "two")});
    const std::size_t open = Site()->Logs().OpenSearchCount();
    Site()->ScriptOutcome("NVX_FindDVRLog_V30", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_EQ(OpenDay(), -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_TIMEOUT);
    EXPECT_EQ(Site()->Logs().OpenSearchCount(), open) << "a failed call opens nothing";

    const int handle = OpenDay();
    Site()->ScriptOutcome("NVX_FindNextLog_V30", Outcome::Success());
    Site()->ScriptOutcome("NVX_FindNextLog_V30", Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    int status = 0;
    EXPECT_EQ(ReadAll(handle, status), std::vector<std::string>{"one"});
    EXPECT_EQ(status, -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_NOT_CONNECTED);
    EXPECT_TRUE(NVX_FindLogClose_V30(handle));
}

}  // namespace log_search_test
