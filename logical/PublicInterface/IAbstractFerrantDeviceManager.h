#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

namespace corvane {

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
    virtual bool DestroyAbstractRegionCopy(IAbstractRegion* region) = 0;
};

}  // namespace corvane
