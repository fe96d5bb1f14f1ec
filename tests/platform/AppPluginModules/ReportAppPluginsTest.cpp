// The report plug-in modules as the client loads them: one per report, each
// handing the client's own page descriptor to the page host, so that the
// control panel and the View menu offer the report and its tab opens it.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWidget>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TabScene.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "LiveViewAppSite.h"
#include "ReportApp/ReportPage.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "support/BuildPaths.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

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
};

QString ModulePath(const Report& report)
{
    return corvane::test::DevicePluginDir() + QLatin1Char('/') + QLatin1String(report.module);
}

TEST(ReportAppModuleTest, EachModuleBindsToTheClientsDescriptorAndPage)
{
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.module);
        QLibrary module(ModulePath(report));
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        ASSERT_TRUE(module.load()) << module.errorString().toStdString();
        EXPECT_EQ(module.resolve(report.descriptorVTable), nullptr) << "the module has a descriptor of its own";
        EXPECT_EQ(module.resolve(report.pageMetaObject), nullptr) << "the module has a page of its own";
    }
}

// The client's start over the client's own plug-in list: the host loads the
// modules, the page registry and the descriptors are built from them.
class ReportAppPluginsTest : public liveviewapp_site::LiveViewAppSiteTest
{
protected:
    void SetUp() override
    {
        LiveViewAppSiteTest::SetUp();
        Host().Uninit();
        corvane::test::CRunningLoops::Flush();
        Tree().UninitManager();
        ASSERT_TRUE(m_programDir.isValid());
        ASSERT_TRUE(QFile::link(corvane::test::DevicePluginDir(), m_programDir.filePath(QStringLiteral("plugins"))));
        ASSERT_TRUE(QFile::copy(corvane::test::SourcePath(QStringLiteral("resources/Plugin.xml")),
                                m_programDir.filePath(QStringLiteral("Plugin.xml"))));
        Host().SetProgramDirectory(m_programDir.path().toStdString());
        Host().Init();
        corvane::test::CRunningLoops::Flush();
        InitClient();
        Deliver();
        Registry().Init();
        Corvane::CViewElementManager::Instance()->Init();
        Registry().InitGui();
    }

    void TearDown() override
    {
        delete m_pFrame;
        Registry().UnInit();
        Corvane::CViewElementManager::ReleaseInstance();
        Corvane::CViewStoregeManager::ReleaseInstance();
        Corvane::CClientRestoreManager::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::ReleaseInstance();
        // As the client does before its group manager goes: the report tree listens to it.
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CRoadTrafficSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CFaceCaptureSearchManager>::ReleaseInstance();
        LiveViewAppSiteTest::TearDown();
    }

    static Corvane::CViewStoregeManager& Registry() { return *Corvane::CViewStoregeManager::Instance(); }

    static corvane::IAbstractWidget* MainPage(const Report& report)
    {
        corvane::IClientAppPluginAPI* plugin = Host().FindAppPlugin(report.pluginID);
        corvane::IAbstractAppUI* ui = plugin ? plugin->GetAppUI() : nullptr;
        return ui ? ui->GetMainWidget() : nullptr;
    }

    // The page's view as its descriptor holds it, without building it.
    static QWidget* BuiltView(const Report& report)
    {
        return static_cast<ReportApp::CReportPage*>(MainPage(report))->GetDescriptor().GetOperatorView();
    }

    QWidget* OpenInTab(const Report& report)
    {
        if (!m_pFrame)
            m_pFrame = new Corvane::CMainDragFrame(nullptr, {});
        Corvane::CCustomEvent event(Corvane::CCustomEvent::InsertTab);
        event.InsertPairData(Corvane::CCustomEvent::FrameID, QString::fromLatin1(report.frameID));
        event.InsertPairData(Corvane::CCustomEvent::PluginID, QString::fromLatin1(report.pluginID));
        QCoreApplication::sendEvent(m_pFrame, &event);
        return m_pFrame->GetPageStack()->currentWidget();
    }

    QTemporaryDir m_programDir;
    Corvane::CMainDragFrame* m_pFrame = nullptr;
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
        EXPECT_EQ(ui->GetWidgetByFrameID("Counting"), nullptr);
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

// The host builds the road-traffic page at start-up and leaves the other two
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
    EXPECT_EQ(m_pFrame->GetTabScene()->Count(), 3);
}

}  // namespace report_app_plugins_test
