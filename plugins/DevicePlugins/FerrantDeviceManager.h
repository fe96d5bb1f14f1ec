#pragma once

#include "DevicePlugins/SiteManager.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace DevicePlugins {

class CSiteFerrantDevice;

// The manager of the site's intrusion-alarm panels (family AlarmPanel), named
// by their numeric ID; their zones are handed out as region copies. The
// listing is journalled in the site as "<plug-in ID>.CreateAbstractZoneCopys"
// and can be scripted to fail there. The panels themselves (login, log
// search) are device objects the manager keeps; they report on its thread.
class CFerrantDeviceManager final
    : public CSiteManager<corvane::IAbstractFerrantDeviceManager, corvane::DeviceManager::FerrantDevice>
{
public:
    static constexpr const char* kPluginID = "FerrantDevicePlugin";

    explicit CFerrantDeviceManager(simsite::CSite& site = *simsite::CSite::Instance(),
                                   std::string pluginID = kPluginID);
    // Lets the reports already queued run first.
    ~CFerrantDeviceManager() override;

    bool GetAbstractDeviceStructByDeviceID(corvane::AbstractDeviceStruct& device, unsigned int deviceID) override;
    // The zone with that number of the first panel, in the site's order, that
    // has one.
    bool GetAbstractZoneStruct(corvane::AbstractRegionStruct& zone, unsigned int zoneNo) override;
    bool CreateAbstractZoneCopys(std::vector<corvane::IAbstractRegion*>& zones, unsigned int deviceID) override;
    bool DestroyAbstractRegionCopy(corvane::IAbstractRegion* region) override;
    corvane::IAbstractRegion* FindRegionByID(int zoneID) override;
    // Journalled as "<plug-in ID>.GetAllAbstractDeviceStructs"; can be scripted to fail.
    bool GetAllAbstractDeviceStructs(std::vector<corvane::AbstractDeviceStruct>& devices) override;
    // Made at the first ask for a panel the site has; kept until the manager goes.
    corvane::IAbstractFerrantDevice* FindDeviceByDeviceID(unsigned int deviceID) override;

private:
    std::mutex m_devicesMutex;
    std::map<unsigned int, std::unique_ptr<CSiteFerrantDevice>> m_mapDevices;
    // Stopped before the devices it reports for go.
    Foundry::CMessageLoopWorkThread m_reporter;
};

}  // namespace DevicePlugins
