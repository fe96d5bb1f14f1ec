#pragma once

// The device records of the alarm inputs: a device's own inputs (by number)
// and a network camera's wireless and call-help alarms, which live inside
// its auxiliary alarms (EventRecords.h). Little-endian, fixed size; bytes not
// named go back to the device exactly as they were read.

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/EventRecords.h"

// One alarm input of a device (6181 / 6182, the input number as channel).
struct tagNVX_ALARMINCFG_V40
{
    std::uint32_t dwSize;           // 0: nothing was read
    std::uint8_t sAlarmInName[32];  // GBK, zero-padded, unterminated when full
    std::uint8_t byAlarmType;       // 1 normally closed, else normally open
    std::uint8_t byAlarmInHandle;   // enable
    std::uint8_t byRes1[2];
    std::uint32_t dwHandleType;
    std::uint8_t byRes2[4];
    std::uint32_t dwRelAlarmOutNum;
    std::uint32_t dwRelAlarmOut[NVX_MAX_ALARMOUT_V40];  // from 0; NVX_EMPTY_ENTRY ends the list
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes3[4];
    std::uint32_t dwRelRecordChanNum;
    std::uint32_t dwRelRecordChan[NVX_MAX_CHANNUM_V40];  // from 1; 0 or NVX_EMPTY_ENTRY ends the list
    std::uint8_t byRes4[13076];
};

// One IP alarm input: device number (0 none) and its input on that device.
struct tagNVX_IPALARMININFO_V40
{
    std::uint32_t dwIPID;
    std::uint32_t dwAlarmIn;
    std::uint8_t byRes[32];
};

// The V40 IP alarm-input list (6183 / 6184, channel 0): entry e is alarm input 32 + e.
struct tagNVX_IPALARMINCFG_V40
{
    std::uint32_t dwSize;
    std::uint32_t dwCurIPAlarmInNum;
    tagNVX_IPALARMININFO_V40 struIPAlarmInInfo[NVX_MAX_IP_ALARMOUT_V40];
    std::uint8_t byRes[256];
};

// The IP alarm inputs of the older IP parameters (1050, channel 0): entry e
// is alarm input 32 + e.
constexpr int NVX_MAX_IP_ALARMIN_V30 = 128;
struct tagNVX_IPALARMINCFG_V30
{
    std::uint32_t dwSize;
    NVX_IPALARMININFO struIPAlarmInInfo[NVX_MAX_IP_ALARMIN_V30];
};

// A wireless alarm of a network camera: one of the 8 records of an
// auxiliary-alarm entry of type NVX_AUX_ALARM_WIRELESS.
struct tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG
{
    std::uint8_t byAlarmName[32];  // GBK, zero-padded, unterminated when full
    std::uint8_t byAlarmHandle;    // enable
    std::uint8_t byID;             // the wireless alarm's ID, 1 to 8
    std::uint8_t byRes1[2];
    std::uint32_t dwHandleType;
    std::uint8_t byRelAlarmOut[NVX_MAX_ALARMOUT_V30];     // 1: output d linked
    std::uint8_t byRelRecordChan[NVX_MAX_CHANNUM_GROUP];  // 1: channel c + 1 records
    std::uint8_t byRes2[32];
};

// A network camera's call-help alarm: the start of an auxiliary-alarm entry
// of type NVX_AUX_ALARM_CALLHELP.
struct tagNVX_IPC_CALLHELP_ALARMCFG
{
    std::uint8_t byAlarmHandle;  // enable
    std::uint8_t byRes1[3];
    std::uint32_t dwHandleType;
    std::uint8_t byRelAlarmOut[NVX_MAX_ALARMOUT_V30];
    std::uint8_t byRelRecordChan[NVX_MAX_CHANNUM_GROUP];
    std::uint8_t byRes2[64];
};

constexpr int NVX_MAX_WIRELESS_ALARMS = 8;  // records of one wireless entry, IDs 1 to 8

static_assert(sizeof(tagNVX_ALARMINCFG_V40) == 31920 && offsetof(tagNVX_ALARMINCFG_V40, sAlarmInName) == 4 &&
                  offsetof(tagNVX_ALARMINCFG_V40, byAlarmType) == 36 &&
                  offsetof(tagNVX_ALARMINCFG_V40, byAlarmInHandle) == 37 &&
                  offsetof(tagNVX_ALARMINCFG_V40, dwHandleType) == 40 &&
                  offsetof(tagNVX_ALARMINCFG_V40, dwRelAlarmOutNum) == 48 &&
                  offsetof(tagNVX_ALARMINCFG_V40, dwRelAlarmOut) == 52 &&
                  offsetof(tagNVX_ALARMINCFG_V40, struAlarmTime) == 16564 &&
                  offsetof(tagNVX_ALARMINCFG_V40, dwRelRecordChanNum) == 16792 &&
                  offsetof(tagNVX_ALARMINCFG_V40, dwRelRecordChan) == 16796,
              "alarm input: 31,920 bytes, fields where devices put them");
static_assert(sizeof(tagNVX_IPALARMINCFG_V40) == 164104 && offsetof(tagNVX_IPALARMINCFG_V40, struIPAlarmInInfo) == 8,
              "IP alarm-input list: 164,104 bytes, 40-byte entries from 8");
static_assert(sizeof(tagNVX_IPALARMINCFG_V30) == 2564, "older IP parameters: 2,564 bytes");
static_assert(sizeof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG) == 232 &&
                  offsetof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG, byAlarmHandle) == 32 &&
                  offsetof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG, byID) == 33 &&
                  offsetof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG, dwHandleType) == 36 &&
                  offsetof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG, byRelAlarmOut) == 40 &&
                  offsetof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG, byRelRecordChan) == 136,
              "wireless alarm: 232 bytes, fields where devices put them");
static_assert(sizeof(tagNVX_IPC_CALLHELP_ALARMCFG) == 232 &&
                  offsetof(tagNVX_IPC_CALLHELP_ALARMCFG, dwHandleType) == 4 &&
                  offsetof(tagNVX_IPC_CALLHELP_ALARMCFG, byRelAlarmOut) == 8 &&
                  offsetof(tagNVX_IPC_CALLHELP_ALARMCFG, byRelRecordChan) == 104,
              "call-help alarm: 232 bytes, fields where devices put them");
static_assert(NVX_MAX_WIRELESS_ALARMS * sizeof(tagNVX_IPC_SINGLE_WIRELESS_ALARMCFG) <=
                  sizeof(NVX_IPC_AUX_ALARM::byAlarm) + sizeof(NVX_IPC_AUX_ALARM::byRes2),
              "the 8 wireless records fit an entry's body");
