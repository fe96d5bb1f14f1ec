#include "ui/CorvaApplication/UpgradeServer/UpgradeServerConfigHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CorvaGUIToolkit/GenericDS.h"
#include "support/DataDirTest.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace upgrade_server_config_helper_test {

using Corvane::CUpgradeServerConfigHelper;

// The port and the cloud address are kept for the process; each test sets
// what it reads.
class UpgradeServerConfigHelperTest : public DataDirTest
{
protected:
    static void Write(const QByteArray& content)
    {
        QFile file(CUpgradeServerConfigHelper::ConfigPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray Read()
    {
        QFile file(CUpgradeServerConfigHelper::ConfigPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The values of the root's children, in order, as "name=value".
    static QStringList Children()
    {
        CorvaGUIToolkit::CGenericDS root;
        if (!root.LoadXML(CUpgradeServerConfigHelper::ConfigPath()))
            return {"<unreadable>"};
        QStringList children;
        for (int i = 0; i < root.GetChildrenCount(); ++i)
            children << root.GetChild(i).GetName() + "=" + root.GetChild(i).GetValue();
        return children;
    }
};

TEST_F(UpgradeServerConfigHelperTest, ThePortGoesIntoTheFirstWebSocketPortThatTakesIt)
{
    const struct
    {
        const char* what;
        QByteArray file;
        QStringList after;
    } cases[] = {
        {"one port",
         "<Server><WebSocketPort>7681</WebSocketPort><SkyletAddr>a</SkyletAddr></Server>",
         {"WebSocketPort=9100", "SkyletAddr=a"}},
        {"two ports: only the first",
         "<Server><WebSocketPort>1</WebSocketPort><WebSocketPort>2</WebSocketPort></Server>",
         {"WebSocketPort=9100", "WebSocketPort=2"}},
        {"one holding elements takes none: the next one does",
         "<Server><WebSocketPort><Old>1</Old></WebSocketPort><WebSocketPort>2</WebSocketPort></Server>",
         {"WebSocketPort=1", "WebSocketPort=9100"}},
        {"names are compared exactly, and only the root's children",
         "<Server><websocketport>1</websocketport><Inner><WebSocketPort>2</WebSocketPort></Inner></Server>",
         {"websocketport=1", "Inner=2"}},
        {"none: saved again without one", "<Server><SkyletAddr>a</SkyletAddr></Server>", {"SkyletAddr=a"}},
    };
    for (const auto& test : cases) {
        Write(test.file);
        CUpgradeServerConfigHelper::ChangePort(9100);
        EXPECT_EQ(Children(), test.after) << test.what;
        EXPECT_EQ(CUpgradeServerConfigHelper::GetPort(), 9100) << test.what << ": the port written, found or not";
        CUpgradeServerConfigHelper::ChangePort(9101);
        EXPECT_EQ(CUpgradeServerConfigHelper::GetPort(), 9101) << test.what;
    }
}

TEST_F(UpgradeServerConfigHelperTest, AnUnreadableFileIsLeftAsItWasAndThePortKept)
{
    const struct
    {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"missing", QByteArray()},
        {"not well-formed", "<Server><WebSocketPort>7681</Server>"},
    };
    Write("<Server/>");
    CUpgradeServerConfigHelper::ChangePort(9200);
    ASSERT_EQ(CUpgradeServerConfigHelper::ConfigPath(), DataDir() + "ServerConfg.xml");
    for (const auto& test : cases) {
        QFile::remove(CUpgradeServerConfigHelper::ConfigPath());
        if (!test.file.isEmpty())
            Write(test.file);
        LogCapture log;
        CUpgradeServerConfigHelper::ChangePort(9300);
        EXPECT_TRUE(log.Contains("ERROR Holt Failed to load server config file.")) << test.what << log.Text();
        EXPECT_EQ(Read(), test.file.isEmpty() ? QByteArray("<missing>") : test.file) << test.what;
        EXPECT_EQ(CUpgradeServerConfigHelper::GetPort(), 9200) << test.what;
        EXPECT_EQ(QDir(DataDir()).entryList(QDir::Files | QDir::Hidden).size(), test.file.isEmpty() ? 0 : 1)
            << test.what << ": nothing kept aside, nothing made";
    }
}

TEST_F(UpgradeServerConfigHelperTest, AFailedSaveLeavesTheFileWhole)
{
    // Large enough for the log lines to fit under the same limit.
    const QByteArray file =
        "<Server><Note>" + QByteArray(4096, '-') + "</Note><WebSocketPort>1</WebSocketPort></Server>";
    Write(file);
    CUpgradeServerConfigHelper::ChangePort(9400);
    const QByteArray saved = Read();
    LogCapture log;
    {
        const FileSizeLimit full(saved.size() - 1);
        CUpgradeServerConfigHelper::ChangePort(9401);
    }
    EXPECT_EQ(Read(), saved);
    EXPECT_EQ(CUpgradeServerConfigHelper::GetPort(), 9400);
    EXPECT_TRUE(log.Contains("ERROR Holt Failed to save server config file.")) << log.Text();
}

TEST_F(UpgradeServerConfigHelperTest, TheCloudAddressIsTheLastOneAndKeptOnceFound)
{
    LogCapture log;
    EXPECT_EQ(CUpgradeServerConfigHelper::GetSkyletAddr(), "");
    EXPECT_TRUE(log.Contains("ERROR Holt Failed to load server config file.")) << log.Text();
    Write("<Server><WebSocketPort>1</WebSocketPort></Server>");
    EXPECT_EQ(CUpgradeServerConfigHelper::GetSkyletAddr(), "");
    Write("<Server><SkyletAddr>first.example</SkyletAddr><SkyletAddr>wolkę.example</SkyletAddr></Server>");
    EXPECT_EQ(CUpgradeServerConfigHelper::GetSkyletAddr(), "wolk\xc4\x99.example") << "read again while empty; UTF-8";
    Write("<Server><SkyletAddr>changed.example</SkyletAddr></Server>");
    EXPECT_EQ(CUpgradeServerConfigHelper::GetSkyletAddr(), "wolk\xc4\x99.example") << "never read again";
}

}  // namespace upgrade_server_config_helper_test
}  // namespace corvane::test
