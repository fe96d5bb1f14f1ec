#pragma once

// A stream slot read and written as the part its stream type lays over it,
// and the IP-device entry a direct slot names.
#include <cstring>

#include "NuvexSDK/NuvexSDK.h"

namespace StornixTable {

template <class Part>
Part ReadPart(const NVX_STREAM_MODE_ENTRY& slot)
{
    static_assert(sizeof(Part) == sizeof(NVX_STREAM_MODE_ENTRY), "a part covers the whole slot");
    Part part;
    std::memcpy(&part, &slot, sizeof part);
    return part;
}

template <class Part>
void WritePart(NVX_STREAM_MODE_ENTRY& slot, const Part& part)
{
    static_assert(sizeof(Part) == sizeof(NVX_STREAM_MODE_ENTRY), "a part covers the whole slot");
    std::memcpy(&slot, &part, sizeof part);
}

// Null for device number 0 or a number past the entries.
inline const NVX_IPDEVICE_ENTRY* EntryOf(const tagNVX_IPPARACFG_V40& config, const NVX_STREAM_MODE_ENTRY& slot)
{
    const int number = slot.deviceIDLow;
    return number >= 1 && number <= NVX_IP_CHANNELS_PER_GROUP ? &config.devices[number - 1] : nullptr;
}

}  // namespace StornixTable
