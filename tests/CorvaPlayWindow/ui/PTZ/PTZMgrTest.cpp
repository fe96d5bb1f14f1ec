#include "CorvaPlayWindow/ui/PTZ/PTZMgr.h"

#include <gtest/gtest.h>

#include "ui/PTZ/PTZFixture.h"

namespace ptz_mgr_test {

using ptz_test::PTZPanelTest;

class PTZMgrTest : public PTZPanelTest
{
};

TEST_F(PTZMgrTest, OnlyPanelsWithAUsableCameraAreRegistered)
{
    CPTZMgr& registry = *CPTZMgr::Instance();
    EXPECT_FALSE(registry.AddList(nullptr));
    EXPECT_FALSE(registry.RemoveList(nullptr));
    CPTZControlWnd detached(nullptr);
    EXPECT_FALSE(registry.AddList(&detached));
    EXPECT_FALSE(registry.Contains(&detached));
    CPTZControlWnd& bound = Panel(m_gate.get());
    EXPECT_TRUE(registry.Contains(&bound)) << "binding registers the panel";
    EXPECT_TRUE(registry.RemoveList(&bound));
    EXPECT_TRUE(registry.RemoveList(&bound)) << "removing an absent entry still answers true";
    EXPECT_TRUE(registry.AddList(&bound));
}

TEST_F(PTZMgrTest, APanelWithoutCameraStartsNoRefresh)
{
    CPTZControlWnd& watcher = Panel(m_gate.get());
    watcher.m_pPTZControl->SetLight(true);
    CPTZControlWnd detached(nullptr);
    CPTZMgr::Instance()->UpdateState(&detached, CPTZControlWnd::StateLight, -1);
    EXPECT_FALSE(LooksPressed(Ui(watcher).m_pBtnLight));
    CPTZControlWnd& actor = Panel(m_gate.get());
    CPTZMgr::Instance()->UpdateState(&actor, CPTZControlWnd::StateLight, -1);
    EXPECT_TRUE(LooksPressed(Ui(watcher).m_pBtnLight));
}

TEST_F(PTZMgrTest, AnotherStateThanTheFanOutOnesChangesNothing)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    panel.m_pPTZControl->SetAutoTurn(true);
    panel.UpdateState(CPTZControlWnd::CChannelPTZState(2), -1);
    EXPECT_FALSE(LooksPressed(Ui(panel).m_pBtnMiddle));
    panel.UpdateState(CPTZControlWnd::StateAutoScan, -1);
    EXPECT_TRUE(LooksPressed(Ui(panel).m_pBtnMiddle));
}

}  // namespace ptz_mgr_test
