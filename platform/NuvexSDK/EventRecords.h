#pragma once

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/DeviceConfig.h"

// The device records of the camera event pages, as devices lay them out:
// little-endian, fixed size. Only the fields the client reads are named; the
// reserved bytes go back to the device exactly as they were read.

constexpr std::uint32_t NVX_EMPTY_ENTRY = 0xFFFFFFFF;  // unused entry of a channel or output list
constexpr int NVX_MAX_ALARMOUT_V30 = 96;               // 32 local outputs, then the first 64 IP outputs
constexpr int NVX_MAX_ALARMOUT_V40 = 4128;             // 32 local outputs and 4,096 IP outputs
constexpr int NVX_MAX_IP_ALARMOUT_V40 = 4096;
constexpr int NVX_MAX_CHANNUM_V40 = 512;
constexpr int NVX_MAX_CHANNUM_GROUP = 64;  // channels of one channel group
constexpr int NVX_MAX_IPCHANNUM_V31 = 32;
constexpr int NVX_MAX_MOTION_AREAS = 24;

// Bits of an event record's handle type the pages manage; others are kept as read.
constexpr std::uint32_t NVX_HANDLE_ENABLE = 0x04;    // goes with the page's Enable box
constexpr std::uint32_t NVX_HANDLE_ALARMOUT = 0x08;  // alarm outputs are linked

// ---------------------------------------------------------------------------
// Video output (command 1028, channel -1).

struct NVX_VIDEOOUT_V30
{
    std::uint32_t dwSize;
    std::uint8_t byOutFormat;  // format of the first output: the tampering page's drawing space (0 PAL)
    std::uint8_t byRes1[9];
    std::uint8_t byVideoFormat;  // analog format of the drawing space: 0 352 x 288, else 352 x 240
    std::uint8_t byRes2[1357];
};

static_assert(sizeof(NVX_VIDEOOUT_V30) == 1372 && offsetof(NVX_VIDEOOUT_V30, byOutFormat) == 4 &&
                  offsetof(NVX_VIDEOOUT_V30, byVideoFormat) == 14,
              "video output: 1,372 bytes, format bytes 4 and 14");

// ---------------------------------------------------------------------------
// IP channels of a recorder.

// The V40 IP channels, one group of 64 (tagNVX_IPPARACFG_V40, 50,792 bytes),
// are declared in NuvexSDK.h: `group` (byte 4) the group count, `firstIPChannel`
// (byte 16) the first digital channel, `streams[j].IPDeviceID()` (bytes 5 and 7
// of the entry at 19,028 + 496 j) the device bound to channel j, 0 for none.

// One IP channel of the older configuration; byIPID is the device's number, 0 for none.
struct NVX_IPCHANINFO
{
    std::uint8_t byEnable;
    std::uint8_t byIPID;
    std::uint8_t byRes[34];
};

// The older IP channel configuration, 32 channels (commands 1060 / 1061).
struct tagNVX_IPPARACFG_V31
{
    std::uint32_t dwSize;
    std::uint8_t byRes1[9504];
    NVX_IPCHANINFO struIPChanInfo[NVX_MAX_IPCHANNUM_V31];
};

static_assert(sizeof(NVX_IPCHANINFO) == 36 && offsetof(NVX_IPCHANINFO, byIPID) == 1,
              "older IP channel: 36 bytes, device number at byte 1");
static_assert(sizeof(tagNVX_IPPARACFG_V31) == 10660 && offsetof(tagNVX_IPPARACFG_V31, struIPChanInfo) == 9508,
              "older IP channel configuration: 10,660 bytes, channels at 9,508");

// ---------------------------------------------------------------------------
// Alarm inputs and outputs.

// One alarm output's settings (commands 1026 / 1027, the output number as
// channel); a size word of 0 means the output was not read.
struct NVX_ALARMOUTCFG_V30 : NVX_PLAIN_RECORD<280>
{
};

// One IP alarm input or output, older form: device number (0 none) and its
// number on that device, 8 bits each.
struct NVX_IPALARMININFO
{
    std::uint8_t byIPID;
    std::uint8_t byAlarmIn;
    std::uint8_t byRes[18];
};

struct NVX_IPALARMOUTINFO
{
    std::uint8_t byIPID;
    std::uint8_t byAlarmOut;
    std::uint8_t byRes[18];
};

// The older IP alarm-output list (command 1052, channel 0): entry e is alarm output 32 + e.
struct NVX_IPALARMOUTCFG
{
    std::uint32_t dwSize;
    NVX_IPALARMOUTINFO struIPAlarmOutInfo[64];
};

// One IP alarm output, newer form: 32-bit device number (0 none) and output number.
struct tagNVX_IPALARMOUTINFO_V40
{
    std::uint32_t dwIPID;
    std::uint32_t dwAlarmOut;
    std::uint8_t byRes[32];
};

// The V40 IP alarm-output list (command 6185, channel 0): entry e is alarm output 32 + e.
struct tagNVX_IPALARMOUTCFG_V40
{
    std::uint32_t dwSize;
    std::uint32_t dwCurIPAlarmOutNum;
    tagNVX_IPALARMOUTINFO_V40 struIPAlarmOutInfo[NVX_MAX_IP_ALARMOUT_V40];
    std::uint8_t byRes[256];
};

// The switch states of a device's alarm outputs (NVX_GetAlarmOut_V30): byte n
// for output number n, own outputs from 0, those of its IP devices from 32;
// non-zero is on.
struct NVX_ALARMOUTSTATUS_V30
{
    std::uint8_t Output[NVX_MAX_ALARMOUT_V30];
};

static_assert(sizeof(NVX_ALARMOUTCFG_V30) == 280, "alarm-output settings: 280 bytes");
static_assert(sizeof(NVX_ALARMOUTSTATUS_V30) == 96, "alarm-output states: a byte for each of 96 outputs");
static_assert(sizeof(NVX_IPALARMININFO) == 20 && offsetof(NVX_IPALARMININFO, byAlarmIn) == 1,
              "older IP alarm input: 20 bytes, device number at 0, input at 1");
static_assert(sizeof(NVX_IPALARMOUTINFO) == 20 && offsetof(NVX_IPALARMOUTINFO, byAlarmOut) == 1,
              "older IP alarm output: 20 bytes, device number at 0, output at 1");
static_assert(sizeof(NVX_IPALARMOUTCFG) == 1284 && offsetof(NVX_IPALARMOUTCFG, struIPAlarmOutInfo) == 4,
              "older IP alarm-output list: 1,284 bytes, entries from 4");
static_assert(sizeof(tagNVX_IPALARMOUTINFO_V40) == 40 && offsetof(tagNVX_IPALARMOUTINFO_V40, dwAlarmOut) == 4,
              "IP alarm output: 40 bytes, device number at 0, output at 4");
static_assert(sizeof(tagNVX_IPALARMOUTCFG_V40) == 164104 &&
                  offsetof(tagNVX_IPALARMOUTCFG_V40, dwCurIPAlarmOutNum) == 4 &&
                  offsetof(tagNVX_IPALARMOUTCFG_V40, struIPAlarmOutInfo) == 8,
              "IP alarm-output list: 164,104 bytes, count at 4, entries from 8");

// ---------------------------------------------------------------------------
// The channel's V40 picture configuration (commands 6179 / 6180) and its
// three event parts. The parts carry no size word of their own.

// Video loss, at byte 164 of the picture configuration.
struct NVX_VILOST_V40
{
    std::uint32_t dwEnableVILostAlarm;
    std::uint32_t dwHandleType;
    std::int32_t dwMaxRelAlarmOutChanNum;  // entries to scan; 0 or less: none
    std::uint32_t dwRelAlarmOut[NVX_MAX_ALARMOUT_V40];
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes[64];
};

// One set of an expert area: object proportion and sensitivity.
struct NVX_MOTION_AREA_SET
{
    std::uint8_t byObjectSize;
    std::uint8_t bySensitivity;
    std::uint8_t byRes[6];
};

enum NVX_MOTION_SET : int
{
    NVX_MOTION_SET_OFF = 0,
    NVX_MOTION_SET_DAY = 1,
    NVX_MOTION_SET_NIGHT = 2
};

// One expert-mode area: a rectangle in fractions of the picture and three
// sets, used with the day/night switch off, by day and by night.
struct NVX_MOTION_AREA
{
    std::uint8_t byRes1[4];
    float fX;
    float fY;
    float fWidth;
    float fHeight;
    NVX_MOTION_AREA_SET struSet[3];  // indexed by NVX_MOTION_SET
    std::uint8_t byRes2[8];
};

// Start or end of the scheduled day/night switch.
struct NVX_DAYNIGHT_TIME
{
    std::uint8_t byHour;
    std::uint8_t byMinute;
    std::uint8_t bySecond;
    std::uint8_t byRes[5];
};

// Motion detection, at byte 33,788 of the picture configuration.
struct NVX_MOTION_V40
{
    std::uint8_t byMotionScope[64][96];  // normal-mode grid by row and column, 1 = cell selected
    std::uint8_t byMotionSensitive;      // normal-mode sensitivity, 0xFF = detection off
    std::uint8_t byRes1[3];
    std::uint8_t byDayNightCtrl;  // 0 off, 1 automatic, 2 scheduled
    std::uint8_t byRes2[3];
    NVX_DAYNIGHT_TIME struBeginTime;
    NVX_DAYNIGHT_TIME struEndTime;
    NVX_MOTION_AREA struArea[NVX_MAX_MOTION_AREAS];
    std::uint8_t byRes3[60];
    std::uint8_t byEnableHandleMotion;
    std::uint8_t byEnableDisplay;      // highlight display
    std::uint8_t byConfigurationMode;  // 0 normal (grid), 1 expert (areas)
    std::uint8_t byRes4;
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;              // 0 or above 4,128 counts as 4,128
    std::uint32_t dwRelAlarmOut[NVX_MAX_ALARMOUT_V40];  // 0-based outputs, the first empty entry ends the list
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint32_t dwMaxRecordChanNum;                    // 0 or above 512 counts as 512
    std::uint32_t dwRelRecordChan[NVX_MAX_CHANNUM_V40];  // 1-based channels, the first empty entry ends the list
    std::uint8_t byRes5[128];
};

// Tampering (cover), at byte 60,192 of the picture configuration.
struct NVX_HIDEALARM_V40
{
    std::uint32_t dwEnableHideAlarm;       // 0 off, 1 to 3 on with that sensitivity
    std::uint16_t wHideAlarmAreaTopLeftX;  // device units: 704 wide, 576 (PAL) or 480 high
    std::uint16_t wHideAlarmAreaTopLeftY;
    std::uint16_t wHideAlarmAreaWidth;
    std::uint16_t wHideAlarmAreaHeight;
    std::uint32_t dwHandleType;
    std::int32_t dwMaxRelAlarmOutChanNum;  // entries to scan; 0 or above 4,128: all
    std::uint32_t dwRelAlarmOut[NVX_MAX_ALARMOUT_V40];
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes[64];
};

struct NVX_PICCFG_V40
{
    std::uint32_t dwSize;
    std::uint8_t byRes1[160];
    NVX_VILOST_V40 struVILost;
    std::uint8_t byRes2[16812];
    NVX_MOTION_V40 struMotion;
    NVX_HIDEALARM_V40 struHideAlarm;
    std::uint8_t byRes3[128];
};

static_assert(sizeof(NVX_VILOST_V40) == 16812 && offsetof(NVX_VILOST_V40, dwHandleType) == 4 &&
                  offsetof(NVX_VILOST_V40, dwMaxRelAlarmOutChanNum) == 8 &&
                  offsetof(NVX_VILOST_V40, dwRelAlarmOut) == 12 && offsetof(NVX_VILOST_V40, struAlarmTime) == 16524,
              "video-loss part: 16,812 bytes, outputs at 12, schedule at 16,524");
static_assert(sizeof(NVX_MOTION_AREA) == 52 && offsetof(NVX_MOTION_AREA, fX) == 4 &&
                  offsetof(NVX_MOTION_AREA, fHeight) == 16 && offsetof(NVX_MOTION_AREA, struSet) == 20,
              "expert area: 52 bytes, rectangle at 4, sets of 8 bytes from 20");
static_assert(sizeof(NVX_MOTION_V40) == 26404 && offsetof(NVX_MOTION_V40, byMotionSensitive) == 6144 &&
                  offsetof(NVX_MOTION_V40, byDayNightCtrl) == 6148 && offsetof(NVX_MOTION_V40, struBeginTime) == 6152 &&
                  offsetof(NVX_MOTION_V40, struEndTime) == 6160 && offsetof(NVX_MOTION_V40, struArea) == 6168 &&
                  offsetof(NVX_MOTION_V40, byEnableHandleMotion) == 7476 &&
                  offsetof(NVX_MOTION_V40, byEnableDisplay) == 7477 &&
                  offsetof(NVX_MOTION_V40, byConfigurationMode) == 7478 &&
                  offsetof(NVX_MOTION_V40, dwHandleType) == 7480 &&
                  offsetof(NVX_MOTION_V40, dwMaxRelAlarmOutChanNum) == 7484 &&
                  offsetof(NVX_MOTION_V40, dwRelAlarmOut) == 7488 && offsetof(NVX_MOTION_V40, struAlarmTime) == 24000 &&
                  offsetof(NVX_MOTION_V40, dwMaxRecordChanNum) == 24224 &&
                  offsetof(NVX_MOTION_V40, dwRelRecordChan) == 24228,
              "motion part: 26,404 bytes, fields where devices put them");
static_assert(sizeof(NVX_HIDEALARM_V40) == 16820 && offsetof(NVX_HIDEALARM_V40, wHideAlarmAreaTopLeftX) == 4 &&
                  offsetof(NVX_HIDEALARM_V40, dwHandleType) == 12 && offsetof(NVX_HIDEALARM_V40, dwRelAlarmOut) == 20 &&
                  offsetof(NVX_HIDEALARM_V40, struAlarmTime) == 16532,
              "tampering part: 16,820 bytes, outputs at 20, schedule at 16,532");
static_assert(sizeof(NVX_PICCFG_V40) == 77140 && offsetof(NVX_PICCFG_V40, struVILost) == 164 &&
                  offsetof(NVX_PICCFG_V40, struMotion) == 33788 && offsetof(NVX_PICCFG_V40, struHideAlarm) == 60192,
              "picture configuration: 77,140 bytes, video loss at 164, motion at 33,788, tampering at 60,192");

// ---------------------------------------------------------------------------
// Event records read and written per channel group (NVX_GetDeviceConfig /
// NVX_SetDeviceConfig with tagNVX_CHANNEL_GROUP conditions): their lists
// hold the group's 64 entries, 1-based across the whole device.

// Face detection (3352 / 3353).
struct tagNVX_DETECT_FACE
{
    std::uint32_t dwSize;
    std::uint8_t byEnableDetectFace;
    std::uint8_t byDetectSensitive;
    std::uint8_t byEnableDisplay;  // dynamic analysis for face detection
    std::uint8_t byRes1;
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[NVX_MAX_CHANNUM_GROUP];
    std::uint8_t byRes2[64];
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChanNum;
    std::uint32_t dwRelRecordChan[NVX_MAX_CHANNUM_GROUP];
    std::uint8_t byRes3[64];
};

static_assert(
    sizeof(tagNVX_DETECT_FACE) == 892 && offsetof(tagNVX_DETECT_FACE, byEnableDetectFace) == 4 &&
        offsetof(tagNVX_DETECT_FACE, byDetectSensitive) == 5 && offsetof(tagNVX_DETECT_FACE, byEnableDisplay) == 6 &&
        offsetof(tagNVX_DETECT_FACE, dwHandleType) == 8 &&
        offsetof(tagNVX_DETECT_FACE, dwMaxRelAlarmOutChanNum) == 12 &&
        offsetof(tagNVX_DETECT_FACE, dwRelAlarmOutChanNum) == 16 && offsetof(tagNVX_DETECT_FACE, dwRelAlarmOut) == 20 &&
        offsetof(tagNVX_DETECT_FACE, struAlarmTime) == 340 && offsetof(tagNVX_DETECT_FACE, dwMaxRecordChanNum) == 564 &&
        offsetof(tagNVX_DETECT_FACE, dwRelRecordChanNum) == 568 && offsetof(tagNVX_DETECT_FACE, dwRelRecordChan) == 572,
    "face detection: 892 bytes, fields where devices put them");

constexpr int NVX_MAX_TRAVERSE_LINES = 8;

// Crossing directions of a line.
constexpr std::uint32_t NVX_CROSS_BOTH = 0;
constexpr std::uint32_t NVX_CROSS_A_TO_B = 1;
constexpr std::uint32_t NVX_CROSS_B_TO_A = 2;

// One line of line crossing: its ends as fractions of the picture (all four 0
// for no line), the crossing direction and the sensitivity.
struct NVX_TRAVERSE_LINE
{
    float fStartX;
    float fStartY;
    float fEndX;
    float fEndY;
    std::uint32_t dwCrossDirection;
    std::uint8_t bySensitivity;
    std::uint8_t byRes[39];
};

// Line crossing (3360 / 3361). In per-rule mode the device keeps one record
// per rule (the condition's rule ID, the line index + 1), the rule's line in
// the slot of its index.
struct tagNVX_VCA_TRAVERSE_PLANEPARAM
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byEnableDualVca;
    std::uint8_t byRes1[2];
    NVX_TRAVERSE_LINE struLine[NVX_MAX_TRAVERSE_LINES];
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[NVX_MAX_CHANNUM_GROUP];
    std::uint8_t byRes2[64];
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChanNum;
    std::uint32_t dwRelRecordChan[NVX_MAX_CHANNUM_GROUP];
    std::uint8_t byRes3[132];
};

static_assert(sizeof(NVX_TRAVERSE_LINE) == 60 && offsetof(NVX_TRAVERSE_LINE, dwCrossDirection) == 16 &&
                  offsetof(NVX_TRAVERSE_LINE, bySensitivity) == 20,
              "line of line crossing: 60 bytes, direction at 16, sensitivity at 20");
static_assert(sizeof(tagNVX_VCA_TRAVERSE_PLANEPARAM) == 1440 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, byEnable) == 4 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, byEnableDualVca) == 5 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, struLine) == 8 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, struAlarmTime) == 488 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, dwHandleType) == 712 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, dwMaxRelAlarmOutChanNum) == 716 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, dwRelAlarmOutChanNum) == 720 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, dwRelAlarmOut) == 724 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, dwMaxRecordChanNum) == 1044 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, dwRelRecordChanNum) == 1048 &&
                  offsetof(tagNVX_VCA_TRAVERSE_PLANEPARAM, dwRelRecordChan) == 1052,
              "line crossing: 1,440 bytes, fields where devices put them");

struct NVX_POINT_F
{
    float fX;  // fractions 0.0 to 1.0 of the picture's width and height
    float fY;
};

constexpr int NVX_MAX_REGION_POINTS = 10;
constexpr int NVX_MAX_STD_REGIONS = 8;

// One intrusion region: its polygon (the first four points drawn), the
// seconds an object must stay, its sensitivity and the share of the region
// (in percent) it must cover.
struct NVX_FIELD_REGION
{
    std::uint32_t dwPointNum;
    NVX_POINT_F struPos[NVX_MAX_REGION_POINTS];
    std::uint16_t wDuration;
    std::uint8_t bySensitivity;
    std::uint8_t byRate;
    std::uint8_t byRes[4];
};

constexpr int NVX_MAX_FIELD_REGIONS = 8;

// Intrusion (3362 / 3363), per channel group like line crossing. In
// PTZ-region mode the device keeps one record per region (the condition's
// rule ID, the region index + 1), the region in the slot of its index.
struct tagNVX_VCA_FIELDDETECION
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byEnableDualVca;
    std::uint8_t byRes1[2];
    NVX_FIELD_REGION struRegion[NVX_MAX_FIELD_REGIONS];
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[NVX_MAX_CHANNUM_GROUP];
    std::uint8_t byRes2[64];
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChanNum;
    std::uint32_t dwRelRecordChan[NVX_MAX_CHANNUM_GROUP];
    std::uint8_t byRes3[132];
};

static_assert(sizeof(NVX_FIELD_REGION) == 92 && offsetof(NVX_FIELD_REGION, wDuration) == 84 &&
                  offsetof(NVX_FIELD_REGION, bySensitivity) == 86 && offsetof(NVX_FIELD_REGION, byRate) == 87,
              "intrusion region: 92 bytes, duration at 84, sensitivity at 86, rate at 87");
static_assert(offsetof(tagNVX_VCA_FIELDDETECION, struRegion) == 8 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, struAlarmTime) == 744 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, dwHandleType) == 968 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, dwMaxRelAlarmOutChanNum) == 972 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, dwRelAlarmOutChanNum) == 976 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, dwRelAlarmOut) == 980 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, dwMaxRecordChanNum) == 1300 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, dwRelRecordChanNum) == 1304 &&
                  offsetof(tagNVX_VCA_FIELDDETECION, dwRelRecordChan) == 1308,
              "intrusion: fields where devices put them");

struct tagNVX_SCENECHANGE_DETECTION : NVX_PLAIN_RECORD<956>
{
};  // 3356 / 3357

static_assert(sizeof(tagNVX_SCENECHANGE_DETECTION) == 956 && sizeof(tagNVX_VCA_FIELDDETECION) == 1696,
              "scene change 956 bytes, region entrance 1,696 bytes");

// ---------------------------------------------------------------------------
// Further per-channel records.

// VCA exception detection (read 5052, write 5051).
struct tagNVX_VCA_DETECTION_CFG_V40
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byRes1[3];
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint32_t dwHandleType;
    std::int32_t dwMaxRelAlarmOutChanNum;  // entries to scan; 0 or less: none
    std::uint32_t dwRelAlarmOut[NVX_MAX_ALARMOUT_V40];
    std::int32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChan[NVX_MAX_CHANNUM_V40];  // 1-based channels
    std::uint8_t byRes2[13072];
};

static_assert(sizeof(tagNVX_VCA_DETECTION_CFG_V40) == 31876 &&
                  offsetof(tagNVX_VCA_DETECTION_CFG_V40, struAlarmTime) == 8 &&
                  offsetof(tagNVX_VCA_DETECTION_CFG_V40, dwHandleType) == 232 &&
                  offsetof(tagNVX_VCA_DETECTION_CFG_V40, dwRelAlarmOut) == 240 &&
                  offsetof(tagNVX_VCA_DETECTION_CFG_V40, dwMaxRecordChanNum) == 16752 &&
                  offsetof(tagNVX_VCA_DETECTION_CFG_V40, dwRelRecordChan) == 16756,
              "VCA exception: 31,876 bytes, fields where devices put them");

// A network camera's PIR alarm, as one entry of its auxiliary alarms carries it.
struct tagNVX_IPC_PIR_ALARMCFG_EX
{
    std::uint8_t byAlarmName[32];  // GBK, zero-padded, unterminated when full
    std::uint8_t byAlarmHandle;    // enable
    std::uint8_t byRes1[3];
    std::uint32_t dwHandleType;
    std::uint8_t byRelAlarmOut[NVX_MAX_ALARMOUT_V30];     // 1: output d linked
    std::uint8_t byRelRecordChan[NVX_MAX_CHANNUM_GROUP];  // 1: channel c + 1 records
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes2[1464];
};

enum NVX_IPC_AUX_ALARM_TYPE : std::uint8_t
{
    NVX_AUX_ALARM_PIR = 1,
    NVX_AUX_ALARM_WIRELESS = 2,
    NVX_AUX_ALARM_CALLHELP = 3
};

// One entry of the auxiliary alarms: its type, then the alarm record of that type.
struct NVX_IPC_AUX_ALARM
{
    std::uint8_t byAlarmType;  // NVX_IPC_AUX_ALARM_TYPE
    std::uint8_t byRes1[3];
    std::uint8_t byAlarm[sizeof(tagNVX_IPC_PIR_ALARMCFG_EX)];
    std::uint8_t byRes2[16];
};

// A network camera's auxiliary alarms (3209 / 3210).
struct tagNVX_IPC_AUX_ALARMCFG
{
    std::uint32_t dwSize;
    NVX_IPC_AUX_ALARM struAlarm[8];
    std::uint8_t byRes[64];
};

static_assert(sizeof(tagNVX_IPC_PIR_ALARMCFG_EX) == 1888 && offsetof(tagNVX_IPC_PIR_ALARMCFG_EX, byAlarmHandle) == 32 &&
                  offsetof(tagNVX_IPC_PIR_ALARMCFG_EX, dwHandleType) == 36 &&
                  offsetof(tagNVX_IPC_PIR_ALARMCFG_EX, byRelAlarmOut) == 40 &&
                  offsetof(tagNVX_IPC_PIR_ALARMCFG_EX, byRelRecordChan) == 136 &&
                  offsetof(tagNVX_IPC_PIR_ALARMCFG_EX, struAlarmTime) == 200,
              "PIR alarm: 1,888 bytes, fields where devices put them");
static_assert(sizeof(NVX_IPC_AUX_ALARM) == 1908 && offsetof(NVX_IPC_AUX_ALARM, byAlarm) == 4,
              "auxiliary alarm entry: 1,908 bytes, record from byte 4");
static_assert(sizeof(tagNVX_IPC_AUX_ALARMCFG) == 15332 && offsetof(tagNVX_IPC_AUX_ALARMCFG, struAlarm) == 4,
              "auxiliary alarms: 15,332 bytes, 8 entries from byte 4");

// A PTZ channel's lock (3287 / 3288).
struct tagNVX_PTZ_LOCKCFG
{
    std::uint32_t dwSize;
    std::uint8_t byWorkMode;  // 1 locked, 0 unlocked
    std::uint8_t byRes[123];
};

static_assert(sizeof(tagNVX_PTZ_LOCKCFG) == 128 && offsetof(tagNVX_PTZ_LOCKCFG, byWorkMode) == 4,
              "PTZ lock: 128 bytes, lock byte at 4");

// The call record of the standard-configuration calls: a get passes the
// condition and an output buffer, a set the condition and an input buffer.
struct tagNVX_STD_CONFIG
{
    void* lpCondBuffer;
    std::uint32_t dwCondSize;
    void* lpInBuffer;
    std::uint32_t dwInSize;
    void* lpOutBuffer;
    std::uint32_t dwOutSize;
    std::uint8_t byRes[60];
};

// The condition of a region record: the channel and the region id, 1 up.
// The other records take the 32-bit channel number alone.
struct tagNVX_REGION_COND
{
    std::uint32_t dwSize;  // 12
    std::uint32_t dwChannel;
    std::uint32_t dwRegionID;
};

// One region of a standard-configuration event (base + 2 / base + 3).
struct NVX_STD_REGION
{
    std::uint32_t dwPointNum;
    NVX_POINT_F struPos[NVX_MAX_REGION_POINTS];
    std::uint8_t byEventRes[64];  // the event's own fields
};

// The event parameters (base / base + 1).
struct NVX_STD_EVENT
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byRes1[3];
    NVX_STD_REGION struRegion[NVX_MAX_STD_REGIONS];
    std::uint8_t byRes2[128];
};

// The event's linkage on the device (base + 4 / base + 5).
struct NVX_STD_TRIGGER
{
    std::uint32_t dwSize;
    std::uint32_t dwHandleType;
    std::uint8_t byRes1[4];
    std::uint32_t dwRelAlarmOut[NVX_MAX_ALARMOUT_V40];  // from 0; NVX_EMPTY_ENTRY ends the list
    std::uint8_t byRes2[64];
    std::uint32_t dwRelRecordChan[NVX_MAX_CHANNUM_V40];  // from 1; NVX_EMPTY_ENTRY ends the list
    std::uint8_t byRes3[12544];
};

// The arm schedule (base + 6 / base + 7).
struct NVX_STD_SCHEDULE
{
    std::uint32_t dwSize;
    NVX_SCHEDTIME struAlarmTime[NVX_MAX_DAYS][NVX_MAX_TIMESEGMENT];
    std::uint8_t byRes[160];
};

static_assert(sizeof(tagNVX_STD_CONFIG) == 104 && offsetof(tagNVX_STD_CONFIG, dwCondSize) == 8 &&
                  offsetof(tagNVX_STD_CONFIG, lpInBuffer) == 16 && offsetof(tagNVX_STD_CONFIG, dwInSize) == 24 &&
                  offsetof(tagNVX_STD_CONFIG, lpOutBuffer) == 32 && offsetof(tagNVX_STD_CONFIG, dwOutSize) == 40,
              "standard-configuration call: 104 bytes, buffers and sizes at 0 to 40");
static_assert(sizeof(tagNVX_REGION_COND) == 12, "region condition: 12 bytes");
static_assert(sizeof(NVX_STD_REGION) == 148 && offsetof(NVX_STD_REGION, byEventRes) == 84,
              "region: 148 bytes, the event's fields from 84");
static_assert(sizeof(NVX_STD_EVENT) == 1320 && offsetof(NVX_STD_EVENT, byEnable) == 4 &&
                  offsetof(NVX_STD_EVENT, struRegion) == 8 && offsetof(NVX_STD_EVENT, byRes2) == 1192,
              "event parameters: 1,320 bytes, regions from 8");
static_assert(sizeof(NVX_STD_TRIGGER) == 31180 && offsetof(NVX_STD_TRIGGER, dwRelAlarmOut) == 12 &&
                  offsetof(NVX_STD_TRIGGER, dwRelRecordChan) == 16588,
              "event trigger: 31,180 bytes, outputs at 12, record channels at 16,588");
static_assert(sizeof(NVX_STD_SCHEDULE) == 388 && offsetof(NVX_STD_SCHEDULE, byRes) == 228,
              "arm schedule: 388 bytes, slots from 4");

// The condition of the PTZ lock-time subscription (command 3290).
struct tagNVX_PTZ_LOCKTIME_COND
{
    std::uint32_t dwSize;  // 72
    std::uint32_t dwChannel;
    std::uint8_t byRes[64];
};

// What the lock-time subscription reports (callback type NVX_REMOTECONFIG_DATA).
struct tagNVX_PTZ_LOCKTIME
{
    std::uint32_t dwSize;
    std::uint32_t dwTime;  // seconds of lock left
    std::uint8_t byRes[64];
};

static_assert(sizeof(tagNVX_PTZ_LOCKTIME_COND) == 72 && offsetof(tagNVX_PTZ_LOCKTIME_COND, dwChannel) == 4,
              "lock-time condition: 72 bytes, channel at 4");
static_assert(sizeof(tagNVX_PTZ_LOCKTIME) == 72 && offsetof(tagNVX_PTZ_LOCKTIME, dwTime) == 4,
              "lock-time data: 72 bytes, seconds left at 4");
