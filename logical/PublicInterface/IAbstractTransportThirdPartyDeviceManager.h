#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"

#include <vector>

namespace corvane {

class IAbstractChannel;
class IAbstractDevice;
struct AbstractDeviceStruct;

// The manager of other makers' devices reached through a transport protocol;
// a device is named by its numeric ID.
class IAbstractTransportThirdPartyDeviceManager : public IBaseAbstractDeviceManager
{
public:
    ~IAbstractTransportThirdPartyDeviceManager() override = default;

    // Appends one copy per channel of the device; the caller owns them until
    // it gives each back. False, with nothing appended and the reason left as
    // the Foundry last error, when the listing fails.
    virtual bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>& channels, unsigned int deviceID) = 0;

    virtual bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) = 0;

    // A new copy of the channel with this ID, given back through
    // DestroyAbstractChannelCopy; null when there is none.
    virtual IAbstractChannel* FindChannelByID(int /*channelID*/) { return nullptr; }

    // Appends one record per device the manager holds, in its own order;
    // false, nothing appended, when it cannot list them. A manager written
    // before the listing existed keeps the default, which lists none.
    virtual bool GetAllAbstractDeviceStructs(std::vector<AbstractDeviceStruct>& /*devices*/) { return false; }

    // The device with that ID, kept by the manager: valid while the manager
    // lives, never given back. Null when there is none, and from a manager
    // that keeps no device objects.
    virtual IAbstractDevice* FindDeviceByDeviceID(unsigned int /*deviceID*/) { return nullptr; }
};

}  // namespace corvane
