#include "ui/EventManagement/EventManagementInterface.h"

#include <gtest/gtest.h>

#include <memory>

#include <QAction>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "ui/EventManagement/EventManagement.h"
#include "ui/MainWindow/AppPluginList.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/MenuPageAction.h"
#include "ui/MainWindow/ToolMenu.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace corvane::test {
namespace event_management_entry_test {

using Corvane::CViewElementManager;
using Corvane::CViewStoregeManager;

// The client's own page registry, without application plug-ins.
class EventManagementEntryTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Corvane::CAppPluginList::SetSource([] { return QVector<Corvane::AppPluginEntry>(); });
        CViewStoregeManager::Instance()->Init();
        CViewElementManager::Instance()->Init();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        CViewElementManager::ReleaseInstance();
        CViewStoregeManager::Instance()->UnInit();
        Corvane::CAppPluginList::SetSource({});
        LoggedInUsersTest::TearDown();
    }

    std::unique_ptr<QWidget> m_pWindow;
};

// The start-up builds the page; the control panel and the Tools menu name
// it by its frame, which the main window opens with the built page.
TEST_F(EventManagementEntryTest, TheRegistryBuildsThePageTheMenuAndPanelOpen)
{
    IAbstractWidget* entry = CViewStoregeManager::Instance()->GetAbstractWidget("EventManagement", "");
    ASSERT_NE(dynamic_cast<Corvane::CEventManagementInterface*>(entry), nullptr);
    EXPECT_EQ(entry->GetOperatorView(), nullptr);
    CViewStoregeManager::Instance()->InitGui();
    EXPECT_NE(qobject_cast<Corvane::CEventManagement*>(entry->GetOperatorView()), nullptr);
    EXPECT_FALSE(entry->GetPanelIcon().isNull());

    m_pWindow = std::make_unique<QWidget>();
    Corvane::CMainWindowManager::Instance()->SetMainWindow(m_pWindow.get());
    auto* menu = new Corvane::CToolMenu(new QWidget(m_pWindow.get()));
    const QAction* found = nullptr;
    for (const QAction* action : menu->actions()) {
        if (action->text() == "Event Management")
            found = action;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->property(Corvane::CMenuPageAction::kFrameIDProperty).toString(), "EventManagement");
    EXPECT_FALSE(found->icon().isNull());
}

}  // namespace event_management_entry_test
}  // namespace corvane::test
