#pragma once

#include <cstddef>
#include <cstdint>

// The LAN discovery library's requests to a device found on the network,
// answered by the simulated site. Each returns 1 on success and 0 otherwise;
// the journal names the device and the settings, never a code or password.

// The network settings of a device: texts in the local code page, each field
// unterminated when it is full.
struct tagDovraDeviceNetParam
{
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    char szIPv4Gateway[16];
    char szIPv6Address[128];
    char szIPv6Gateway[128];
    std::uint16_t wPort;
    std::uint8_t byIPv6MaskLen;
    std::uint8_t byRes[129];
};
static_assert(sizeof(tagDovraDeviceNetParam) == 436 && offsetof(tagDovraDeviceNetParam, szIPv6Address) == 48 &&
                  offsetof(tagDovraDeviceNetParam, szIPv6Gateway) == 176 &&
                  offsetof(tagDovraDeviceNetParam, wPort) == 304 && offsetof(tagDovraDeviceNetParam, byIPv6MaskLen) == 306,
              "network settings: 436 bytes, IPv6 at 48 and 176, the port at 304, the prefix length at 306");

// Errors of DOVRA_GetLastError.
constexpr std::uint32_t DOVRA_ERROR_PARAMETER = 17;       // a null argument
constexpr std::uint32_t DOVRA_ERROR_NO_DEVICE = 2001;     // no device with that MAC address answered
constexpr std::uint32_t DOVRA_ERROR_DEVICE_LOCKED = 2018; // result byte 1: the minutes the lock lasts
constexpr std::uint32_t DOVRA_ERROR_WRONG_PASSWORD = 2024; // result byte 0: the attempts left
// Wrong passwords in a row after which a device locks its network settings.
constexpr int DOVRA_PASSWORD_ATTEMPTS = 5;
constexpr int DOVRA_LOCK_MINUTES = 30;

// Restores the default (empty) password of the device with that serial
// number, when the security code is one the device accepts (any code not empty).
// The serial number is read as far as its terminator or its 48th byte, the
// length of a discovery report's.
int DOVRA_ResetDefaultPasswd(const char* serialNumber, const char* securityCode);
// Gives the device with that MAC address the address and port, when the
// password is the device's own.
int DOVRA_ModifyDeviceNetParam(const char* mac, const char* password, const tagDovraDeviceNetParam* param);
// The same, telling why it failed: the error code (DOVRA_GetLastError) and,
// for a wrong password or a locked device, result (resultSize bytes, zeroed
// first) as the error above says.
int DOVRA_ModifyDeviceNetParam_V40(const char* mac, const char* password, const tagDovraDeviceNetParam* param,
                                   std::uint8_t* result, std::uint32_t resultSize);
// The error of the calling thread's last failed call.
std::uint32_t DOVRA_GetLastError();
