// The picture-search plug-in modules as the client loads them: one per page
// kind, each handing the client's own page descriptor to the page host, so
// that the View menu lists the page, the control panel offers it once the
// operator chose it in the edit-function dialog, and its tab opens it.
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

namespace smart_picture_app_plugins_test {

using Config = Dataloom::CClientConfigManager;

struct PicturePage
{
    const char* module;
    const char* pluginID;
    const char* frameID;
    // The edit-function choice that offers the page in the control panel.
    Config::ConfigKey choice;
    // The mangled name of the descriptor's class, which the client holds and
    // the module must not copy.
    const char* descriptorVTable;
};

const PicturePage kPages[] = {
    {"SmartPictureFaceAppPlugin.so", "SmartPictureFacePlugin", "SmartPictureFace", Config::FaceDetectionShow,
     "_ZTVN7Corvane26CSmartPictureFaceInterfaceE"},
    {"SmartPictureHumanAppPlugin.so", "SmartPictureHumanPlugin", "SmartPictureHuman", Config::HumanDetectionShow,
     "_ZTVN7Corvane27CSmartPictureHumanInterfaceE"},
    {"SmartPictureVehicleAppPlugin.so", "SmartPictureVehiclePlugin", "SmartPictureVehicle",
     Config::VechicalDetectionShow, "_ZTVN7Corvane29CSmartPictureVehicleInterfaceE"},
    {"SmartPictureBehaviorAppPlugin.so", "SmartPictureBehaviorPlugin", "SmartPictureBehavior",
     Config::BehaviorAnalyseShow, "_ZTVN7Corvane30CSmartPictureBehaviorInterfaceE"},
};

constexpr char kWindowMetaObject[] = "_ZN7Corvane16CSmartPictureWnd16staticMetaObjectE";

TEST(SmartPictureAppModuleTest, EachModuleBindsToTheClientsDescriptorAndWindow)
{
    for (const PicturePage& page : kPages) {
        SCOPED_TRACE(page.module);
        app_plugin_modules_test::ExpectModuleBindsToClient(page.module, page.descriptorVTable, kWindowMetaObject);
    }
}

class SmartPictureAppPluginsTest : public app_plugin_modules_test::CClientPluginListTest
{
protected:
    void ReleasePageObjects() override { CorvaGUIToolkit::CUiSingleton<Config>::ReleaseInstance(); }

    // A client configuration with no choice stored.
    void LoadEmptyConfig()
    {
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(DataDir() + "Setup.xml"));
    }
};

TEST_F(SmartPictureAppPluginsTest, EachPictureSearchIsThePlugInsMainPage)
{
    for (const PicturePage& page : kPages) {
        SCOPED_TRACE(page.pluginID);
        corvane::IClientAppPluginAPI* plugin = Host().FindAppPlugin(page.pluginID);
        ASSERT_NE(plugin, nullptr);
        corvane::IAbstractAppUI* ui = plugin->GetAppUI();
        ASSERT_NE(ui, nullptr);
        corvane::IAbstractWidget* main = ui->GetMainWidget();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->GetFrameID(), QLatin1String(page.frameID));
        EXPECT_FALSE(main->GetPanelName().isEmpty());
        EXPECT_FALSE(main->GetPanelIcon().isNull());
        EXPECT_FALSE(main->GetMenuIcon().isNull());
        EXPECT_EQ(ui->GetWidgetByFrameID(page.frameID), main);
        EXPECT_EQ(ui->GetWidgetByFrameID("HeatMap"), nullptr);
    }
}

TEST_F(SmartPictureAppPluginsTest, TheViewMenuListsThePagesAndTheControlPanelOffersThemWhenChosen)
{
    QVector<Corvane::CViewElement> panel;
    ASSERT_TRUE(
        Corvane::CViewElementManager::Instance()->GetViewElements(Corvane::IControlPanelManager::OperationView, panel));
    QVector<Corvane::TabSortElement> menu;
    Corvane::CViewElementManager::Instance()->GetOperationSortTabs(menu);
    for (const PicturePage& page : kPages) {
        SCOPED_TRACE(page.pluginID);
        const QString frameID = QString::fromLatin1(page.frameID);
        const QString pluginPID = QString::fromLatin1(page.pluginID);
        EXPECT_TRUE(std::any_of(panel.begin(), panel.end(), [&](const Corvane::CViewElement& element) {
            return element.IsKey(frameID, pluginPID) && element.GetPanelName() == MainPage(page)->GetPanelName();
        })) << "control panel element";
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const Corvane::TabSortElement& tab) {
            return tab.frameID == frameID && tab.pluginPID == pluginPID;
        })) << "View menu";

        // No device kind brings the page along: only the operator's choice.
        LoadEmptyConfig();
        EXPECT_TRUE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "not chosen";
        ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(page.choice, QStringLiteral("true"), true));
        EXPECT_FALSE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "chosen";
    }
}

TEST_F(SmartPictureAppPluginsTest, OpeningAPictureSearchInATabShowsItsWindow)
{
    for (const PicturePage& page : kPages) {
        SCOPED_TRACE(page.pluginID);
        QWidget* shown = OpenInTab(page);
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->metaObject()->className(), "Corvane::CSmartPictureWnd");
        EXPECT_EQ(shown, static_cast<ReportApp::CReportPage*>(MainPage(page))->GetDescriptor().GetOperatorView());
        EXPECT_EQ(OpenInTab(page), shown) << "opened again: the same tab and window";
    }
}

}  // namespace smart_picture_app_plugins_test
