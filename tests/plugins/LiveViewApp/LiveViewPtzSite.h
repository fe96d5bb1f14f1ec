#pragma once

// The live-view page over the plug-in's site, whose recorder's Door channel
// is a dome with named presets and a patrol: what the PTZ panel's tests and
// its screenshot maker (tools/screenshots) share.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QTest>

#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "LiveViewApp/LiveViewView.h"
#include "LiveViewAppSite.h"

namespace live_view_ptz_site {

using LiveViewApp::CLiveViewView;
using liveviewapp_site::kConnectDelayMs;

constexpr char kDome[] = "Door_Lobby Recorder";

class LiveViewPtzSiteTest : public liveviewapp_site::LiveViewAppSiteTest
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

}  // namespace live_view_ptz_site
