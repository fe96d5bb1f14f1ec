#pragma once

#include <string>
#include <vector>

#include "Featrix/EventCapability.h"

// The parts of a channel's PTZ ability (PTZAbility/ Preset, Patrol, Pattern,
// RemoveWiperStatus) and the 3D PTZ answers kept per device and channel.
// Defaults: nothing supported.
//
// Preset/ isSupport, maxNum, isSupportName, nameLength, reservedPresets
//   (comma list of numbers)
// Patrol/ Route (min, max), maxPoints, Dwell (min, max), dwellDefault,
//   Speed (min, max), speedDefault
// Pattern/ operations (comma list: "start", "stop", "delete", "deleteAll"),
//   Number (min, max)
// RemoveWiperStatus/ options, values (comma lists)
namespace Featrix {

struct Preset
{
    bool bSupport = false;
    bool bCount = false;
    int iCount = 0;
    bool bNames = false;
    int iNameLength = 0;  // 0 when the device gives none
    bool bReserved = false;
    std::vector<int> vecReserved;
};

struct Patrol
{
    AbilityRange routes;
    bool bMaxPoints = false;
    int iMaxPoints = 0;
    AbilityRange dwell;
    bool bDwellDefault = false;
    int iDwellDefault = 0;
    AbilityRange speed;
    bool bSpeedDefault = false;
    int iSpeedDefault = 0;
};

struct Pattern
{
    bool bOperations = false;
    std::vector<std::string> vecOperations;
    AbilityRange numbers;
};

// An element with a present flag, its options and its values.
template <class T>
struct OptElement
{
    bool bPresent = false;
    std::vector<T> vecOptions;
    std::vector<T> vecValues;
};

using Track = TrackCapability;

}  // namespace Featrix
