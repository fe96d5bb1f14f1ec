#pragma once

// The picture road over the simulated site: a camera recorder whose two
// channels an archive storage server records, both in the process's site,
// the camera nodes of a group, and an uploader and a URL forwarder of the
// test's own whose passes and clock are the test's.

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <string>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Entity/GroupTreeTest.h"
#include "SimulatedSite/Site.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane::test {

// The uploader's passes are the test's: its thread is ended right after the start.
class CCycledImageUploader : public CAlarmImageUploader
{
public:
    ~CCycledImageUploader() override { UninitAlarmImageUploader(); }
    void Start()
    {
        InitAlarmImageUploader();
        EndThread();
    }
    void RunCycle() { Run(); }
};

class CCycledUrlUploader : public CAlarmUrlUploader
{
public:
    ~CCycledUrlUploader() override { UninitAlarmUrlUploader(); }
    void Start()
    {
        InitAlarmUrlUploader();
        EndThread();
    }
    void RunCycle() { Run(); }
};

class CPulse : public IAlarmPulse
{
public:
    explicit CPulse(std::uint32_t no) : m_nNo(no) {}
    int GetPulseKind() const override { return 0; }
    std::uint32_t GetPulseNo() const override { return m_nNo; }
    std::time_t GetTriggerTime() const override { return 1000; }

private:
    std::uint32_t m_nNo;
};

// An alarm about one object with the pictures, camera and pulse the test gives it.
class CRoadAlarm : public CBaseAlarm
{
public:
    CRoadAlarm(ObjectType objectType, const std::string& objectGUID, std::uint32_t cameraID, std::uint32_t picID,
               std::uint32_t picID2 = IAlarm::kNoneID, std::vector<std::uint32_t> subIDs = {},
               std::uint32_t pulseNo = IAlarm::kNoneID)
        : CBaseAlarm(static_cast<Alarm::AlarmType>(3), "CAM-DEV", "Camera recorder", Device::EncodeDevice,
                     DevicePlugins::CMarbDeviceManager::kPluginID, 1000),
          m_enumObjectType(objectType), m_strObjectGUID(objectGUID), m_nPicID(picID), m_nPicID2(picID2),
          m_vecSubIDs(std::move(subIDs)), m_pulse(pulseNo)
    {
        SetCameraID(cameraID);
        SetAlarmID(s_nNextID++);
    }

    ObjectType GetObjectType() const override { return m_enumObjectType; }
    std::uint32_t GetObjectID() const override { return 1; }
    std::string GetObjectGUID() const override { return m_strObjectGUID; }
    std::string GetObjectName() const override { return "Object"; }
    std::uint32_t GetAlarmPicID() const override { return m_nPicID; }
    std::uint32_t GetAlarmPicID2() const override { return m_nPicID2; }
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override { return m_vecSubIDs; }
    const IAlarmPulse* GetLastAlarmPulse() const override
    {
        return m_pulse.GetPulseNo() == IAlarm::kNoneID ? nullptr : &m_pulse;
    }

private:
    static inline std::uint32_t s_nNextID = 5000;
    ObjectType m_enumObjectType;
    std::string m_strObjectGUID;
    std::uint32_t m_nPicID;
    std::uint32_t m_nPicID2;
    std::vector<std::uint32_t> m_vecSubIDs;
    CPulse m_pulse;
};

class PictureRoadTest : public GroupTreeTest
{
protected:
    static constexpr int kCameraLogin = 11;
    static constexpr int kServerLogin = 12;
    static constexpr const char* kPlugin = DevicePlugins::CMarbDeviceManager::kPluginID;

    void SetUp() override
    {
        GroupTreeTest::SetUp();
        Site().Reset();
        simsite::DeviceInfo camera{"CAM-DEV", "Camera recorder", "10.0.0.5", 8000, 3};
        camera.channels = {{"CH-1", 1, "Front"}, {"CH-2", 2, "Yard"}, {"CH-3", 3, "Unrecorded"}};
        ASSERT_TRUE(Site().AddDevice(kCameraLogin, camera));
        simsite::DeviceInfo server{"SS-1", "Archive", "10.0.0.50", 8000, 64};
        server.deviceType = 202;
        server.startChannelNo = 33;
        server.recordings = {{33, "CAM-DEV", 1}, {34, "CAM-DEV", 2}};
        ASSERT_TRUE(Site().AddDevice(kServerLogin, server));
        CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
        m_group = NewGroup("Lobby");
        ASSERT_TRUE(m_group);
        for (const char* guid : {"CH-1", "CH-2", "CH-3"}) {
            m_cameras.push_back(m_group->CreateCamera(m_marb.CreateAbstractChannelCopy(guid), CGroupManager::kEnd));
            ASSERT_TRUE(m_cameras.back());
        }
        m_uploader.SetUrlUploader(&m_forwarder);
        m_uploader.SetClock([this] { return m_now.load(); });
        m_forwarder.SetImageUploader(&m_uploader);
        m_forwarder.SetClock([this] { return m_now.load(); });
        m_uploader.Start();
        m_forwarder.Start();
        m_forwarder.RegisterListener(&m_listener);
    }

    void TearDown() override
    {
        m_forwarder.UnregisterListener(&m_listener);
        m_cameras.clear();
        m_group = nullptr;
        CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site().Reset();
        GroupTreeTest::TearDown();
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }

    std::uint32_t CameraID(int channel) const { return m_cameras[static_cast<std::size_t>(channel - 1)]->GetID(); }

    std::uint32_t Picture(const std::string& bytes = "picture")
    {
        return m_uploader.PushAlarmPic(reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<std::uint32_t>(bytes.size()), false);
    }

    // A channel alarm of the camera on its own channel.
    CRoadAlarm ChannelAlarm(int channel, std::uint32_t picID, std::uint32_t picID2 = IAlarm::kNoneID,
                            std::vector<std::uint32_t> subIDs = {})
    {
        return CRoadAlarm(IAlarm::ObjectChannel, "CH-" + std::to_string(channel), CameraID(channel), picID, picID2,
                          std::move(subIDs));
    }

    // The alarm begins: the center hands it to the uploader, then tells the forwarder.
    void Begin(const IAlarm& alarm)
    {
        ASSERT_TRUE(m_uploader.PushAlarm(&alarm));
        const IAlarmPulse* pulse = alarm.GetLastAlarmPulse();
        m_forwarder.PushBeginAlarm(alarm.GetAlarmID(), pulse ? pulse->GetPulseNo() : IAlarm::kNoneID,
                                   alarm.GetCameraID(), alarm.GetOccurredTime(), {&m_listener});
    }

    void Passes(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_uploader.RunCycle();
            m_forwarder.RunCycle();
        }
    }

    std::vector<std::string> Urls()
    {
        std::vector<std::string> urls;
        for (const AlarmEvent& event : m_listener.Take())
            if (event.kind == AlarmEvent::Url)
                urls.push_back(event.url);
        return urls;
    }

    std::size_t Calls(const char* function) const { return Site().GetCalls(function).size(); }

    std::atomic<std::time_t> m_now{1000};
    DevicePlugins::CMarbDeviceManager m_marb{Site()};
    CGroupManager::GroupPtr m_group;
    std::vector<CGroupManager::CameraPtr> m_cameras;
    CCycledImageUploader m_uploader;
    CCycledUrlUploader m_forwarder;
    CRecordingAlarmListener m_listener;
};

}  // namespace corvane::test
