#pragma once

#include <memory>
#include <string>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "logical/Common/InterfaceSet.h"
#include "support/CameraGroupsSite.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace corvane::test {

// The three accounts of LoggedInUsersTest over the site's devices behind the
// data controller: a cascading server "CAS-1" with "NVR-2" behind it and a
// plain recorder "NVR-3", the maker-device manager registered. A test adds
// cameras in groups with AddCameras.
class PermissionSiteTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Site()->Reset();
        AddDevice(1, "CAS-1", 4, "");
        AddDevice(2, "NVR-2", 0, "CAS-1");
        AddDevice(3, "NVR-3", 0, "");
        Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
        m_pCameras.reset();
        Controller()->UninitAlarmListener();
        CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->Reset();
        LoggedInUsersTest::TearDown();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    static void AddDevice(int loginID, const std::string& guid, int category, const std::string& master)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = guid;
        device.address = "192.0.2.1" + std::to_string(loginID);
        device.port = 8000;
        device.category = category;
        device.masterDevice = master;
        ASSERT_TRUE(Site()->AddDevice(loginID, device));
    }

    void RegisterManager() { CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb); }

    // "Camera 1" ... in groups "Group 1" ..., shared out in turn.
    void AddCameras(std::uint32_t groups, std::uint32_t cameras)
    {
        m_pCameras = std::make_unique<CCameraGroupsSite>(groups, cameras);
    }

    DevicePlugins::CMarbDeviceManager m_marb;

private:
    std::unique_ptr<CCameraGroupsSite> m_pCameras;
};

}  // namespace corvane::test
