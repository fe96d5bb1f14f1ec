#pragma once

#include "NuvexSDK/DeviceConfig.h"

namespace Corvane {

// Reads and writes the device-wide parameter blocks of a device (channel -1):
// 0 on success, -1 for a negative login or a failed exchange. Holds no state.
class CDeviceCfgBusiness
{
public:
    int GetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record);
    int SetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record);
    int RebootDevice(int loginID);
};

}  // namespace Corvane
