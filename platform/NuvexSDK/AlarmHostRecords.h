#pragma once

// The reports of alarm hosts beside their zone alarms (commands 0x1123,
// 0x1127, 0x1120, 0x1121, 0x1122, 0x1128, 0x1129), as the hosts lay them
// out: little-endian, fixed size. Texts fill their fields and need not end
// in NUL.

#include <cstddef>
#include <cstdint>

// Command 0x1123: an exception of the host.
struct tagNVX_ALARMHOST_EXCEPTION
{
    std::uint32_t dwSize;
    std::uint32_t dwExceptionType;
    std::uint8_t byRes[36];
};

static_assert(sizeof(tagNVX_ALARMHOST_EXCEPTION) == 44 && offsetof(tagNVX_ALARMHOST_EXCEPTION, dwExceptionType) == 4,
              "host exception: 44 bytes, the exception type at 4");

// Command 0x1127: a Contact ID event. 0xFF, 0xFFFF: the field is absent.
struct tagNVX_CID_ALARM
{
    std::uint32_t dwSize;
    char sCIDCode[4];  // qualifier digit and three-digit event code
    std::uint8_t byRes1[48];
    char sCenterAccount[6];
    std::uint8_t byReportType;  // 1 to 7
    std::uint8_t byUserType;    // 0 network user, 1 keyboard user, 2 telephone
    char sUserName[32];         // the telephone number for user type 2
    std::uint16_t wKeyUserNo;
    std::uint8_t byKeypadNo;
    std::uint8_t bySubSysNo;
    std::uint16_t wDefenceNo;  // the zone
    std::uint8_t byVideoChanNo;
    std::uint8_t byDiskNo;
    std::uint16_t wModuleAddr;
    std::uint8_t byRes2[34];
    char sDevSerialNo[9];
    std::uint8_t byRes3[19];
};

static_assert(sizeof(tagNVX_CID_ALARM) == 168 && offsetof(tagNVX_CID_ALARM, sCIDCode) == 4 &&
                  offsetof(tagNVX_CID_ALARM, sCenterAccount) == 56 && offsetof(tagNVX_CID_ALARM, byReportType) == 62 &&
                  offsetof(tagNVX_CID_ALARM, byUserType) == 63 && offsetof(tagNVX_CID_ALARM, sUserName) == 64 &&
                  offsetof(tagNVX_CID_ALARM, wKeyUserNo) == 96 && offsetof(tagNVX_CID_ALARM, byKeypadNo) == 98 &&
                  offsetof(tagNVX_CID_ALARM, bySubSysNo) == 99 && offsetof(tagNVX_CID_ALARM, wDefenceNo) == 100 &&
                  offsetof(tagNVX_CID_ALARM, byVideoChanNo) == 102 && offsetof(tagNVX_CID_ALARM, byDiskNo) == 103 &&
                  offsetof(tagNVX_CID_ALARM, wModuleAddr) == 104 && offsetof(tagNVX_CID_ALARM, sDevSerialNo) == 140,
              "Contact ID report: 168 bytes, the fields at the offsets the hosts use");

// Command 0x1121: an analog sensor crossed a limit or failed.
struct tagNVX_SENSOR_ALARM
{
    std::uint32_t dwSize;
    std::uint8_t byRes1[4];
    char sSensorName[32];
    std::uint8_t bySensorChannel;
    std::uint8_t byRes2;
    std::uint8_t byAlarmType;  // 1-4 above a limit, 5-8 below, 255 fault
    std::uint8_t byRes3[37];
};

static_assert(sizeof(tagNVX_SENSOR_ALARM) == 80 && offsetof(tagNVX_SENSOR_ALARM, sSensorName) == 8 &&
                  offsetof(tagNVX_SENSOR_ALARM, bySensorChannel) == 40 &&
                  offsetof(tagNVX_SENSOR_ALARM, byAlarmType) == 42,
              "sensor alarm: 80 bytes, name at 8, number at 40, kind at 42");

// Command 0x1120: the value of an analog sensor.
struct tagNVX_SENSOR_VALUE_UPLOAD
{
    std::uint32_t dwSize;
    std::uint8_t byRes1[36];
    std::uint8_t bySensorNo;
    std::uint8_t byRes2[3];
    float fValue;
    std::uint8_t byRes3[32];
};

static_assert(sizeof(tagNVX_SENSOR_VALUE_UPLOAD) == 80 && offsetof(tagNVX_SENSOR_VALUE_UPLOAD, bySensorNo) == 40 &&
                  offsetof(tagNVX_SENSOR_VALUE_UPLOAD, fValue) == 44,
              "sensor value: 80 bytes, number at 40, value at 44");

// Command 0x1122: a switch input of the host.
struct tagNVX_SWITCH_ALARM
{
    std::uint32_t dwSize;
    char sName[32];
    std::uint16_t wSwitchChannel;  // counted from 0
    std::uint8_t byAlarmType;      // 1 short circuit, 2 broken circuit, 3 abnormal
    std::uint8_t byRes[41];
};

static_assert(sizeof(tagNVX_SWITCH_ALARM) == 80 && offsetof(tagNVX_SWITCH_ALARM, sName) == 4 &&
                  offsetof(tagNVX_SWITCH_ALARM, wSwitchChannel) == 36 && offsetof(tagNVX_SWITCH_ALARM, byAlarmType) == 38,
              "switch alarm: 80 bytes, name at 4, index at 36, kind at 38");

// Command 0x1128: the state of an external device wired to the host.
struct tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE
{
    std::uint32_t dwSize;
    std::uint8_t byDevType;  // 1 UPS, 2 switching power supply, 3 gas detection, 4 temperature and humidity
    std::uint8_t byRes1[4];
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    std::uint8_t byRes2;
    std::int32_t iValue3;
    std::uint8_t byRes3[80];
};

static_assert(sizeof(tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE) == 96 &&
                  offsetof(tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE, byDevType) == 4 &&
                  offsetof(tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE, byValue1) == 9 &&
                  offsetof(tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE, byValue2) == 10 &&
                  offsetof(tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE, iValue3) == 12,
              "external device: 96 bytes, kind at 4, values at 9, 10 and 12");

// Command 0x1129: data the host uploads.
struct tagNVX_ALARMHOST_DATA_UPLOAD
{
    std::uint32_t dwSize;
    std::uint8_t byDataType;  // only 1 carries an alarm
    std::uint8_t byRes1[3];
    std::uint8_t byValue1;
    std::uint8_t byValue2;  // 1 device information, 2 extra information
    std::uint8_t byRes2[2];
    std::int32_t iValues[5];  // the third to seventh values
    std::uint8_t byRes3[48];
};

static_assert(sizeof(tagNVX_ALARMHOST_DATA_UPLOAD) == 80 && offsetof(tagNVX_ALARMHOST_DATA_UPLOAD, byDataType) == 4 &&
                  offsetof(tagNVX_ALARMHOST_DATA_UPLOAD, byValue1) == 8 &&
                  offsetof(tagNVX_ALARMHOST_DATA_UPLOAD, byValue2) == 9 &&
                  offsetof(tagNVX_ALARMHOST_DATA_UPLOAD, iValues) == 12,
              "data upload: 80 bytes, data kind at 4, values at 8, 9 and 12 to 28");
