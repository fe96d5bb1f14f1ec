#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

#include "libFoundry/DataFolderWrites.h"
#include "libFoundry/Log.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/FileSizeLimit.h"

namespace log_test {

class LogTest : public corvane::test::DataDirTest
{
protected:
    void TearDown() override
    {
        Foundry::details::CLog::Instance().InitLog(DataPath("missing.properties"));  // back to the console
        DataDirTest::TearDown();
    }

    std::string WriteProperties(const std::string& level)
    {
        const std::string path = DataPath("client.log4cxx.properties");
        std::ofstream(path) << "log4j.rootLogger=" << level << ", file\n"
                            << "log4j.appender.file=org.apache.log4j.FileAppender\n"
                            << "log4j.appender.file.File=" << LogPath() << "\n"
                            << "log4j.appender.file.layout=org.apache.log4j.PatternLayout\n"
                            << "log4j.appender.file.layout.ConversionPattern=%p %c %m [%M:%L]%n\n";
        return path;
    }

    std::string LogPath() const { return DataPath("log/client.log"); }

    // The client's own configuration, a rolling file appender into the
    // data directory's log folder.
    bool InitShippedLog()
    {
        QDir().mkpath(DataDir() + "log");
        qputenv("CORVANE_LOG_DIR", (DataDir() + "log").toUtf8());
        return Foundry::details::CLog::Instance().InitLog(
            corvane::test::SourcePath("resources/client.log4cxx.properties").toStdString());
    }

    std::string ReadLog() const
    {
        std::ifstream file(LogPath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(LogTest, EntriesCarryLevelLoggerMessageAndLocation)
{
    ASSERT_TRUE(Foundry::details::CLog::Instance().InitLog(WriteProperties("INFO")));
    FOUNDRY_LOG_DEBUG("Vexl", "hidden %d", 1);
    FOUNDRY_LOG_INFO("Vexl", "InitDatabase %s.", "Success");
    FOUNDRY_LOG_FATAL("DLQ", "data base error, error code: %d", 14);

    const std::string log = ReadLog();
    EXPECT_EQ(log.find("hidden"), std::string::npos);
    EXPECT_NE(log.find("INFO Vexl InitDatabase Success."), std::string::npos) << log;
    EXPECT_NE(log.find("FATAL DLQ data base error, error code: 14 [TestBody:"), std::string::npos) << log;
}

TEST_F(LogTest, LongMessagesAreCutToTheBuffer)
{
    ASSERT_TRUE(Foundry::details::CLog::Instance().InitLog(WriteProperties("INFO")));
    FOUNDRY_LOG_ERROR("Vexl", "%s", std::string(10000, 'x').c_str());
    const std::string log = ReadLog();
    EXPECT_NE(log.find(std::string(4095, 'x') + " ["), std::string::npos);
    EXPECT_EQ(log.find(std::string(4096, 'x')), std::string::npos);
}

TEST_F(LogTest, MissingOrInvalidConfigurationFallsBackToTheConsole)
{
    EXPECT_FALSE(Foundry::details::CLog::Instance().InitLog(DataPath("absent.properties")));
    EXPECT_TRUE(Foundry::details::CLog::Instance().IsEnabled(Foundry::details::LogLevel::Error, "Vexl"));

    const std::string invalid = DataPath("invalid.properties");
    std::ofstream(invalid) << "this is not a log configuration\n";
    EXPECT_FALSE(Foundry::details::CLog::Instance().InitLog(invalid));
    EXPECT_TRUE(Foundry::details::CLog::Instance().IsEnabled(Foundry::details::LogLevel::Error, "Vexl"));
}

TEST_F(LogTest, LogFilesThatCannotBeOpenedLeaveTheLogOnTheConsole)
{
    std::ofstream(DataPath("log")) << "a file where the log folder should be\n";
    EXPECT_FALSE(InitShippedLog());
    EXPECT_TRUE(Foundry::details::CLog::Instance().IsEnabled(Foundry::details::LogLevel::Error, "Vexl"));
    EXPECT_FALSE(Foundry::details::CLog::Instance().IsEnabled(Foundry::details::LogLevel::Info, "Vexl"));
}

// The rolling appender throws when the disk is full: the lines are dropped,
// and the first line the disk takes again tells how many.
TEST_F(LogTest, LinesAFullDiskCannotTakeAreDroppedAndCountedUntilItTakesThemAgain)
{
    ASSERT_TRUE(InitShippedLog());
    FOUNDRY_LOG_INFO("Vexl", "before the disk fills");
    {
        const corvane::test::FileSizeLimit full(QFileInfo(QString::fromStdString(LogPath())).size());
        for (int line = 0; line < 3; ++line)
            EXPECT_NO_THROW(FOUNDRY_LOG_ERROR("Vexl", "lost line %d", line));
    }
    FOUNDRY_LOG_INFO("Vexl", "after the disk has room again");
    FOUNDRY_LOG_INFO("Vexl", "and the next line");

    const std::string log = ReadLog();
    EXPECT_EQ(log.find("lost line"), std::string::npos) << log;
    const std::string notice = "log lines could not be written and were lost.";
    const std::size_t told = log.find("3 " + notice);
    ASSERT_NE(told, std::string::npos) << log;
    EXPECT_LT(log.find("before the disk fills"), told);
    EXPECT_LT(told, log.find("after the disk has room again"));
    EXPECT_EQ(log.find(notice, told + notice.size()), std::string::npos) << "told once:\n" << log;
}

// /dev/full takes no byte (ENOSPC). The data directory's watch hears it once,
// with the system's reason, and again once the log takes lines.
TEST_F(LogTest, ALogThatStartsOnAFullDiskDropsItsLinesAndTheNextLogIsTold)
{
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    std::vector<std::string> heard;
    Foundry::CDataFolderWrites::SetListener([&heard](bool writable, const std::string& reason) {
        heard.push_back(writable ? "goes on" : "stopped: " + reason);
    });
    QDir().mkpath(DataDir() + "log");
    ASSERT_EQ(::symlink("/dev/full", LogPath().c_str()), 0);
    ASSERT_TRUE(InitShippedLog());
    ::testing::internal::CaptureStderr();
    for (int line = 0; line < 2; ++line)
        EXPECT_NO_THROW(FOUNDRY_LOG_ERROR("Vexl", "lost line %d", line));
    const std::string console = ::testing::internal::GetCapturedStderr();
    const std::string said = "The log cannot be written (";
    EXPECT_NE(console.find(said), std::string::npos) << console;
    EXPECT_EQ(console.find(said, console.find(said) + 1), std::string::npos) << "said once:\n" << console;
    EXPECT_EQ(heard, std::vector<std::string>{"stopped: No space left on device"});

    ASSERT_EQ(::unlink(LogPath().c_str()), 0);
    ASSERT_TRUE(Foundry::details::CLog::Instance().InitLog(WriteProperties("INFO")));
    FOUNDRY_LOG_INFO("Vexl", "the log takes lines again");
    FOUNDRY_LOG_INFO("Vexl", "and the next line");
    Foundry::CDataFolderWrites::SetListener(nullptr);
    EXPECT_NE(ReadLog().find("WARN Foundry 2 log lines could not be written and were lost."), std::string::npos)
        << ReadLog();
    EXPECT_EQ(heard, (std::vector<std::string>{"stopped: No space left on device", "goes on"}));
}

}  // namespace log_test
