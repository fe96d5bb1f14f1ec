#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "PortFixtures.h"
#include "support/DataDirTest.h"
#include "ui/CorvaApplication/NginxPortConfigureDialog.h"
#include "ui/CorvaApplication/UpgradeServerPortConfigureDialog.h"
#include "ui/CorvaApplication/WebServerConfigureDialog.h"

namespace corvane::test {
namespace single_port_configure_dialog_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CSinglePortConfigureDialog;

QString Occupation(const QString& port, const QString& owner)
{
    return QString("The %1 port is the process of %2 occupation, please configure.").arg(port, owner);
}

// What sets the three port dialogs apart.
struct Kind
{
    const char* name;
    std::function<std::unique_ptr<CSinglePortConfigureDialog>(const QString&, const QString&)> make;
    QString title;
    QString toolTip;
    bool refusesZero;
    bool storesPort;
    // The getter's answer, as text.
    std::function<QString(const CSinglePortConfigureDialog&)> port;
};

const Kind kKinds[] = {
    {"nginx",
     [](const QString& p, const QString& o) { return std::make_unique<Corvane::CNginxPortConfigureDialog>(p, o); },
     "WebServer Configure", "Port ranges from 1 to 65535.", true, false,
     [](const auto& d) {
         return QString::number(static_cast<const Corvane::CNginxPortConfigureDialog&>(d).GetNginxPort());
     }},
    {"web server",
     [](const QString& p, const QString& o) { return std::make_unique<Corvane::CWebServerConfigureDialog>(p, o); },
     "WebServer Configure", "ranges from 1 to 32768", false, true,
     [](const auto& d) { return static_cast<const Corvane::CWebServerConfigureDialog&>(d).GetWebServerPortString(); }},
    {"upgrade server",
     [](const QString& p, const QString& o) {
         return std::make_unique<Corvane::CUpgradeServerPortConfigureDialog>(p, o);
     },
     "Upgrade Server Configuration", "Port ranges from 1 to 65535.", true, false,
     [](const auto& d) {
         return QString::number(static_cast<const Corvane::CUpgradeServerPortConfigureDialog&>(d).GetServerPort());
     }},
};

// The web-server dialog stores its port in the client configuration of the test's data directory.
class SinglePortConfigureDialogTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
        setup.write("<?xml version=\"1.0\"?>\n<Config/>\n");
        setup.close();
        ASSERT_TRUE(ClientConfig()->LoadConfigXml(setup.fileName()));
        CDialogScript::Clear();
        HideBalloon();
    }
    void TearDown() override
    {
        CDialogScript::Clear();
        HideBalloon();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        DataDirTest::TearDown();
    }

    static Dataloom::CClientConfigManager* ClientConfig()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
    }
    static QLineEdit* Edit(const CSinglePortConfigureDialog& dialog) { return dialog.findChild<QLineEdit*>("m_pEdit"); }
    static QString Message(const CSinglePortConfigureDialog& dialog)
    {
        return dialog.findChild<QTextBrowser*>("textBrowser")->toPlainText();
    }
    static void PressOK(CSinglePortConfigureDialog& dialog, const QString& port)
    {
        dialog.show();
        Edit(dialog)->setText(port);
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    }
};

TEST_F(SinglePortConfigureDialogTest, OpensWithThePortAndTheOccupationSentenceEvenWithoutAnOwner)
{
    for (const Kind& kind : kKinds) {
        for (const QString& owner : {QString("nginx"), QString()}) {
            const auto dialog = kind.make("8080", owner);
            EXPECT_EQ(Message(*dialog), Occupation("8080", owner)) << kind.name;
            EXPECT_EQ(dialog->GetTitle(), kind.title) << kind.name;
            EXPECT_EQ(dialog->windowTitle(), kind.title) << kind.name;
            EXPECT_EQ(Edit(*dialog)->text(), "8080");
            EXPECT_EQ(Edit(*dialog)->toolTip(), kind.toolTip) << kind.name;
            EXPECT_EQ(dialog->size(), QSize(324, 190));
            EXPECT_FALSE(dialog->GetCloseBtn()->isHidden());
            EXPECT_EQ(kind.port(*dialog), "8080");
        }
    }
}

TEST_F(SinglePortConfigureDialogTest, OKRefusesAnEmptyPortAndZeroWhereItIsChecked)
{
    for (const Kind& kind : kKinds) {
        for (const QString& empty : {QString(), QString("  ")}) {
            HideBalloon();
            const auto dialog = kind.make("8080", "nginx");
            PressOK(*dialog, empty);
            EXPECT_EQ(BalloonText(), "The port number can not be empty.") << kind.name;
            EXPECT_TRUE(dialog->isVisible()) << kind.name;
        }

        HideBalloon();
        const auto dialog = kind.make("8080", "nginx");
        PressOK(*dialog, "0");
        EXPECT_TRUE(dialog->isVisible()) << kind.name << ": 0 is never accepted";
        if (kind.refusesZero) {
            EXPECT_EQ(BalloonText(), "Port ranges from 1 to 65535.") << kind.name;
            EXPECT_EQ(Message(*dialog), Occupation("8080", "nginx")) << kind.name << ": no port test ran";
        } else {
            EXPECT_EQ(BalloonText(), "") << kind.name;
            EXPECT_EQ(Message(*dialog), Occupation("0", "")) << kind.name << ": the port test refused it";
        }
    }
}

TEST_F(SinglePortConfigureDialogTest, ATakenPortIsNamedAndTheDialogStaysOpen)
{
    CHeldPort held;
    ASSERT_TRUE(held.IsHeld());
    for (const Kind& kind : kKinds) {
        const auto dialog = kind.make("8080", "nginx");
        PressOK(*dialog, held.Text());
        EXPECT_EQ(Message(*dialog), Occupation(held.Text(), CHeldPort::OwnerName())) << kind.name;
        EXPECT_TRUE(dialog->isVisible()) << kind.name;
    }
    EXPECT_EQ(ClientConfig()->GetClientConfig(Dataloom::CClientConfigManager::WebServerPort), std::nullopt)
        << "a taken port is not stored";
}

TEST_F(SinglePortConfigureDialogTest, AFreePortIsAcceptedAndOnlyTheWebServerStoresItBeforeClosing)
{
    quint16 from = 20000;
    QString webServerPort;
    for (const Kind& kind : kKinds) {
        // A port of its own for each dialog, so that one stored earlier does not count.
        const QString free = FreePort(from);
        ASSERT_LE(free.toInt(), 32768);
        from = free.toUShort() + 1;
        const auto dialog = kind.make("8080", "nginx");
        QString storedWhenAccepted;
        QObject::connect(dialog.get(), &QDialog::accepted, [&] {
            const auto stored = ClientConfig()->GetClientConfig(Dataloom::CClientConfigManager::WebServerPort);
            storedWhenAccepted = stored ? stored->Value : QString();
        });
        CDialogScript::Push({"", std::nullopt, [&](CorvaGUIToolkit::CBaseDialog&) {
                                 Edit(*dialog)->setText(" " + free + " ");
                                 QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
                             }});

        ASSERT_EQ(dialog->exec(), QDialog::Accepted) << kind.name;
        EXPECT_EQ(kind.port(*dialog), free) << kind.name;
        EXPECT_EQ(storedWhenAccepted == free, kind.storesPort) << kind.name;
        if (kind.storesPort)
            webServerPort = free;
    }
    Dataloom::CClientConfigManager reread;
    ASSERT_TRUE(reread.LoadConfigXml(DataDir() + "Setup.xml"));
    EXPECT_EQ(reread.GetWebServerPort(), webServerPort.toUShort()) << "written into Setup.xml";
}

TEST_F(SinglePortConfigureDialogTest, ReturnRunsTheCheckAndCancelRejects)
{
    const QString free = FreePort(20000);
    for (const Kind& kind : kKinds) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            const auto dialog = kind.make(free, "");
            CDialogScript::Push(
                {"", QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) { QTest::keyClick(dialog.get(), key); }});
            EXPECT_EQ(dialog->exec(), QDialog::Accepted) << kind.name;
        }
        const auto dialog = kind.make(free, "");
        CDialogScript::Push(
            {"", QDialog::Accepted, [&](auto&) { QTest::mouseClick(dialog->GetCancelBtn(), Qt::LeftButton); }});
        EXPECT_EQ(dialog->exec(), QDialog::Rejected) << kind.name;
    }
}

}  // namespace single_port_configure_dialog_test
}  // namespace corvane::test
