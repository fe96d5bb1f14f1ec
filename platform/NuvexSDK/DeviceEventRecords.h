#pragma once

// Reports of matrices, GPS units, video intercoms and network cameras'
// auxiliary inputs (commands 0x1104, 0x1202, 0x1133, 0x1132, 0x2820), as the
// devices lay them out: little-endian, fixed size. Texts fill their fields
// and need not end in NUL.

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/StatisticsQuery.h"

// Command 0x1104: a hardware exception of a matrix.
struct tagNVX_MATRIX_EXCEPTION_ALARM
{
    std::uint32_t dwSize;
    std::uint8_t byExceptionType;  // 0 to 8
    std::uint8_t byBoardNo;
    std::uint8_t byRes1[2];
    std::uint8_t bySubSystemNo[8];  // 0: empty entry
    std::int32_t iTemperature;      // hundredths of a degree
    std::uint8_t byMainBoard;
    std::uint8_t byRes2[3];
    std::uint8_t byFan[32];  // entry i: fan i + 1 in exception
    std::uint8_t byRes3[100];
};

static_assert(sizeof(tagNVX_MATRIX_EXCEPTION_ALARM) == 156 &&
                  offsetof(tagNVX_MATRIX_EXCEPTION_ALARM, byExceptionType) == 4 &&
                  offsetof(tagNVX_MATRIX_EXCEPTION_ALARM, byBoardNo) == 5 &&
                  offsetof(tagNVX_MATRIX_EXCEPTION_ALARM, bySubSystemNo) == 8 &&
                  offsetof(tagNVX_MATRIX_EXCEPTION_ALARM, iTemperature) == 16 &&
                  offsetof(tagNVX_MATRIX_EXCEPTION_ALARM, byMainBoard) == 20 &&
                  offsetof(tagNVX_MATRIX_EXCEPTION_ALARM, byFan) == 24,
              "matrix exception: 156 bytes, kind at 4, board at 5, sub-systems at 8, temperature at 16, fans at 24");

// Command 0x1202: a position fix of a mobile device.
struct tagNVX_GPSALARMINFO
{
    std::uint8_t byDeviceID[32];
    tagNVX_TIME_EX struGpsTime;
    std::uint32_t dwLongitude;  // 1/360000 degree
    std::uint32_t dwLatitude;
    std::uint32_t dwAltitude;
    std::uint32_t dwDirection;  // hundredths of a degree
    std::uint8_t byRes1[12];
    std::uint16_t wSpeed;
    char cLongitudeType;  // hemisphere letter
    char cLatitudeType;
    std::uint8_t byRes2[4];
};

static_assert(sizeof(tagNVX_GPSALARMINFO) == 76 && offsetof(tagNVX_GPSALARMINFO, struGpsTime) == 32 &&
                  offsetof(tagNVX_GPSALARMINFO, dwLongitude) == 40 && offsetof(tagNVX_GPSALARMINFO, dwLatitude) == 44 &&
                  offsetof(tagNVX_GPSALARMINFO, dwDirection) == 52 && offsetof(tagNVX_GPSALARMINFO, wSpeed) == 68 &&
                  offsetof(tagNVX_GPSALARMINFO, cLongitudeType) == 70 &&
                  offsetof(tagNVX_GPSALARMINFO, cLatitudeType) == 71,
              "GPS report: 76 bytes, time at 32, position at 40 and 44, heading at 52, speed at 68, hemispheres at 70");

// Command 0x1133: an alarm of a video-intercom station or its smart lock.
struct tagNVX_VIDEO_INTERCOM_ALARM
{
    std::uint32_t dwSize;
    tagNVX_TIME_EX struTime;
    char byDevNumber[32];
    std::uint8_t byAlarmType;  // 1 to 13
    std::uint8_t byRes1[39];
    std::uint8_t byZoneType;  // alarm kind 1
    std::uint8_t byRes2[475];
};

static_assert(sizeof(tagNVX_VIDEO_INTERCOM_ALARM) == 560 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_ALARM, byDevNumber) == 12 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_ALARM, byAlarmType) == 44 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_ALARM, byZoneType) == 84,
              "intercom alarm: 560 bytes, device number at 12, kind at 44, zone kind at 84");

// Event kind 1 of an intercom event.
struct tagNVX_VIDEO_INTERCOM_UNLOCK
{
    std::uint8_t byUnlockType;  // 1 to 9
    std::uint8_t byRes[3];
    char szControlSource[32];
};

// Command 0x1132: an event of a video-intercom station, with a picture.
struct tagNVX_VIDEO_INTERCOM_EVENT
{
    std::uint32_t dwSize;
    tagNVX_TIME_EX struTime;
    char byDevNumber[32];
    std::uint8_t byEventType;  // 1 unlock, 2 other event
    std::uint8_t byRes1[3];
    union {
        tagNVX_VIDEO_INTERCOM_UNLOCK struUnlock;
        char szInfo[36];  // event kind 2
    } uEventInfo;
    std::uint32_t dwPicDataLen;
    std::uint8_t* pPicData;  // valid during the callback only
    std::uint8_t byRes2[472];
};

static_assert(sizeof(tagNVX_VIDEO_INTERCOM_EVENT) == 568 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_EVENT, byEventType) == 44 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_EVENT, uEventInfo) == 48 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_EVENT, dwPicDataLen) == 84 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_EVENT, pPicData) == 88 &&
                  offsetof(tagNVX_VIDEO_INTERCOM_UNLOCK, szControlSource) == 4,
              "intercom event: 568 bytes, kind at 44, event part at 48, source at 52, picture at 84 and 88");

// Command 0x2820: an auxiliary alarm of a network camera.
struct tagNVX_AUX_ALARM_RESULT
{
    std::uint32_t dwSize;
    std::uint32_t dwChannel;   // PIR alarms
    std::uint8_t byAlarmType;  // 1 PIR, 2 wireless, 3 call for help
    std::uint8_t byRes1[36];
    std::uint8_t byWirelessNo;
    std::uint8_t byRes2[294];
};

static_assert(sizeof(tagNVX_AUX_ALARM_RESULT) == 340 && offsetof(tagNVX_AUX_ALARM_RESULT, dwChannel) == 4 &&
                  offsetof(tagNVX_AUX_ALARM_RESULT, byAlarmType) == 8 &&
                  offsetof(tagNVX_AUX_ALARM_RESULT, byWirelessNo) == 45,
              "auxiliary alarm: 340 bytes, channel at 4, kind at 8, wireless number at 45");
