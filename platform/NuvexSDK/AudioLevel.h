#pragma once

#include <cstdint>

// The live audio input level of a channel (NVX_StartRemoteConfig command
// 3370): condition of 68 bytes, its size at 0 and the channel's low 8 bits
// at 4; after every tick of the site's audio level clock a report of one
// 32-bit level, 0 to 100, on a thread of the subscription's own. The levels
// follow a fixed pattern per channel.
constexpr std::uint32_t NVX_GET_AUDIO_INPUT_VOLUME = 3370;
constexpr std::uint32_t NVX_AUDIO_VOLUME_COND_SIZE = 68;

// Inside the SDK stand-in only.
namespace nvx::details {

int StartAudioLevel(int loginID, const void* condition, std::uint32_t conditionSize,
                    void (*callback)(std::uint32_t, void*, std::uint32_t, void*), void* user);
// Joins the subscription's thread, so no callback runs after it returns;
// false for another handle.
bool StopAudioLevel(int handle);
// The level the pattern gives a channel at a step.
int AudioLevelAt(int channel, std::uint64_t step);

}  // namespace nvx::details
