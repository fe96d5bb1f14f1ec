#pragma once

#include <cstddef>
#include <cstdint>

// The LAN discovery library's requests to a device found on the network,
// answered by the simulated site. Both return 1 on success and 0 otherwise;
// the journal names the device and the settings, never a code or password.

// The network settings of a device: texts in the local code page, each field
// unterminated when it is full.
struct tagDovraDeviceNetParam
{
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    char szIPv4Gateway[16];
    std::uint8_t byRes1[256];
    std::uint16_t wPort;
    std::uint8_t byRes2[130];
};
static_assert(sizeof(tagDovraDeviceNetParam) == 436 && offsetof(tagDovraDeviceNetParam, wPort) == 304,
              "network settings: 436 bytes, the port at 304");

// Restores the default (empty) password of the device with that serial
// number, when the security code is one the device accepts (any code not empty).
int DOVRA_ResetDefaultPasswd(const char* serialNumber, const char* securityCode);
// Gives the device with that MAC address the address and port, when the
// password is the device's own.
int DOVRA_ModifyDeviceNetParam(const char* mac, const char* password, const tagDovraDeviceNetParam* param);
