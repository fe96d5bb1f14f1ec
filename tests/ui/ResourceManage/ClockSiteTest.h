#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "logical/Common/InterfaceSet.h"
#include "ui/ResourceManage/DeviceManager.h"

namespace corvane::test {

// Three maker devices of the process's site, logged in, behind the data
// controller, with "super" logged in:
//   NVR-1  Lobby Recorder  192.0.2.11  SN-11
//   NVR-2  Yard Recorder   192.0.2.12  SN-12   refuses its clock (error 23)
//   NVR-3  Roof Recorder   192.0.2.13  SN-13
class ClockSiteTest : public LoggedInUsersTest
{
protected:
    static constexpr std::uint32_t kSetDeviceTime = 432;

    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Site()->Reset();
        for (int n : {1, 2, 3}) {
            simsite::DeviceInfo device;
            device.guid = "NVR-" + std::to_string(n);
            device.name = std::vector<std::string>{"Lobby", "Yard", "Roof"}[n - 1] + " Recorder";
            device.address = "192.0.2.1" + std::to_string(n);
            device.serialNo = "SN-1" + std::to_string(n);
            device.port = 8000;
            ASSERT_TRUE(Site()->AddDevice(n, device));
        }
        Site()->Config().SetFault("NVR-2", kSetDeviceTime, {23, 0});
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
        Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(Login("super"));
        Dataloom::CInformationMgr().ClearEventList();
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        Controller()->UninitAlarmListener();
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->Reset();
        LoggedInUsersTest::TearDown();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }
    // The devices whose clocks were asked to be set, in order.
    static std::vector<std::string> ClockRequests()
    {
        std::vector<std::string> guids;
        for (const simsite::SdkCall& call : Site()->GetCalls("lbx::DeviceSyncTime::RequestSyncTime"))
            guids.push_back(call.arguments.at(0));
        return guids;
    }
    // The device names of the clock entries of the operation log.
    static std::vector<std::string> ClockLog()
    {
        std::vector<std::string> names;
        for (const OperationLogStruct& log : OperationLogs())
            if (log.LogType == CDeviceManager::kClockSetLogType)
                names.push_back(log.DeviceName);
        std::sort(names.begin(), names.end());
        return names;
    }
    static QStringList Events() { return Dataloom::CInformationMgr().GetEventList(); }

    DevicePlugins::CMarbDeviceManager m_marb;
};

}  // namespace corvane::test
