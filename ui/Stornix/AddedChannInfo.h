#pragma once

#include <cstdint>

// One channel written into the recorder's table: where its device is and
// which stream slot (its index + 1) it took.
struct tagAddedChannInfo
{
    char address[129] = {};  // NUL-terminated IP address or domain
    std::uint16_t port = 0;
    int deviceChannel = -1;
    int slotNumber = -1;
};
using ADDED_CHANN_INFO = tagAddedChannInfo;
