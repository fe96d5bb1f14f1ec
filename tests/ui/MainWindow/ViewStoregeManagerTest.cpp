#include "ui/MainWindow/ViewStoregeManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestPage.h"

namespace corvane::test {
namespace {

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

    QStringList m_journal;
};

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
}

TEST_F(ViewStoregeManagerTest, InitGuiBuildsEveryPageButThoseThatBuildThemselves)
{
    for (const char* frame : {"ResourceManagement", "HeatMap", "PeopleCounting", "Counting", "counting", "FaceCapture",
                              "WaitInLineDetection", "RoadTraffic"}) {
        Own(CViewStoregeManager::ManagerList, frame);
    }
    Registry().Register(CViewStoregeManager::OtherList, nullptr);

    Registry().Init();
    Registry().InitGui();
    EXPECT_EQ(m_journal, (QStringList{"ResourceManagement:InitUi", "counting:InitUi", "RoadTraffic:InitUi"}))
        << "the frame identifiers are compared with their case";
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

    Registry().UnInit();
    EXPECT_EQ(m_journal.size(), 2) << "a second UnInit deletes nothing twice";
}

}  // namespace
}  // namespace corvane::test
