#pragma once

#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/LoginParam.h"

#include <cstdint>
#include <string>

namespace corvane {

// The common device record: an alarm panel is described by it alone, and it
// leads the maker-device and cloud-device records.
struct AbstractDeviceStruct
{
    std::string PluginID;
    std::int32_t DeviceID = -1;
    std::string DeviceName;
    Device::DeviceCategory DeviceCategory = Device::UnknownCategory;
    std::int32_t CompanyType = 1;
    corvane::LoginParam LoginParam;
    // The device SDK login handle; -1 while the device is not logged in.
    std::int32_t UserID = -1;
    std::string SN;
    std::int32_t DeviceType = -1;
    std::uint8_t CharEncodeType = 0;
    // Filled and read only by the device-manager plug-ins.
    std::int32_t ExtValue = 0;
    std::uint8_t ExtFlag = 0;
};

}  // namespace corvane
