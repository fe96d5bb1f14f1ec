// The live-view page's PTZ panel: it follows the selected window and steers
// its camera. tools/screenshots/PtzPanelPictures.cpp pictures it.
#include <gtest/gtest.h>

#include <QTest>

#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "LiveViewPtzSite.h"

namespace live_view_ptz_test {

using LiveViewPtzTest = live_view_ptz_site::LiveViewPtzSiteTest;
using live_view_ptz_site::kDome;

TEST_F(LiveViewPtzTest, ThePanelSteersTheSelectedWindowsCamera)
{
    CPTZControlWnd* panel = m_view->PtzPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsEnableControl()) << "no camera yet";
    PlayDome();
    ASSERT_NE(panel->m_pPTZControl->m_pCamera, nullptr);
    EXPECT_EQ(panel->m_pPTZControl->GetCameraID(), CameraID(kDome));
    EXPECT_TRUE(panel->IsEnableControl());
    EXPECT_EQ(Ui().m_pTreeViewPreset->GetText(1, 1), QStringLiteral("Reception"));
    Site().ClearJournal();
    QTest::mousePress(Ui().m_pBtnUp, Qt::LeftButton);
    QTest::mouseRelease(Ui().m_pBtnUp, Qt::LeftButton);
    EXPECT_EQ(Site().GetCalls("Livecore.PTZ.Control").size(), 2u);

    m_view->SelectWindow(1);
    Advance(0);
    EXPECT_EQ(panel->m_pPTZControl->m_pCamera, nullptr) << "the next window plays nothing";
    EXPECT_FALSE(panel->IsEnableControl());
}

}  // namespace live_view_ptz_test
