#include "SimulatedSite/DeviceLogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace device_logs_test {

using simsite::CSite;
using simsite::CSiteFile;
using simsite::DeviceLogEntry;
using simsite::DeviceLogRecipe;
using simsite::LogAnswer;

std::vector<std::string> Descriptions(const std::vector<DeviceLogEntry>& log)
{
    std::vector<std::string> descriptions;
    for (const DeviceLogEntry& entry : log)
        descriptions.push_back(entry.description);
    return descriptions;
}

TEST(DeviceLogsTest, AMadeUpLogIsTheSameForTheSameFigures)
{
    const DeviceLogRecipe recipe{5000, simsite::DeviceSeconds(2026, 12, 1, 0, 0, 0), 600, 42, false};
    const std::vector<DeviceLogEntry> log = simsite::MakeDeviceLog(recipe);
    ASSERT_EQ(log.size(), 5000u);
    EXPECT_EQ(log, simsite::MakeDeviceLog(recipe));
    DeviceLogRecipe other = recipe;
    other.seed = 43;
    EXPECT_NE(log, simsite::MakeDeviceLog(other));

    EXPECT_TRUE(std::is_sorted(log.begin(), log.end(),
                               [](const DeviceLogEntry& a, const DeviceLogEntry& b) { return a.time < b.time; }));
    EXPECT_GE(log.front().time, recipe.begin);
    EXPECT_LT(log.back().time, recipe.begin + recipe.spanSeconds);
    std::set<std::int64_t> seconds;
    std::set<int> majors;
    for (const DeviceLogEntry& entry : log) {
        seconds.insert(entry.time);
        majors.insert(entry.majorType);
    }
    EXPECT_LE(seconds.size(), 600u) << "more entries than seconds: many share one";
    EXPECT_EQ(majors, (std::set<int>{1, 2, 3, 4}));

    DeviceLogRecipe host = recipe;
    host.alarmHost = true;
    const std::vector<DeviceLogEntry> hostLog = simsite::MakeDeviceLog(host);
    EXPECT_TRUE(std::any_of(hostLog.begin(), hostLog.end(), [](const DeviceLogEntry& e) { return e.parameter > 0; }));
    EXPECT_TRUE(std::all_of(hostLog.begin(), hostLog.end(), [](const DeviceLogEntry& e) { return e.channel == 0; }));
}

TEST(DeviceLogsTest, ASearchReadsTheLogAsItWasWhenItOpened)
{
    simsite::CDeviceLogs logs;
    DeviceLogEntry entry;
    entry.description = "before";
    logs.SetLog("DEV", {entry});
    const int handle = logs.OpenSearch("DEV", simsite::DeviceLogQuery{});
    logs.SetLog("DEV", {});
    DeviceLogEntry read;
    EXPECT_EQ(logs.Next(handle, read), LogAnswer::Entry);
    EXPECT_EQ(read.description, "before");
    EXPECT_EQ(logs.Next(handle, read), LogAnswer::NoMore);
    EXPECT_EQ(logs.Next(handle + 1, read), std::nullopt);
    logs.Reset();
    EXPECT_EQ(logs.Next(handle, read), std::nullopt) << "a reset closes every search";
}

class DeviceLogsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_site.Media().SetClock([] { return std::int64_t(1797379200) * 1000; });
        m_now = simsite::DeviceNow(m_site.Media().NowMs());
    }

    CSite m_site;
    std::int64_t m_now = 0;
};

TEST_F(DeviceLogsFileTest, LogsLoadWithAbsoluteAndRelativeTimesAndACap)
{
    const char* const text = R"({ "devices": [ { "guid": "REC-1", "name": "Recorder", "logRecordCap": 50, "logs": [
        { "time": "2026-12-15 08:00:05", "major": 3, "minor": 112, "remoteOperator": "admin", "ipv4": "192.0.2.50",
          "channel": 2, "description": "Remote login", "set": 1 },
        { "ago": "1d 02:00:00", "major": 1, "minor": 3, "channel": 4, "description": "Motion" },
        { "ago": "00:00:30", "major": 4, "minor": 161, "description": "HDD healthy" } ] } ] })";
    ASSERT_TRUE(CSiteFile::LoadText(m_site, text, "logs"));
    const std::vector<DeviceLogEntry> log = m_site.Logs().GetLog("REC-1");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].time, m_now - 26 * 3600);
    EXPECT_EQ(log[1].time, simsite::DeviceSeconds(2026, 12, 15, 8, 0, 5));
    EXPECT_EQ(log[1].remoteOperator, "admin");
    EXPECT_EQ(log[1].ipv4, "192.0.2.50");
    EXPECT_EQ(log[1].channel, 2u);
    EXPECT_EQ(log[1].logSet, 1);
    EXPECT_EQ(log[2].time, m_now - 30);

    std::vector<DeviceLogEntry> many(80, log[2]);
    m_site.Logs().SetLog("REC-1", many);
    const int handle = m_site.Logs().OpenSearch("REC-1", simsite::DeviceLogQuery{false, 0, 0, false, 0, 0, -1});
    DeviceLogEntry entry;
    int answered = 0;
    while (m_site.Logs().Next(handle, entry) == LogAnswer::Entry)
        ++answered;
    EXPECT_EQ(answered, 50) << "the file's cap";
}

TEST_F(DeviceLogsFileTest, AWrongEntryIsLeftOutAndTheRestLoads)
{
    const char* const text = R"({ "devices": [
        { "guid": "REC-1", "name": "Recorder", "logs": [
            { "time": "2026-12-15 08:00:05", "major": 3, "minor": 112, "description": "kept" },
            { "time": "yesterday", "major": 3, "minor": 112 },
            { "ago": "soon", "major": 3, "minor": 112 },
            { "time": "2026-12-15 08:00:06", "minor": 112 },
            { "time": "2026-12-15 08:00:07", "major": 3, "minor": 112, "channel": -1 },
            { "time": "2026-12-15 08:00:08", "major": 3, "minor": 112, "set": 2 },
            "not an entry" ] },
        { "name": "No GUID", "logs": [ { "ago": "00:01:00", "major": 1, "minor": 1 } ] } ] })";
    corvane::test::LogCapture capture;
    ASSERT_TRUE(CSiteFile::LoadText(m_site, text, "wrong logs"));
    EXPECT_EQ(Descriptions(m_site.Logs().GetLog("REC-1")), std::vector<std::string>{"kept"});
    EXPECT_EQ(m_site.GetDevices(simsite::DeviceFamily::Marb).size(), 2u) << "both devices stand";
    for (const char* mistake :
         {"devices[0] logs[1]: \"time\"", "devices[0] logs[2]: \"ago\"", "devices[0] logs[3]: \"major\" is missing",
          "devices[0] logs[4]: a number is negative", "devices[0] logs[5]: \"set\" is neither 0 nor 1",
          "devices[0] logs[6]: not an object", "devices[1] keeps a log but has no \"guid\""}) {
        EXPECT_TRUE(capture.Contains(mistake)) << mistake << "\n" << capture.Text();
    }
}

TEST_F(DeviceLogsFileTest, TheDemoSiteRecordersAndAlarmHostKeepRecentLogs)
{
    ASSERT_TRUE(CSiteFile::Load(m_site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    int hosts = 0;
    for (const simsite::DeviceInfo& device : m_site.GetDevices(simsite::DeviceFamily::Marb)) {
        const bool recorder = device.name == "Lobby Recorder" || device.name == "Car Park Recorder";
        // The alarm host of the zones page keeps no log.
        const bool host = device.category == 101 && device.name == "Office Alarm Host";
        hosts += host ? 1 : 0;
        if (!recorder && !host)
            continue;
        const std::vector<DeviceLogEntry> log = m_site.Logs().GetLog(device.guid);
        EXPECT_GE(log.size(), 20u) << device.name;
        for (const DeviceLogEntry& entry : log) {
            EXPECT_LE(entry.time, m_now) << device.name << ": " << entry.description;
            EXPECT_GE(entry.time, m_now - 7 * 86400) << device.name << ": " << entry.description;
        }
    }
    EXPECT_EQ(hosts, 1);
}

}  // namespace device_logs_test
