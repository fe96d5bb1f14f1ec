#include "ui/CorvaApplication/WebServer/InitNignxObject.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include "CorvaApplication/PortFixtures.h"
#include "CorvaApplication/SystemConfigFixture.h"
#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "support/LogCapture.h"
#include "support/ShownNotices.h"
#include "ui/CorvaApplication/ProgramProcess.h"

namespace corvane::test {
namespace init_nginx_object_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CInitNignxObject;

// Where Debian puts it; a normal user's path may leave that out.
QString SystemNginx()
{
    const QString onPath = QStandardPaths::findExecutable("nginx");
    return onPath.isEmpty() ? QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/local/sbin"}) : onPath;
}

// A server as a normal user can run it, its temporary files inside its
// prefix, answering loopback requests only.
QByteArray Configuration(const QString& port)
{
    return QByteArrayLiteral(
               "worker_processes 1;\n"
               "events {\n    worker_connections 16;\n}\n"
               "http {\n"
               "    access_log off;\n"
               "    client_body_temp_path client_body_temp;\n"
               "    proxy_temp_path proxy_temp;\n"
               "    fastcgi_temp_path fastcgi_temp;\n"
               "    uwsgi_temp_path uwsgi_temp;\n"
               "    scgi_temp_path scgi_temp;\n"
               "    server {\n"
               "    listen ") +
           port.toLatin1() +
           QByteArrayLiteral(
               ";\n"
               "        allow 127.0.0.1;\n"
               "        deny all;\n"
               "        location / {\n            return 200 \"remote configuration\\n\";\n        }\n"
               "    }\n"
               "}\n");
}

// The reply's body to a GET of "/" on the loopback port; empty when nothing answers.
QByteArray Get(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write("GET / HTTP/1.0\r\nHost: localhost\r\n\r\n");
    QByteArray reply;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        reply += socket.readAll();
    reply += socket.readAll();
    return reply.mid(reply.indexOf("\r\n\r\n") + 4);
}

class InitNignxObjectTest : public SystemConfigFixture
{
protected:
    void SetUp() override
    {
        SystemConfigFixture::SetUp();
        m_strNginx = SystemNginx();
        if (m_strNginx.isEmpty())
            GTEST_SKIP() << "No nginx binary is installed (Debian package nginx).";
        ASSERT_TRUE(QDir().mkpath(Dir() + "/conf"));
        ASSERT_TRUE(QFile::link(m_strNginx, Dir() + "/nginx"));
        m_strPort = FreePort();
        WriteConfiguration(m_strPort);
        Config()->SetRemoteConfigurationNginxPort(m_strPort.toUShort());
    }

    QString Dir() const { return DataDir() + "Nginx"; }
    QByteArray ReadConfiguration() const
    {
        QFile file(Dir() + "/conf/nginx.conf");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteConfiguration(const QString& port) const
    {
        QFile file(Dir() + "/conf/nginx.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Configuration(port));
    }
    qint64 ServerPid() const
    {
        QFile file(Dir() + "/logs/nginx.pid");
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }
    bool ServerRuns(qint64 pid) const { return Corvane::IsRunningProgram(pid, m_strNginx); }

    // Polls short enough for a test, many enough for a loaded machine.
    static CInitNignxObject::Settings Quick() { return {{1000, 5}, {1000, 5}, 30000}; }

    QString m_strNginx;
    QString m_strPort;
};

TEST_F(InitNignxObjectTest, ServesOnTheConfiguredPortUntilStoppedAndAgainOnANewOne)
{
    CInitNignxObject nginx(Quick(), nullptr);
    EXPECT_EQ(nginx.GetNginxDir(), QDir::cleanPath(Dir()));
    ASSERT_TRUE(nginx.Start());
    EXPECT_TRUE(nginx.IsRunning());
    const qint64 first = ServerPid();
    EXPECT_TRUE(ServerRuns(first));
    EXPECT_EQ(Get(m_strPort.toUShort()), "remote configuration\n");
    EXPECT_EQ(Config()->GetRuntimeNginxPort(), m_strPort.toUShort());
    EXPECT_TRUE(ReadConfiguration().contains("\n        listen       " + m_strPort.toLatin1() + ";\n"));

    nginx.Stop();
    EXPECT_FALSE(nginx.IsRunning());
    EXPECT_FALSE(ServerRuns(first));
    EXPECT_FALSE(QFile::exists(Dir() + "/logs/nginx.pid"));
    EXPECT_EQ(Get(m_strPort.toUShort()), QByteArray());

    const QString second = FreePort(m_strPort);
    Config()->SetRemoteConfigurationNginxPort(second.toUShort());
    ASSERT_TRUE(nginx.Start());
    EXPECT_EQ(Get(second.toUShort()), "remote configuration\n");
    EXPECT_EQ(Get(m_strPort.toUShort()), QByteArray()) << "the old listen line was rewritten";
    EXPECT_EQ(Config()->GetRuntimeNginxPort(), second.toUShort());
    const qint64 pid = ServerPid();
    nginx.Stop();
    EXPECT_FALSE(ServerRuns(pid));
}

TEST_F(InitNignxObjectTest, ASecondStartWhileRunningFails)
{
    CInitNignxObject nginx(Quick(), nullptr);
    ASSERT_TRUE(nginx.Start());
    LogCapture log;
    EXPECT_FALSE(nginx.Start());
    EXPECT_TRUE(log.Contains("ERROR Corvane Failed to start nginx.")) << log.Text();
    EXPECT_TRUE(nginx.IsRunning());
}

TEST_F(InitNignxObjectTest, TheServerGoesWithTheObject)
{
    qint64 pid = 0;
    {
        CInitNignxObject nginx(Quick(), nullptr);
        ASSERT_TRUE(nginx.Start());
        pid = ServerPid();
        ASSERT_TRUE(ServerRuns(pid));
    }
    EXPECT_FALSE(ServerRuns(pid));
}

TEST_F(InitNignxObjectTest, AServerLeftRunningByAnEarlierClientIsStoppedFirst)
{
    // Started as the client starts it, and left as a killed client leaves it.
    ASSERT_TRUE(QDir().mkpath(Dir() + "/logs"));
    ASSERT_EQ(QProcess::execute(m_strNginx, {"-p", Dir() + "/", "-c", "conf/nginx.conf", "-e", "logs/error.log", "-g",
                                             "pid logs/nginx.pid;"}),
              0);
    for (int poll = 0; poll < 1000 && !ServerRuns(ServerPid()); ++poll)
        QTest::qWait(5);
    const qint64 earlier = ServerPid();
    ASSERT_TRUE(ServerRuns(earlier));

    CInitNignxObject nginx(Quick(), nullptr);
    ASSERT_TRUE(nginx.Start()) << "the port is free again once the earlier server is gone";
    EXPECT_FALSE(ServerRuns(earlier));
    EXPECT_NE(ServerPid(), earlier);
    EXPECT_TRUE(ServerRuns(ServerPid()));
    EXPECT_EQ(Get(m_strPort.toUShort()), "remote configuration\n");
    nginx.Stop();
}

TEST_F(InitNignxObjectTest, AStalePidFileNamingAnotherProgramSignalsNothing)
{
    ASSERT_TRUE(QDir().mkpath(Dir() + "/logs"));
    QFile stale(Dir() + "/logs/nginx.pid");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(qint64(::getpid())) + "\n");
    stale.close();
    CInitNignxObject nginx(Quick(), nullptr);
    ASSERT_TRUE(nginx.Start()) << "this test process is still here to see it";
    EXPECT_NE(ServerPid(), qint64(::getpid()));
    nginx.Stop();
}

TEST_F(InitNignxObjectTest, ATakenPortLeftUnresolvedStartsNothing)
{
    CHeldPort held;
    ASSERT_TRUE(held.IsHeld());
    Config()->SetRemoteConfigurationNginxPort(held.Text().toUShort());
    const QByteArray before = ReadConfiguration();
    CDialogScript::Push(QDialog::Rejected, "Corvane::CNginxPortConfigureDialog");
    CInitNignxObject nginx(Quick(), nullptr);
    EXPECT_FALSE(nginx.Start());
    EXPECT_FALSE(nginx.IsRunning());
    EXPECT_EQ(CDialogScript::PendingCount(), 0);
    EXPECT_EQ(ShownNotices(), QStringList{"Web Server Port conflict. Please reconfigure in System Configuration."});
    EXPECT_EQ(Config()->GetRemoteConfigurationNginxPort(), held.Text().toUShort());
    EXPECT_EQ(ReadConfiguration(), before);
    EXPECT_FALSE(QFile::exists(Dir() + "/logs/nginx.pid"));
}

TEST_F(InitNignxObjectTest, APortChosenInTheDialogIsStoredAndServed)
{
    CHeldPort held;
    ASSERT_TRUE(held.IsHeld());
    Config()->SetRemoteConfigurationNginxPort(held.Text().toUShort());
    const QString chosen = FreePort(held.Text());
    CDialogScript::Push({"Corvane::CNginxPortConfigureDialog", std::nullopt, [chosen](CorvaGUIToolkit::CBaseDialog& d) {
                             d.findChild<QLineEdit*>("m_pEdit")->setText(chosen);
                             QTest::mouseClick(static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(d).GetConfirmBtn(),
                                               Qt::LeftButton);
                         }});
    CInitNignxObject nginx(Quick(), nullptr);
    ASSERT_TRUE(nginx.Start());
    EXPECT_EQ(Config()->GetRemoteConfigurationNginxPort(), chosen.toUShort());
    EXPECT_EQ(Get(chosen.toUShort()), "remote configuration\n");
    nginx.Stop();
}

TEST_F(InitNignxObjectTest, AConfigurationNginxRefusesIsReportedAsAFailedStart)
{
    QFile file(Dir() + "/conf/nginx.conf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("events {\n    no_such_directive on;\n}\n");
    file.close();
    LogCapture log;
    CInitNignxObject nginx(Quick(), nullptr);
    EXPECT_FALSE(nginx.Start());
    EXPECT_FALSE(nginx.IsRunning());
    EXPECT_TRUE(log.Contains("ERROR Corvane Failed to start nginx")) << log.Text();
}

TEST_F(InitNignxObjectTest, WithoutAnInstallationNothingIsWrittenOrRun)
{
    ASSERT_TRUE(QDir(Dir()).removeRecursively());
    LogCapture log;
    CInitNignxObject nginx(Quick(), nullptr);
    EXPECT_TRUE(nginx.GetNginxDir().isEmpty());
    EXPECT_FALSE(nginx.Start());
    EXPECT_TRUE(log.Contains("no nginx installation was found")) << log.Text();
    EXPECT_FALSE(QFile::exists("/conf/nginx.conf"));
}

TEST_F(InitNignxObjectTest, ADirectoryWithOnlyItsConfigurationRunsTheSystemsNginx)
{
    ASSERT_TRUE(QFile::remove(Dir() + "/nginx"));
    CInitNignxObject nginx(Quick(), nullptr);
    EXPECT_EQ(nginx.GetNginxDir(), QDir::cleanPath(Dir()));
    EXPECT_EQ(QFileInfo(nginx.GetExecutable()).canonicalFilePath(), QFileInfo(m_strNginx).canonicalFilePath());
    ASSERT_TRUE(nginx.Start());
    EXPECT_EQ(Get(m_strPort.toUShort()), "remote configuration\n");
    nginx.Stop();
}

}  // namespace init_nginx_object_test
}  // namespace corvane::test
