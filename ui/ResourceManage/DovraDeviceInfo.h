#pragma once

#include <cstdint>

namespace Corvane {

// A device found by the LAN discovery, as its list keeps it; texts are
// terminated within their fields.
struct tagDovraDeviceInfoV20
{
    char szSerialNumber[48];
    char szMAC[20];
    char szIPv4Address[20];
    char szIPv4SubnetMask[20];
    char szIPv4Gateway[16];
    char szSoftwareVersion[48];
    std::uint32_t dwPort;
    std::uint8_t byGatewayFlag;
};

}  // namespace Corvane
