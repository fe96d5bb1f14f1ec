#include "CorvaPlayWindow/ui/PTZ/PTZControlDialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "ui/PlayWindow/AlarmStateTest.h"

namespace ptz_control_dialog_test {

using alarm_state_test::CameraRecord;

// The process's client controller over camera 5.
class PTZControlDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { Controller()->InitController(nullptr, nullptr, nullptr, &m_groups); }
    void TearDown() override { CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance(); }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    alarm_state_test::CCameraGroups m_groups{
        {{1, {CameraRecord(5, "CH-5", "plugin"), CameraRecord(6, "CH-6", "plugin")}, {}}}};
};

TEST_F(PTZControlDialogTest, TheCloseButtonEndsThePanelsConnectionAndOnlyHides)
{
    QWidget owner;
    auto* dialog = new CPTZControlDialog(&owner);
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("PTZ"));
    EXPECT_EQ(dialog->size(), QSize(215, 390));
    CPTZControlWnd* panel = dialog->GetPtzControlWnd();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dialog->findChildren<CPTZControlWnd*>().size(), 1);

    panel->SetCamera(Controller()->GetICameraByID(5), std::string());
    dialog->setModal(false);
    dialog->show();
    ASSERT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->GetCloseBtn(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(panel->m_pPTZControl->GetCameraID(), CPTZControl::kNoCamera);
    EXPECT_EQ(dialog->GetPtzControlWnd(), panel) << "kept for the dialog's life";
    EXPECT_EQ(dialog->m_pPtzControlWnd, panel);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));

    // Shown again for another camera, it steers that one.
    panel->SetCamera(Controller()->GetICameraByID(6), std::string());
    dialog->show();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(panel->m_pPTZControl->GetCameraID(), 6u);
}

TEST_F(PTZControlDialogTest, ThePanelsControlsFollowSetEnableControl)
{
    CPTZControlWnd panel(nullptr);
    for (bool enable : {false, true, false}) {
        panel.SetEnableControl(enable);
        EXPECT_EQ(panel.IsEnableControl(), enable);
    }
}

}  // namespace ptz_control_dialog_test
