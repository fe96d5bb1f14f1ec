#include "ui/CorvaApplication/WebServer/InitWebServerObject.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>

#include "CorvaApplication/PortFixtures.h"
#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/SanitizerSlowdown.h"

namespace corvane::test {
namespace init_web_server_object_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CInitWebServerObject;
using ClientConfig = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>;
using CustomConfig = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>;

bool Answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(5000);
}

// The client configuration of the test's data directory, holding the web-server port.
class InitWebServerObjectTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
        setup.write("<?xml version=\"1.0\"?>\n<Config/>\n");
        setup.close();
        ASSERT_TRUE(ClientConfig::Instance()->LoadConfigXml(setup.fileName()));
        CDialogScript::Clear();
    }
    void TearDown() override
    {
        CDialogScript::Clear();
        ClientConfig::ReleaseInstance();
        CustomConfig::ReleaseInstance();
        DataDirTest::TearDown();
    }

    static void SetWebServerPort(const QString& port)
    {
        ASSERT_TRUE(
            ClientConfig::Instance()->SaveConfigXml(Dataloom::CClientConfigManager::WebServerPort, port, false));
    }
    static QString WebServerPort() { return QString::number(ClientConfig::Instance()->GetWebServerPort()); }
};

TEST_F(InitWebServerObjectTest, TheExecutableLiesUnderTheProductsName)
{
    EXPECT_EQ(CInitWebServerObject::DefaultExecutable(), "/Program Files/Corvane Station/Corvane Web/WebServer");
    QFile branding(DataDir() + "CustomConfig.xml");
    ASSERT_TRUE(branding.open(QIODevice::WriteOnly));
    branding.write("<Custom><Item Key=\"4\">Acme Vision</Item></Custom>");
    branding.close();
    ASSERT_TRUE(CustomConfig::Instance()->LoadCustomConfig(branding.fileName()));
    EXPECT_EQ(CInitWebServerObject::DefaultExecutable(),
              "/Program Files/Acme Vision Station/Acme Vision Web/WebServer");
    EXPECT_EQ(CInitWebServerObject(nullptr).GetExecutable(), CInitWebServerObject::DefaultExecutable());
}

// The pid of the server that the default pid file beside the program names.
qint64 PidInDefaultPidFile()
{
    QFile file(QFileInfo(WebServerExecutable()).absolutePath() + "/WebServer.pid");
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

TEST_F(InitWebServerObjectTest, ARunningWebServerIsStoppedSoItsPortIsFree)
{
    const QString port = FreePort();
    QProcess server;
    server.start(WebServerExecutable(), {"--port", port});
    ASSERT_TRUE(server.waitForStarted());
    // The server answers on its port before it writes its pid file, which the
    // stop command reads: both must be there before the client stops it.
    const auto ready = [&] { return Answers(port.toUShort()) && PidInDefaultPidFile() == server.processId(); };
    for (int poll = 0; poll < 1000 * kSanitizerSlowdown && !ready(); ++poll)
        QTest::qWait(5);
    ASSERT_TRUE(ready());
    SetWebServerPort(port);
    // Should the port still be taken, the dialog is told and closed rather
    // than left waiting for an operator.
    CDialogScript::Push(QDialog::Rejected, "Corvane::CWebServerConfigureDialog");

    CInitWebServerObject webServer(WebServerExecutable(), nullptr);
    QString out;
    EXPECT_FALSE(webServer.Start(8080, out)) << "the server itself is never launched";
    EXPECT_TRUE(server.waitForFinished(10000 * kSanitizerSlowdown)) << "-s stop ended the running server";
    EXPECT_TRUE(CDialogScript::Journal().empty()) << "its port was free once it had stopped";
    EXPECT_FALSE(Answers(port.toUShort()));
}

TEST_F(InitWebServerObjectTest, ATakenPortOffersTheDialogWhichStoresTheChoice)
{
    const struct
    {
        const char* what;
        bool accept;
        bool stored;
    } cases[] = {
        {"accepted with another port", true, true},
        {"rejected", false, false},
    };
    for (const auto& test : cases) {
        CHeldPort held;
        ASSERT_TRUE(held.IsHeld());
        SetWebServerPort(held.Text());
        const QString chosen = FreePort(held.Text());
        CDialogScript::Push(
            {"Corvane::CWebServerConfigureDialog", QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                 dialog.findChild<QLineEdit*>("m_pEdit")->setText(chosen);
                 if (test.accept)
                     QTest::mouseClick(static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn(),
                                       Qt::LeftButton);
             }});
        // No such program: the stop command fails and the port is checked all the same.
        CInitWebServerObject webServer(DataDir() + "missing/WebServer", nullptr);
        QString out;
        EXPECT_FALSE(webServer.Start(0, out)) << test.what;
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << test.what;
        EXPECT_EQ(WebServerPort(), test.stored ? chosen : held.Text()) << test.what;
        CDialogScript::Clear();
    }
}

TEST_F(InitWebServerObjectTest, WithoutAnExecutableNothingIsChecked)
{
    CHeldPort held;
    SetWebServerPort(held.Text());
    CInitWebServerObject webServer(QString(), nullptr);
    QString out;
    EXPECT_FALSE(webServer.Start(0, out));
    EXPECT_TRUE(CDialogScript::Journal().empty());
}

}  // namespace init_web_server_object_test
}  // namespace corvane::test
