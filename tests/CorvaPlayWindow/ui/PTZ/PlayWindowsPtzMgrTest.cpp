#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "ui/PlayWindow/StreamPlayWindowFixture.h"

namespace play_windows_ptz_mgr_test {

using stream_play_window_test::Action;
using stream_play_window_test::kConnectDelayMs;
using stream_play_window_test::kDeskID;
using stream_play_window_test::kGateID;
using stream_play_window_test::PlaybackAction;
using stream_play_window_test::Right;

// Three windows of a host under one PTZ panel; windows 0 and 1 show Gate and
// Desk, whose recorder has PTZ on every channel.
class PlayWindowsPtzMgrTest : public stream_play_window_test::StreamPlayWindowTest
{
protected:
    void SetUp() override
    {
        StreamPlayWindowTest::SetUp();
        ASSERT_TRUE(simsite::CSite::Instance()->SetCapability(live_view_test::kLoginID, "PTZAbility",
                                                              "<PTZAbility><isSupport>true</isSupport></PTZAbility>"));
        m_users.granted.insert(Right::PTZControl);
        for (int i = 0; i < 3; ++i) {
            QList<Action> live;
            QList<PlaybackAction> playback;
            m_windows.push_back(std::make_unique<CStreamPlayWindow>(live, playback, &m_host, nullptr));
            m_windows.back()->resize(200, 150);
            m_windows.back()->show();
            m_list.append(m_windows.back().get());
        }
        ASSERT_TRUE(m_windows.at(0)->StartLiveView(kGateID, Livecore::CBasePreview::kMainStream));
        ASSERT_TRUE(m_windows.at(1)->StartLiveView(kDeskID, Livecore::CBasePreview::kMainStream));
        Settle(kConnectDelayMs);
        m_mgr.SetPtzControlWindow(&m_panel);
        m_mgr.SetPlayWindows(m_list);
    }

    void TearDown() override
    {
        m_windows.clear();
        StreamPlayWindowTest::TearDown();
    }

    corvane::ICamera* PanelCamera() const { return m_panel.m_pPTZControl->m_pCamera; }

    std::vector<std::unique_ptr<CStreamPlayWindow>> m_windows;
    QVector<CStreamPlayWindow*> m_list;
    CPTZControlWnd m_panel{nullptr, false, false, false};
    CPlayWindowsPtzMgr m_mgr{nullptr};
};

TEST_F(PlayWindowsPtzMgrTest, ThePanelFollowsTheSelectedWindowsCamera)
{
    EXPECT_EQ(PanelCamera(), nullptr) << "no window is selected yet";
    const struct
    {
        int window;
        corvane::ICamera* camera;
    } steps[] = {{1, &Camera(kDeskID)}, {2, nullptr}, {0, &Camera(kGateID)}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.window);
        m_windows.at(step.window)->SetPlayWindowSelected(true);
        EXPECT_EQ(PanelCamera(), step.camera);
    }
}

TEST_F(PlayWindowsPtzMgrTest, ThePanelLetsGoWhenTheSelectedWindowStops)
{
    m_windows.at(0)->SetPlayWindowSelected(true);
    ASSERT_EQ(PanelCamera(), &Camera(kGateID));
    m_windows.at(1)->StopLiveView();
    Settle(0);
    EXPECT_EQ(PanelCamera(), &Camera(kGateID)) << "another window's stop changes nothing";
    m_windows.at(0)->StopLiveView();
    Settle(0);
    EXPECT_EQ(PanelCamera(), nullptr);
}

TEST_F(PlayWindowsPtzMgrTest, RebindingKeepsTheCameraUntilAWindowIsSelected)
{
    m_windows.at(1)->SetPlayWindowSelected(true);
    QVector<CStreamPlayWindow*> rest = {m_windows.at(0).get(), m_windows.at(2).get()};
    m_mgr.SetPlayWindows(rest);
    EXPECT_EQ(PanelCamera(), &Camera(kDeskID)) << "the panel keeps its camera";
    m_windows.at(1)->SetPlayWindowSelected(true);
    EXPECT_EQ(PanelCamera(), &Camera(kDeskID)) << "a window left out is no longer followed";
    m_windows.at(0)->SetPlayWindowSelected(true);
    EXPECT_EQ(PanelCamera(), &Camera(kGateID));
}

TEST_F(PlayWindowsPtzMgrTest, ThePanelIsEnabledOnlyWithThePtzRight)
{
    const struct
    {
        bool granted;
        bool enabled;
    } cases[] = {{true, true}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.granted);
        if (c.granted)
            m_users.granted.insert(Right::PTZControl);
        else
            m_users.granted.erase(Right::PTZControl);
        m_windows.at(0)->SetPlayWindowSelected(true);
        EXPECT_EQ(PanelCamera(), &Camera(kGateID)) << "the camera stays bound either way";
        EXPECT_EQ(m_panel.IsEnableControl(), c.enabled);
        m_windows.at(1)->SetPlayWindowSelected(true);
    }
}

// Selecting a window turns the panel on for its camera with the PTZ right, but
// a camera whose device has no PTZ leaves it off: nothing there could move.
TEST_F(PlayWindowsPtzMgrTest, ACameraWithoutPtzLeavesThePanelOffDespiteTheRight)
{
    const struct
    {
        const char* shows;
        std::string document;
        bool enabled;
    } cases[] = {
        {"no PTZ ability", std::string(), false},
        {"an ability that says no PTZ", "<PTZAbility><isSupport>false</isSupport></PTZAbility>", false},
        {"a PTZ camera", "<PTZAbility><isSupport>true</isSupport></PTZAbility>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        ASSERT_TRUE(simsite::CSite::Instance()->SetCapability(live_view_test::kLoginID, "PTZAbility", c.document));
        m_windows.at(1)->SetPlayWindowSelected(true);
        m_windows.at(0)->SetPlayWindowSelected(true);
        ASSERT_EQ(PanelCamera(), &Camera(kGateID));
        EXPECT_EQ(m_panel.IsEnableControl(), c.enabled);
    }
}

TEST_F(PlayWindowsPtzMgrTest, AStreamInItsExceptionStateDisablesThePanel)
{
    m_windows.at(0)->SetPlayWindowSelected(true);
    m_panel.Set3DPosition(true);
    ASSERT_TRUE(m_panel.IsEnableControl());
    ASSERT_TRUE(simsite::CSite::Instance()->SetElementOnline("CAM-1", false));
    Settle(100);
    Settle(3000);
    EXPECT_FALSE(m_panel.IsEnableControl());
    EXPECT_FALSE(m_panel.Is3DPosition());
    EXPECT_EQ(PanelCamera(), &Camera(kGateID));
    const std::size_t asked = m_users.asked.size();
    m_mgr.SetPlayWindowActive(m_windows.at(0).get(), true, Dataloom::NoPrivilegeSilent);
    EXPECT_EQ(m_users.asked.size(), asked) << "no right is tested in the exception state";
}

TEST_F(PlayWindowsPtzMgrTest, ClearedWindowsNoLongerReachThePanel)
{
    m_mgr.ClearPlayWindows();
    m_windows.at(0)->SetPlayWindowSelected(true);
    EXPECT_EQ(PanelCamera(), nullptr);
}

}  // namespace play_windows_ptz_mgr_test
