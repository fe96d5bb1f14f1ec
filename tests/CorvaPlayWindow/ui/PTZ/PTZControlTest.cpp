#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"

#include <gtest/gtest.h>

#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "Livecore/PTZCtrlStream.h"
#include "logical/PublicInterface/CameraDelegate.h"
#include "support/LogCapture.h"
#include "ui/PTZ/PTZFixture.h"
#include "ui/PlayWindow/AlarmStateTest.h"

namespace ptz_control_test {

using alarm_state_test::CameraNode;
using alarm_state_test::CameraRecord;

// The command layer over the Gate camera of the PTZ site.
class PTZControlTest : public ptz_test::PTZTest
{
protected:
    void SetUp() override
    {
        PTZTest::SetUp();
        m_control.SetControlHandle(m_gate.get());
    }

    CPTZControl m_control{nullptr, false};
};

TEST_F(PTZControlTest, ARepeatedDirectionStartIsNotSentAgain)
{
    const struct
    {
        unsigned int command;
        unsigned int stop;
        int speed;
        bool sent;
        const char* shows;
    } steps[] = {
        {23, 0, 4, true, "the first start of pan left"},
        {23, 0, 4, false, "the same start again"},
        {23, 0, 5, true, "the same direction at another speed"},
        {23, 1, 5, true, "a stop is always sent"},
        {23, 0, 5, true, "after a stop the start goes again"},
        {11, 0, 4, true, "zoom in between"},
        {23, 0, 5, true, "a direction after another command"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shows);
        const std::size_t before = Calls("Control").size();
        EXPECT_TRUE(m_control.PTZControl(step.command, step.stop, step.speed, std::string()));
        EXPECT_EQ(Calls("Control").size() - before, step.sent ? 1u : 0u);
    }
}

TEST_F(PTZControlTest, AFailedStartShowsOneBoxAndLeavesNothingToRepeat)
{
    Fail("Control");
    EXPECT_FALSE(m_control.PTZControl(24, 0, 4, std::string()));
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_EQ(PTZLogCount(), 0);
    EXPECT_TRUE(m_control.PTZControl(24, 0, 4, std::string()));
    EXPECT_EQ(Calls("Control").size(), 2u) << "the retry reached the device";
    EXPECT_EQ(Channel(1).runningCommand, 24);
}

// A press the device refuses is told once: its release still sends the stop,
// silently (the device refuses that too), and the next refused press is told
// again.
TEST_F(PTZControlTest, ARefusedPressIsToldOnceAndItsStopStillGoesOut)
{
    const struct
    {
        unsigned int command;
        unsigned int stop;
        int told;
        const char* shows;
    } steps[] = {
        {21, 0, 1, "the refused start of tilt up"},
        {21, 1, 1, "its stop"},
        {11, 0, 2, "the refused start of zoom in"},
        {11, 1, 2, "its stop"},
        {11, 1, 3, "a stop without a refused start"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shows);
        Fail("Control");
        EXPECT_FALSE(m_control.PTZControl(step.command, step.stop, 4, std::string()));
        EXPECT_EQ(ShownCount(), step.told);
    }
    EXPECT_EQ(Calls("Control").size(), std::size(steps)) << "every command reached the device";
}

TEST_F(PTZControlTest, APTZLogFollowsOnlyTheCommandsThatWriteOne)
{
    const struct
    {
        const char* shows;
        std::function<bool(CPTZControl&)> command;
        int logs;
    } cases[] = {
        {"a start", [](CPTZControl& c) { return c.PTZControl(21, 0, 3, std::string()); }, 1},
        {"a stop", [](CPTZControl& c) { return c.PTZControl(21, 1, 3, std::string()); }, 0},
        {"stop the running pattern", [](CPTZControl& c) { return c.PTZTrack(44); }, 0},
        {"run a pattern", [](CPTZControl& c) { return c.PTZTrack(36); }, 1},
        {"record a pattern", [](CPTZControl& c) { return c.PTZTrackEx(34, 2); }, 1},
        {"delete a pattern", [](CPTZControl& c) { return c.PTZTrackEx(45, 2); }, 0},
        {"stop a patrol", [](CPTZControl& c) { return c.PTZPatrol(38, 1, 0, 0); }, 0},
        {"run a patrol", [](CPTZControl& c) { return c.PTZPatrol(37, 1, 0, 0); }, 1},
        {"set a patrol point's dwell", [](CPTZControl& c) { return c.PTZPatrol(31, 1, 1, 5); }, 0},
        {"a preset", [](CPTZControl& c) { return c.PTZPreset(8, 3); }, 1},
        {"a cloud preset",
         [](CPTZControl& c) {
             unsigned int preset = 3;
             return c.PTZSkyletPreset(39, preset);
         },
         0},
        {"the menu", [](CPTZControl& c) { return c.PTZMenu(); }, 1},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.shows);
        const int before = PTZLogCount();
        EXPECT_TRUE(item.command(m_control));
        EXPECT_EQ(PTZLogCount() - before, item.logs);
    }
}

TEST_F(PTZControlTest, TheSameCameraKeepsTheDirectionMemoryAnotherClearsIt)
{
    ASSERT_TRUE(m_control.PTZControl(22, 0, 4, std::string()));
    m_control.SetControlHandle(m_gate.get());
    EXPECT_TRUE(m_control.PTZControl(22, 0, 4, std::string()));
    EXPECT_EQ(Calls("Control").size(), 1u);
    m_control.SetControlHandle(m_desk.get());
    EXPECT_TRUE(m_control.PTZControl(22, 0, 4, std::string()));
    EXPECT_EQ(Calls("Control").size(), 2u);
    EXPECT_EQ(Channel(2).runningCommand, 22) << "the new camera's channel moves";
}

TEST_F(PTZControlTest, WithoutACameraEveryCommandFailsWithoutABox)
{
    m_control.SetControlHandle(nullptr);
    EXPECT_FALSE(m_control.PTZControl(21, 0, 4, std::string()));
    EXPECT_FALSE(m_control.PTZPreset(39, 1));
    EXPECT_FALSE(m_control.PTZMenu());
    EXPECT_EQ(m_control.SetDeicing(true), -1) << "not 0";
    EXPECT_EQ(m_control.GetLinkageStatus(), -1);
    EXPECT_FALSE(m_control.IsLight());
    EXPECT_EQ(CallCount(), 0u);
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(PTZControlTest, TheMenuFallsBackToPreset95)
{
    Fail("Control");
    EXPECT_TRUE(m_control.PTZMenu());
    ASSERT_EQ(Calls("Preset").size(), 1u);
    EXPECT_EQ(Calls("Preset").front(), (std::vector<std::string>{"39", "95"}));
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_TRUE(Channel(1).menuOpen);
}

TEST_F(PTZControlTest, APatrolOfACloudDeviceIsNotAskedAndAFailureIsOnlyLogged)
{
    NVX_CRUISEPOINT_V50 record{};
    m_gate->Record().DeviceCategory = corvane::Device::CloudDevice;
    EXPECT_FALSE(m_control.GetPTZPatrol(1, record, 1));
    EXPECT_TRUE(Calls("GetCruise").empty());

    m_gate->Record().DeviceCategory = corvane::Device::EncodeDevice;
    corvane::test::LogCapture log;
    Fail("GetCruise");
    EXPECT_FALSE(m_control.GetPTZPatrol(1, record, 1));
    EXPECT_TRUE(log.Contains("Failed to get patrol information.Camera Name is Gate."));
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(PTZControlTest, TheChannelFlagsAreThoseOfTheChannelsPTZState)
{
    CPTZControl other{nullptr, false};
    other.SetControlHandle(m_gate.get());
    m_control.SetLight(true);
    m_control.SetRunPatrol(true);
    EXPECT_TRUE(other.IsLight());
    EXPECT_TRUE(other.IsRunPatrol());
    EXPECT_TRUE(m_control.SetPresetName(QStringLiteral("Gate 1"), 1));
    EXPECT_EQ(other.GetPresetName(1), QStringLiteral("Gate 1"));
    other.SetControlHandle(m_desk.get());
    EXPECT_FALSE(other.IsLight());
}

// Whether a camera is known is answered by the client controller.
class PTZControlCameraTest : public ::testing::Test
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

TEST_F(PTZControlCameraTest, ACameraIsValidWhileTheClientStillKnowsIt)
{
    CPTZControl& control = *m_panel.m_pPTZControl;
    corvane::CCameraDelegate otherCopy(CameraNode(CameraRecord(6, "CH-6", "plugin")));
    corvane::CCameraDelegate unknown(CameraNode(CameraRecord(99, "CH-99", "plugin")));
    m_panel.SetCamera(Controller()->GetICameraByID(5), std::string());
    EXPECT_EQ(control.GetCameraID(), 5u);
    EXPECT_FALSE(control.IsCameraValid(nullptr));
    EXPECT_TRUE(control.IsCameraValid(control.m_pCamera));
    EXPECT_TRUE(control.IsCameraValid(&otherCopy));
    EXPECT_FALSE(control.IsCameraValid(&unknown));

    // The look-up that finds camera 5 gone frees its copy: the bound camera is
    // answered from its remembered ID, never read.
    m_groups.RemoveCamera(5);
    EXPECT_FALSE(control.IsCameraValid(control.m_pCamera));
    m_panel.SetCamera(nullptr, std::string());
    EXPECT_EQ(control.m_pCamera, nullptr);
    EXPECT_EQ(control.GetCameraID(), CPTZControl::kNoCamera);

    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    EXPECT_FALSE(control.IsCameraValid(&otherCopy)) << "no client, no camera";
}

}  // namespace ptz_control_test
