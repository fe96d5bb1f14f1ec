#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

#include <vector>

namespace corvane {

class IAbstractFerrantDevice;
class IAbstractRegion;
struct AbstractDeviceStruct;
struct AbstractRegionStruct;

// The manager of intrusion-alarm panels; a panel is named by its numeric
// device ID, a zone by its number.
class IAbstractFerrantDeviceManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractFerrantDeviceManager() override = default;

    virtual bool GetAbstractDeviceStructByDeviceID(AbstractDeviceStruct& device, unsigned int deviceID) = 0;
    virtual bool GetAbstractZoneStruct(AbstractRegionStruct& zone, unsigned int zoneNo) = 0;
    // Appends one region copy per zone of the panel; the caller owns them until
    // it gives each back. False, with nothing appended and the reason left as
    // the Foundry last error, when the listing fails.
    virtual bool CreateAbstractZoneCopys(std::vector<IAbstractRegion*>& zones, unsigned int deviceID) = 0;
    virtual bool DestroyAbstractRegionCopy(IAbstractRegion* region) = 0;

    // A new copy of the zone with this ID (a zone's region GUID is its ID in
    // decimal), given back through DestroyAbstractRegionCopy; null when there
    // is none.
    virtual IAbstractRegion* FindRegionByID(int /*zoneID*/) { return nullptr; }

    // Appends one record per panel the manager holds, in its own order;
    // false, nothing appended, when it cannot list them. A manager written
    // before the listing existed keeps the default, which lists none.
    virtual bool GetAllAbstractDeviceStructs(std::vector<AbstractDeviceStruct>& /*devices*/) { return false; }

    // The panel with that device ID, kept by the manager: valid while the
    // manager lives, never given back. Null when there is none, and from a
    // manager that cannot drive its panels.
    virtual IAbstractFerrantDevice* FindDeviceByDeviceID(unsigned int /*deviceID*/) { return nullptr; }
};

}  // namespace corvane
