#pragma once

#include <cstdint>
#include <vector>

namespace Dataloom {

// What the device-manager models list: one record per model.

struct MarbDeviceNodeParam
{
    // 1: devices that are not logged in are listed too.
    std::uint8_t bWithOffline = 0;
    // Only devices of these categories (corvane::Device::DeviceCategory); empty: all.
    std::vector<unsigned int> vecDeviceCategories;
    // 1: access-control devices list their doors, zones and alarm inputs under them.
    std::uint8_t bWithElements = 0;
    // With elements: the kinds (NodeKind: ACSAlarmInputNode, ACSDoorNode,
    // ACSCardReaderNode, ZoneNode) listed under an access-control device, in
    // this order; empty lists doors, zones and alarm inputs.
    std::vector<unsigned int> vecElementKinds;
    // 1: the other devices list their channels under them.
    int nChannelRows = 0;
    // 1: the other devices list their alarm inputs, and their alarm outputs, under them.
    std::uint8_t bAlarmInputRows = 0;
    std::uint8_t bAlarmOutputRows = 0;
};

struct SkyletAccountParam
{
    // 1: devices that are not logged in are left out.
    std::uint8_t bOnlineOnly = 0;
    // 0 lists no device at all.
    std::uint8_t bDeviceRows = 0;
    // 1: the devices list their channels under them.
    std::uint8_t bChannelRows = 0;
};

struct TransportThirdPartyDeviceNodeParam
{
    // 1: the devices list their channels under them.
    std::uint8_t bChannelRows = 0;
};

struct FerrantDeviceParam
{
    // 1: panels that are not logged in are listed too.
    std::uint8_t bWithOffline = 0;
    // 1: the panels list their zones under them.
    std::uint8_t bWithZones = 0;
};

}  // namespace Dataloom
