// The control panel over the client's own plug-in list: every tile's icon,
// a plug-in page's as a built-in page's, is drawn at the same size.
#include <gtest/gtest.h>

#include "ClientPluginListFixture.h"
#include "ui/MainWindow/IControlPanelManager.h"
#include "ui/MainWindow/ViewElementManager.h"

namespace control_panel_icons_test {

using Corvane::CViewElement;
using Corvane::CViewElementManager;
using Corvane::IControlPanelManager;

class ControlPanelIconsTest : public app_plugin_modules_test::CClientPluginListTest
{
};

TEST_F(ControlPanelIconsTest, EveryPageOfferedOnThePanelHasAnIconOfTheTileSize)
{
    // The size of the built-in pages' tile icons, which the tiles are laid out for.
    const QSize tileIcon(56, 56);
    QVector<CViewElement> operation;
    QVector<CViewElement> management;
    ASSERT_TRUE(CViewElementManager::Instance()->GetViewElements(IControlPanelManager::OperationView, operation));
    ASSERT_TRUE(CViewElementManager::Instance()->GetViewElements(IControlPanelManager::ManagementView, management));
    QStringList frameIDs;
    for (const CViewElement& page : operation + management) {
        frameIDs.append(page.GetFrameID());
        EXPECT_EQ(page.GetPanelIcon().size(), tileIcon) << page.GetFrameID().toStdString();
    }
    for (const char* page : {"TriagePlugin", "RosterPlugin", "AlarmEvent", "SystemOption"})
        EXPECT_TRUE(frameIDs.contains(QLatin1String(page))) << page << " among the panel's pages";
}

}  // namespace control_panel_icons_test
