#pragma once

// The analysis reports of the SDK's alarm callback (video quality, rules,
// faces, traffic, vehicles, ships, temperatures, fire, lamps), as devices lay
// them out: little-endian, fixed size, pointers 8 bytes wide. A pointer leads
// into the SDK's memory and holds only while the callback runs; each comes
// with the byte length of what it points at.

#include <cstddef>
#include <cstdint>

static_assert(sizeof(void*) == 8, "the analysis reports hold 8-byte pointers");

// Command 0x6000: a video-quality diagnosis names only its channel.
struct NVX_VQD_ALARM
{
    std::uint8_t byRes1[4];
    std::int32_t nChannel;
    std::uint8_t byRes2[56];
};

static_assert(sizeof(NVX_VQD_ALARM) == 64 && offsetof(NVX_VQD_ALARM, nChannel) == 4,
              "video-quality report: 64 bytes, the channel at byte 4");

// Command 0x1116: the extended diagnosis with its kind and a picture.
struct NVX_VQD_DIAGNOSE_INFO
{
    std::uint8_t byRes1[158];
    std::uint8_t byChannel2;  // what the device logs; the lookup uses byChannel
    std::uint8_t byChannel;
    std::int32_t nDiagnoseType;  // 1 blurred image to 11 video tampering
    std::uint8_t byRes2[4];
    std::uint32_t dwPicDataLen;
    std::uint8_t byRes3[4];
    std::uint8_t* pPicData;
    std::uint8_t byRes4[128];
};

static_assert(sizeof(NVX_VQD_DIAGNOSE_INFO) == 312 && offsetof(NVX_VQD_DIAGNOSE_INFO, byChannel2) == 158 &&
                  offsetof(NVX_VQD_DIAGNOSE_INFO, byChannel) == 159 &&
                  offsetof(NVX_VQD_DIAGNOSE_INFO, nDiagnoseType) == 160 &&
                  offsetof(NVX_VQD_DIAGNOSE_INFO, dwPicDataLen) == 168 &&
                  offsetof(NVX_VQD_DIAGNOSE_INFO, pPicData) == 176,
              "extended video-quality report: 312 bytes");

// One rule of a rule report: the event as a single bit.
struct NVX_RULE_ENTRY
{
    std::uint32_t dwEventBit;
    std::uint8_t byRes[56];
};

static_assert(sizeof(NVX_RULE_ENTRY) == 60, "rule entry: 60 bytes");

constexpr std::size_t NVX_MAX_RULE_ENTRIES = 8;

// Command 0x1107: the rules of a channel that fired.
struct NVX_RULE_ALARM
{
    std::uint8_t byRes1[158];
    std::uint8_t byDevChannel;  // the device's own channel, for a stand-up event on channel 0
    std::uint8_t byChannel;
    std::uint8_t byRuleCount;  // may claim more entries than the record holds
    std::uint8_t byRes2[39];
    NVX_RULE_ENTRY struRules[NVX_MAX_RULE_ENTRIES];
    std::uint8_t byRes3[4];
};

static_assert(sizeof(NVX_RULE_ALARM) == 684 && offsetof(NVX_RULE_ALARM, byDevChannel) == 158 &&
                  offsetof(NVX_RULE_ALARM, byChannel) == 159 && offsetof(NVX_RULE_ALARM, byRuleCount) == 160 &&
                  offsetof(NVX_RULE_ALARM, struRules) == 200,
              "rule report: 684 bytes, eight entries from byte 200");

// Command 0x1112: a captured face and what the camera read of it.
struct NVX_FACESNAP_RESULT
{
    std::uint8_t byRes1[8];
    std::uint32_t dwAbsTime;  // packed device time
    std::int32_t nFaceID;
    std::int32_t nFaceScore;
    std::uint8_t byRes2[187];
    std::uint8_t byChannel;
    std::uint8_t byRes3[4];
    std::uint32_t dwPicLen;
    std::uint8_t bySmart;  // 0 face capture, 1 face detection
    std::uint8_t byRes4[3];
    std::uint8_t byAgeGroup;  // 1 infant to 9 elderly
    std::uint8_t bySex;       // 1 male, 2 female
    std::uint8_t byGlasses;   // 1 none, 2 wearing glasses
    std::uint8_t byRes5[13];
    float fStayDuration;  // seconds
    std::uint8_t byRes6[18];
    std::uint16_t wChannelEx;
    std::uint8_t byRes7[28];
    std::uint8_t* pPicData;
};

static_assert(sizeof(NVX_FACESNAP_RESULT) == 296 && offsetof(NVX_FACESNAP_RESULT, dwAbsTime) == 8 &&
                  offsetof(NVX_FACESNAP_RESULT, nFaceID) == 12 && offsetof(NVX_FACESNAP_RESULT, nFaceScore) == 16 &&
                  offsetof(NVX_FACESNAP_RESULT, byChannel) == 207 && offsetof(NVX_FACESNAP_RESULT, dwPicLen) == 212 &&
                  offsetof(NVX_FACESNAP_RESULT, bySmart) == 216 && offsetof(NVX_FACESNAP_RESULT, byAgeGroup) == 220 &&
                  offsetof(NVX_FACESNAP_RESULT, bySex) == 221 && offsetof(NVX_FACESNAP_RESULT, byGlasses) == 222 &&
                  offsetof(NVX_FACESNAP_RESULT, fStayDuration) == 236 &&
                  offsetof(NVX_FACESNAP_RESULT, wChannelEx) == 258 && offsetof(NVX_FACESNAP_RESULT, pPicData) == 288,
              "face snapshot report: 296 bytes");

// Command 0x1106: a face the camera found, by kind.
struct NVX_FACEDETECT_ALARM
{
    std::uint8_t byRes1[215];
    std::uint8_t byChannel;
    std::uint32_t dwPicLen;
    std::uint8_t byFacePicKind;  // 0 abnormal to 4 using a mobile phone
    std::uint8_t byRes2[11];
    std::uint16_t wChannelEx;
    std::uint8_t byRes3[54];
    std::uint8_t* pPicData;
};

static_assert(sizeof(NVX_FACEDETECT_ALARM) == 296 && offsetof(NVX_FACEDETECT_ALARM, byChannel) == 215 &&
                  offsetof(NVX_FACEDETECT_ALARM, dwPicLen) == 216 &&
                  offsetof(NVX_FACEDETECT_ALARM, byFacePicKind) == 220 &&
                  offsetof(NVX_FACEDETECT_ALARM, wChannelEx) == 232 && offsetof(NVX_FACEDETECT_ALARM, pPicData) == 288,
              "face detection report: 296 bytes");

// Command 0x4010: a face detection with its picture.
struct NVX_FACEDETECT_WITHPIC_ALARM
{
    std::uint8_t byRes1[12];
    std::uint32_t dwPicLen;
    std::uint8_t byRes2[147];
    std::uint8_t byChannel;
    std::uint8_t byRes3[482];
    std::uint16_t wChannelEx;
    std::uint8_t byRes4[256];
    std::uint8_t* pPicData;
};

static_assert(sizeof(NVX_FACEDETECT_WITHPIC_ALARM) == 912 && offsetof(NVX_FACEDETECT_WITHPIC_ALARM, dwPicLen) == 12 &&
                  offsetof(NVX_FACEDETECT_WITHPIC_ALARM, byChannel) == 163 &&
                  offsetof(NVX_FACEDETECT_WITHPIC_ALARM, wChannelEx) == 646 &&
                  offsetof(NVX_FACEDETECT_WITHPIC_ALARM, pPicData) == 904,
              "face detection report with picture: 912 bytes");

// Command 0x3059: a recognised plate on one of the device's vehicle lists.
struct NVX_VEHICLE_LIST_ALARM
{
    std::uint8_t byRes1[4];
    std::uint8_t byListFlag;  // 1 block list, 0 allow list
    std::uint8_t byVehicleType;
    std::uint8_t byVehicleColor;
    std::uint8_t byRes2;
    char sPlate[76];  // no NUL when full
    std::uint32_t dwChannel;
    std::uint32_t dwPicLen;
    std::uint8_t byRes3[4];
    std::uint8_t* pPicData;
    std::uint8_t byRes4[48];
};

static_assert(sizeof(NVX_VEHICLE_LIST_ALARM) == 152 && offsetof(NVX_VEHICLE_LIST_ALARM, byListFlag) == 4 &&
                  offsetof(NVX_VEHICLE_LIST_ALARM, byVehicleType) == 5 &&
                  offsetof(NVX_VEHICLE_LIST_ALARM, byVehicleColor) == 6 &&
                  offsetof(NVX_VEHICLE_LIST_ALARM, sPlate) == 8 && offsetof(NVX_VEHICLE_LIST_ALARM, dwChannel) == 84 &&
                  offsetof(NVX_VEHICLE_LIST_ALARM, dwPicLen) == 88 && offsetof(NVX_VEHICLE_LIST_ALARM, pPicData) == 96,
              "vehicle list report: 152 bytes");

// Command 0x4994: the temperature of a face the camera measured.
struct tagNVX_FACE_THERMOMETRY_ALARM
{
    std::uint8_t byRes1[4];
    std::uint32_t dwChannel;
    std::uint8_t byRes2[44];
    std::uint8_t byDetectType;  // 1 body thermometry, 0 not
    std::uint8_t byUnit;        // 0 Celsius, 1 Fahrenheit, 2 Kelvin
    std::uint8_t byRes3[2];
    float fCurrTemperature;
    float fAlarmTemperature;
    std::uint32_t dwPicLen;
    std::uint8_t byRes4[4];
    std::uint8_t* pPicData;
    std::uint32_t dwPicLen2;
    std::uint8_t byRes5[4];
    std::uint8_t* pPicData2;
    std::uint8_t byRes6[760];
};
using NVX_FACE_THERMOMETRY_ALARM = tagNVX_FACE_THERMOMETRY_ALARM;

static_assert(sizeof(NVX_FACE_THERMOMETRY_ALARM) == 856 && offsetof(NVX_FACE_THERMOMETRY_ALARM, dwChannel) == 4 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, byDetectType) == 52 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, byUnit) == 53 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, fCurrTemperature) == 56 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, fAlarmTemperature) == 60 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, dwPicLen) == 64 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, pPicData) == 72 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, dwPicLen2) == 80 &&
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, pPicData2) == 88,
              "face thermometry report: 856 bytes");

// Command 0x1115: a traffic incident, one bit of its type.
struct NVX_AID_ALARM
{
    std::uint8_t byRes1[159];
    std::uint8_t byChannel;
    std::uint8_t byRes2[36];
    std::uint32_t dwIncidentType;
    std::uint8_t byRes3[168];
    std::uint32_t dwPicDataLen;
    std::uint8_t byRes4[4];
    std::uint8_t* pPicData;
    std::uint8_t byRes5[136];
};

static_assert(sizeof(NVX_AID_ALARM) == 520 && offsetof(NVX_AID_ALARM, byChannel) == 159 &&
                  offsetof(NVX_AID_ALARM, dwIncidentType) == 196 && offsetof(NVX_AID_ALARM, dwPicDataLen) == 368 &&
                  offsetof(NVX_AID_ALARM, pPicData) == 376,
              "traffic incident report: 520 bytes");

// A picture of the TPS and vehicle detection reports.
struct NVX_TRAFFIC_PICTURE
{
    std::uint32_t dwDataLen;
    std::uint8_t byType;      // what the picture shows
    std::uint8_t byDataType;  // 0 the bytes are in the report, else not
    std::uint8_t byRes1[74];
    std::uint8_t* pBuffer;
    std::uint8_t byRes2[16];
};

static_assert(sizeof(NVX_TRAFFIC_PICTURE) == 104 && offsetof(NVX_TRAFFIC_PICTURE, byType) == 4 &&
                  offsetof(NVX_TRAFFIC_PICTURE, byDataType) == 5 && offsetof(NVX_TRAFFIC_PICTURE, pBuffer) == 80,
              "traffic picture record: 104 bytes, its bytes behind byte 80");

constexpr std::size_t NVX_MAX_TPS_PICTURES = 9;

// Command 0x1113: a TPS traffic event with its pictures.
struct NVX_TPS_ALARM
{
    std::uint8_t byRes1[263];
    std::uint8_t byChannel;
    std::uint8_t byRes2[164];
    std::uint32_t dwEventType;
    std::uint8_t byRes3[200];
    std::uint32_t dwPicNum;  // may claim more pictures than the record holds
    std::uint8_t byRes4[4];
    NVX_TRAFFIC_PICTURE struPicInfo[NVX_MAX_TPS_PICTURES];
    std::uint8_t byRes5[24];
};

static_assert(sizeof(NVX_TPS_ALARM) == 1600 && offsetof(NVX_TPS_ALARM, byChannel) == 263 &&
                  offsetof(NVX_TPS_ALARM, dwEventType) == 428 && offsetof(NVX_TPS_ALARM, dwPicNum) == 632 &&
                  offsetof(NVX_TPS_ALARM, struPicInfo) == 640,
              "TPS report: 1600 bytes, nine pictures from byte 640");

constexpr std::size_t NVX_MAX_VEHICLE_PICTURES = 6;

// Command 0x3050: a plate recognition with the vehicle's looks.
struct NVX_VEHICLE_DETECT_RESULT
{
    std::uint8_t byRes1[13];
    std::uint8_t byVehicleType;
    std::uint8_t bySceneID;
    std::uint8_t byRes2[12];
    std::uint8_t byChannelLow;
    std::uint8_t byRes3[2];
    std::uint8_t byChannelHigh;
    std::uint8_t byRes4[5];
    std::uint8_t byConfidence;  // percent
    std::uint8_t byRes5[59];
    char sPlate[37];            // no NUL when full
    std::uint8_t byColorDepth;  // 0 dark, else light
    std::uint8_t byColor;
    std::uint8_t byRes6[7];
    std::uint8_t bySubBrand;
    std::uint8_t byModel;
    std::uint8_t byRes7[16];
    std::uint16_t wBrand;
    std::uint8_t byRes8[110];
    std::uint8_t byDirection;
    std::uint8_t byDetectKind;  // 0 to 4 vehicle, 5 mixed traffic
    std::uint8_t byRes9[42];
    std::uint32_t dwPicNum;  // may claim more pictures than the record holds
    NVX_TRAFFIC_PICTURE struPicInfo[NVX_MAX_VEHICLE_PICTURES];
};

static_assert(
    sizeof(NVX_VEHICLE_DETECT_RESULT) == 944 && offsetof(NVX_VEHICLE_DETECT_RESULT, byVehicleType) == 13 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, bySceneID) == 14 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byChannelLow) == 27 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byChannelHigh) == 30 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byConfidence) == 36 && offsetof(NVX_VEHICLE_DETECT_RESULT, sPlate) == 96 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byColorDepth) == 133 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byColor) == 134 && offsetof(NVX_VEHICLE_DETECT_RESULT, bySubBrand) == 142 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byModel) == 143 && offsetof(NVX_VEHICLE_DETECT_RESULT, wBrand) == 160 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byDirection) == 272 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, byDetectKind) == 273 &&
        offsetof(NVX_VEHICLE_DETECT_RESULT, dwPicNum) == 316 && offsetof(NVX_VEHICLE_DETECT_RESULT, struPicInfo) == 320,
    "vehicle detection report: 944 bytes, six pictures from byte 320");

// One ship of a ship detection report.
struct NVX_SHIP_INFO
{
    float fShipLength;
    float fShipHeight;
    float fShipWidth;
    float fShipSpeed;
    std::uint8_t byShipDirection;  // 0 up, 1 down, 2 left, 3 right
    std::uint8_t byRes[147];
};

static_assert(sizeof(NVX_SHIP_INFO) == 164 && offsetof(NVX_SHIP_INFO, byShipDirection) == 16, "ship record: 164 bytes");

constexpr std::size_t NVX_MAX_SHIPS = 20;

// Command 0x4521: the ships a camera counted, with two pictures.
struct tagNVX_SHIPSDETECTION_ALARM
{
    std::uint8_t byRes1[151];
    std::uint8_t byChannel;
    std::uint8_t byRes2[4];
    std::uint32_t dwAbsTime;  // packed device time
    std::uint8_t byShipsNum;  // the three counts add up to the ships listed
    std::uint8_t byShipsNumHead;
    std::uint8_t byShipsNumEnd;
    std::uint8_t byRes3;
    NVX_SHIP_INFO struShipInfo[NVX_MAX_SHIPS];
    std::uint32_t dwPicLen;
    std::uint32_t dwPicLen2;
    std::uint8_t byRes4[4];
    std::uint8_t* pPicBuffer;
    std::uint8_t* pPicBuffer2;
    std::uint16_t wChannel;  // 0: byChannel names the channel
    std::uint8_t byRes5[254];
};
using NVX_SHIPSDETECTION_ALARM = tagNVX_SHIPSDETECTION_ALARM;

static_assert(sizeof(NVX_SHIPSDETECTION_ALARM) == 3728 && offsetof(NVX_SHIPSDETECTION_ALARM, byChannel) == 151 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, dwAbsTime) == 156 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, byShipsNum) == 160 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, byShipsNumHead) == 161 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, byShipsNumEnd) == 162 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, struShipInfo) == 164 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, dwPicLen) == 3444 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, dwPicLen2) == 3448 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, pPicBuffer) == 3456 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, pPicBuffer2) == 3464 &&
                  offsetof(NVX_SHIPSDETECTION_ALARM, wChannel) == 3472,
              "ship detection report: 3728 bytes, twenty ships from byte 164");

// Command 0x5212: a measuring region's temperature crossed its rule.
struct NVX_THERMOMETRY_ALARM
{
    std::uint8_t byRes1[4];
    std::uint32_t dwChannel;
    std::uint8_t byRuleID;  // the region
    std::uint8_t byThermometryUnit;
    std::uint16_t wPresetNo;
    std::uint8_t byRes2[20];
    std::uint8_t byAlarmLevel;  // 0 pre-alarm, 1 alarm
    std::uint8_t byAlarmType;   // 0 max, 1 min, 2 average, 3 difference
    std::uint8_t byAlarmRule;   // 0 more than, 1 less than
    std::uint8_t byRes3[93];
    float fRuleTemperature;
    float fCurrTemperature;
    std::uint32_t dwPicLen;
    std::uint32_t dwThermalPicLen;
    std::uint8_t byRes4[8];
    std::uint8_t* pPicBuff;
    std::uint8_t* pThermalPicBuff;
    std::uint8_t byRes5[80];
};

static_assert(
    sizeof(NVX_THERMOMETRY_ALARM) == 248 && offsetof(NVX_THERMOMETRY_ALARM, dwChannel) == 4 &&
        offsetof(NVX_THERMOMETRY_ALARM, byRuleID) == 8 && offsetof(NVX_THERMOMETRY_ALARM, byThermometryUnit) == 9 &&
        offsetof(NVX_THERMOMETRY_ALARM, wPresetNo) == 10 && offsetof(NVX_THERMOMETRY_ALARM, byAlarmLevel) == 32 &&
        offsetof(NVX_THERMOMETRY_ALARM, byAlarmType) == 33 && offsetof(NVX_THERMOMETRY_ALARM, byAlarmRule) == 34 &&
        offsetof(NVX_THERMOMETRY_ALARM, fRuleTemperature) == 128 &&
        offsetof(NVX_THERMOMETRY_ALARM, fCurrTemperature) == 132 && offsetof(NVX_THERMOMETRY_ALARM, dwPicLen) == 136 &&
        offsetof(NVX_THERMOMETRY_ALARM, dwThermalPicLen) == 140 && offsetof(NVX_THERMOMETRY_ALARM, pPicBuff) == 152 &&
        offsetof(NVX_THERMOMETRY_ALARM, pThermalPicBuff) == 160,
    "temperature report: 248 bytes");

// Command 0x5211: the difference between two regions crossed its rule.
struct NVX_THERMOMETRY_DIFF_ALARM
{
    std::uint8_t byRes1[4];
    std::uint32_t dwChannel;
    std::uint8_t byRuleID1;
    std::uint8_t byRuleID2;
    std::uint16_t wPresetNo;
    std::uint8_t byAlarmLevel;
    std::uint8_t byAlarmType;
    std::uint8_t byAlarmRule;
    std::uint8_t byRes2[185];
    float fRuleTemperatureDiff;
    float fCurTemperatureDiff;
    std::uint8_t byRes3[20];
    std::uint32_t dwPicLen;
    std::uint32_t dwThermalPicLen;
    std::uint8_t byRes4[4];
    std::uint8_t* pPicBuff;
    std::uint8_t* pThermalPicBuff;
    std::uint8_t byRes5[8];
    std::uint8_t byThermometryUnit;
    std::uint8_t byRes6[63];
};

static_assert(sizeof(NVX_THERMOMETRY_DIFF_ALARM) == 328 && offsetof(NVX_THERMOMETRY_DIFF_ALARM, dwChannel) == 4 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, byRuleID1) == 8 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, byRuleID2) == 9 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, wPresetNo) == 10 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, byAlarmLevel) == 12 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, byAlarmType) == 13 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, byAlarmRule) == 14 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, fRuleTemperatureDiff) == 200 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, fCurTemperatureDiff) == 204 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, dwPicLen) == 228 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, dwThermalPicLen) == 232 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, pPicBuff) == 240 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, pThermalPicBuff) == 248 &&
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, byThermometryUnit) == 264,
              "temperature difference report: 328 bytes");

// Command 0x4991: fire, smoke, or both.
struct NVX_FIREDETECTION_ALARM
{
    std::uint8_t byRes1[159];
    std::uint8_t byChannel;
    std::uint8_t byRes2[8];
    std::uint32_t dwPicDataLen;
    std::uint8_t byRes3[4];
    std::uint8_t* pBuffer;
    std::uint8_t byRes4[29];
    std::uint8_t bySubKind;  // 0 fire, 1 smoke, 2 smoke and fire
    std::uint8_t byRes5[22];
    std::uint32_t dwVisiblePicLen;
    std::uint8_t* pVisiblePicBuf;
    std::uint8_t byRes6[8];
    std::uint16_t wChannelEx;
    std::uint8_t byRes7;
    std::uint8_t byFireScanWaitMode;  // 0 none
    std::uint32_t dwSubChannel;
    std::uint8_t byRes8[56];
};

static_assert(sizeof(NVX_FIREDETECTION_ALARM) == 320 && offsetof(NVX_FIREDETECTION_ALARM, byChannel) == 159 &&
                  offsetof(NVX_FIREDETECTION_ALARM, dwPicDataLen) == 168 &&
                  offsetof(NVX_FIREDETECTION_ALARM, pBuffer) == 176 &&
                  offsetof(NVX_FIREDETECTION_ALARM, bySubKind) == 213 &&
                  offsetof(NVX_FIREDETECTION_ALARM, dwVisiblePicLen) == 236 &&
                  offsetof(NVX_FIREDETECTION_ALARM, pVisiblePicBuf) == 240 &&
                  offsetof(NVX_FIREDETECTION_ALARM, wChannelEx) == 256 &&
                  offsetof(NVX_FIREDETECTION_ALARM, byFireScanWaitMode) == 259 &&
                  offsetof(NVX_FIREDETECTION_ALARM, dwSubChannel) == 260,
              "fire detection report: 320 bytes");

// Command 0x6002: a lamp switched on or off.
struct NVX_LAMP_ALARM
{
    std::uint8_t byRes1[151];
    std::uint8_t byChannel;
    std::uint8_t byRes2[8];
    std::uint8_t byLampState;  // 0 off, 1 on
    std::uint8_t byRes3[3];
    std::uint32_t dwPicDataLen;
    std::uint8_t* pPicData;
    std::uint8_t byRes4[64];
};

static_assert(sizeof(NVX_LAMP_ALARM) == 240 && offsetof(NVX_LAMP_ALARM, byChannel) == 151 &&
                  offsetof(NVX_LAMP_ALARM, byLampState) == 160 && offsetof(NVX_LAMP_ALARM, dwPicDataLen) == 164 &&
                  offsetof(NVX_LAMP_ALARM, pPicData) == 168,
              "lamp report: 240 bytes");
