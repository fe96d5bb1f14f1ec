#pragma once

// A help-call station of the simulated site in the camera tree, the alarm
// model the help-call window reads, and the window itself.
#include "AlarmPreviewDlgFixture.h"

#include <functional>
#include <string>

#include "SimulatedSite/DeviceConfig.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/CallListModel.h"

namespace alarm_preview_test {

constexpr int kStationLogin = 149;
constexpr char kStation[] = "ST-1";
constexpr char kStationName[] = "Lobby Call Point";

class CHelpCallFixture : public CPreviewFixture
{
protected:
    void SetUp() override
    {
        CPreviewFixture::SetUp();
        // A station's lock stays open for its open duration: the site's clock holds still.
        simsite::CSite::Instance()->Media().SetClock([] { return std::int64_t(1'800'000'000'000); });
        // The panes find their station's record through the client's device manager.
        m_client->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
        ASSERT_TRUE(AddStation(kStation, kStationName, kStationLogin));
        m_window = std::make_unique<Corvane::AlarmForHelpPreviewDlg>(m_model.get(), nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        Settle(0);
        CPreviewFixture::TearDown();
    }

    bool AddStation(const char* guid, const char* name, int login)
    {
        simsite::DeviceInfo station;
        station.guid = guid;
        station.name = name;
        station.deviceType = 149;
        station.loginID = login;
        station.channels = {{"", 1, "Call Point"}};
        station.capabilities["AlarmForHelpIntercomStatus"] = IntercomStatus("1");
        if (!Site().AddDevice(station) || !ImportMarb(guid))
            return false;
        Deliver();
        return true;
    }
    static std::string IntercomStatus(const std::string& list)
    {
        return "<AlarmForHelpIntercomStatus><StatusList>" + list + "</StatusList></AlarmForHelpIntercomStatus>";
    }
    // The station changes as the test says, as a device would between two calls.
    static void ChangeStation(const std::function<void(simsite::DeviceInfo&)>& change)
    {
        ASSERT_TRUE(Site().ChangeDevice([](const simsite::DeviceInfo& device) { return device.guid == kStation; },
                                        change));
    }
    static unsigned int StationCamera(const char* name = kStationName)
    {
        return CameraID(std::string("Call Point_") + name);
    }
    // The alarm model's row of a call, linked to the camera the pane plays.
    void AddCallAlarm(unsigned int index, unsigned int camera)
    {
        AlarmRow alarm;
        alarm.index = index;
        alarm.linkCamera = camera;
        AddRow(alarm);
    }

    std::unique_ptr<Corvane::AlarmForHelpPreviewDlg> m_window;
};

}  // namespace alarm_preview_test
