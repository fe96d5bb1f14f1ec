#pragma once

// The entry points of the sound module, which the client loads at its first
// sound (ui/Public/SoundPlayback.cpp) and finds by these names.

extern "C" {
// Starts playing the file once; answers the sound, to be given to the stop
// function, or null when it cannot start.
using CorvaneSoundStartFunction = void*(const char* utf8Path);
// Ends the sound and frees it.
using CorvaneSoundStopFunction = void(void* sound);
}

constexpr char kCorvaneSoundStart[] = "CorvaneSoundStart";
constexpr char kCorvaneSoundStop[] = "CorvaneSoundStop";
