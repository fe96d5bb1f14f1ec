#pragma once

#include <cstddef>
#include <cstdint>

// The device SDK's PTZ records that the live-view library's PTZ streams pass:
// preset names, patrol routes, zoom frames and 3D PTZ requests.

// One preset's name: the name bytes in the device's encoding, NUL-terminated
// when shorter than the field.
struct tagNVX_PRESET_NAME
{
    std::uint32_t dwSize;
    std::uint16_t wPresetNum;  // from 1
    std::uint8_t byRes1[2];
    char byName[32];
    std::uint8_t byRes[64];
};

// One point of a patrol route; preset number 0 is an empty point unless
// byPreset256 is 1 (then it stands for preset 256).
struct NVX_CRUISEPOINT_PARAM
{
    std::uint16_t wPresetNo;
    std::uint16_t wDwell;  // seconds
    std::uint8_t bySpeed;
    std::uint8_t byPreset256;
    std::uint8_t byRes[6];
};

constexpr int NVX_MAX_CRUISE_POINTS = 256;

// A patrol route as the device keeps it.
struct NVX_CRUISEPOINT_V50
{
    std::uint32_t dwSize;
    NVX_CRUISEPOINT_PARAM struCruisePoint[NVX_MAX_CRUISE_POINTS];
    std::uint8_t byRes[64];
};

// A frame of the picture to zoom in on (0 to 255 each way).
struct NVX_POINT_FRAME
{
    std::int32_t xTop;
    std::int32_t yTop;
    std::int32_t xBottom;
    std::int32_t yBottom;
    std::int32_t bCounter;  // always 0
};

// A 3D PTZ request of a host: carried unread to the device.
struct tagKB3DPTZCONTROL
{
    std::int32_t iCommand;
    std::int32_t iPan;
    std::int32_t iTilt;
    std::int32_t iZoom;
    std::uint8_t byRes[16];
};

static_assert(sizeof(tagNVX_PRESET_NAME) == 104 && offsetof(tagNVX_PRESET_NAME, byName) == 8,
              "preset name record: 104 bytes, the name at byte 8");
static_assert(sizeof(NVX_CRUISEPOINT_PARAM) == 12, "patrol point: 12 bytes");
static_assert(sizeof(NVX_CRUISEPOINT_V50) == 3140, "patrol route record: 3140 bytes");
static_assert(sizeof(NVX_POINT_FRAME) == 20, "zoom frame: five 32-bit values");
