#pragma once

#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractAlarmInputObserver.h"
#include "logical/PublicInterface/IAbstractAlarmOutputObserver.h"
#include "logical/PublicInterface/IAbstractChannelObserver.h"
#include "logical/PublicInterface/IAbstractControllerObserver.h"
#include "logical/PublicInterface/IAbstractRegionObserver.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace DevicePlugins::test {

inline const char* const kRecorderGUID = "REC-1";
inline const char* const kEmptyGUID = "EMPTY-1";
constexpr int kRecorderLogin = 1;
constexpr int kAccountID = 2;
constexpr unsigned int kCloudDeviceID = 41;
constexpr unsigned int kCloudChannelID = 4101;
constexpr unsigned int kPanelID = 17;
constexpr unsigned int kThirdPartyID = 31;

// One device of each family and a device without elements:
// - recorder REC-1 (login 1): channels 1 and 2, and 3 disabled; alarm inputs
//   1, 2 (wireless) and 3 (call for help); output 1; doors 1 and 2; zone 1;
//   controller 1;
// - account 2 "Office" with cloud device 41 (serial CLD-41, stream key
//   "key-41"): channel 1 (ID 4101), and 2 (ID 4102) disabled;
// - panel 17 with zones 1 to 3; third-party device 31 with channel 1.
inline void BuildTestSite(simsite::CSite& site)
{
    simsite::DeviceInfo recorder;
    recorder.guid = kRecorderGUID;
    recorder.id = 7;
    recorder.name = "Lobby Recorder";
    recorder.address = "192.0.2.10";
    recorder.port = 8000;
    recorder.loginID = kRecorderLogin;
    recorder.userName = "admin";
    recorder.serialNo = "SN-7";
    recorder.softwareVersion = "V4.2";
    recorder.deviceType = 30;
    recorder.startChannelNo = 33;
    recorder.channels = {{"", 1, "Door"}, {"", 2, "Desk"}, {"", 3, "Spare", true, false}};
    recorder.alarmInputs = {{"", 1, "Contact"}, {"", 2, "Wireless PIR"}, {"", 3, "Help button"}};
    recorder.alarmInputs[1].type = 1;
    recorder.alarmInputs[2].type = 2;
    recorder.alarmOutputs = {{"", 1, "Siren"}};
    recorder.doors = {{"", 1, "Front"}, {"", 2, "Back"}};
    recorder.zones = {{"", 1, "Perimeter"}};
    recorder.controllers = {{"", 1, "Barrier"}};
    ASSERT_TRUE(site.AddDevice(recorder));

    simsite::DeviceInfo empty;
    empty.guid = kEmptyGUID;
    empty.name = "Empty Recorder";
    ASSERT_TRUE(site.AddDevice(empty));

    ASSERT_TRUE(site.AddCloudAccount({kAccountID, "Office", "office.user", 9000000001}));
    simsite::DeviceInfo cloud;
    cloud.family = simsite::DeviceFamily::Cloud;
    cloud.id = kCloudDeviceID;
    cloud.accountID = kAccountID;
    cloud.name = "Cloud Camera";
    cloud.serialNo = "CLD-41";
    cloud.model = "Dome";
    cloud.streamKey = "key-41";
    cloud.encrypted = true;
    cloud.channels = {{"", 1, "Cloud 1"}, {"", 2, "Cloud 2", true, false}};
    cloud.channels[0].id = static_cast<int>(kCloudChannelID);
    cloud.channels[1].id = static_cast<int>(kCloudChannelID) + 1;
    ASSERT_TRUE(site.AddDevice(cloud));

    simsite::DeviceInfo panel;
    panel.family = simsite::DeviceFamily::AlarmPanel;
    panel.id = kPanelID;
    panel.name = "Warehouse Panel";
    panel.zones = {{"", 1, "Dock"}, {"", 2, "Door"}, {"", 3, "Office"}};
    ASSERT_TRUE(site.AddDevice(panel));

    simsite::DeviceInfo thirdParty;
    thirdParty.family = simsite::DeviceFamily::ThirdParty;
    thirdParty.id = kThirdPartyID;
    thirdParty.name = "Bay Camera";
    thirdParty.channels = {{"", 1, "Bay"}};
    ASSERT_TRUE(site.AddDevice(thirdParty));
}

// What an element told its observer, and on which thread.
struct Told
{
    int kind = 0;
    int value = 0;
    std::thread::id thread;
};

template <class Observer>
class CRecorder : public Observer
{
public:
    std::vector<Told> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_told, {});
    }
    std::vector<int> TakeKinds()
    {
        std::vector<int> kinds;
        for (const Told& told : Take())
            kinds.push_back(told.kind);
        return kinds;
    }

protected:
    void Record(int kind, int value = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_told.push_back({kind, value, std::this_thread::get_id()});
    }

private:
    std::mutex m_mutex;
    std::vector<Told> m_told;
};

class CChannelRecorder : public CRecorder<corvane::IAbstractChannelObserver>
{
public:
    void UpdateChannelState(const Param& param) override { Record(param.kind); }
};

class CAlarmInputRecorder : public CRecorder<corvane::IAbstractAlarmInputObserver>
{
public:
    void UpdateAbstractAlarmInputState(const Param& param) override { Record(param.kind, param.value1); }
};

class CRegionRecorder : public CRecorder<corvane::IAbstractRegionObserver>
{
public:
    void UpdateAbstractRegionState(const Param& param) override { Record(param.kind, param.value); }
};

class CDoorRecorder : public CRecorder<corvane::IACSDoorObserver>
{
public:
    void UpdateACSDoorState(const Param& param) override { Record(param.kind); }
};

class CAlarmOutputRecorder : public CRecorder<corvane::IAbstractAlarmOutputObserver>
{
public:
    void UpdateAlarmOutputState(const Param& param) override { Record(param.kind); }
};

class CControllerRecorder : public CRecorder<corvane::IAbstractControllerObserver>
{
public:
    void UpdateControllerState(const Param& param) override { Record(param.kind); }
};

inline Foundry::Error::_ErrorCode LastError()
{
    return Foundry::Error::GetLastError();
}

}  // namespace DevicePlugins::test
