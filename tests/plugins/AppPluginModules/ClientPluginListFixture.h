#pragma once

// The client's start over the client's own plug-in list, shared by the tests
// of the page plug-in modules: the host loads the modules, the page registry
// and the descriptors are built from them, and a main frame opens the pages
// in tabs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "LiveViewAppSite.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "support/BuildPaths.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace app_plugin_modules_test {

// The module loads with all its symbols, and holds neither the client's
// descriptor class nor the client's view class: it must use the client's own.
inline void ExpectModuleBindsToClient(const char* moduleFile, const char* descriptorVTable, const char* viewMetaObject)
{
    QLibrary module(corvane::test::DevicePluginDir() + QLatin1Char('/') + QLatin1String(moduleFile));
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    EXPECT_EQ(module.resolve(descriptorVTable), nullptr) << "the module has a descriptor of its own";
    EXPECT_EQ(module.resolve(viewMetaObject), nullptr) << "the module has a view of its own";
}

class CClientPluginListTest : public liveviewapp_site::LiveViewAppSiteTest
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
        ReleasePageObjects();
        LiveViewAppSiteTest::TearDown();
    }

    // What the pages' objects leave behind, released before the site goes.
    virtual void ReleasePageObjects() {}

    static Corvane::CViewStoregeManager& Registry() { return *Corvane::CViewStoregeManager::Instance(); }

    // Page: a table row of the test, with the page's pluginID and frameID.
    template <class Page>
    static corvane::IAbstractWidget* MainPage(const Page& page)
    {
        corvane::IClientAppPluginAPI* plugin = Host().FindAppPlugin(page.pluginID);
        corvane::IAbstractAppUI* ui = plugin ? plugin->GetAppUI() : nullptr;
        return ui ? ui->GetMainWidget() : nullptr;
    }

    // What the frame shows once the page's tab opened.
    template <class Page>
    QWidget* OpenInTab(const Page& page)
    {
        if (!m_pFrame)
            m_pFrame = new Corvane::CMainDragFrame(nullptr, {});
        Corvane::CCustomEvent event(Corvane::CCustomEvent::InsertTab);
        event.InsertPairData(Corvane::CCustomEvent::FrameID, QString::fromLatin1(page.frameID));
        event.InsertPairData(Corvane::CCustomEvent::PluginID, QString::fromLatin1(page.pluginID));
        QCoreApplication::sendEvent(m_pFrame, &event);
        return m_pFrame->GetPageStack()->currentWidget();
    }

    QTemporaryDir m_programDir;
    Corvane::CMainDragFrame* m_pFrame = nullptr;
};

}  // namespace app_plugin_modules_test
