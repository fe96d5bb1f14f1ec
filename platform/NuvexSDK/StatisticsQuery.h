#pragma once

#include <cstddef>
#include <cstdint>

// Statistics a device counts over a period, fetched record by record: start
// the query with NVX_StartRemoteConfig (no callback), pull with
// NVX_GetNextRemoteConfig, end with NVX_StopRemoteConfig. Records scripted
// for "NVX_StartRemoteConfig" (CSite::ScriptRecords) are what the next query
// answers instead of the device's counts. A device counts the slots that have
// begun by the site's device clock (CSite::Media): none still to come.

constexpr std::uint32_t NVX_GET_FACECAPTURE_STATISTICS = 3715;
constexpr std::uint32_t NVX_GET_HEATMAP_RESULT = 5083;
constexpr std::uint32_t NVX_GET_PDC_RESULT = 5089;

// Statuses of NVX_GetNextRemoteConfig.
constexpr int NVX_GETNEXT_RECORD = 1000;     // one record was written into the buffer
constexpr int NVX_GETNEXT_NOT_READY = 1001;  // ask again a little later
constexpr int NVX_GETNEXT_FINISHED = 1002;   // no more records
constexpr int NVX_GETNEXT_FAILED = 1003;     // the query failed; NVX_GetLastError tells why

// Report types of a statistics condition: the period and its slots.
constexpr std::uint8_t NVX_REPORT_DAY = 1;    // 24 hours
constexpr std::uint8_t NVX_REPORT_WEEK = 2;   // 7 days from the start day
constexpr std::uint8_t NVX_REPORT_MONTH = 3;  // the days of the start month
constexpr std::uint8_t NVX_REPORT_YEAR = 4;   // 12 months

// Device time, local: 16-bit year, then month, day, hour, minute, second.
struct tagNVX_TIME_EX
{
    std::uint16_t wYear;
    std::uint8_t byMonth;
    std::uint8_t byDay;
    std::uint8_t byHour;
    std::uint8_t byMinute;
    std::uint8_t bySecond;
    std::uint8_t byRes;
};

struct tagNVX_FACECAPTURE_STATISTICS_COND
{
    std::uint32_t dwSize;
    std::uint32_t dwChannel;
    tagNVX_TIME_EX struStartTime;
    std::uint8_t byReportType;
    std::uint8_t byStatisticsMask;
    std::uint8_t byRes[126];
};

// One slot of the period, in slot order.
struct NVX_FACECAPTURE_STATISTICS
{
    std::uint32_t dwSize;
    tagNVX_TIME_EX struStartTime;
    tagNVX_TIME_EX struEndTime;
    std::uint8_t byRes1[8];
    std::uint32_t dwPeopleNum;
    std::uint32_t dwTeenage;
    std::uint32_t dwYouth;
    std::uint32_t dwMiddleAged;
    std::uint32_t dwElderly;
    std::uint32_t dwChild;
    std::uint32_t dwAdolescent;
    std::uint32_t dwPrime;
    std::uint32_t dwMidage;
    std::uint8_t byRes2[48];
    std::uint32_t dwMale;
    std::uint32_t dwFemale;
    std::uint8_t byRes3[192];
};

// The condition of a query over a period of one channel, by report type.
struct NVX_PERIOD_QUERY_COND
{
    std::uint32_t dwSize;
    std::uint32_t dwChannel;
    tagNVX_TIME_EX struStartTime;
    tagNVX_TIME_EX struEndTime;
    std::uint8_t byReportType;
    std::uint8_t byRes[127];
};

struct tagNVX_HEATMAP_QUERY_COND : NVX_PERIOD_QUERY_COND
{
};

// One slot's heat value, or the announcement of the space heat picture
// (length and a non-null pointer; its bytes come with the next read).
struct NVX_HEATMAP_RESULT
{
    std::uint32_t dwSize;
    tagNVX_TIME_EX struStartTime;
    tagNVX_TIME_EX struEndTime;
    std::uint32_t dwArrayUnitLen;
    std::uint8_t* pBuffer;
    std::uint32_t dwTimeHeatMapValue;
    std::uint32_t dwMaxHeatMapValue;
    std::uint32_t dwMinHeatMapValue;
    std::uint8_t byRes[124];
};

struct tagNVX_PDC_QUERY_COND : NVX_PERIOD_QUERY_COND
{
};

// The people one slot of the period counted going in and out.
struct NVX_PDC_RESULT
{
    std::uint32_t dwSize;
    tagNVX_TIME_EX struStartTime;
    tagNVX_TIME_EX struEndTime;
    std::uint32_t dwEnterNum;
    std::uint32_t dwLeaveNum;
    std::uint8_t byRes[256];
};

static_assert(sizeof(tagNVX_TIME_EX) == 8, "device time: 8 bytes");
static_assert(sizeof(tagNVX_FACECAPTURE_STATISTICS_COND) == 144 &&
                  offsetof(tagNVX_FACECAPTURE_STATISTICS_COND, byReportType) == 16,
              "face-capture condition: 144 bytes, report type at 16, statistics mask at 17");
static_assert(sizeof(NVX_FACECAPTURE_STATISTICS) == 312 && offsetof(NVX_FACECAPTURE_STATISTICS, dwPeopleNum) == 28 &&
                  offsetof(NVX_FACECAPTURE_STATISTICS, dwMidage) == 60 &&
                  offsetof(NVX_FACECAPTURE_STATISTICS, dwMale) == 112,
              "face-capture record: 312 bytes, people at 28, age groups 32 to 60, male 112, female 116");
static_assert(sizeof(tagNVX_HEATMAP_QUERY_COND) == 152 && offsetof(tagNVX_HEATMAP_QUERY_COND, byReportType) == 24,
              "heat-map condition: 152 bytes, report type at 24");
static_assert(sizeof(NVX_HEATMAP_RESULT) == 168 && offsetof(NVX_HEATMAP_RESULT, dwArrayUnitLen) == 20 &&
                  offsetof(NVX_HEATMAP_RESULT, pBuffer) == 24 && offsetof(NVX_HEATMAP_RESULT, dwTimeHeatMapValue) == 32,
              "heat-map record: 168 bytes, picture length at 20, pointer at 24, values at 32 to 40");
static_assert(sizeof(tagNVX_PDC_QUERY_COND) == 152 && offsetof(tagNVX_PDC_QUERY_COND, byReportType) == 24,
              "people-counting condition: 152 bytes, report type at 24");
static_assert(sizeof(NVX_PDC_RESULT) == 284 && offsetof(NVX_PDC_RESULT, dwEnterNum) == 20 &&
                  offsetof(NVX_PDC_RESULT, dwLeaveNum) == 24,
              "people-counting record: 284 bytes, entered at 20, exited at 24");

// The next record of a query into buffer (size at least the record's): an
// NVX_GETNEXT_* status; NVX_GETNEXT_FAILED with the last error set for an
// unknown handle, a short buffer or a device fault. A length scripted for
// the fetch of a heat picture's announcement (simsite::Outcome::Length) is
// the picture length it announces; the picture's bytes stay the same.
int NVX_GetNextRemoteConfig(int handle, void* buffer, std::uint32_t size);

namespace nvx::details {

bool IsStatisticsQuery(std::uint32_t command);
// Called by NVX_StartRemoteConfig after its journal step: a handle, or -1.
int StartStatisticsQuery(int loginID, std::uint32_t command, const void* condition, std::uint32_t conditionSize,
                         bool hasCallback);
// False when no statistics query has the handle.
bool StopStatisticsQuery(int handle);

}  // namespace nvx::details
