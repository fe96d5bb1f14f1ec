#pragma once

// The gateway's record of one access-control event, 912 bytes as the gateway
// lays it out. Texts hold a NUL when shorter than their field; a reader must
// not look past the field when they fill it.

#include <cstddef>
#include <cstdint>

namespace Portico {

struct struPorticoEventInfo
{
    static constexpr std::size_t kDeviceIDLength = 512;
    static constexpr std::size_t kTimeLength = 32;
    static constexpr std::size_t kDetailsLength = 260;

    char byRes1[64];
    std::int32_t dwEventCode;
    char byRes2[8];
    char szDeviceID[kDeviceIDLength];  // GUID of the access-control device
    char szEventTime[kTimeLength];     // "YYYY-MM-DD hh:mm:ss", local time
    char szDetails[kDetailsLength];
    std::uint64_t nPicLen1;          // 0: no first picture
    const unsigned char* pPicData1;  // valid only during the callback
    std::uint64_t nPicLen2;          // 0: no second picture
    const unsigned char* pPicData2;
};

static_assert(sizeof(void*) == 8, "the gateway's event record is laid out for 64-bit pointers");
static_assert(offsetof(struPorticoEventInfo, dwEventCode) == 64, "event code at byte 64");
static_assert(offsetof(struPorticoEventInfo, szDeviceID) == 76, "device GUID at byte 76");
static_assert(offsetof(struPorticoEventInfo, szEventTime) == 588, "event time at byte 588");
static_assert(offsetof(struPorticoEventInfo, szDetails) == 620, "details at byte 620");
static_assert(offsetof(struPorticoEventInfo, nPicLen1) == 880, "first picture at byte 880");
static_assert(offsetof(struPorticoEventInfo, nPicLen2) == 896, "second picture at byte 896");
static_assert(sizeof(struPorticoEventInfo) == 912, "the gateway's event record is 912 bytes");

}  // namespace Portico
