#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"

#include <gtest/gtest.h>

#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "logical/PublicInterface/CameraDelegate.h"
#include "ui/PlayWindow/AlarmStateTest.h"

namespace ptz_control_test {

using alarm_state_test::CameraNode;
using alarm_state_test::CameraRecord;

// The process's client controller over cameras 5 and 6.
class PTZControlTest : public ::testing::Test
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
    CPTZControlWnd m_panel{nullptr, false, false, false};
};

TEST_F(PTZControlTest, ThePanelBindsAndUnbindsItsCamera)
{
    CPTZControl& control = *m_panel.m_pPTZControl;
    EXPECT_EQ(control.m_pCamera, nullptr);
    corvane::ICamera* camera = Controller()->GetICameraByID(5);
    m_panel.SetCamera(camera, "session-1");
    EXPECT_EQ(control.m_pCamera, camera);
    EXPECT_EQ(control.GetCameraID(), 5u);
    EXPECT_EQ(control.GetSession(), "session-1");

    m_panel.SetCamera(nullptr, std::string());
    EXPECT_EQ(control.m_pCamera, nullptr);
    EXPECT_EQ(control.GetCameraID(), CPTZControl::kNoCamera);
    EXPECT_EQ(control.GetSession(), "");
}

TEST_F(PTZControlTest, ACameraIsValidWhileTheClientStillKnowsIt)
{
    CPTZControl& control = *m_panel.m_pPTZControl;
    corvane::CCameraDelegate otherCopy(CameraNode(CameraRecord(6, "CH-6", "plugin")));
    corvane::CCameraDelegate unknown(CameraNode(CameraRecord(99, "CH-99", "plugin")));
    m_panel.SetCamera(Controller()->GetICameraByID(5), std::string());
    EXPECT_FALSE(control.IsCameraValid(nullptr));
    EXPECT_TRUE(control.IsCameraValid(control.m_pCamera));
    EXPECT_TRUE(control.IsCameraValid(&otherCopy));
    EXPECT_FALSE(control.IsCameraValid(&unknown));

    // The look-up that finds camera 5 gone frees its copy: the bound camera is
    // answered from its remembered ID, never read.
    m_groups.RemoveCamera(5);
    EXPECT_FALSE(control.IsCameraValid(control.m_pCamera));
    EXPECT_FALSE(control.IsCameraValid(control.m_pCamera));

    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    EXPECT_FALSE(control.IsCameraValid(&otherCopy)) << "no client, no camera";
}

}  // namespace ptz_control_test
