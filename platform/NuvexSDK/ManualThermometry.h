#pragma once

#include <cstddef>
#include <cstdint>

// The device SDK's manual-thermometry records: one rule of a thermal camera
// (a point, a region or a line) with what it measured, as the camera reports
// it and as a rule request carries it.

struct tagNVX_VCA_POINT
{
    float fX = 0;  // fraction of the picture's width
    float fY = 0;  // fraction of the picture's height
};

constexpr int NVX_VCA_MAX_POLYGON_POINTS = 10;

struct tagNVX_VCA_POLYGON
{
    std::uint32_t dwPointNum = 0;  // at most NVX_VCA_MAX_POLYGON_POINTS
    tagNVX_VCA_POINT struPos[NVX_VCA_MAX_POLYGON_POINTS];
};

// Rule types.
constexpr std::uint8_t NVX_MANUALTHERM_POINT = 0;
constexpr std::uint8_t NVX_MANUALTHERM_REGION = 1;
constexpr std::uint8_t NVX_MANUALTHERM_LINE = 2;

struct tagNVX_SDK_MANUALTHERM_RULE
{
    std::uint8_t byRuleID = 0;  // given by the camera; 0 in an add request
    std::uint8_t byEnable = 0;  // 1 adds or keeps the rule, 0 removes it
    std::uint8_t byRes1[34] = {};
    std::uint8_t byRuleType = 0;
    std::uint8_t byRes2[3] = {};
    float fPointTemperature = 0;
    tagNVX_VCA_POINT struPoint;
    std::uint8_t byRes3[20] = {};
    float fMaxTemperature = 0;
    float fMinTemperature = 0;
    float fAverageTemperature = 0;
    float fTemperatureDiff = 0;
    tagNVX_VCA_POLYGON struRegion;
    std::uint8_t byRes4[1044] = {};
};

// The last record of one batch of reports carries this data type.
constexpr std::uint8_t NVX_MANUALTHERM_BATCH_END = 2;

struct tagNVX_SDK_MANUAL_THERMOMETRY
{
    std::uint32_t dwSize = 0;
    std::uint32_t dwChannel = 0;
    std::uint8_t byRes1[8] = {};
    std::uint8_t byThermometryUnit = 0;  // 0 Celsius, 1 Fahrenheit, 2 Kelvin
    std::uint8_t byDataType = 0;
    std::uint8_t byRes2[6] = {};
    tagNVX_SDK_MANUALTHERM_RULE struRuleInfo;
};
using NVX_SDK_MANUAL_THERMOMETRY = tagNVX_SDK_MANUAL_THERMOMETRY;

static_assert(sizeof(tagNVX_VCA_POLYGON) == 84, "polygon: a count and ten points");
static_assert(sizeof(tagNVX_SDK_MANUAL_THERMOMETRY) == 1240 &&
                  offsetof(tagNVX_SDK_MANUAL_THERMOMETRY, struRuleInfo) == 24,
              "manual thermometry: 1240 bytes, the rule from byte 24");
static_assert(offsetof(tagNVX_SDK_MANUALTHERM_RULE, byRuleType) == 36 &&
                  offsetof(tagNVX_SDK_MANUALTHERM_RULE, struPoint) == 44 &&
                  offsetof(tagNVX_SDK_MANUALTHERM_RULE, fMaxTemperature) == 72 &&
                  offsetof(tagNVX_SDK_MANUALTHERM_RULE, struRegion) == 88,
              "rule: type at 36, point at 44, region values at 72, polygon at 88");

// Commands of manual thermometry.
constexpr std::uint32_t NVX_GET_MANUALTHERM_INFO = 6706;   // NVX_StartRemoteConfig: the rules' measurements
constexpr std::uint32_t NVX_SET_MANUALTHERM = 6708;        // NVX_SetSTDConfig: adds (enable 1) or removes a rule
constexpr std::uint32_t NVX_DEL_MANUALTHERM_RULE = 6778;   // NVX_STDControl: removes a rule by id
// The camera keeps as many rules as it may.
constexpr std::uint32_t NVX_ERR_MANUALTHERM_LIMIT = 3006;

// The condition of the measurement reports: the channel number.
struct tagNVX_REALTIME_THERMOMETRY_COND
{
    std::uint32_t dwSize = 0;
    std::uint32_t dwChannel = 0;
    std::uint8_t byRes[64] = {};
};

// The condition of a rule's removal: the channel and the rule's id.
struct tagNVX_MANUALTHERM_DELETE_COND
{
    std::uint32_t dwSize = 0;
    std::uint32_t dwChannel = 0;
    std::uint8_t byRuleID = 0;
    std::uint8_t byRes[63] = {};
};

static_assert(sizeof(tagNVX_REALTIME_THERMOMETRY_COND) == 72 && sizeof(tagNVX_MANUALTHERM_DELETE_COND) == 72 &&
                  offsetof(tagNVX_MANUALTHERM_DELETE_COND, byRuleID) == 8,
              "thermometry conditions: 72 bytes, the rule id at 8");

// A standard control request: only its condition is read.
struct tagNVX_STD_CONTROL
{
    void* lpCondBuffer = nullptr;
    std::uint32_t dwCondSize = 0;
    std::uint8_t byRes[92] = {};
};
static_assert(sizeof(tagNVX_STD_CONTROL) == 104, "standard control: 104 bytes, the condition's length at 8");

// Command 6778 removes the rule the condition names; a rule the camera does
// not have fails with NVX_ERR_PARAMETER.
bool NVX_STDControl(int loginID, std::uint32_t command, tagNVX_STD_CONTROL* control);

struct tagNVX_STD_CONFIG;

// Inside the SDK stand-in only.
namespace nvx::details {

// A subscription of command 6706: every batch of measurements on a thread of
// its own, at the start and at every change of the site's thermal clock or
// rules; the batch's last record carries data type 2, and a camera without
// rules reports one record with rule id 0.
int StartManualThermometry(int loginID, const void* condition, std::uint32_t conditionSize,
                           void (*callback)(std::uint32_t, void*, std::uint32_t, void*), void* user);
// Joins the subscription's thread; false for another handle.
bool StopManualThermometry(int handle);
// Command 6708 of NVX_SetSTDConfig: the condition holds the channel, the
// input a 1240-byte rule: enable 1 adds it, enable 0 removes the rule of its id.
bool SetManualThermometryRule(int loginID, const tagNVX_STD_CONFIG* config);

}  // namespace nvx::details
