#pragma once

#include <cstddef>
#include <cstdint>

#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/StatisticsQuery.h"

// The vehicle-information records a traffic device keeps: start the query
// with NVX_StartRemoteConfig and a callback; the SDK hands the records to the
// callback one by one on a thread of its own (type NVX_REMOTECONFIG_DATA),
// then a status (type NVX_REMOTECONFIG_STATUS, a 32-bit word), the last call
// of the exchange. NVX_StopRemoteConfig ends the exchange. The records are
// the vehicle detections of the site's road-traffic captures in the range. A
// device fault scripted for the command (CDeviceConfig::SetFault) holds the
// answer for its delay (a stop ends the wait) and, with an error code, ends
// the query with NVX_VEHICLE_INFO_FAILED alone.

constexpr std::uint32_t NVX_GET_VEHICLE_INFO = 3785;

// Statuses of a vehicle-information query.
constexpr std::uint32_t NVX_VEHICLE_INFO_FINISHED = 1000;
constexpr std::uint32_t NVX_VEHICLE_INFO_PROCESSING = 1001;
constexpr std::uint32_t NVX_VEHICLE_INFO_FAILED = 1002;

// The condition's flag byte: every record of the range.
constexpr std::uint8_t NVX_VEHICLE_INFO_ALL = 255;

struct NVX_VEHICLE_INFO_COND
{
    std::uint32_t dwSize;
    tagNVX_TIME_EX struStartTime;
    tagNVX_TIME_EX struEndTime;
    // Local 8-bit text, no terminator when all 16 bytes are used; records
    // whose plate holds it (all records when empty).
    char sLicense[16];
    std::uint8_t byRes1[16];
    std::uint32_t dwChannel;
    std::uint8_t byFlag;
    std::uint8_t byRes2[127];
};

struct NVX_VEHICLE_INFO_CFG
{
    std::uint32_t dwSize;  // 0: not a record
    std::uint32_t dwIndex;
    char sCameraNo[48];
    std::uint8_t byValidity;  // percent
    std::uint8_t byDirection;
    std::uint8_t byLane;
    std::uint8_t byRes1;
    tagNVX_TIME_EX struCaptureTime;
    char sLicense[32];
    char sDevNo[48];
    std::uint8_t byCountry;
    std::uint8_t byMatchResult;
    std::uint8_t byRes2[510];
};

static_assert(sizeof(NVX_VEHICLE_INFO_COND) == 184 && offsetof(NVX_VEHICLE_INFO_COND, sLicense) == 20 &&
                  offsetof(NVX_VEHICLE_INFO_COND, dwChannel) == 52 && offsetof(NVX_VEHICLE_INFO_COND, byFlag) == 56,
              "vehicle-information condition: 184 bytes, plate at 20, channel at 52, flag at 56");
static_assert(sizeof(NVX_VEHICLE_INFO_CFG) == 660 && offsetof(NVX_VEHICLE_INFO_CFG, byValidity) == 56 &&
                  offsetof(NVX_VEHICLE_INFO_CFG, struCaptureTime) == 60 &&
                  offsetof(NVX_VEHICLE_INFO_CFG, sLicense) == 68 && offsetof(NVX_VEHICLE_INFO_CFG, sDevNo) == 100 &&
                  offsetof(NVX_VEHICLE_INFO_CFG, byCountry) == 148,
              "vehicle-information record: 660 bytes, codes at 56, time at 60, plate at 68, device at 100");

namespace nvx::details {

// Called by NVX_StartRemoteConfig after its journal step: a handle, or -1.
int StartVehicleInfoQuery(int loginID, const void* condition, std::uint32_t conditionSize,
                          NVX_RemoteConfigCallBack callback, void* user);
// Waits for the query's thread; false when no vehicle-information query has the handle.
bool StopVehicleInfoQuery(int handle);

}  // namespace nvx::details
