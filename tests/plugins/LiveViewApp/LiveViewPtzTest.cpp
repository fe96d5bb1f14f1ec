// The live-view page's PTZ panel: it follows the selected window, steers its
// camera, and, under Xvfb with CORVANE_SCREENSHOT_DIR set, is pictured with
// its three tabs, its preset and patrol-point dialogs and the PTZ dialog of
// the event pages.
#include <gtest/gtest.h>

#include <QTest>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaPlayWindow/ui/PTZ/InputPresetInfoDlg.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlDialog.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "LiveViewApp/LiveViewView.h"
#include "LiveViewAppSite.h"
#include "support/Screenshot.h"

namespace live_view_ptz_test {

using LiveViewApp::CLiveViewView;
using liveviewapp_site::kConnectDelayMs;

constexpr char kDome[] = "Door_Lobby Recorder";

class LiveViewPtzTest : public liveviewapp_site::LiveViewAppSiteTest
{
protected:
    void SetUp() override
    {
        LiveViewAppSiteTest::SetUp();
        MakeDome();
        m_view = static_cast<CLiveViewView*>(Plugin().GetLiveViewPage()->GetOperatorView());
        ASSERT_NE(m_view, nullptr);
        m_view->resize(1240, 720);
        m_view->show();
        Advance(0);
    }

    // The recorder's Door channel is a dome with named presets and a patrol.
    static void MakeDome()
    {
        const std::optional<simsite::DeviceInfo> recorder = Site().FindDeviceByGUIDOrName("Lobby Recorder");
        ASSERT_TRUE(recorder.has_value());
        for (const simsite::ElementInfo& channel : recorder->channels) {
            if (channel.name != "Door")
                continue;
            simsite::PTZChannelInfo dome;
            dome.channel = {recorder->guid, channel.number};
            dome.presetNames = {{1, "Entrance"}, {2, "Reception"}, {3, "Lift doors"}};
            dome.routes[1].resize(simsite::kPatrolPointSlots);
            dome.routes[1][0] = {1, 10, 20};
            dome.routes[1][1] = {2, 8, 20};
            dome.routes[1][2] = {3, 12, 30};
            Site().PTZ().SetChannel(dome);
            ASSERT_TRUE(Site().SetCapability(
                recorder->loginID, "PTZAbility:" + std::to_string(channel.number),
                "<PTZAbility><isSupport>true</isSupport><Preset><isSupport>true</isSupport><maxNum>16</maxNum>"
                "<isSupportName>true</isSupportName></Preset><Pattern><operations>delete,deleteAll</operations>"
                "<Number><min>1</min><max>4</max></Number></Pattern></PTZAbility>"));
        }
    }

    // The dome plays in window 0, which the operator selects.
    void PlayDome()
    {
        ASSERT_TRUE(m_view->StartLiveView(CameraID(kDome), 0));
        Advance(kConnectDelayMs);
        QTest::mouseClick(m_view->Window(0), Qt::LeftButton, {}, QPoint(20, 20));
        Advance(0);
    }

    Ui_CPTZControlClass& Ui() const { return *m_view->PtzPanel()->Form(); }

    CLiveViewView* m_view = nullptr;
};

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

TEST_F(LiveViewPtzTest, Looks)
{
    if (qEnvironmentVariable("CORVANE_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "CORVANE_SCREENSHOT_DIR names no folder";
    m_view->move(0, 0);
    PlayDome();
    CorvaGUIToolkit::CTabWidget* tabs = Ui().m_pTabWidget;
    const char* const names[] = {"ptz-panel-preset-tab", "ptz-panel-pattern-tab", "ptz-panel-patrol-tab"};
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        Advance(40);
        corvane::test::Screenshot(QString::fromLatin1(names[tab]), m_view);
    }

    tabs->setCurrentIndex(0);
    Ui().m_pTreeViewPreset->setCurrentIndex(Ui().m_pTreeViewPreset->GetIndex(1, 1));
    CInputPresetInfoDlg preset(m_view->PtzPanel(), false);
    preset.SetTitle(QObject::tr("Modify Preset"));
    preset.SetName(QStringLiteral("Reception"));
    CPTZControlWnd::MoveWndAtSuitedPos(m_view->PtzPanel(), &preset);
    corvane::test::Screenshot(QStringLiteral("ptz-preset-dialog"), &preset);
    preset.hide();

    // The patrol-point dialog as a click on the patrol table's add row opens it.
    tabs->setCurrentIndex(2);
    CorvaGUIToolkit::CDialogScript::Push({QString(), QDialog::Rejected, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              corvane::test::Screenshot(QStringLiteral("ptz-patrol-point-dialog"),
                                                                        &dialog);
                                          }});
    CorvaGUIToolkit::CTableWidget* patrol = Ui().m_pTreeViewPatrol;
    emit patrol->SignalClicked(patrol->GetIndex(patrol->TopLevelItemCount() - 1, 0),
                               CorvaGUIToolkit::ActionIconRole);

    CPTZControlDialog dialog(m_view);
    dialog.GetPtzControlWnd()->SetCamera(m_view->PtzPanel()->m_pPTZControl->m_pCamera, std::string());
    dialog.setModal(false);
    dialog.GetPtzControlWnd()->SetEnableControl(true);
    dialog.move(m_view->mapToGlobal(QPoint(m_view->width() + 10, 0)));
    corvane::test::Screenshot(QStringLiteral("ptz-event-page-dialog"), &dialog);
}

}  // namespace live_view_ptz_test
