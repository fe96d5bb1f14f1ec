// The mixed-target console's plug-in module as the client loads it: it hands
// the client's own page descriptor to the page host, the control panel
// offers the page once the operator chose it, and opening the page from the
// main window shows the console in a window of its own, with no tab.
#include <gtest/gtest.h>

#include <QFile>
#include <QStackedWidget>
#include <QWidget>

#include "ClientPluginListFixture.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "ReportApp/ReportPage.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmDlg.h"
#include "ui/Public/ClientObjects.h"

namespace mixed_target_app_plugin_test {

using Config = Dataloom::CClientConfigManager;

struct ConsolePage
{
    const char* pluginID;
    const char* frameID;
};

constexpr ConsolePage kConsolePage{"MixedTargetDetectionAlarmPlugin", "MixedTargetDetectionAlarm"};

TEST(MixedTargetAppModuleTest, TheModuleBindsToTheClientsDescriptorAndConsole)
{
    app_plugin_modules_test::ExpectModuleBindsToClient("MixedTargetDetectionAlarmAppPlugin.so",
                                                       "_ZTVN7Corvane35CAlarmMixedTargetDetectionInterfaceE",
                                                       "_ZN7Corvane29CMixedTargetDetectionAlarmDlg16staticMetaObjectE");
}

class MixedTargetAppPluginTest : public app_plugin_modules_test::CClientPluginListTest
{
protected:
    void ReleasePageObjects() override { CorvaGUIToolkit::CUiSingleton<Config>::ReleaseInstance(); }

    Corvane::CMixedTargetDetectionAlarmDlg* Console()
    {
        auto* page = static_cast<ReportApp::CReportPage*>(MainPage(kConsolePage));
        return page ? qobject_cast<Corvane::CMixedTargetDetectionAlarmDlg*>(page->GetDescriptor().GetOperatorView())
                    : nullptr;
    }
};

TEST_F(MixedTargetAppPluginTest, TheControlPanelOffersTheConsoleOnlyWhenChosen)
{
    corvane::IAbstractWidget* main = MainPage(kConsolePage);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetFrameID(), QLatin1String(kConsolePage.frameID));
    EXPECT_FALSE(main->GetPanelIcon().isNull());

    QFile setup(DataDir() + "Setup.xml");
    ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
    setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
    setup.close();
    ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(DataDir() + "Setup.xml"));
    const QString frameID = QString::fromLatin1(kConsolePage.frameID);
    EXPECT_TRUE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "not chosen";
    ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(Config::MixedTargetDetAlarmShow, QStringLiteral("true"), true));
    EXPECT_FALSE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "chosen";
}

TEST_F(MixedTargetAppPluginTest, OpeningThePageShowsTheConsoleInAWindowOfItsOwn)
{
    QWidget* before = OpenInTab(kConsolePage);
    Corvane::CMixedTargetDetectionAlarmDlg* console = Console();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->isVisible());
    EXPECT_TRUE(console->IsStarted());
    EXPECT_NE(before, console) << "no tab of the main window";
    EXPECT_EQ(console->parent(), nullptr);
    console->StopWorking();
}

}  // namespace mixed_target_app_plugin_test
