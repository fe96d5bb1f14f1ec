#pragma once

#include <cstdint>
#include <ctime>

#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityParam.h"

namespace CorvaPlayWindow {

// The saved state of one playback, to be re-applied later (RevertPlayback).
struct PlaybackStatus
{
    // Carried for the caller, never interpreted here.
    std::int32_t iUserData = -1;
    bool bPlaying = false;
    bool bReverse = false;
    bool bPause = false;
    bool bFrame = false;
    bool bSynchronize = false;
    bool bClips = false;
    std::time_t tmOSD = -1;
    // Speed level -4 to 4, 0 normal.
    std::int32_t iSpeed = 0;
    bool bReserved1 = false;
    bool bReserved2 = false;
    bool bOpenSound = false;
    std::uint16_t uVolume = 0;
    PlaybackAbilityParam struAbility;
};

}  // namespace CorvaPlayWindow
