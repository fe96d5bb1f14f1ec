#pragma once

// The screen-size class of the mixed-target console, from the screen width;
// the console hands it down to its settings, cards and attribute items.

#include <cstdint>

enum E_MixTargetScreenGeometry : std::int32_t
{
    E_MIX_SCREEN_1366 = 0,  // up to 1366 pixels wide
    E_MIX_SCREEN_1600 = 1,
    E_MIX_SCREEN_1920 = 2,
    E_MIX_SCREEN_4095 = 3,
    E_MIX_SCREEN_WIDER = 4,
};
