#pragma once

#include <string>

namespace corvane {

namespace DeviceManager {

// What GetManagerType answers; any value not named here counts as the maker's
// own devices.
enum ManagerType : int
{
    MarbDevice = 0,
    TransportThirdPartyDevice = 1,
    Skylet = 2,
    FerrantDevice = 4,
    UpgradeServer = 5,
};

}  // namespace DeviceManager

// Base of every device manager a manager plug-in supplies.
class IBaseAbstractDeviceManager
{
public:
    virtual int GetManagerType() const = 0;
    virtual std::string GetPluginID() const = 0;
    virtual ~IBaseAbstractDeviceManager() = default;
};

}  // namespace corvane
