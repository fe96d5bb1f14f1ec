#pragma once

#include <cstdint>

#include "NuvexSDK/LogRecords.h"

// Inside the SDK stand-in only: a device's time of the log and picture
// searches and the site's seconds, both ways.
namespace nvx::details {

std::int64_t Seconds(const NVX_TIME& time);
NVX_TIME DeviceTime(std::int64_t seconds);

}  // namespace nvx::details
