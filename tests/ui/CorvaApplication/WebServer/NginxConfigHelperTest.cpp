#include "ui/CorvaApplication/WebServer/NginxConfigHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/DataDirTest.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace nginx_config_helper_test {

using Corvane::CNginxConfigHelper;

const std::string kRewritten = "        listen       8080;";

struct RewriteCase
{
    const char* name;
    std::string before;
    std::string after;
};

const std::string kLongLine = "    # " + std::string(700, 'x');
const std::string kLongListenLine = std::string(200000, ' ') + "listen 80;";

const RewriteCase kRewriteCases[] = {
    {"both server blocks' listen lines take the port",
     "http {\n    server {\n    listen 80;\n    }\n    server {\n    listen 80;\n    }\n}\n",
     "http {\n    server {\n" + kRewritten + "\n    }\n    server {\n" + kRewritten + "\n    }\n}\n"},
    {"tabs count as blanks", "\tlisten\t\t443;\n", kRewritten + "\n"},
    {"a listen line without leading blanks stays", "listen 80;\n", "listen 80;\n"},
    {"a parameter after the port keeps the line", "    listen 80 default_server;\n", "    listen 80 default_server;\n"},
    {"an address before the port keeps the line", "    listen 127.0.0.1:80;\n", "    listen 127.0.0.1:80;\n"},
    {"a blank after the semicolon keeps the line", "    listen 80; \n", "    listen 80; \n"},
    {"a carriage return keeps the line, carriage return and all", "    listen 80;\r\n    root html;\r\n",
     "    listen 80;\r\n    root html;\r\n"},
    {"a last line without line break gains one", "events {}\n    listen 80;", "events {}\n" + kRewritten + "\n"},
    {"a line longer than 511 characters is copied whole", kLongLine + "\n    listen 80;\n",
     kLongLine + "\n" + kRewritten + "\n"},
    {"a listen line longer than 511 characters is copied whole", kLongListenLine + "\n", kLongListenLine + "\n"},
    {"a listen line of 511 characters is one", std::string(501, ' ') + "listen 80;\n", kRewritten + "\n"},
    {"an empty file stays empty", "", ""},
    {"empty lines stay", "\n\n    listen 80;\n\n", "\n\n" + kRewritten + "\n\n"},
};

class NginxConfigHelperTest : public DataDirTest
{
protected:
    QString Path() const { return DataDir() + "nginx.conf"; }
    void Write(const std::string& content) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), qint64(content.size()));
    }
    std::string Read() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }
    // Nothing but the configuration: no temporary file is left beside it.
    QStringList Files() const { return QDir(DataDir()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(NginxConfigHelperTest, ListenLinesTakeThePortAndEveryOtherLineIsCopied)
{
    for (const RewriteCase& rewrite : kRewriteCases) {
        Write(rewrite.before);
        CNginxConfigHelper::ChangePort(DataPath("nginx.conf"), 8080);
        EXPECT_EQ(Read(), rewrite.after) << rewrite.name;
        EXPECT_EQ(Files(), QStringList{"nginx.conf"}) << rewrite.name;
    }
}

TEST_F(NginxConfigHelperTest, AMissingFileIsLoggedAndNotMade)
{
    LogCapture log;
    CNginxConfigHelper::ChangePort(DataPath("nginx.conf"), 8080);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(log.Contains("ERROR Corvane Failed to read nginx configuration")) << log.Text();
}

TEST_F(NginxConfigHelperTest, AFailedWriteLeavesTheFileAsItWas)
{
    // Large enough for the log lines to fit under the same limit.
    const std::string before = "# " + std::string(4096, '-') + "\nserver {\n    listen 80;\n}\n";
    Write(before);
    LogCapture log;
    {
        // The rewritten file is longer than the disk allows.
        FileSizeLimit full(before.size());
        CNginxConfigHelper::ChangePort(DataPath("nginx.conf"), 8080);
    }
    EXPECT_EQ(Read(), before);
    EXPECT_EQ(Files(), QStringList{"nginx.conf"});
    EXPECT_TRUE(log.Contains("ERROR Corvane Failed to rewrite nginx configuration")) << log.Text();
}

}  // namespace nginx_config_helper_test
}  // namespace corvane::test
