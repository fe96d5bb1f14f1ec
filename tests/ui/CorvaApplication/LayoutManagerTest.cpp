#include "ui/CorvaApplication/LayoutManager.h"

#include <gtest/gtest.h>

#include <functional>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>

#include "StartUpFilesTest.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "ui/CorvaApplication/DefaultClientTitleAPI.h"
#include "ui/CorvaApplication/IClientControlPanelAPI.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/IClientTabSceneAPI.h"
#include "ui/CorvaApplication/IClientTitleAPI.h"
#include "ui/CorvaApplication/ILayoutPlugin.h"

namespace corvane::test {
namespace layout_manager_test {

using Corvane::CLayoutManager;
using Corvane::ILayoutPlugin;

const QString kPluginDir = UiTestPluginDir();

QString BuiltPlugin(const char* name)
{
    return kPluginDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so");
}

ILayoutPlugin* PluginAt(const QString& path)
{
    return qobject_cast<ILayoutPlugin*>(QPluginLoader(path).instance());
}

class LayoutManagerTest : public StartUpFilesTest
{
protected:
    void TearDown() override
    {
        CLayoutManager::ReleaseInstance();
        StartUpFilesTest::TearDown();
    }

    static CLayoutManager& Manager() { return *CLayoutManager::Instance(); }

    // A copy of a built plug-in in the program's layout plug-in folder.
    QString Install(const char* name, const QString& as = QString())
    {
        const QString target =
            ProgramFile("plugins/layouts/" + (as.isEmpty() ? QString::fromLatin1(name) + ".so" : as));
        QDir().mkpath(QFileInfo(target).absolutePath());
        EXPECT_TRUE(QFile::copy(BuiltPlugin(name), target));
        return target;
    }

    void InitWithLayout(const QString& name)
    {
        LoadClientConfig({{Name(8), name}});
        Manager().Init();
    }

    bool UsesDefaults() const
    {
        return Manager().GetMenuBar() != nullptr && Manager().GetClientTabSceneAPI()->GetTabStyle() == 2 &&
               Manager().GetClientTabSceneAPI()->GetTabBarOrientation() == 0;
    }
};

TEST_F(LayoutManagerTest, WithoutAPluginTheDefaultsAreUsed)
{
    struct Case
    {
        const char* what;
        std::optional<QString> layoutName;
    };
    Install("TestLayoutComplete");
    const Case cases[] = {
        {"no entry", std::nullopt},
        {"an empty name", QString("")},
        {"a name no plug-in offers", QString("OtherdeckPlugin")},
        {"names are case-sensitive", QString("stepdeckplugin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadClientConfig(c.layoutName ? ConfigValues{{Name(8), *c.layoutName}} : ConfigValues{});
        Manager().Init();
        EXPECT_TRUE(Manager().IsInit());
        EXPECT_TRUE(UsesDefaults());
        EXPECT_NE(Manager().GetClientMainWindowAPI(), nullptr);
        EXPECT_NE(Manager().GetClientControlPanelAPI(), nullptr);
        EXPECT_EQ(Manager().GetClientTitleAPI(), Manager().GetClientTitleAPI()) << "one default, made once";
        CLayoutManager::ReleaseInstance();
    }
}

TEST_F(LayoutManagerTest, ANamedPluginInTheProgramsFolderSuppliesTheLayouts)
{
    for (bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "library loaded by another part first" : "library not loaded yet");
        const QString path = Install("TestLayoutComplete", loadedBefore ? "second.so" : "first.so");
        ILayoutPlugin* loaded = loadedBefore ? PluginAt(path) : nullptr;
        InitWithLayout("StepdeckPlugin");

        ILayoutPlugin* plugin = PluginAt(path);
        ASSERT_NE(plugin, nullptr);
        if (loadedBefore) {
            EXPECT_EQ(plugin, loaded);
        }
        EXPECT_EQ(Manager().GetClientMainWindowAPI(), plugin->GetClientMainWindowAPI());
        EXPECT_EQ(Manager().GetClientTitleAPI(), plugin->GetClientTitleAPI());
        EXPECT_EQ(Manager().GetClientTabSceneAPI(), plugin->GetClientTabSceneAPI());
        EXPECT_EQ(Manager().GetClientControlPanelAPI(), plugin->GetClientControlPanelAPI());
        EXPECT_EQ(Manager().GetMenuBar(), nullptr);
        CLayoutManager::ReleaseInstance();
        QDir(ProgramFile("plugins")).removeRecursively();
    }
}

TEST_F(LayoutManagerTest, WhatAPluginLeavesOutComesFromTheDefaults)
{
    const QString path = Install("TestLayoutPartial");
    Install("TestLayoutComplete");
    InitWithLayout("BlankdeckPlugin");
    ILayoutPlugin* plugin = PluginAt(path);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(Manager().GetClientMainWindowAPI(), plugin->GetClientMainWindowAPI());
    EXPECT_EQ(Manager().GetClientControlPanelAPI(), plugin->GetClientControlPanelAPI());
    EXPECT_NE(dynamic_cast<Corvane::CDefaultClientTitleAPI*>(Manager().GetClientTitleAPI()), nullptr);
    EXPECT_TRUE(UsesDefaults());
}

TEST_F(LayoutManagerTest, InitRunsOnceUntilUnInit)
{
    InitWithLayout("OtherdeckPlugin");
    Install("TestLayoutComplete");
    LoadClientConfig({{Name(8), "StepdeckPlugin"}});
    Manager().Init();
    EXPECT_TRUE(UsesDefaults()) << "a second Init looks at nothing";

    Manager().UnInit();
    EXPECT_FALSE(Manager().IsInit());
    Manager().Init();
    EXPECT_EQ(Manager().GetMenuBar(), nullptr);
}

TEST_F(LayoutManagerTest, PluginsAreLoadedFromTheProgramsOwnFolderOnly)
{
    struct Case
    {
        const char* what;
        std::function<QString()> arrange;  // gives the folder to search
        const char* logged;
    };
    const Case cases[] = {
        {"another folder holding the plug-in",
         [this] {
             WriteFile(DataFile("plugins/layouts/.keep"), "");
             QFile::copy(BuiltPlugin("TestLayoutComplete"), DataFile("plugins/layouts/TestLayoutComplete.so"));
             return DataFile("plugins/layouts");
         },
         "Layout plug-ins are not loaded from"},
        {"a folder that only names the plug-in folder on its way",
         [this] {
             QDir().mkpath(ProgramFile("plugins/layouts"));
             QDir().mkpath(ProgramFile("other"));
             QFile::copy(BuiltPlugin("TestLayoutComplete"), ProgramFile("other/TestLayoutComplete.so"));
             return ProgramFile("plugins/layouts/../../other");
         },
         "Layout plug-ins are not loaded from"},
        {"a link in the plug-in folder leading out of it",
         [this] {
             QDir().mkpath(ProgramFile("plugins/layouts"));
             QFile::link(BuiltPlugin("TestLayoutComplete"), ProgramFile("plugins/layouts/linked.so"));
             return CLayoutManager::LayoutPluginFolder();
         },
         "leads out of the plug-in folder"},
        {"a program folder inside the data directory",
         [this] {
             Corvane::SetProgramDirectory(DataDir());
             QDir().mkpath(DataFile("plugins/layouts"));
             QFile::copy(BuiltPlugin("TestLayoutComplete"), DataFile("plugins/layouts/TestLayoutComplete.so"));
             return CLayoutManager::LayoutPluginFolder();
         },
         "not loaded from the data directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = c.arrange();
        LogCapture log;
        EXPECT_EQ(CLayoutManager::FindLayoutPlugin("StepdeckPlugin", folder), nullptr);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        Corvane::SetProgramDirectory(ProgramFile(""));
        QDir(ProgramFile("plugins")).removeRecursively();
        QDir(ProgramFile("other")).removeRecursively();
    }
}

TEST_F(LayoutManagerTest, DefaultMainWindowKeepsItsGridWhenTheAccessControlClientComesAndGoes)
{
    QWidget window;
    window.resize(800, 600);
    auto* title = new QWidget(&window);
    auto* tabBar = new QWidget(&window);
    auto* pages = new QWidget(&window);
    const QMap<int, QWidget*> parts{{1, title}, {2, tabBar}, {3, pages}};
    Corvane::IClientMainWindowAPI* layout = Manager().GetClientMainWindowAPI();

    layout->LayoutMainWindow(&window, parts, Corvane::IClientMainWindowAPI::ClientPages);
    auto* grid = qobject_cast<QGridLayout*>(window.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), title);
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget(), tabBar);
    EXPECT_EQ(grid->itemAtPosition(2, 0)->widget(), pages);
    EXPECT_EQ(grid->itemAtPosition(2, 1)->widget(), pages);
    EXPECT_EQ(grid->itemAtPosition(0, 0), nullptr);
    EXPECT_EQ(grid->contentsMargins(), QMargins(1, 0, 1, 1));

    layout->LayoutMainWindow(&window, parts, Corvane::IClientMainWindowAPI::PortalisSystem);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(title->geometry(), QRect(QPoint(1, 0), QPoint(798, 29)));
    EXPECT_TRUE(tabBar->isHidden());
    EXPECT_TRUE(pages->isHidden());

    layout->LayoutMainWindow(&window, parts, Corvane::IClientMainWindowAPI::ClientPages);
    EXPECT_EQ(window.layout(), grid);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(grid->count(), 3) << "the parts are not added twice";
    EXPECT_TRUE(pages->isHidden()) << "showing them again is the caller's";
}

TEST_F(LayoutManagerTest, DefaultTitleMenusPutSystemSwitchingFirstAndShowTheListedOnes)
{
    QMenu file("file"), system("system"), view("view"), tool("tool"), help("help"), switching("switching");
    auto titles = [](QWidget* bar) {
        QStringList names;
        for (QAction* action : bar->actions())
            names.append(action->text());
        return names;
    };
    Corvane::IClientTitleAPI* title = Manager().GetClientTitleAPI();
    QWidget* bar = Manager().GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimumWidth(), 250);

    title->SetTitleMenus({{5, &help}, {3, &view}, {1, &file}, {4, &tool}, {2, &system}});
    EXPECT_EQ(titles(bar), QStringList({"file", "system", "view", "tool", "help"}));

    title->ShowTitleMenus({});
    title->SetTitleMenus({{1, &file}, {6, &switching}, {5, &help}});
    EXPECT_EQ(titles(bar), QStringList({"switching", "file", "help"}));

    title->ShowTitleMenus({3, 1, 6});
    EXPECT_EQ(titles(bar), QStringList({"file", "switching"})) << "menus set before are forgotten";
}

TEST_F(LayoutManagerTest, DefaultTitleBarsCentreTheTextAndLineUpTheButtons)
{
    QWidget title;
    QMap<int, QWidget*> parts;
    for (int key = 2; key <= 6; ++key)
        parts.insert(key, new QWidget(&title));
    Manager().GetClientTitleAPI()->LayoutMainTitle(&title, parts);
    auto* row = qobject_cast<QHBoxLayout*>(title.layout());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->contentsMargins(), QMargins(1, 0, 4, 0));
    ASSERT_EQ(row->count(), 7);
    EXPECT_EQ(row->itemAt(0)->widget(), parts[2]);
    EXPECT_EQ(row->itemAt(0)->alignment(), Qt::AlignCenter);
    EXPECT_EQ(row->stretch(0), 1);
    EXPECT_EQ(row->itemAt(1)->widget(), parts[3]);
    EXPECT_EQ(row->itemAt(2)->spacerItem()->sizeHint(), QSize(5, 1));
    EXPECT_EQ(row->itemAt(3)->widget(), parts[4]);
    EXPECT_NE(row->itemAt(4)->spacerItem(), nullptr);
    EXPECT_EQ(row->itemAt(5)->widget(), parts[5]);
    EXPECT_EQ(row->itemAt(6)->widget(), parts[6]);

    QWidget auxiliary;
    auto* text = new QWidget(&auxiliary);
    auto* last = new QWidget(&auxiliary);
    Manager().GetClientTitleAPI()->LayoutAuxiliaryTitle(&auxiliary, {{2, text}, {6, last}});
    ASSERT_EQ(auxiliary.layout()->count(), 3);
    EXPECT_EQ(auxiliary.layout()->itemAt(1)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(auxiliary.layout()->itemAt(2)->widget(), last);

    Manager().GetClientTitleAPI()->LayoutMainTitle(nullptr, {{2, text}});
}

TEST_F(LayoutManagerTest, DefaultControlPanelClosesItsHomeFrameOnce)
{
    Corvane::IClientControlPanelAPI* panel = Manager().GetClientControlPanelAPI();
    QPointer<QWidget> view = panel->GetOperatorView();
    ASSERT_NE(view, nullptr);
    panel->InitUi();
    panel->SetControlPanelManager(nullptr);
    panel->Close();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(panel->GetOperatorView(), nullptr);
    panel->Close();
    panel->SetControlPanelManager(nullptr);
}

}  // namespace layout_manager_test
}  // namespace corvane::test
