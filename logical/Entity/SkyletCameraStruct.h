#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/CameraStruct.h"

namespace corvane {

// A cloud camera's record: the camera's, then its cloud account and device.
struct SkyletCameraStruct : CameraStruct
{
    std::int32_t SkyletAccountID = -1;
    std::string AccountName;
    std::string DeviceInfo;
    bool Encrypted = false;
};

}  // namespace corvane
