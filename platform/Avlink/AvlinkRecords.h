#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records the multimedia library shares with the live-view and playback
// libraries and with the client.
namespace Avlink {

// A point of a shape, in pixels of the shape's space.
struct SharpPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One shape painted over the video. Kinds: 1 rectangle (a cell grid of
// extentY rows and extentX columns when values is not empty; flag 1 on a drag
// rectangle), 2 closed polygon, 3 and 9 rectangle outline, 4, 5 and 6 crossing
// line (A->B, B->A, both ways; 0 for any other direction), 7 text label at its
// first point. Colour is 0xRRGGBB. Points lie in the rule space (352 x 288;
// a crossing line names its space in extentX and extentY).
struct Sharp
{
    std::int32_t kind = 0;
    std::uint8_t flag = 0;
    std::int32_t color = 0;
    std::int32_t reserved = 0;
    std::vector<SharpPoint> points;
    std::int32_t extentY = 0;
    std::int32_t extentX = 0;
    std::vector<std::int32_t> values;
    std::string text;
    std::uint8_t textFlag = 0;
    std::int32_t style = 2;
};

// A temperature read-out of a thermometry rule.
struct TemperatureData
{
    float fMaxTemperature = 0;
    float fMinTemperature = 0;
    float fAverageTemperature = 0;
    float fTemperatureDiff = 0;
    float fCurrentTemperature = 0;
    std::int32_t iUnit = 0;  // 0 Celsius, 1 Fahrenheit, 2 Kelvin
    std::uint8_t byValid = 0;
    std::int32_t iRuleKind = 0;  // 2 line, 3 point, other values an area
};

// Where a PTZ camera pointed when the picture was recorded: pan and tilt in
// tenths of a degree, zoom in tenths of a step; valid clear when the
// recording carries none.
struct PTZInfo
{
    std::int32_t iPan = 0;
    std::int32_t iTilt = 0;
    std::int32_t iZoom = 0;
    bool bValid = false;
};

}  // namespace Avlink
