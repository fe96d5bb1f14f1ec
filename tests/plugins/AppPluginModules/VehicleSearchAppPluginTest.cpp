// The vehicle search's plug-in module as the client loads it: it hands the
// client's own page descriptor to the page host, so that the View menu lists
// the page, the control panel offers it once the operator chose it in the
// edit-function dialog (choice 60), and its tab opens the client's page.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QWidget>

#include "ClientPluginListFixture.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "ReportApp/ReportPage.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/Public/ClientObjects.h"

namespace vehicle_search_app_plugin_test {

using Config = Dataloom::CClientConfigManager;

struct VehiclePage
{
    const char* pluginID;
    const char* frameID;
};

constexpr VehiclePage kVehiclePage{"SmartPictureVehicleQVIXPlugin", "SmartPictureVehicleQVIX"};

TEST(VehicleSearchAppModuleTest, TheModuleBindsToTheClientsDescriptorAndPage)
{
    app_plugin_modules_test::ExpectModuleBindsToClient("SmartPictureVehicleQVIXAppPlugin.so",
                                                       "_ZTVN7Corvane33CSmartPictureVehicleQVIXInterfaceE",
                                                       "_ZN7Corvane27CSmartPictureVehicleQVIXDlg16staticMetaObjectE");
}

class VehicleSearchAppPluginTest : public app_plugin_modules_test::CClientPluginListTest
{
protected:
    void ReleasePageObjects() override { CorvaGUIToolkit::CUiSingleton<Config>::ReleaseInstance(); }

    void LoadEmptyConfig()
    {
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(DataDir() + "Setup.xml"));
    }
};

TEST_F(VehicleSearchAppPluginTest, TheVehicleSearchIsThePlugInsMainPage)
{
    corvane::IClientAppPluginAPI* plugin = Host().FindAppPlugin(kVehiclePage.pluginID);
    ASSERT_NE(plugin, nullptr);
    corvane::IAbstractAppUI* ui = plugin->GetAppUI();
    ASSERT_NE(ui, nullptr);
    corvane::IAbstractWidget* main = ui->GetMainWidget();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetFrameID(), QLatin1String(kVehiclePage.frameID));
    EXPECT_EQ(ui->GetWidgetByFrameID(kVehiclePage.frameID), main);
    EXPECT_EQ(ui->GetWidgetByFrameID("SmartPictureVehicle"), nullptr) << "the other vehicle page is another's";
}

TEST_F(VehicleSearchAppPluginTest, TheViewMenuListsThePageAndTheControlPanelOffersItWhenChosen)
{
    QVector<Corvane::CViewElement> panel;
    ASSERT_TRUE(
        Corvane::CViewElementManager::Instance()->GetViewElements(Corvane::IControlPanelManager::OperationView, panel));
    QVector<Corvane::TabSortElement> menu;
    Corvane::CViewElementManager::Instance()->GetOperationSortTabs(menu);
    const QString frameID = QString::fromLatin1(kVehiclePage.frameID);
    const QString pluginID = QString::fromLatin1(kVehiclePage.pluginID);
    EXPECT_TRUE(std::any_of(panel.begin(), panel.end(), [&](const Corvane::CViewElement& element) {
        return element.IsKey(frameID, pluginID) && element.GetPanelName() == QLatin1String("Vehicle Search");
    })) << "control panel element";
    EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const Corvane::TabSortElement& tab) {
        return tab.frameID == frameID && tab.pluginPID == pluginID;
    })) << "View menu";

    LoadEmptyConfig();
    EXPECT_TRUE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "not chosen";
    ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(Config::VehicleQVIXDetectionShow, QStringLiteral("true"), true));
    EXPECT_FALSE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "chosen";
}

TEST_F(VehicleSearchAppPluginTest, OpeningTheVehicleSearchInATabShowsItsPage)
{
    QWidget* shown = OpenInTab(kVehiclePage);
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->metaObject()->className(), "Corvane::CSmartPictureVehicleQVIXDlg");
    EXPECT_EQ(shown, static_cast<ReportApp::CReportPage*>(MainPage(kVehiclePage))->GetDescriptor().GetOperatorView());
    EXPECT_EQ(OpenInTab(kVehiclePage), shown) << "opened again: the same tab and page";
}

}  // namespace vehicle_search_app_plugin_test
