// The report plug-in modules as the client loads them: one per report, each
// handing the client's own page descriptor to the page host, so that the
// control panel and the View menu offer the report and its tab opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include <QWidget>

#include "ClientPluginListFixture.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TabScene.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "ReportApp/ReportPage.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"
#include "ui/MainWindow/ViewElementManager.h"

namespace report_app_plugins_test {

struct Report
{
    const char* module;
    const char* pluginID;
    const char* frameID;
    const char* pageClass;
    // The mangled names of the descriptor's and the page's classes, which the
    // client holds and the module must not copy.
    const char* descriptorVTable;
    const char* pageMetaObject;
    // The page host builds it at start-up; the others on first opening.
    bool builtAtStartUp;
};

const Report kReports[] = {
    {"HeatMapAppPlugin.so", "HeatMapPlugin", "HeatMap", "Corvane::CHeatMapWidget",
     "_ZTVN7Corvane23CHeatMapWidgetInterfaceE", "_ZN7Corvane14CHeatMapWidget16staticMetaObjectE", false},
    {"RoadTrafficAppPlugin.so", "RoadTrafficPlugin", "RoadTraffic", "Corvane::CRoadTrafficDlg",
     "_ZTVN7Corvane21CRoadTrafficInterfaceE", "_ZN7Corvane15CRoadTrafficDlg16staticMetaObjectE", true},
    {"FaceCaptureAppPlugin.so", "FaceCapturePlugin", "FaceCapture", "Corvane::CFaceCaptureWidget",
     "_ZTVN7Corvane27CFaceCaptureWidgetInterfaceE", "_ZN7Corvane18CFaceCaptureWidget16staticMetaObjectE", false},
    {"CountingAppPlugin.so", "CountingPlugin", "Counting", "Corvane::CPeopleCountingDlg",
     "_ZTVN7Corvane18CCountingInterfaceE", "_ZN7Corvane18CPeopleCountingDlg16staticMetaObjectE", false},
    {"PeopleCountingAppPlugin.so", "PeopleCountingPlugin", "PeopleCounting", "Corvane::CPeopleCountingDlg",
     "_ZTVN7Corvane24CPeopleCountingInterfaceE", "_ZN7Corvane18CPeopleCountingDlg16staticMetaObjectE", false},
};

TEST(ReportAppModuleTest, EachModuleBindsToTheClientsDescriptorAndPage)
{
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.module);
        app_plugin_modules_test::ExpectModuleBindsToClient(report.module, report.descriptorVTable,
                                                           report.pageMetaObject);
    }
}

class ReportAppPluginsTest : public app_plugin_modules_test::CClientPluginListTest
{
protected:
    void ReleasePageObjects() override
    {
        // As the client does before its group manager goes: the report tree listens to it.
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CRoadTrafficSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CFaceCaptureSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CPeopleCountingSearchManager>::ReleaseInstance();
    }

    // The page's view as its descriptor holds it, without building it.
    static QWidget* BuiltView(const Report& report)
    {
        return static_cast<ReportApp::CReportPage*>(MainPage(report))->GetDescriptor().GetOperatorView();
    }
};

TEST_F(ReportAppPluginsTest, EachReportIsThePlugInsMainPage)
{
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.pluginID);
        corvane::IClientAppPluginAPI* plugin = Host().FindAppPlugin(report.pluginID);
        ASSERT_NE(plugin, nullptr);
        corvane::IAbstractAppUI* ui = plugin->GetAppUI();
        ASSERT_NE(ui, nullptr);
        corvane::IAbstractWidget* page = ui->GetMainWidget();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetFrameID(), QLatin1String(report.frameID));
        EXPECT_FALSE(page->GetPanelName().isEmpty());
        EXPECT_FALSE(page->GetMenuIcon().isNull());
        EXPECT_EQ(ui->GetWidgetByFrameID(report.frameID), page);
        EXPECT_EQ(ui->GetWidgetByFrameID(std::string(report.frameID) + "-other"), nullptr);
        EXPECT_TRUE(ui->GetAuxiliaryName().isEmpty()) << "no window of its own";
    }
}

TEST_F(ReportAppPluginsTest, TheControlPanelAndTheViewMenuOfferEveryReport)
{
    QVector<Corvane::CViewElement> panel;
    ASSERT_TRUE(
        Corvane::CViewElementManager::Instance()->GetViewElements(Corvane::IControlPanelManager::OperationView, panel));
    QVector<Corvane::TabSortElement> menu;
    Corvane::CViewElementManager::Instance()->GetOperationSortTabs(menu);
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.pluginID);
        const QString frameID = QString::fromLatin1(report.frameID);
        const QString pluginPID = QString::fromLatin1(report.pluginID);
        EXPECT_TRUE(std::any_of(panel.begin(), panel.end(), [&](const Corvane::CViewElement& element) {
            return element.IsKey(frameID, pluginPID) && element.GetPanelName() == MainPage(report)->GetPanelName();
        })) << "control panel";
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const Corvane::TabSortElement& tab) {
            return tab.frameID == frameID && tab.pluginPID == pluginPID;
        })) << "View menu";
    }
}

// The host builds the road-traffic page at start-up and leaves the others
// to their first opening, which the plug-in's page does on the tab's request.
TEST_F(ReportAppPluginsTest, OpeningAReportInATabShowsItsPage)
{
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.pluginID);
        EXPECT_EQ(BuiltView(report) != nullptr, report.builtAtStartUp);

        QWidget* shown = OpenInTab(report);
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->metaObject()->className(), report.pageClass);
        EXPECT_EQ(shown, BuiltView(report)) << "the descriptor's own page";
        EXPECT_EQ(OpenInTab(report), shown) << "opened again: the same tab and page";
    }
    EXPECT_EQ(m_pFrame->GetTabScene()->Count(), static_cast<int>(std::size(kReports)));
}

}  // namespace report_app_plugins_test
