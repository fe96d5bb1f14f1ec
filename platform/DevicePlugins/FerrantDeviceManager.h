#pragma once

#include "DevicePlugins/SiteManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"

#include <string>
#include <vector>

namespace DevicePlugins {

// The manager of the site's intrusion-alarm panels (family AlarmPanel), named
// by their numeric ID; their zones are handed out as region copies. The
// listing is journalled in the site as "<plug-in ID>.CreateAbstractZoneCopys"
// and can be scripted to fail there.
class CFerrantDeviceManager final
    : public CSiteManager<corvane::IAbstractFerrantDeviceManager, corvane::DeviceManager::FerrantDevice>
{
public:
    static constexpr const char* kPluginID = "FerrantDevicePlugin";

    explicit CFerrantDeviceManager(simsite::CSite& site = *simsite::CSite::Instance(),
                                   std::string pluginID = kPluginID);

    bool GetAbstractDeviceStructByDeviceID(corvane::AbstractDeviceStruct& device, unsigned int deviceID) override;
    // The zone with that number of the first panel, in the site's order, that
    // has one.
    bool GetAbstractZoneStruct(corvane::AbstractRegionStruct& zone, unsigned int zoneNo) override;
    bool CreateAbstractZoneCopys(std::vector<corvane::IAbstractRegion*>& zones, unsigned int deviceID) override;
    bool DestroyAbstractRegionCopy(corvane::IAbstractRegion* region) override;
    corvane::IAbstractRegion* FindRegionByID(int zoneID) override;
    // Journalled as "<plug-in ID>.GetAllAbstractDeviceStructs"; can be scripted to fail.
    bool GetAllAbstractDeviceStructs(std::vector<corvane::AbstractDeviceStruct>& devices) override;
};

}  // namespace DevicePlugins
