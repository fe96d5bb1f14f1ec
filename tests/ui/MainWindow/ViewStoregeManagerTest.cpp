#include "ui/MainWindow/ViewStoregeManager.h"

#include <gtest/gtest.h>

#include <memory>

#include <QWidget>

#include "TestAppPlugin.h"
#include "TestPage.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/MainWindow/AbstractDialog.h"

namespace corvane::test {
namespace view_storege_manager_test {

using Corvane::AbstractWidgetParam;
using Corvane::CViewStoregeManager;

class ViewStoregeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Registry().UnInit(); }
    void TearDown() override { Registry().UnInit(); }

    static CViewStoregeManager& Registry() { return *CViewStoregeManager::Instance(); }

    // A page the registry owns (no plug-in ID).
    CTestPage* Own(CViewStoregeManager::PageList list, const char* frameID)
    {
        auto* page = new CTestPage(QString::fromLatin1(frameID), m_journal);
        Registry().Register(list, page);
        return page;
    }

    static QStringList Keys(const QVector<AbstractWidgetParam>& params)
    {
        QStringList keys;
        for (const AbstractWidgetParam& param : params)
            keys.append((param.page ? param.page->GetFrameID() : QStringLiteral("null")) + '/' + param.pluginPID);
        return keys;
    }

    QStringList m_journal;
    CLoadedAppPlugins m_plugins;
};

TEST_F(ViewStoregeManagerTest, InitWithoutPluginsRegistersTheBuiltInPagesInOrder)
{
    m_plugins.Load({});
    Registry().Init();
    Registry().Init();  // a second start-up adds nothing

    QVector<AbstractWidgetParam> params;
    Registry().GetAllAbstractWidgetParams(params);
    EXPECT_EQ(Keys(params),
              (QStringList{"ResourceManagement/", "EventManagement/", "RecordSchedule/", "AccountManagement/",
                           "LocalLog/", "SystemOption/", "AlarmEvent/", "ControlPanel/"}));
    Registry().GetAllOperationAbstractWidgetParams(params);
    EXPECT_TRUE(params.isEmpty());
    Registry().GetAllManagerAbstractWidgetParams(params);
    EXPECT_EQ(params.size(), 6);
    EXPECT_NE(dynamic_cast<Corvane::CAbstractDialog*>(params.last().page), nullptr) << "system options: a dialog";
    Registry().GetAllOtherAbstractWidgetParams(params);
    ASSERT_EQ(params.size(), 2);
    // The alarm panel is its own view, kept hidden until the main window adopts it.
    auto* alarm = dynamic_cast<Corvane::CAlarmEvent*>(params.first().page);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->GetOperatorView(), alarm);
    EXPECT_TRUE(alarm->isHidden());
}

TEST_F(ViewStoregeManagerTest, InitCollectsTheMainPageOfEveryPluginWithUserInterface)
{
    CTestPage mainA(QStringLiteral("MapMain"), m_journal);
    CTestAppPlugin withPage("PluginA", &mainA, m_journal);
    CTestAppPlugin withoutUI("PluginB", nullptr, m_journal, false);
    CTestAppPlugin withoutPage("PluginC", nullptr, m_journal);
    m_plugins.Load({{&withPage, true}, {&withoutUI, true}, {&withoutPage, false}});
    Registry().Init();

    QVector<AbstractWidgetParam> params;
    Registry().GetAllOperationAbstractWidgetParams(params);
    EXPECT_EQ(Keys(params), (QStringList{"MapMain/PluginA", "null/PluginC"}));
    QVector<IAbstractWidget*> pages;
    Registry().GetAllAbstractWidgets(pages);
    ASSERT_EQ(pages.size(), 10);
    EXPECT_EQ(pages.mid(0, 2), (QVector<IAbstractWidget*>{&mainA, nullptr})) << "operation list first, null kept";
}

TEST_F(ViewStoregeManagerTest, PagesComeInOperationManagerOtherOrderWithNullPagesKept)
{
    CTestPage plugin(QStringLiteral("PluginMain"), m_journal);
    CTestPage* alarm = Own(CViewStoregeManager::OtherList, "AlarmEvent");
    CTestPage* accounts = Own(CViewStoregeManager::ManagerList, "AccountManagement");
    Registry().Register(CViewStoregeManager::OperationList, &plugin, QStringLiteral("PluginA"));
    Registry().Register(CViewStoregeManager::OperationList, nullptr, QStringLiteral("PluginWithoutPage"));
    CTestPage* log = Own(CViewStoregeManager::ManagerList, "LocalLog");

    QVector<IAbstractWidget*> pages{alarm};
    Registry().GetAllAbstractWidgets(pages);
    EXPECT_EQ(pages, (QVector<IAbstractWidget*>{&plugin, nullptr, accounts, log, alarm}))
        << "the vector is emptied first";

    m_journal.clear();
    Registry().CloseAllFrame();
    EXPECT_EQ(m_journal,
              (QStringList{"PluginMain:Close", "AccountManagement:Close", "LocalLog:Close", "AlarmEvent:Close"}));
}

TEST_F(ViewStoregeManagerTest, InitGuiBuildsEveryPageButThoseThatBuildThemselves)
{
    for (const char* frame :
         {"HeatMap", "PeopleCounting", "Counting", "FaceCapture", "WaitInLineDetection", "counting", "LocalLog"})
        Own(CViewStoregeManager::ManagerList, frame);
    Registry().Register(CViewStoregeManager::OtherList, nullptr);

    Registry().InitGui();

    EXPECT_EQ(m_journal, (QStringList{"counting:InitUi", "LocalLog:InitUi"}));
}

TEST_F(ViewStoregeManagerTest, UnInitDeletesOnlyItsOwnPagesAndEmptiesTheLists)
{
    auto plugin = std::make_unique<CTestPage>(QStringLiteral("PluginMain"), m_journal);
    Registry().Register(CViewStoregeManager::OperationList, plugin.get(), QStringLiteral("PluginA"));
    Own(CViewStoregeManager::ManagerList, "AccountManagement");
    Own(CViewStoregeManager::OtherList, "ControlPanel");
    Registry().Register(CViewStoregeManager::OtherList, nullptr);

    Registry().UnInit();

    EXPECT_EQ(m_journal, (QStringList{"AccountManagement:Deleted", "ControlPanel:Deleted"}));
    QVector<IAbstractWidget*> pages;
    Registry().GetAllAbstractWidgets(pages);
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_EQ(Registry().GetAbstractWidget(QStringLiteral("ControlPanel"), QString()), nullptr);
}

TEST_F(ViewStoregeManagerTest, UnInitLeavesAPageWidgetThatItsWindowAlreadyDeleted)
{
    m_plugins.Load({});
    Registry().Init();
    {
        // The main window holds the alarm strip and takes it along when it goes first.
        QWidget window;
        Registry().GetAbstractWidget(QStringLiteral("AlarmEvent"), QString())->GetOperatorView()->setParent(&window);
    }
    Registry().UnInit();
    EXPECT_EQ(Registry().GetAbstractWidget(QStringLiteral("AlarmEvent"), QString()), nullptr);
}

TEST_F(ViewStoregeManagerTest, PagesAreFoundByKeyAndPluginsAreAskedOnce)
{
    CTestPage main(QStringLiteral("MapMain"), m_journal);
    CTestPage extra(QStringLiteral("Extra"), m_journal);
    CTestPage window(QStringLiteral("MapWindow"), m_journal);
    CTestAppPlugin plugin("PluginA", &main, m_journal);
    plugin.AddPage("Extra", &extra);
    plugin.AddPage("", &window);  // offered for the plug-in's own window
    CTestAppPlugin withoutUI("PluginB", nullptr, m_journal, false);
    m_plugins.Load({{&withoutUI, true}, {&plugin, true}});
    Registry().Init();
    IAbstractWidget* controlPanel = Registry().GetAbstractWidget(QStringLiteral("ControlPanel"), QString());
    ASSERT_NE(controlPanel, nullptr);
    EXPECT_EQ(controlPanel->GetFrameID(), QStringLiteral("ControlPanel"));

    const struct
    {
        const char* name;
        QString frameID;
        QString pluginPID;
        IAbstractWidget* page;
        QStringList calls;
    } cases[] = {
        {"registered main page", "MapMain", "PluginA", &main, {}},
        {"built-in key under a plug-in", "ControlPanel", "PluginA", nullptr, {"PluginA:Asked ControlPanel"}},
        {"further page, first time", "Extra", "PluginA", &extra, {"PluginA:Asked Extra", "Extra:InitUi"}},
        {"further page, again", "Extra", "PluginA", &extra, {}},
        {"plug-in page without plug-in ID", "Extra", "", nullptr, {}},
        {"plug-in without user interface", "Extra", "PluginB", nullptr, {}},
        {"unknown plug-in", "MapMain", "PluginZ", nullptr, {}},
        {"own window page, first time", "", "PluginA", &window, {"PluginA:Asked ", "MapWindow:InitUi"}},
        {"own window page, again", "", "PluginA", &window, {"PluginA:Asked "}},
        {"own window page by its frame ID", "MapWindow", "PluginA", &window, {}},
    };
    for (const auto& c : cases) {
        m_journal.clear();
        EXPECT_EQ(Registry().GetAbstractWidget(c.frameID, c.pluginPID), c.page) << c.name;
        EXPECT_EQ(m_journal, c.calls) << c.name;
    }
    // Pages found on demand are listed once each, after the main pages.
    QVector<AbstractWidgetParam> params;
    Registry().GetAllOperationAbstractWidgetParams(params);
    EXPECT_EQ(Keys(params), (QStringList{"MapMain/PluginA", "Extra/PluginA", "MapWindow/PluginA"}));
}

TEST_F(ViewStoregeManagerTest, WorkStateGoesToThePluginsWithUserInterface)
{
    CTestAppPlugin first("PluginA", nullptr, m_journal);
    CTestAppPlugin withoutUI("PluginB", nullptr, m_journal, false);
    CTestAppPlugin last("PluginC", nullptr, m_journal);
    m_plugins.Load({{&first, true}, {&withoutUI, true}, {&last, true}});

    Registry().SaveAllFrameWorkState();
    Registry().RestoreAllFrameWorkState();
    Registry().RestorePluginWorkState(QStringLiteral("PluginC"));
    Registry().RestorePluginWorkState(QStringLiteral("PluginB"));
    Registry().RestorePluginWorkState(QStringLiteral("pluginc"));

    EXPECT_EQ(m_journal,
              (QStringList{"PluginA:Save", "PluginC:Save", "PluginA:Restore", "PluginC:Restore", "PluginC:Restore"}));
}

}  // namespace view_storege_manager_test
}  // namespace corvane::test
