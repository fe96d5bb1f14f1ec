#include "Dataloom/SystemStatusMonitor.h"

#include <gtest/gtest.h>

#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace system_status_monitor_test {

// A system root with the kernel's figures as a test writes them.
class SystemStatusMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_monitor.SetSystemRoot(m_root.path());
    }

    void Write(const QString& name, const QByteArray& content)
    {
        const QString path = m_root.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    void WriteNetDev(const QByteArray& interfaces)
    {
        Write("proc/net/dev",
              "Inter-|   Receive                                                |  Transmit\n"
              " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls "
              "carrier compressed\n" +
                  interfaces);
    }

    QTemporaryDir m_root;
    CSystemStatusMonitor m_monitor;
};

TEST_F(SystemStatusMonitorTest, UsagesComeFromTheChangeBetweenTwoSamples)
{
    Write("proc/meminfo", "MemTotal:        8000000 kB\nMemFree:          500000 kB\nMemAvailable:    2000000 kB\n");
    Write("proc/stat", "cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 50 0 50 350 50 0 0 0 0 0\n");
    Write("proc/uptime", "100.00 350.00\n");
    Write("sys/class/net/eth0/speed", "100\n");
    Write("sys/class/net/eth1/speed", "1000\n");
    Write("sys/class/net/docker0/speed", "-1\n");
    WriteNetDev(
        "    lo: 1000 10 0 0 0 0 0 0 1000 10 0 0 0 0 0 0\n"
        "  eth0: 1000000 10 0 0 0 0 0 0 2000000 10 0 0 0 0 0 0\n"
        "  eth1: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "docker0: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        " wlan0: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");

    m_monitor.OnSample();

    EXPECT_EQ(m_monitor.GetMemUsage(), 75);
    EXPECT_EQ(m_monitor.GetCpuUsage(), 0) << "one sample tells no change";
    EXPECT_EQ(m_monitor.GetNetUsage(), 0);

    // Two seconds later: 400 of 1000 ticks busy; eth0 (100 Mbit/s, 25 MB per
    // direction in 2 s) received 5 MB and sent 10 MB; eth1 (1 Gbit/s) received
    // 50 MB; the loopback and interfaces without a speed do not count.
    Write("proc/stat", "cpu  400 0 200 1200 200 0 0 0 0 0\n");
    Write("proc/uptime", "102.00 352.00\n");
    WriteNetDev(
        "    lo: 900000000000 10 0 0 0 0 0 0 900000000000 10 0 0 0 0 0 0\n"
        "  eth0: 6000000 10 0 0 0 0 0 0 12000000 10 0 0 0 0 0 0\n"
        "  eth1: 50000000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "docker0: 900000000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        " wlan0: 900000000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
    Write("proc/meminfo", "MemTotal:        8000000 kB\nMemAvailable:    6000000 kB\n");

    m_monitor.OnSample();

    EXPECT_EQ(m_monitor.GetCpuUsage(), 40);
    EXPECT_EQ(m_monitor.GetNetUsage(), 40);
    EXPECT_EQ(m_monitor.GetMemUsage(), 25);
}

TEST_F(SystemStatusMonitorTest, UsagesStayWithinZeroAndHundredWhateverTheFiguresSay)
{
    Write("proc/stat", "cpu  100 0 100 700 100 0 0 0 0 0\n");
    Write("proc/uptime", "100.00 0\n");
    Write("sys/class/net/eth0/speed", "10\n");
    WriteNetDev("  eth0: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
    m_monitor.OnSample();

    Write("proc/stat", "cpu  50 0 50 700 100 0 0 0 0 0\n");  // counters went back (a reset)
    Write("proc/uptime", "101.00 0\n");
    WriteNetDev("  eth0: 900000000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");  // far above the link's speed
    m_monitor.OnSample();

    EXPECT_EQ(m_monitor.GetNetUsage(), 100);
    EXPECT_EQ(m_monitor.GetCpuUsage(), 0) << "a reset of the counters gives no figure";
}

TEST_F(SystemStatusMonitorTest, LinkSpeedsOutsideTheNumbersGiveABoundedUsage)
{
    struct Case
    {
        const char* speed;
        int usage;
    };
    const Case cases[] = {
        {"nan", 0},                   // no speed to compare with
        {"-nan", 0},     {"inf", 0},  // an endless link is never busy
        {"1e-300", 100},              // a link slower than any traffic is full
        {"1e308", 0},
    };
    for (const Case& c : cases) {
        CSystemStatusMonitor monitor;
        monitor.SetSystemRoot(m_root.path());
        Write("sys/class/net/eth0/speed", c.speed);
        Write("proc/uptime", "100.00 0\n");
        WriteNetDev("  eth0: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
        monitor.OnSample();
        Write("proc/uptime", "101.00 0\n");
        WriteNetDev("  eth0: 1000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
        monitor.OnSample();
        EXPECT_EQ(monitor.GetNetUsage(), c.usage) << c.speed;
    }
}

TEST_F(SystemStatusMonitorTest, MissingFiguresGiveZero)
{
    m_monitor.OnSample();
    m_monitor.OnSample();

    EXPECT_EQ(m_monitor.GetCpuUsage(), 0);
    EXPECT_EQ(m_monitor.GetMemUsage(), 0);
    EXPECT_EQ(m_monitor.GetNetUsage(), 0);
}

TEST_F(SystemStatusMonitorTest, TheRunningSystemGivesPercentages)
{
    CSystemStatusMonitor monitor;
    monitor.OnSample();

    EXPECT_GT(monitor.GetMemUsage(), 0);
    EXPECT_LE(monitor.GetMemUsage(), 100);
    EXPECT_LE(monitor.GetCpuUsage(), 100);
    EXPECT_LE(monitor.GetNetUsage(), 100);
}

TEST(SystemStatusMonitorPathsTest, TheFoldersAreKeptAsGiven)
{
    CSystemStatusMonitor monitor;
    monitor.SetSnapshotPath("/data/File/capture/");
    monitor.SetRecordPath("/data/File/video/");

    EXPECT_EQ(monitor.GetSnapshotPath(), "/data/File/capture/");
    EXPECT_EQ(monitor.GetRecordPath(), "/data/File/video/");
}

TEST_F(SystemStatusMonitorTest, SnapshotSpaceIsEnoughOnlyAboveTheMinimumOfTheFoldersDisk)
{
    EXPECT_FALSE(m_monitor.IsSnapshotSpaceEnough()) << "no folder set";

    m_monitor.SetSnapshotPath(m_root.path().toStdString());
    m_monitor.SetMinFreeSpace(0);
    EXPECT_TRUE(m_monitor.IsSnapshotSpaceEnough());
    m_monitor.SetMinFreeSpace(std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(m_monitor.IsSnapshotSpaceEnough());

    // A new data directory's snapshot folder is made with its first file:
    // until then its disk is the one of the folder above it.
    m_monitor.SetMinFreeSpace(0);
    m_monitor.SetSnapshotPath(m_root.filePath("not/made/yet/").toStdString());
    EXPECT_TRUE(m_monitor.IsSnapshotSpaceEnough());
    m_monitor.SetRecordPath(m_root.filePath("video/").toStdString());
    EXPECT_TRUE(m_monitor.IsRecordSapceEnough());
    m_monitor.SetMinFreeSpace(std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(m_monitor.IsSnapshotSpaceEnough());
}

TEST_F(SystemStatusMonitorTest, AShortRecordDiskIsToldOncePerFall)
{
    QSignalSpy full(&m_monitor, &CSystemStatusMonitor::SignalRecordSpaceNotEnough);
    m_monitor.SetMinFreeSpace(std::numeric_limits<std::uint64_t>::max());
    m_monitor.OnSample();
    EXPECT_EQ(full.count(), 0) << "no record folder, nothing watched";

    m_monitor.SetRecordPath(m_root.path().toStdString());
    m_monitor.OnSample();
    m_monitor.OnSample();
    EXPECT_EQ(full.count(), 1);

    m_monitor.SetMinFreeSpace(0);
    m_monitor.OnSample();
    m_monitor.SetMinFreeSpace(std::numeric_limits<std::uint64_t>::max());
    m_monitor.OnSample();
    EXPECT_EQ(full.count(), 2) << "told again after the space came back";
}

TEST_F(SystemStatusMonitorTest, ShortMemoryIsToldOncePerFall)
{
    QSignalSpy shortage(&m_monitor, &CSystemStatusMonitor::SignalMemoryNotEnough);
    m_monitor.SetMinAvailableMemory(std::uint64_t(100) << 20);
    m_monitor.OnSample();
    EXPECT_EQ(shortage.count(), 0) << "no figures say nothing about a shortage";

    Write("proc/meminfo", "MemTotal:        8000000 kB\nMemAvailable:      50000 kB\n");
    m_monitor.OnSample();
    m_monitor.OnSample();
    EXPECT_EQ(shortage.count(), 1);

    Write("proc/meminfo", "MemTotal:        8000000 kB\nMemAvailable:     200000 kB\n");
    m_monitor.OnSample();
    EXPECT_EQ(shortage.count(), 1) << "above the minimum again";
    Write("proc/meminfo", "MemTotal:        8000000 kB\nMemAvailable:      90000 kB\n");
    m_monitor.OnSample();
    EXPECT_EQ(shortage.count(), 2) << "told again at the next fall";
}

TEST_F(SystemStatusMonitorTest, ScriptedUsagesAreReportedAsGivenUntilCleared)
{
    Write("proc/meminfo", "MemTotal:        8000000 kB\nMemAvailable:    2000000 kB\n");
    m_monitor.ScriptUsages(130, -5, 61);
    m_monitor.OnSample();
    EXPECT_EQ(m_monitor.GetNetUsage(), 130) << "a script may report what no sample gives";
    EXPECT_EQ(m_monitor.GetCpuUsage(), -5);
    EXPECT_EQ(m_monitor.GetMemUsage(), 61) << "sampling does not overwrite the script";

    m_monitor.ClearScriptedUsages();
    EXPECT_EQ(m_monitor.GetMemUsage(), 75) << "the sample taken underneath";
    EXPECT_EQ(m_monitor.GetNetUsage(), 0);
}

}  // namespace system_status_monitor_test
