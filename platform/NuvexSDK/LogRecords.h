#pragma once

#include <cstddef>
#include <cstdint>

// Records of a device's own log, as the SDK's log searches hand them out.

// A device's local date and time, as the device keeps it.
struct NVX_TIME
{
    std::int32_t dwYear;
    std::int32_t dwMonth;
    std::int32_t dwDay;
    std::int32_t dwHour;
    std::int32_t dwMinute;
    std::int32_t dwSecond;
};

// One entry of a recorder's or camera's log. Texts are 8-bit in the device's
// own encoding; the operator names fill their field and need not end in a NUL.
struct NVX_LOG_V30
{
    NVX_TIME strLogTime;           // byte 0
    std::int32_t dwMajorType;      // byte 24: 1 alarm, 2 exception, 3 operation, 4 information
    std::int32_t dwMinorType;      // byte 28
    char sPanelUser[16];           // byte 32: the local operator
    char sNetUser[16];             // byte 48: the remote operator
    char sRemoteHostIPv4[16];      // byte 64
    char sRemoteHostIPv6[128];     // byte 80
    std::uint8_t byReserved1[4];   // byte 208
    std::uint32_t dwChannel;       // byte 212: 0 for none
    std::uint32_t dwDiskNumber;    // byte 216
    std::uint32_t dwAlarmInPort;   // byte 220
    std::uint32_t dwAlarmOutPort;  // byte 224
    std::uint32_t dwInfoLen;       // byte 228: the description's length
    char sInfo[11840];             // byte 232: the description, ending in a NUL
};

static_assert(sizeof(NVX_TIME) == 24, "device time: six 32-bit values");
static_assert(offsetof(NVX_LOG_V30, dwMajorType) == 24 && offsetof(NVX_LOG_V30, sPanelUser) == 32 &&
                  offsetof(NVX_LOG_V30, sNetUser) == 48 && offsetof(NVX_LOG_V30, sRemoteHostIPv4) == 64 &&
                  offsetof(NVX_LOG_V30, sRemoteHostIPv6) == 80 && offsetof(NVX_LOG_V30, dwChannel) == 212 &&
                  offsetof(NVX_LOG_V30, dwAlarmInPort) == 220 && offsetof(NVX_LOG_V30, sInfo) == 232,
              "device log entry: the fields where the SDK puts them");
static_assert(sizeof(NVX_LOG_V30) == 12072, "device log entry: 12,072 bytes");

// What an alarm-host log search asks for: major and minor type (0 for any)
// and the time range.
struct NVX_ALARMHOST_LOG_QUERY
{
    std::uint16_t wMajorType;    // byte 0
    std::uint16_t wMinorType;    // byte 2
    NVX_TIME struStartTime;      // byte 4
    NVX_TIME struEndTime;        // byte 28
    std::uint8_t byReserved[8];  // byte 52
};

// One entry of an alarm host's log. Texts are 8-bit; the user name fills its
// field and need not end in a NUL.
struct tagNVX_ALARMHOST_LOG_RET
{
    NVX_TIME struLogTime;         // byte 0
    char sUserName[32];           // byte 24
    char sIPv4[16];               // byte 56
    char sIPv6[128];              // byte 72
    std::uint16_t wMajorType;     // byte 200: 1 alarm, 2 exception, 3 operation, 4 event
    std::uint16_t wMinorType;     // byte 202
    std::uint16_t wParam;         // byte 204: a zone, user or keypad number; 0 for none
    std::uint8_t byReserved[10];  // byte 206
    std::uint32_t dwInfoLen;      // byte 216: the description's length
    char sInfo[11840];            // byte 220: the description, ending in a NUL
};

static_assert(sizeof(NVX_ALARMHOST_LOG_QUERY) == 60 && offsetof(NVX_ALARMHOST_LOG_QUERY, struStartTime) == 4 &&
                  offsetof(NVX_ALARMHOST_LOG_QUERY, struEndTime) == 28,
              "alarm-host log query: 60 bytes, the range at bytes 4 and 28");
static_assert(offsetof(tagNVX_ALARMHOST_LOG_RET, sUserName) == 24 && offsetof(tagNVX_ALARMHOST_LOG_RET, sIPv4) == 56 &&
                  offsetof(tagNVX_ALARMHOST_LOG_RET, sIPv6) == 72 &&
                  offsetof(tagNVX_ALARMHOST_LOG_RET, wMajorType) == 200 &&
                  offsetof(tagNVX_ALARMHOST_LOG_RET, wMinorType) == 202 &&
                  offsetof(tagNVX_ALARMHOST_LOG_RET, wParam) == 204 && offsetof(tagNVX_ALARMHOST_LOG_RET, sInfo) == 220,
              "alarm-host log entry: the fields where the SDK puts them");
static_assert(sizeof(tagNVX_ALARMHOST_LOG_RET) == 12060, "alarm-host log entry: 12,060 bytes");

// One entry of a matrix (video platform) log. Texts are 8-bit; the operator
// names fill their field and need not end in a NUL. The description starts
// at an odd byte, right after the platform's own fields.
struct NVX_LOG_MATRIX
{
    NVX_TIME strLogTime;            // byte 0
    std::int32_t dwMajorType;       // byte 24: 1 alarm, 2 exception, 3 operation, 4 information
    std::int32_t dwMinorType;       // byte 28
    char sPanelUser[16];            // byte 32: the local operator
    char sNetUser[16];              // byte 48: the remote operator
    char sRemoteHostIPv4[16];       // byte 64
    char sRemoteHostIPv6[128];      // byte 80
    std::uint8_t byReserved1[4];    // byte 208
    std::uint32_t dwChannel;        // byte 212: 0 for none
    std::uint8_t byPlatform[71];    // byte 216: board, slot and subsystem of the entry
    char sInfo[11785];              // byte 287: the description, ending in a NUL
};

static_assert(offsetof(NVX_LOG_MATRIX, sPanelUser) == 32 && offsetof(NVX_LOG_MATRIX, sNetUser) == 48 &&
                  offsetof(NVX_LOG_MATRIX, sRemoteHostIPv4) == 64 && offsetof(NVX_LOG_MATRIX, dwChannel) == 212 &&
                  offsetof(NVX_LOG_MATRIX, sInfo) == 287,
              "matrix log entry: the fields where the SDK puts them");
static_assert(sizeof(NVX_LOG_MATRIX) == 12072, "matrix log entry: 12,072 bytes");

// What a matrix log search is narrowed to besides time and type: the
// platform's subsystem (0 for all) and its slot (0 for all). The SDK's own
// record; the client passes the caller's condition through.
struct tagVEDIOPLATLOG
{
    std::uint8_t bySearchCondition;  // 0 the whole platform, 1 one subsystem
    std::uint8_t byDevSequence;      // the subsystem's slot
    std::uint8_t byRes[30];
};
