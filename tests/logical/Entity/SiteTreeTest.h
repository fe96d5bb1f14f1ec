#pragma once

#include <string>
#include <vector>

#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "DevicePlugins/TransportThirdPartyDeviceManager.h"
#include "Entity/GroupTreeTest.h"
#include "RecordingNetworkDataHub.h"
#include "SimulatedSite/Site.h"
#include "logical/Common/InterfaceSet.h"

namespace corvane::test {

// The group tree over a simulated site whose four device managers are
// registered as the plug-ins' would be. Every element copy a test leaves in
// the tree must be back with its manager once the tree is shut down.
class SiteTreeTest : public GroupTreeTest
{
protected:
    static constexpr const char* kMarb = DevicePlugins::CMarbDeviceManager::kPluginID;
    static constexpr const char* kSkylet = DevicePlugins::CSkyletManager::kPluginID;
    static constexpr const char* kThirdParty = DevicePlugins::CTransportThirdPartyDeviceManager::kPluginID;
    static constexpr const char* kPanels = DevicePlugins::CFerrantDeviceManager::kPluginID;

    void SetUp() override
    {
        GroupTreeTest::SetUp();
        Registry().SetIAbstractMarbDeviceManager(&m_marb);
        Registry().SetIAbstractSkyletManager(&m_skylet);
        Registry().SetIAbstractTransportThirdPartyDeviceManager(&m_thirdParty);
        Registry().SetIAbstractFerrantDeviceManager(&m_panels);
        Registry().SetINetworkDataHub(&m_hub);
    }

    void TearDown() override
    {
        GroupTreeTest::TearDown();
        Flush();
        EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 0u);
        EXPECT_EQ(m_skylet.GetOutstandingCopyCount(), 0u);
        EXPECT_EQ(m_thirdParty.GetOutstandingCopyCount(), 0u);
        EXPECT_EQ(m_panels.GetOutstandingCopyCount(), 0u);
        Registry().SetINetworkDataHub(nullptr);
        Registry().SetIAbstractFerrantDeviceManager(nullptr);
        Registry().SetIAbstractTransportThirdPartyDeviceManager(nullptr);
        Registry().SetIAbstractSkyletManager(nullptr);
        Registry().SetIAbstractMarbDeviceManager(nullptr);
    }

    static CInterfaceSet& Registry() { return *Foundry::CSingleton<CInterfaceSet>::Instance(); }

    // Waits until every element report and every notification so far is out.
    void Flush()
    {
        m_marb.FlushNotifications();
        m_skylet.FlushNotifications();
        m_thirdParty.FlushNotifications();
        m_panels.FlushNotifications();
        CRunningLoops::Flush();
    }

    // A recorder of the maker's with n channels named "Cam <i>", and the
    // other element kinds as asked.
    static simsite::DeviceInfo Recorder(const std::string& guid, const std::string& name, int channels,
                                        int alarmInputs = 0)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.loginID = -1;
        for (int i = 1; i <= channels; ++i)
            device.channels.push_back({"", i, "Cam " + std::to_string(i)});
        for (int i = 1; i <= alarmInputs; ++i)
            device.alarmInputs.push_back({"", i, "Input " + std::to_string(i)});
        return device;
    }

    bool ImportMarb(const std::string& guid)
    {
        return Manager().ImportDevice2Group(IGroupManagerObserver::kNoID, guid, kMarb, Device::EncodeDevice, false);
    }

    // The one import record posted since the last call.
    IGroupManagerObserver::Param ImportRecord()
    {
        Flush();
        std::vector<IGroupManagerObserver::Param> imports;
        for (auto& notice : m_managerRecorder.Take()) {
            if (notice.kind >= IGroupManagerObserver::kImportFinished &&
                notice.kind <= IGroupManagerObserver::kAccountImportFailed)
                imports.push_back(notice);
        }
        EXPECT_EQ(imports.size(), 1u);
        return imports.empty() ? IGroupManagerObserver::Param() : imports.front();
    }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    DevicePlugins::CSkyletManager m_skylet{m_site};
    DevicePlugins::CTransportThirdPartyDeviceManager m_thirdParty{m_site};
    DevicePlugins::CFerrantDeviceManager m_panels{m_site};
    CRecordingNetworkDataHub m_hub;
};

}  // namespace corvane::test
