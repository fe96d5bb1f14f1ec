#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ACSEventLinkage.h"

namespace corvane {

// A row of table ACSDeviceEvent: how one event type of an access-control device is linked to the
// client's reactions.
struct ACSDeviceEventInfo : ACSEventLinkage
{
    std::uint32_t DeviceID = 0xFFFFFFFF;
    std::string DeviceGUID;  // at most kGUIDWidth bytes
};

}  // namespace corvane
