#pragma once

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/LogRecords.h"

// Records of the device's stored-picture search: the condition handed to
// NVX_FindPicture and the record each NVX_FindNextPicture fills.

// Picture types a road-traffic search asks for.
constexpr std::uint8_t NVX_PICTURE_VEHICLE_DETECTION = 27;
constexpr std::uint8_t NVX_PICTURE_HVT_VEHICLE_DETECTION = 28;
constexpr std::uint8_t NVX_PICTURE_EVIDENCE = 29;

// Statuses of NVX_FindNextPicture; any other ends the search.
constexpr int NVX_FIND_PICTURE_FOUND = 1000;      // one picture was written into the record
constexpr int NVX_FIND_PICTURE_NO_MORE = 1001;    // every picture has been handed out
constexpr int NVX_FIND_PICTURE_SEARCHING = 1002;  // the device is still searching: ask again shortly
constexpr int NVX_FIND_PICTURE_EXCEPTION = 1004;  // the device gave up the search

// The search condition: all zero but the fields below. Times are local.
struct tagNVX_FIND_PICTURE_PARAM
{
    std::uint32_t dwSize;     // byte 0: 140
    std::int32_t lChannel;    // byte 4
    std::uint8_t byFileType;  // byte 8: picture type
    std::uint8_t byNeedCard;  // byte 9
    std::uint8_t byProvince;  // byte 10: 255 for every province
    std::uint8_t byRes1[41];  // byte 11
    NVX_TIME struStartTime;   // byte 52
    NVX_TIME struStopTime;    // byte 76
    std::uint8_t byRes2[16];  // byte 100
    char sLicense[16];        // byte 116: need not end in a NUL
    std::uint8_t byRes3[8];   // byte 132
};

// One stored picture. A capture of several pictures comes as consecutive
// records, each but the last with the more-pictures flag set.
struct NVX_FIND_PICTURE
{
    char sFileName[64];          // byte 0: the device's picture name
    NVX_TIME struTime;           // byte 64: capture time
    std::uint32_t dwFileSize;    // byte 88: size of the picture file in bytes
    char sCardNum[40];           // byte 92
    std::uint8_t byPlateColor;   // byte 132
    std::uint8_t byPlateType;    // byte 133
    std::uint8_t byMoreFile;     // byte 134: the next record belongs to the same capture
    std::uint8_t byVehicleType;  // byte 135
    char sLicense[28];           // byte 136: plate number, NUL-terminated
};

static_assert(sizeof(tagNVX_FIND_PICTURE_PARAM) == 140 && offsetof(tagNVX_FIND_PICTURE_PARAM, byProvince) == 10 &&
                  offsetof(tagNVX_FIND_PICTURE_PARAM, struStartTime) == 52 &&
                  offsetof(tagNVX_FIND_PICTURE_PARAM, struStopTime) == 76 &&
                  offsetof(tagNVX_FIND_PICTURE_PARAM, sLicense) == 116,
              "picture condition: 140 bytes, province at 10, times at 52 and 76, plate at 116");
static_assert(sizeof(NVX_FIND_PICTURE) == 164 && offsetof(NVX_FIND_PICTURE, struTime) == 64 &&
                  offsetof(NVX_FIND_PICTURE, dwFileSize) == 88 && offsetof(NVX_FIND_PICTURE, byMoreFile) == 134 &&
                  offsetof(NVX_FIND_PICTURE, byVehicleType) == 135 && offsetof(NVX_FIND_PICTURE, sLicense) == 136,
              "picture record: 164 bytes, time at 64, size at 88, flags at 134 and 135, plate at 136");
