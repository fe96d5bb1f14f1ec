#pragma once

// A multi-authentication site, for the logic and for the door window: one
// access controller with three doors, the maker-device manager over it and
// the manager's clock set by the test.

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DevicePlugins/MarbDeviceManager.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/RunningLoops.h"

namespace corvane::test {

// Keeps every notice it is given. Thread-safe.
class CRecordingMultiAuthObserver : public Corvane::CMultiAuthEventMgrObserver
{
public:
    void UpdateEventState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices.push_back(param);
    }

    std::vector<Param> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Param> taken;
        taken.swap(m_notices);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<Param> m_notices;
};

// The access controller with its doors and the maker-device manager over it,
// while it exists; the request list is emptied at both ends and counts time
// by m_now. The notify loop must run.
class CMultiAuthSite
{
public:
    using Manager = Corvane::CMultiAuthEventManager;
    using EventPtr = Manager::EventPtr;

    static constexpr const char* kDeviceGuid = "MULTI-AUTH-ACS";
    static constexpr const char* kDeviceName = "Lobby Controller";
    static constexpr std::time_t kNow = 1700000000;
    static constexpr int kDoorTimeout = 10;

    CMultiAuthSite()
    {
        m_site.Reset();
        simsite::DeviceInfo device;
        device.guid = kDeviceGuid;
        device.name = kDeviceName;
        device.loginID = 41;
        for (int doorNo = 1; doorNo <= 3; ++doorNo)
            device.doors.push_back({DoorGuid(doorNo), doorNo, "Door " + std::to_string(doorNo)});
        EXPECT_TRUE(m_site.AddDevice(device));
        for (int doorNo = 1; doorNo <= 3; ++doorNo)
            SetDoorTimeout(doorNo, kDoorTimeout);
        Foundry::CSingleton<CInterfaceSet>::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
        Events().ClearEvents();
        Events().SetClock([this] { return m_now.load(); });
    }

    ~CMultiAuthSite()
    {
        Events().ClearEvents();
        Events().SetClock(nullptr);
        Foundry::CSingleton<CInterfaceSet>::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        m_site.Reset();
    }

    static Manager& Events() { return *Foundry::CSingleton<Manager>::Instance(); }
    static std::string DoorGuid(int doorNo) { return std::string(kDeviceGuid) + "-DOOR-" + std::to_string(doorNo); }

    // What the device answers as the door's multi-authentication timeout.
    void SetDoorTimeout(int doorNo, int seconds)
    {
        EXPECT_EQ(m_site.AccessHosts().WriteParams(kDeviceGuid, simsite::kMultiAuthParamsCommand, doorNo,
                                                   {{"remoteVerifyTimeout", std::to_string(seconds)}}),
                  simsite::HostAnswer::Done);
    }

    // Every gateway call on the device fails while set.
    void SetDeviceFailing(bool failing)
    {
        m_site.AccessHosts().SetHostFailure(kDeviceGuid, failing ? Portico::kPorticoErrNotLoggedIn : 0);
    }

    // Runs every notice posted so far.
    static void Flush() { WaitForLoop(*CRunningLoops::Notify()); }

    simsite::CSite& m_site = *simsite::CSite::Instance();
    DevicePlugins::CMarbDeviceManager m_marb;
    std::atomic<std::time_t> m_now{kNow};
};

// The site with the notify loop running and an observer that keeps every notice.
class MultiAuthEventFixture : public ::testing::Test, protected CMultiAuthSite
{
protected:
    using Param = Corvane::CMultiAuthEventMgrObserver::Param;

    void SetUp() override { Events().RegisterObserver(&m_observer); }
    void TearDown() override
    {
        Events().AsyncUnregisterObserver(&m_observer);
        Flush();
    }

    // The notices delivered so far, as (event GUID, code).
    std::vector<std::pair<std::string, int>> Notices()
    {
        Flush();
        std::vector<std::pair<std::string, int>> notices;
        for (const Param& notice : m_observer.Take())
            notices.emplace_back(notice.strEventGuid, notice.nState);
        return notices;
    }

    CRunningLoops m_loops;
    CRecordingMultiAuthObserver m_observer;
};

}  // namespace corvane::test
