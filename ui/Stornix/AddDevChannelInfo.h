#pragma once

#include <cstdint>

// One device channel chosen for adding to the recorder. Texts are
// NUL-terminated and hold at most one byte less than their arrays.
struct tagAddDevChannelInfo
{
    char address[129] = {};  // IPv4, IPv6 or domain; for server-based channels the looked-up address
    char userName[65] = {};
    char password[65] = {};
    std::uint16_t port = 0;
    std::uint16_t serverPort = 0;  // 80 for Dynrel, 7071 for an IP server, else 0
    char serialNumber[257] = {};
    char deviceName[65] = {};  // the Dynrel domain or the IP-server device name
    char serverAddress[65] = {};
    int addMode = 0;  // 0 direct, 2 IP server, 3 Dynrel
    int deviceChannel = -1;
};
using ADD_DEV_CHANNEL_INFO = tagAddDevChannelInfo;

// Add modes of a chosen channel.
constexpr int kAddModeDirect = 0;
constexpr int kAddModeIPServer = 2;
constexpr int kAddModeDynrel = 3;
