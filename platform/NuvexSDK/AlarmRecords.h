#pragma once

#include <cstddef>
#include <cstdint>

// The device alarm records of the SDK's alarm callback, as devices lay them
// out: little-endian, packed as the offsets below say.

// Command 0x1100: the basic alarm record.
struct NVX_ALARMINFO
{
    std::int32_t dwAlarmType;
    std::int32_t dwAlarmInputNumber;
    std::int32_t dwAlarmOutputNumber[4];
    std::int32_t dwAlarmRelateChannel[16];
    std::int32_t dwChannel[16];     // 1 when the channel of that index is in alarm
    std::int32_t dwDiskNumber[16];  // 1 when disk index + 1 is in alarm
};

static_assert(sizeof(NVX_ALARMINFO) == 216 && offsetof(NVX_ALARMINFO, dwChannel) == 88 &&
                  offsetof(NVX_ALARMINFO, dwDiskNumber) == 152,
              "basic alarm record: 216 bytes");

// Command 0x4000: the V30 alarm record, one byte a channel and a disk.
struct NVX_ALARMINFO_V30
{
    std::int32_t dwAlarmType;
    std::int32_t dwAlarmInputNumber;
    std::uint8_t byAlarmOutputNumber[96];
    std::uint8_t byAlarmRelateChannel[64];
    std::uint8_t byChannel[64];
    std::uint8_t byDiskNumber[33];
    std::uint8_t byRes[3];
};

static_assert(sizeof(NVX_ALARMINFO_V30) == 268 && offsetof(NVX_ALARMINFO_V30, byChannel) == 168 &&
                  offsetof(NVX_ALARMINFO_V30, byDiskNumber) == 232,
              "V30 alarm record: 268 bytes");

// Command 0x4007: the V40 alarm record, a fixed part and a pointer to a list
// of 32-bit numbers counting from 1. The callback's length is the fixed part's
// 140 bytes plus the list's bytes.
struct NVX_ALARMINFO_V40
{
    std::int32_t dwAlarmType;
    std::uint8_t byRes1[8];
    // Alarm type 0: the alarm input's number; otherwise the list's length.
    std::uint32_t dwCount;
    // Alarm type 0: alarm-output entries at the head of the list, then
    // related-channel entries.
    std::uint32_t dwTrigerAlarmOutNum;
    std::uint32_t dwTrigerRecordChanNum;
    std::uint8_t byRes2[116];
    std::uint8_t byPadding[4];
    std::uint32_t* pAlarmData;
};

static_assert(sizeof(NVX_ALARMINFO_V40) == 152 && offsetof(NVX_ALARMINFO_V40, dwCount) == 12 &&
                  offsetof(NVX_ALARMINFO_V40, dwTrigerRecordChanNum) == 20 &&
                  offsetof(NVX_ALARMINFO_V40, pAlarmData) == 144,
              "V40 alarm record: 140 bytes, padding and the list pointer");

// The length the callback states for the V40 record's fixed part.
constexpr unsigned int kAlarmInfoV40FixedLength = 140;
