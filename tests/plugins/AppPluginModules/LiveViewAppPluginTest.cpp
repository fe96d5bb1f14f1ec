// The plug-in module as the client loads it: through the plug-in host, bound
// to the symbols of the executable, which holds the one copy of every
// library and singleton the pages use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTreeView>

#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "LiveViewApp/LiveViewView.h"
#include "LiveViewAppSite.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "support/BuildPaths.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

#if defined(__SANITIZE_ADDRESS__)
// This test program links the pages' library for the pages' own tests and
// also loads the module, which holds that library too: the loader binds the
// module to the program's copy, but AddressSanitizer still sees each of the
// pages' globals registered twice. In the client, which does not link the
// pages, there is one copy; here the check for it is off.
extern "C" const char* __asan_default_options()
{
    return "detect_odr_violation=0";
}
#endif

namespace live_view_app_plugin_test {

using ::testing::ElementsAre;

QString ModulePath()
{
    return corvane::test::DevicePluginDir() + QStringLiteral("/LiveViewAppPlugin.so");
}

// The resource trees' site, with the host started again over a plug-in list
// that names the device plug-ins and the application plug-in, as the
// client's own list does.
class LiveViewAppPluginTest : public liveviewapp_site::LiveViewAppSiteTest
{
protected:
    void SetUp() override
    {
        LiveViewAppSiteTest::SetUp();
        // Stopped as at the end of a run, the host loads the tree again as at a start.
        Host().Uninit();
        corvane::test::CRunningLoops::Flush();
        Tree().UninitManager();
        ASSERT_TRUE(m_programDir.isValid());
        ASSERT_TRUE(QFile::link(corvane::test::DevicePluginDir(), m_programDir.filePath(QStringLiteral("plugins"))));
        QFile list(m_programDir.filePath(QStringLiteral("Plugin.xml")));
        ASSERT_TRUE(QFile::copy(corvane::test::SourcePath(QStringLiteral("resources/Plugin.xml")), list.fileName()));
        Host().SetProgramDirectory(m_programDir.path().toStdString());
        Host().Init();
        corvane::test::CRunningLoops::Flush();
        InitClient();
        Deliver();
    }

    // The module's page made its view in the process-wide view manager, which
    // outlives the test.
    void TearDown() override
    {
        corvane::CViewManagerDelegate views;
        std::vector<corvane::ViewStruct> custom;
        views.GetAllCustomViews(custom);
        for (const corvane::ViewStruct& view : custom)
            views.DeleteView(view.ID);
        LiveViewAppSiteTest::TearDown();
    }

    corvane::IClientAppPluginAPI* LoadedPlugin() const { return Host().FindAppPlugin("LiveViewPlugin"); }

    QTemporaryDir m_programDir;
};

TEST(LiveViewAppModuleTest, EverySymbolTheModuleNeedsIsInTheClient)
{
    QLibrary module(ModulePath());
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    EXPECT_TRUE(module.load()) << module.errorString().toStdString();
}

// The classes the pages use are the client's: the module defines none of
// them. (The loader binds the module to the client's copy first, which would
// hide a second copy from every other test.)
TEST(LiveViewAppModuleTest, TheModuleHoldsNoCopyOfTheClientsClasses)
{
    struct Class
    {
        const char* symbol;
        const void* client;
    };
    const Class classes[] = {
        {"_ZN17CStreamPlayWindow16staticMetaObjectE", &CStreamPlayWindow::staticMetaObject},
        {"_ZN15CorvaPlayWindow29CBaseCameraPlaybackController16staticMetaObjectE",
         &CorvaPlayWindow::CBaseCameraPlaybackController::staticMetaObject},
        {"_ZN8Dataloom17CEncodeLogicModel16staticMetaObjectE", &Dataloom::CEncodeLogicModel::staticMetaObject},
        {"_ZN15CTreeViewWidget16staticMetaObjectE", &CTreeViewWidget::staticMetaObject},
    };
    QLibrary module(ModulePath());
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    for (const Class& c : classes) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(dlsym(RTLD_DEFAULT, c.symbol), c.client) << "the client exports it";
        EXPECT_EQ(module.resolve(c.symbol), nullptr) << "the module has a copy of its own";
    }
}

TEST_F(LiveViewAppPluginTest, TheHostLoadsThePluginWhichServesBothPages)
{
    corvane::IClientAppPluginAPI* plugin = LoadedPlugin();
    ASSERT_NE(plugin, nullptr);
    corvane::IAbstractAppUI* ui = plugin->GetAppUI();
    ASSERT_NE(ui, nullptr);

    corvane::IAbstractWidget* live = ui->GetMainWidget();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetFrameID(), QStringLiteral("PrimaryLiveView"));
    EXPECT_EQ(live->GetPanelName(), QStringLiteral("Main View"));
    EXPECT_EQ(ui->GetWidgetByFrameID("PrimaryLiveView"), live);

    corvane::IAbstractWidget* playback = ui->GetWidgetByFrameID("Playback");
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(playback->GetFrameID(), QStringLiteral("Playback"));
    EXPECT_EQ(ui->GetWidgetByFrameID(""), playback) << "the page of the plug-in's own window";
    EXPECT_EQ(ui->GetAuxiliaryName(), QStringLiteral("Playback"));
    EXPECT_EQ(ui->GetWidgetByFrameID("Counting"), nullptr);

    for (corvane::IAbstractWidget* page : {live, playback}) {
        SCOPED_TRACE(page->GetFrameID().toStdString());
        EXPECT_FALSE(page->GetPanelIcon().isNull());
        EXPECT_FALSE(page->GetTabIcon().isNull());
        page->InitUi();
        ASSERT_NE(page->GetOperatorView(), nullptr);
        EXPECT_FALSE(page->IsWorking());
    }
    EXPECT_EQ(live->GetOperatorView()->objectName(), QStringLiteral("m_pLiveViewPage"));
    EXPECT_EQ(playback->GetOperatorView()->objectName(), QStringLiteral("m_pPlaybackPage"));
}

// The module's window plays a camera of the host's group tree under the
// rights of the client controller the test started: with a second copy of
// the controller in the module, that copy would know no operator and refuse.
TEST_F(LiveViewAppPluginTest, TheModulesPagesWorkOnTheClientsOwnObjects)
{
    corvane::IAbstractWidget* live = LoadedPlugin()->GetAppUI()->GetMainWidget();
    live->InitUi();
    auto* view = static_cast<LiveViewApp::CLiveViewView*>(live->GetOperatorView());
    view->resize(800, 600);
    view->show();
    Deliver();
    EXPECT_GT(view->CameraView()->model()->rowCount(), 0) << "the host's groups";

    const unsigned int gate = CameraID("Gate_Yard Recorder");
    ASSERT_TRUE(view->StartLiveView(gate, 0));
    Advance(liveviewapp_site::kConnectDelayMs);
    EXPECT_EQ(view->PlayingCamera(0), gate);
    EXPECT_TRUE(live->IsWorking());
    EXPECT_THAT(m_log.Types(), ElementsAre(200)) << "logged through the client's operation log";

    Host().Uninit();
    EXPECT_EQ(LoadedPlugin(), nullptr);
    EXPECT_THAT(m_log.Types(), ElementsAre(200, 201)) << "unloading stops the live view";
}

}  // namespace live_view_app_plugin_test
