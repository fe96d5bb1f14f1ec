#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/CameraStruct.h"

namespace corvane {

// What a resource tree shows of a camera: these fields of its CameraStruct,
// with the same defaults for a camera without a device element.
struct CameraListing
{
    std::uint32_t CameraID = 0xFFFFFFFF;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string CameraName;
    std::string PluginID;
    bool Enable = false;
    bool Online = false;
    Device::DeviceCategory DeviceCategory = Device::UnknownCategory;
};

inline CameraListing ListingOf(const CameraStruct& camera)
{
    return {camera.CameraID, camera.GroupID, camera.CameraName, camera.PluginID,
            camera.Enable,   camera.Online,  camera.DeviceCategory};
}

}  // namespace corvane
