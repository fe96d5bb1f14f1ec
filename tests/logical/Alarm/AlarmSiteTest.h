#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/Alarmer.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmDetails.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IExtraInfoAlarm.h"

namespace corvane::test {

// One call the center made to a listener, with what the alarm said then.
struct AlarmEvent
{
    enum Kind
    {
        Begin,
        Pulse,
        End,
        Url,
    };

    Kind kind;
    std::uint32_t alarmID;
    long alarmType;
    int objectType;
    std::string objectGUID;
    std::string objectName;
    std::string deviceGUID;
    std::uint32_t cameraID;
    std::time_t occurredTime;
    std::uint32_t pulseNo;  // of the last pulse; 0xFFFFFFFF without pulse
    std::string relatedHDDNames;
    std::string url;  // Url calls only
    std::uint32_t objectID = 0;
    std::string deviceName;
    int category = 0;
    std::string details;    // empty without details
    std::string extraInfo;  // extra-information alarms only
};

// A listener that wants everything and keeps every call. Thread-safe.
class CRecordingAlarmListener : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(std::uint32_t, const std::string&) const override { return false; }
    bool FilterChannel(std::uint32_t) const override { return false; }
    bool FilterAlarmInput(std::uint32_t) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override { Record(AlarmEvent::Begin, alarm); }
    void EndAlarm(const IAlarm* alarm) override { Record(AlarmEvent::End, alarm); }
    void AlarmPulseCallBack(const IAlarm* alarm) override { Record(AlarmEvent::Pulse, alarm); }
    void SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t, const std::string& channelGUID,
                     const std::string& url, std::uint32_t) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(
            {AlarmEvent::Url, alarmID, 0, 0, channelGUID, "", "", 0, 0, pulseNo, "", url, 0, "", 0, "", ""});
    }

    std::vector<AlarmEvent> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<AlarmEvent> taken;
        taken.swap(m_events);
        return taken;
    }

private:
    void Record(AlarmEvent::Kind kind, const IAlarm* alarm)
    {
        const IAlarmPulse* pulse = alarm->GetLastAlarmPulse();
        const IAlarmDetails* details = alarm->GetAlarmDetails();
        const auto* extra = dynamic_cast<const IExtraInfoAlarm*>(alarm);
        AlarmEvent event{kind,
                         alarm->GetAlarmID(),
                         static_cast<long>(alarm->GetAlarmType()),
                         static_cast<int>(alarm->GetObjectType()),
                         alarm->GetObjectGUID(),
                         alarm->GetObjectName(),
                         alarm->GetAbstrctDeviceGUID(),
                         alarm->GetCameraID(),
                         alarm->GetOccurredTime(),
                         pulse ? pulse->GetPulseNo() : 0xFFFFFFFF,
                         alarm->GetRelatedHDDNames(),
                         "",
                         alarm->GetObjectID(),
                         alarm->GetDeviceName(),
                         static_cast<int>(alarm->GetDeviceCategory()),
                         details ? details->GetDetails() : std::string(),
                         extra ? extra->GetExtraInfo() : std::string()};
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }

    std::mutex m_mutex;
    std::vector<AlarmEvent> m_events;
};

// What the picture uploader holds under the ID, "gone" when nothing.
inline std::string StoredPicture(std::uint32_t picID)
{
    unsigned char* data = nullptr;
    std::uint32_t length = 0;
    if (!CAlarmImageUploader::Instance()->GetAlarmPic(data, length, picID))
        return "gone";
    return std::string(reinterpret_cast<const char*>(data), length);
}

// The begins among a listener's calls.
inline std::vector<AlarmEvent> BeginsOf(const std::vector<AlarmEvent>& events)
{
    std::vector<AlarmEvent> begins;
    for (const AlarmEvent& event : events)
        if (event.kind == AlarmEvent::Begin)
            begins.push_back(event);
    return begins;
}

// A cloud camera of account 2 "Office": device 41 "Reception Cloud Camera",
// serial CLD-41, its channel 1 "Roof" of ID 77.
inline bool AddCloudCamera(simsite::CSite& site)
{
    if (!site.AddCloudAccount({2, "Office", "office.user", 9000000001}))
        return false;
    simsite::DeviceInfo cloud;
    cloud.family = simsite::DeviceFamily::Cloud;
    cloud.id = 41;
    cloud.accountID = 2;
    cloud.name = "Reception Cloud Camera";
    cloud.serialNo = "CLD-41";
    simsite::ElementInfo roof{"", 1, "Roof"};
    roof.id = 77;
    cloud.channels = {roof};
    return site.AddDevice(cloud);
}

// Runs every task posted to the alarm-factory loop so far, starting the loop
// when it does not run.
inline void DrainAlarmFactoryLoop()
{
    CMessageLoopForAlarmFactory& loop = *Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance();
    loop.Start();
    WaitForLoop(loop);
}

// Device reports through the factories, the alarm-factory loop and the
// process's alarm center to a recording listener, over a simulated site whose
// maker devices the registry reaches. The center's cycles and its clock are
// the test's.
class AlarmSiteTest : public ::testing::Test
{
protected:
    static constexpr int kLoginID = 7;
    static constexpr const char* kDeviceGUID = "dev-alarm-1";

    void SetUp() override
    {
        Registry().SetIAbstractMarbDeviceManager(&m_marb);
        Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Start();
        Center().SetClock([this] { return m_now.load(); });
        Center().RegisterListener(&m_listener);
        Center().RunCycle();
    }

    void TearDown() override
    {
        DrainAlarmFactoryLoop();
        Center().RunCycle();
        Center().ClearAlarm();
        Center().UnregisterListener(&m_listener);
        Center().SetClock([] { return std::time(nullptr); });
        Registry().SetIAbstractMarbDeviceManager(nullptr);
    }

    static CAlarmCenter& Center() { return *Foundry::CSingleton<CAlarmCenter>::Instance(); }
    static CInterfaceSet& Registry() { return *Foundry::CSingleton<CInterfaceSet>::Instance(); }

    // A logged-in recorder with channels numbered from firstChannel and
    // alarm inputs numbered from 1.
    void AddRecorder(int channels, int alarmInputs = 0, int firstChannel = 1, int loginID = kLoginID,
                     const std::string& guid = kDeviceGUID)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = "Recorder " + guid;
        device.startChannelNo = firstChannel;
        for (int i = 0; i < channels; ++i)
            device.channels.push_back({"", firstChannel + i, "Cam " + std::to_string(firstChannel + i)});
        for (int i = 1; i <= alarmInputs; ++i)
            device.alarmInputs.push_back({"", i, "Input " + std::to_string(i)});
        ASSERT_TRUE(m_site.AddDevice(loginID, device));
    }

    std::string ChannelGUID(int channelNo, const std::string& guid = kDeviceGUID) const
    {
        const auto device = m_site.FindDeviceByGUID(guid);
        for (const auto& channel : device->channels)
            if (channel.number == channelNo)
                return channel.guid;
        return {};
    }

    static NVX_ALARMER Sender(int loginID = kLoginID)
    {
        NVX_ALARMER sender{};
        sender.loginID = loginID;
        return sender;
    }

    // Hands a report to a factory as the device layer would.
    template <class Record>
    static void Report(CBaseAlarmFactory& factory, int command, const Record& report, int loginID = kLoginID)
    {
        NVX_ALARMER sender = Sender(loginID);
        Record copy = report;
        factory.ReceiveRawData(command, &sender, reinterpret_cast<char*>(&copy), sizeof(copy));
    }

    // Builds what was reported, runs one cycle and gives the listener's calls.
    std::vector<AlarmEvent> Cycle()
    {
        DrainAlarmFactoryLoop();
        Center().RunCycle();
        return m_listener.Take();
    }

    // Read by the center's own thread where a test starts it.
    std::atomic<std::time_t> m_now{1000};
    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    CRecordingAlarmListener m_listener;
};

}  // namespace corvane::test
