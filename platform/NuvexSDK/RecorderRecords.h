#pragma once

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/NuvexSDK.h"

// What a PC-based recorder keeps of its channels and disks.

// The device type a PC-based recorder's login reports.
constexpr int NVX_DEVICE_TYPE_PC_RECORDER = 2301;

// NVX_GetDVRConfig command: a channel's picture configuration, the channel
// argument being the recorder's channel number.
constexpr std::uint32_t NVX_GET_PICCFG_V30 = 1002;
constexpr std::uint32_t NVX_SET_IPPARACFG_V40 = 1063;

struct NVX_PICCFG_V30
{
    std::uint32_t size;
    char channelName[32];  // no NUL when the name fills the field
    std::uint8_t reserved[7716];
};

// Stream types of an IP channel slot.
constexpr std::uint8_t NVX_STREAM_DIRECT = 0;
constexpr std::uint8_t NVX_STREAM_IPSERVER = 2;
constexpr std::uint8_t NVX_STREAM_DDNS = 5;

// A stream slot of stream type 2: the device is found through an IP server.
struct NVX_IPSERVER_STREAM
{
    std::uint8_t streamType;
    std::uint8_t reserved1[3];
    std::uint8_t enable;  // 1 in use, 0 free
    std::uint8_t reserved2[3];
    char serverAddress[144];  // the client uses the first 16 bytes, an IPv4 text
    std::uint16_t serverPort;
    std::uint16_t deviceNameLength;
    char deviceName[32];
    std::uint16_t serialLength;
    std::uint8_t reserved3[4];
    char serialNumber[48];
    char userName[32];
    char password[16];
    std::uint8_t channel;
    std::uint8_t reserved4[11];
    std::uint8_t unused[194];
};

// A stream slot of stream type 5: the device is found through the DDNS service.
struct NVX_DDNS_STREAM
{
    std::uint8_t streamType;
    std::uint8_t reserved1[3];
    std::uint8_t enable;  // 1 in use, 0 free
    std::uint8_t reserved2[3];
    char serverAddress[64];
    std::uint16_t serverPort;
    std::uint16_t domainLength;
    char deviceDomain[32];
    std::uint16_t serialLength;
    std::uint8_t reserved3[2];
    char serialNumber[48];
    char userName[32];
    char password[16];
    std::uint8_t channel;
    std::uint8_t reserved4[11];
    std::uint8_t unused[276];
};

// The bytes each kind of slot owns after its stream type.
constexpr std::size_t NVX_DIRECT_PART_SIZE = 36;
constexpr std::size_t NVX_IPSERVER_PART_SIZE = 298;
constexpr std::size_t NVX_DDNS_PART_SIZE = 216;
constexpr std::size_t NVX_STREAM_PART_OFFSET = 4;

// Format progress states of NVX_GetFormatProgress.
constexpr int NVX_FORMAT_RUNNING = 0;
constexpr int NVX_FORMAT_FINISHED = 1;
constexpr int NVX_FORMAT_ABNORMAL = 2;
constexpr int NVX_FORMAT_ERROR = 3;

static_assert(sizeof(NVX_PICCFG_V30) == 7752 && offsetof(NVX_PICCFG_V30, channelName) == 4,
              "picture configuration: 7,752 bytes, the channel name at 4");
static_assert(sizeof(NVX_IPSERVER_STREAM) == sizeof(NVX_STREAM_MODE_ENTRY) &&
                  offsetof(NVX_IPSERVER_STREAM, enable) == 4 && offsetof(NVX_IPSERVER_STREAM, serverAddress) == 8 &&
                  offsetof(NVX_IPSERVER_STREAM, serverPort) == 152 &&
                  offsetof(NVX_IPSERVER_STREAM, deviceNameLength) == 154 &&
                  offsetof(NVX_IPSERVER_STREAM, deviceName) == 156 && offsetof(NVX_IPSERVER_STREAM, serialLength) == 188 &&
                  offsetof(NVX_IPSERVER_STREAM, serialNumber) == 194 && offsetof(NVX_IPSERVER_STREAM, userName) == 242 &&
                  offsetof(NVX_IPSERVER_STREAM, password) == 274 && offsetof(NVX_IPSERVER_STREAM, channel) == 290 &&
                  offsetof(NVX_IPSERVER_STREAM, unused) == 4 + NVX_IPSERVER_PART_SIZE,
              "IP-server slot: 496 bytes, its part from 4 to 301");
static_assert(sizeof(NVX_DDNS_STREAM) == sizeof(NVX_STREAM_MODE_ENTRY) && offsetof(NVX_DDNS_STREAM, enable) == 4 &&
                  offsetof(NVX_DDNS_STREAM, serverAddress) == 8 && offsetof(NVX_DDNS_STREAM, serverPort) == 72 &&
                  offsetof(NVX_DDNS_STREAM, domainLength) == 74 && offsetof(NVX_DDNS_STREAM, deviceDomain) == 76 &&
                  offsetof(NVX_DDNS_STREAM, serialLength) == 108 && offsetof(NVX_DDNS_STREAM, serialNumber) == 112 &&
                  offsetof(NVX_DDNS_STREAM, userName) == 160 && offsetof(NVX_DDNS_STREAM, password) == 192 &&
                  offsetof(NVX_DDNS_STREAM, channel) == 208 && offsetof(NVX_DDNS_STREAM, unused) == 4 + NVX_DDNS_PART_SIZE,
              "DDNS slot: 496 bytes, its part from 4 to 219");

// Starts formatting the recorder's disk: a handle, or -1 with the last error
// set when the format did not start.
int NVX_FormatDisk(int loginID, int diskNumber);
// The disk being formatted, the position (0 to 100) and the state; false
// for an unknown handle or a null output.
bool NVX_GetFormatProgress(int handle, int* currentDisk, int* position, int* status);
bool NVX_CloseFormatHandle(int handle);
