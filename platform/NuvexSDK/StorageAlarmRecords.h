#pragma once

// The storage-health reports of recorders and storage servers (commands
// 0x4005, 0x4009, 0x4006, 0x4015), as the devices lay them out:
// little-endian, fixed size. Texts fill their fields and need not end in NUL.

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/StatisticsQuery.h"

// Command 0x4005: the failing part of a CVR as a path of up to four levels,
// each a part type ("chassis", "fan", "disk", ...) and an index.
struct tagNVX_CVR_ALARM
{
    char szFirstType[32];
    char szFirstIndex[32];
    char szSecondType[32];
    std::uint8_t byRes1[24];
    std::uint8_t byStatus;
    std::uint8_t byAlarmLevel;
    std::uint8_t byRes2[2];
    char szSecondIndex[32];
    char szThirdType[32];
    char szThirdIndex[32];
    char szFourthType[32];
    char szFourthIndex[32];
    std::uint8_t byRes3[92];
};

static_assert(sizeof(tagNVX_CVR_ALARM) == 376 && offsetof(tagNVX_CVR_ALARM, szSecondType) == 64 &&
                  offsetof(tagNVX_CVR_ALARM, byStatus) == 120 && offsetof(tagNVX_CVR_ALARM, byAlarmLevel) == 121 &&
                  offsetof(tagNVX_CVR_ALARM, szSecondIndex) == 124 && offsetof(tagNVX_CVR_ALARM, szThirdType) == 156 &&
                  offsetof(tagNVX_CVR_ALARM, szFourthType) == 220 && offsetof(tagNVX_CVR_ALARM, szFourthIndex) == 252,
              "CVR report: 376 bytes, status at 120, level at 121, the level 2 index at 124");

// Kind 8: video loss found by a patrol inspection.
struct tagNVX_CVR_PATROL_VIDEOLOSS
{
    tagNVX_TIME_EX struPatrolStart;
    tagNVX_TIME_EX struPatrolEnd;
    char szIPAddress[144];
    std::uint32_t dwChannelNo;
    std::uint32_t dwEncoderID;
    char szEncoderName[32];
    tagNVX_TIME_EX struLossStart;
    tagNVX_TIME_EX struLossEnd;
    std::uint32_t dwLostNumber;
};

// Kind 9: an exception of real-time monitoring.
struct tagNVX_CVR_MONITOR_EXCEPTION
{
    char szIPAddress[144];
    std::uint32_t dwChannelNo;
    std::uint32_t dwEncoderID;
    char szEncoderName[32];
    std::uint8_t byExceptionType;  // 0 data writing, 1 network receiving
};

// Kind 12: a recording exception of a volume.
struct tagNVX_CVR_RECORD_EXCEPTION
{
    std::uint8_t byExceptionType;  // 0 full disk, 1 disk exception, 2 no valid LUN
    std::uint8_t byRes[3];
    char szVolumeName[32];
    std::uint32_t dwVolumeID;
};

// Command 0x4009: a CVR device report, the part from byte 28 by its kind.
struct tagNVX_ALARMINFO_DEV_V40
{
    std::uint32_t dwAlarmType;
    std::uint8_t byRes[24];
    union {
        std::uint8_t byLength[748];
        tagNVX_CVR_PATROL_VIDEOLOSS struPatrolVideoLoss;
        tagNVX_CVR_MONITOR_EXCEPTION struMonitorException;
        std::uint8_t byUsageLevel;  // kind 10; 0 normal
        tagNVX_CVR_RECORD_EXCEPTION struRecordException;
    } uAlarmInfo;
    std::uint32_t dwNumber;
    std::uint8_t byRes2[4];
    std::uint16_t* pNO;  // kind 5: dwNumber channel numbers; never read by the client
};

static_assert(sizeof(tagNVX_ALARMINFO_DEV_V40) == 792 && offsetof(tagNVX_ALARMINFO_DEV_V40, uAlarmInfo) == 28 &&
                  offsetof(tagNVX_ALARMINFO_DEV_V40, dwNumber) == 776 && offsetof(tagNVX_ALARMINFO_DEV_V40, pNO) == 784,
              "CVR device report: 792 bytes, the kind's part from 28, count at 776, list pointer at 784");
static_assert(offsetof(tagNVX_CVR_PATROL_VIDEOLOSS, szIPAddress) == 16 &&
                  offsetof(tagNVX_CVR_PATROL_VIDEOLOSS, dwChannelNo) == 160 &&
                  offsetof(tagNVX_CVR_PATROL_VIDEOLOSS, szEncoderName) == 168 &&
                  offsetof(tagNVX_CVR_PATROL_VIDEOLOSS, struLossStart) == 200 &&
                  offsetof(tagNVX_CVR_PATROL_VIDEOLOSS, dwLostNumber) == 216,
              "patrol video loss: address at 44, channel at 188, encoder name at 196, loss times at 228, count at 244");
static_assert(offsetof(tagNVX_CVR_MONITOR_EXCEPTION, dwChannelNo) == 144 &&
                  offsetof(tagNVX_CVR_MONITOR_EXCEPTION, szEncoderName) == 152 &&
                  offsetof(tagNVX_CVR_MONITOR_EXCEPTION, byExceptionType) == 184,
              "monitoring exception: channel at 172, encoder name at 180, exception kind at 212");
static_assert(offsetof(tagNVX_CVR_RECORD_EXCEPTION, szVolumeName) == 4 &&
                  offsetof(tagNVX_CVR_RECORD_EXCEPTION, dwVolumeID) == 36,
              "recording exception: volume name at 32, volume ID at 64");

// Command 0x4006: a hot-spare exception; the report states its own length.
struct tagNVX_HOTSPARE_ALARM
{
    std::uint32_t dwSize;
    std::uint8_t byRes[404];
};

static_assert(sizeof(tagNVX_HOTSPARE_ALARM) == 408, "hot-spare report: 408 bytes, its length first");

// Command 0x4015: the health of a channel's storage medium.
struct tagNVX_STORAGE_DETECTION_ALARM
{
    std::uint8_t byRes1[159];
    std::uint8_t byChannel;
    std::uint8_t byRes2[4];
    std::uint16_t wPowerFailureTimes;
    std::uint16_t wBadSectorNumber;
    std::uint8_t byHealthState;  // 0 good, 1 bad, 2 damaged
    std::uint8_t byRes3[127];
};

static_assert(sizeof(tagNVX_STORAGE_DETECTION_ALARM) == 296 &&
                  offsetof(tagNVX_STORAGE_DETECTION_ALARM, byChannel) == 159 &&
                  offsetof(tagNVX_STORAGE_DETECTION_ALARM, wPowerFailureTimes) == 164 &&
                  offsetof(tagNVX_STORAGE_DETECTION_ALARM, wBadSectorNumber) == 166 &&
                  offsetof(tagNVX_STORAGE_DETECTION_ALARM, byHealthState) == 168,
              "storage detection: 296 bytes, channel at 159, power failures at 164, bad sectors at 166, state at 168");
