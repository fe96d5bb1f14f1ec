#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace Corvane {

// A device found by the LAN discovery, as its list keeps it; texts are
// terminated within their fields but the serial number, which may fill all
// of its 48 bytes: read it through SerialNumberOf.
struct tagDovraDeviceInfoV20
{
    char szSerialNumber[48];
    char szSerialEnd[16];
    char szMAC[20];
    char szIPv4Address[20];
    char szIPv4SubnetMask[20];
    char szIPv4Gateway[16];
    char szIPv6Address[46];
    char szIPv6Gateway[46];
    char szSoftwareVersion[20];
    char szDSPVersion[20];
    char szBootTime[24];
    char szDeviceDescription[24];
    std::uint32_t dwDeviceType;
    std::uint32_t dwPort;
    std::uint32_t dwChannelNumber;
    std::uint32_t dwOtherCount;  // reported along with the channels, read by nobody
    // 1 in online and changed reports: the network fields (the gateway among them) are filled.
    std::uint8_t byGatewayFlag = 1;
    // Bit 0: IPv4, bit 1: IPv6 may be changed as well.
    std::uint8_t byIPVersion;
    std::uint8_t byIPv6MaskLen;
};

inline std::string SerialNumberOf(const tagDovraDeviceInfoV20& device)
{
    return std::string(device.szSerialNumber, strnlen(device.szSerialNumber, sizeof device.szSerialNumber));
}

}  // namespace Corvane
