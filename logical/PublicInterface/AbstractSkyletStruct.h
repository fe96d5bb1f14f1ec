#pragma once

#include "logical/PublicInterface/AbstractDeviceStruct.h"

namespace corvane {

// The record of one cloud-service device; the cloud manager fills the common
// part, whose DeviceID is the device's numeric ID there.
struct AbstractSkyletStruct : AbstractDeviceStruct
{
};

}  // namespace corvane
