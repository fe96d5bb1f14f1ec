#pragma once

#include <cstdint>

namespace corvane::Device {

// Kinds of device; records and element questions carry them as a signed
// 32-bit value, -1 when unknown.
enum DeviceCategory : std::int32_t
{
    UnknownCategory = -1,
    EncodeDevice = 0,
    DecodeDevice = 1,
    StorageServer = 2,
    StreamMediaServer = 3,
    EncodeSubSystem = 5,
    TransportThirdPartyDevice = 7,
    IndoorStation = 14,
    OutdoorStation = 15,
    MasterStation = 16,
    CloudDevice = 100,
    AlarmHost = 101,
    AccessControlDevice = 102,
    IntrusionAlarmPanel = 104,
    UpgradeServer = 105,
};

}  // namespace corvane::Device
