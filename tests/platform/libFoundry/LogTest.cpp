#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "libFoundry/Log.h"
#include "support/DataDirTest.h"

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

}  // namespace log_test
