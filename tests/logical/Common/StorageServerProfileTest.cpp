#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "logical/Common/ProfileParser.h"
#include "logical/Common/StorageServerProfile.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace storage_server_profile_test {

class StorageServerProfileTest : public DataDirTest
{
protected:
    void WriteProfile(const std::string& content)
    {
        ASSERT_TRUE(QDir(DataDir()).mkpath(QStringLiteral("StorageServer")));
        QFile file(DataDir() + QStringLiteral("StorageServer/SetupSS.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }

    void RemoveProfile() { QFile::remove(DataDir() + QStringLiteral("StorageServer/SetupSS.xml")); }
};

TEST_F(StorageServerProfileTest, LogDaysComeFromTheFileOrTheDefault)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> file;  // none: no file at all
        int logSaveDay;
        const char* logged;  // an error the reading must log, or null
    };
    const Case cases[] = {
        {"good file",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configs>\n  <Other>5</Other>\n"
         "  <LogSaveDay>\n    <Value>45</Value>\n  </LogSaveDay>\n</Configs>\n",
         45, nullptr},
        {"missing file", std::nullopt, 30, "cannot be read"},
        {"malformed file", "<Configs><LogSaveDay><Value>45</Value></LogSaveDay>", 30, "not well-formed XML"},
        {"not XML at all", "LogSaveDay=45", 30, "not well-formed XML"},
        {"empty file", "", 30, "not well-formed XML"},
        {"another root element", "<Settings><LogSaveDay><Value>45</Value></LogSaveDay></Settings>", 30,
         "instead of Configs"},
        {"the last LogSaveDay wins",
         "<Configs><LogSaveDay><Value>10</Value></LogSaveDay><LogSaveDay><Value>20</Value></LogSaveDay></Configs>", 20,
         nullptr},
        {"no LogSaveDay", "<Configs><Other/></Configs>", 30, nullptr},
        {"LogSaveDay without Value first", "<Configs><LogSaveDay><Days>9</Days><Value>8</Value></LogSaveDay></Configs>",
         30, nullptr},
        {"LogSaveDay without children", "<Configs><LogSaveDay/></Configs>", 30, nullptr},
        {"Value without text", "<Configs><LogSaveDay><Value/></LogSaveDay></Configs>", 30, nullptr},
        {"leading digits only", "<Configs><LogSaveDay><Value>7 days</Value></LogSaveDay></Configs>", 7, nullptr},
        {"no leading digits", "<Configs><LogSaveDay><Value>days</Value></LogSaveDay></Configs>", 0, nullptr},
        {"too large for an int", "<Configs><LogSaveDay><Value>99999999999999999999</Value></LogSaveDay></Configs>",
         INT_MAX, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveProfile();
        if (c.file)
            WriteProfile(*c.file);
        LogCapture log;

        const CStorageServerProfile profile;

        EXPECT_EQ(c.logSaveDay, profile.GetLogSaveDay());
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("ERROR")) << log.Text();
        }
    }
}

TEST_F(StorageServerProfileTest, ParserReadsTheProfileOnceAndKeepsIt)
{
    WriteProfile("<Configs><LogSaveDay><Value>12</Value></LogSaveDay></Configs>");
    const CProfileParser parser;
    RemoveProfile();

    ASSERT_NE(nullptr, parser.GetStorageServerProfile());
    EXPECT_EQ(12, parser.GetStorageServerProfile()->GetLogSaveDay());
}

}  // namespace storage_server_profile_test
}  // namespace corvane::test
