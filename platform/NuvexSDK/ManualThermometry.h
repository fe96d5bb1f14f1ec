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
