#include "ui/MainWindow/ViewElementManager.h"

#include <gtest/gtest.h>

#include <QImage>

#include "TestAppPlugin.h"
#include "TestPage.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace corvane::test {
namespace view_element_manager_test {

using Corvane::AuxiliaryElement;
using Corvane::CViewElement;
using Corvane::CViewElementManager;
using Corvane::CViewStoregeManager;
using Corvane::IControlPanelManager;
using Corvane::TabSortElement;

const QStringList kBuiltInPages{"ResourceManagement", "EventManagement", "RecordSchedule", "AccountManagement",
                                "LocalLog",           "SystemOption",    "AlarmEvent",     "ControlPanel"};

class ViewElementManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CViewStoregeManager::Instance()->UnInit();
        CViewElementManager::ReleaseInstance();
    }
    void TearDown() override
    {
        CViewElementManager::ReleaseInstance();
        CViewStoregeManager::Instance()->UnInit();
    }

    static CViewElementManager& Descriptors() { return *CViewElementManager::Instance(); }

    // Start-up: the registry, then the descriptors.
    static void StartUp()
    {
        CViewStoregeManager::Instance()->Init();
        Descriptors().Init();
    }

    static QStringList Keys(const QVector<CViewElement>& elements)
    {
        QStringList keys;
        for (const CViewElement& element : elements)
            keys.append(element.GetPluginPID().isEmpty() ? element.GetFrameID()
                                                         : element.GetFrameID() + '/' + element.GetPluginPID());
        return keys;
    }

    static QStringList Keys(const QVector<TabSortElement>& elements)
    {
        QStringList keys;
        for (const TabSortElement& element : elements)
            keys.append(element.frameID + '/' + element.pluginPID + (element.fixed ? " fixed" : ""));
        return keys;
    }

    QStringList m_journal;
    CLoadedAppPlugins m_plugins;
};

TEST_F(ViewElementManagerTest, WithoutPluginsTheAlarmPageStandsAfterTheManagementPages)
{
    m_plugins.Load({});
    StartUp();

    QVector<CViewElement> elements;
    Descriptors().GetAllViewElements(elements);
    EXPECT_EQ(Keys(elements), kBuiltInPages);
    QVector<TabSortElement> tabs;
    Descriptors().GetOperationSortTabs(tabs);
    EXPECT_EQ(Keys(tabs), QStringList{"ControlPanel/ fixed"});
    QVector<AuxiliaryElement> windows{AuxiliaryElement()};
    Descriptors().GetAllAuxiliaryElements(windows);
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(ViewElementManagerTest, PluginPagesComeFirstAndTheAlarmPageStandsEighth)
{
    CTestPage mapPage(QStringLiteral("Map"), m_journal);
    CTestPage wallPage(QStringLiteral("Wall"), m_journal);
    CTestAppPlugin map("MapPlugin", &mapPage, m_journal);
    CTestAppPlugin withoutUI("QuietPlugin", nullptr, m_journal, false);
    CTestAppPlugin wall("WallPlugin", &wallPage, m_journal);
    CTestAppPlugin withoutPage("EmptyPlugin", nullptr, m_journal);
    m_plugins.Load({{&map, true}, {&withoutUI, true}, {&wall, false}, {&withoutPage, false}});
    StartUp();

    QVector<CViewElement> elements;
    Descriptors().GetAllViewElements(elements);
    EXPECT_EQ(Keys(elements), (QStringList{"Map/MapPlugin", "Wall/WallPlugin", "ResourceManagement", "EventManagement",
                                           "RecordSchedule", "AccountManagement", "LocalLog", "AlarmEvent",
                                           "SystemOption", "ControlPanel"}));
    // A plug-in that may not be dragged keeps its tab in place.
    QVector<TabSortElement> tabs;
    Descriptors().GetOperationSortTabs(tabs);
    EXPECT_EQ(Keys(tabs), (QStringList{"ControlPanel/ fixed", "Map/MapPlugin", "Wall/WallPlugin fixed"}));

    const struct
    {
        const char* frameID;
        const char* pluginPID;
        bool fixed;
    } cases[] = {
        {"ControlPanel", "", true},        {"Wall", "WallPlugin", true},         {"Map", "MapPlugin", false},
        {"ResourceManagement", "", false}, {"ControlPanel", "MapPlugin", false}, {"Wall", "", false},
        {"wall", "WallPlugin", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Descriptors().IsFixed(c.frameID, c.pluginPID), c.fixed) << c.frameID << '/' << c.pluginPID;
}

TEST_F(ViewElementManagerTest, DescriptorsCopyThePageWhenTheyAreMade)
{
    auto* accounts = new CTestPage(QStringLiteral("AccountManagement"), m_journal);
    accounts->SetName(QStringLiteral("Accounts"));
    CViewStoregeManager::Instance()->Register(CViewStoregeManager::ManagerList, accounts);
    CTestPage alarm(QStringLiteral("AlarmEvent"), m_journal);
    CTestPage plugin(QStringLiteral("Map"), m_journal);
    m_plugins.Load({});
    Descriptors().Init();
    Descriptors().AddViewElement(&alarm, QString());
    Descriptors().AddViewElement(&plugin, QStringLiteral("MapPlugin"));
    Descriptors().AddViewElement(&plugin, QStringLiteral("MapPlugin"));  // the same key once only
    Descriptors().AddViewElement(nullptr, QString());
    accounts->SetName(QStringLiteral("Users"));

    const CViewElement* stored = Descriptors().GetViewElement(QStringLiteral("AccountManagement"), QString());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetTabName(), QStringLiteral("Accounts"));
    EXPECT_TRUE(Descriptors().HasViewElement(QStringLiteral("Map"), QStringLiteral("MapPlugin")));
    EXPECT_FALSE(Descriptors().HasViewElement(QStringLiteral("Map"), QString()));
    EXPECT_EQ(Descriptors().GetViewElement(QStringLiteral("Extra"), QStringLiteral("MapPlugin")), nullptr);

    // The management panel asks the pages again; the operation panel reads the stored descriptors.
    QVector<CViewElement> management{*stored};
    ASSERT_TRUE(Descriptors().GetViewElements(IControlPanelManager::ManagementView, management));
    ASSERT_EQ(management.size(), 1);
    EXPECT_EQ(management.first().GetMenuName(), QStringLiteral("Users"));
    QVector<CViewElement> operation;
    ASSERT_TRUE(Descriptors().GetViewElements(IControlPanelManager::OperationView, operation));
    EXPECT_EQ(Keys(operation), (QStringList{"AlarmEvent", "Map/MapPlugin"}));
}

TEST_F(ViewElementManagerTest, TheOperationPanelOffersNeitherManagementPagesNorTheControlPanel)
{
    CTestPage mapPage(QStringLiteral("Map"), m_journal);
    CTestAppPlugin map("MapPlugin", &mapPage, m_journal);
    m_plugins.Load({{&map, true}});
    StartUp();

    QVector<CViewElement> elements;
    Descriptors().GetViewElements(IControlPanelManager::OperationView, elements);
    Descriptors().GetViewElements(IControlPanelManager::OperationView, elements);
    EXPECT_EQ(Keys(elements), (QStringList{"Map/MapPlugin", "AlarmEvent", "Map/MapPlugin", "AlarmEvent"}))
        << "the operation panel appends";
    Descriptors().GetViewElements(IControlPanelManager::ManagementView, elements);
    EXPECT_EQ(Keys(elements), kBuiltInPages.mid(0, 6));

    EXPECT_FALSE(Descriptors().GetViewElements(IControlPanelManager::ViewType(2), elements));
    EXPECT_EQ(elements.size(), 6) << "an unknown view leaves the list alone";
}

TEST_F(ViewElementManagerTest, PluginsWithANamedWindowAreOfferedAsWindows)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    CTestAppPlugin map("MapPlugin", nullptr, m_journal);
    map.SetAuxiliary(QStringLiteral("Map Window"), QPixmap::fromImage(red));
    CTestAppPlugin unnamed("WallPlugin", nullptr, m_journal);
    unnamed.SetAuxiliary(QString(), QPixmap::fromImage(red));
    CTestAppPlugin withoutUI("QuietPlugin", nullptr, m_journal, false);
    m_plugins.Load({{&unnamed, true}, {&withoutUI, true}, {&map, true}});
    StartUp();

    QVector<AuxiliaryElement> windows;
    Descriptors().GetAllAuxiliaryElements(windows);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first().pluginPID, QStringLiteral("MapPlugin"));
    EXPECT_EQ(windows.first().name, QStringLiteral("Map Window"));
    EXPECT_EQ(windows.first().icon.toImage().pixel(0, 0), red.pixel(0, 0));
    EXPECT_TRUE(Corvane::IsShowTvWall());
    EXPECT_TRUE(Corvane::IsShowAlarmHostApp());
}

}  // namespace view_element_manager_test
}  // namespace corvane::test
