#pragma once

#include <string>
#include <vector>

#include <json/value.h>

#include "SimulatedSite/SiteRecords.h"

namespace simsite {

class CDeviceArming;

// A device's "arming" in the site file: { "enabled", "armed", "online",
// "errorType", "errorCode" }, each optional, the guard state the device starts
// with. A wrong entry is logged and left out; the device then starts disarmed.
void ReadDeviceArmings(CDeviceArming& arming, const std::vector<DeviceInfo>& devices,
                       const std::vector<Json::Value>& items, const std::vector<std::string>& wheres,
                       const std::string& origin);

}  // namespace simsite
