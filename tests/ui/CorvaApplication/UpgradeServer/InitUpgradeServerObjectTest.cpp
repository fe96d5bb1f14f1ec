#include "ui/CorvaApplication/UpgradeServer/InitUpgradeServerObject.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaApplication/PortFixtures.h"
#include "CorvaApplication/SystemConfigFixture.h"
#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/GenericDS.h"
#include "support/ShownNotices.h"
#include "ui/CorvaApplication/UpgradeServer/UpgradeServerConfigHelper.h"

namespace corvane::test {
namespace init_upgrade_server_object_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CInitUpgradeServerObject;
using Corvane::CUpgradeServerConfigHelper;

const char kConflict[] = "Upgrade Server Port conflict. Please reconfigure in System Configuration.";

class InitUpgradeServerObjectTest : public SystemConfigFixture
{
protected:
    void SetUp() override
    {
        SystemConfigFixture::SetUp();
        QFile file(CUpgradeServerConfigHelper::ConfigPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Server><WebSocketPort>1</WebSocketPort></Server>");
    }
    static QString WrittenPort()
    {
        CorvaGUIToolkit::CGenericDS root;
        return root.LoadXML(CUpgradeServerConfigHelper::ConfigPath()) ? root.GetChild(0).GetValue() : QString();
    }
    static void Enable(const QString& port)
    {
        Config()->SetEnableDeviceAutoUpgrade(true);
        Config()->SetUpgradeServerPort(port.toUShort());
    }
    static void AnswerWithPort(const QString& port, bool confirm)
    {
        CDialogScript::Push({"Corvane::CUpgradeServerPortConfigureDialog", QDialog::Rejected,
                             [port, confirm](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 dialog.findChild<QLineEdit*>("m_pEdit")->setText(port);
                                 if (confirm)
                                     QTest::mouseClick(
                                         static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn(),
                                         Qt::LeftButton);
                             }});
    }
};

TEST_F(InitUpgradeServerObjectTest, WithAutomaticUpgradeOffNothingIsChecked)
{
    CHeldPort held;
    Config()->SetEnableDeviceAutoUpgrade(false);
    Config()->SetUpgradeServerPort(held.Text().toUShort());
    CInitUpgradeServerObject upgrade(nullptr);
    EXPECT_TRUE(upgrade.Start());
    EXPECT_TRUE(CDialogScript::Journal().empty());
    EXPECT_EQ(WrittenPort(), "1");
}

TEST_F(InitUpgradeServerObjectTest, AFreePortIsWrittenIntoTheServersFile)
{
    const QString port = FreePort();
    Enable(port);
    CInitUpgradeServerObject upgrade(nullptr);
    EXPECT_TRUE(upgrade.Start());
    EXPECT_EQ(WrittenPort(), port);
    EXPECT_EQ(QString::number(CUpgradeServerConfigHelper::GetPort()), port);
    EXPECT_TRUE(CDialogScript::Journal().empty());
}

TEST_F(InitUpgradeServerObjectTest, ATakenPortIsReplacedOnlyByAPortChosenInTheDialog)
{
    const struct
    {
        const char* what;
        bool confirm;
    } cases[] = {{"rejected", false}, {"another port accepted", true}};
    for (const auto& test : cases) {
        CHeldPort held;
        ASSERT_TRUE(held.IsHeld());
        Enable(held.Text());
        const QString chosen = FreePort(held.Text());
        AnswerWithPort(chosen, test.confirm);
        CInitUpgradeServerObject upgrade(nullptr);
        EXPECT_EQ(upgrade.Start(), test.confirm) << test.what;
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << test.what;
        EXPECT_EQ(QString::number(Config()->GetUpgradeServerPort()), test.confirm ? chosen : held.Text()) << test.what;
        EXPECT_EQ(WrittenPort(), test.confirm ? chosen : "1") << test.what;
        EXPECT_EQ(ShownNotices(), test.confirm ? QStringList() : QStringList{kConflict}) << test.what;
        Dataloom::CInformationMgr().CloseAllNotices();
        CDialogScript::Clear();
    }
}

TEST_F(InitUpgradeServerObjectTest, SavingTheSwitchOrThePortWritesTheFileAgain)
{
    CInitUpgradeServerObject upgrade(nullptr);
    upgrade.RegisterObserverToISystemConfig();
    const QString port = FreePort();
    Enable(port);
    ASSERT_TRUE(Config()->Save());
    // The notification comes on the notify loop and is carried to this thread.
    WaitForLoop(*CRunningLoops::Notify());
    for (int poll = 0; poll < 1000 && WrittenPort() != port; ++poll)
        QTest::qWait(1);
    EXPECT_EQ(WrittenPort(), port);

    Config()->SetEnableDeviceAutoUpgrade(false);
    Config()->SetUpgradeServerPort(FreePort(port).toUShort());
    ASSERT_TRUE(Config()->Save());
    WaitForLoop(*CRunningLoops::Notify());
    QCoreApplication::processEvents();
    EXPECT_EQ(WrittenPort(), port) << "switched off: nothing written";
}

}  // namespace init_upgrade_server_object_test
}  // namespace corvane::test
