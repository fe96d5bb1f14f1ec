#pragma once

#include <cstddef>
#include <cstdint>

// The per-channel event reports of the SDK's alarm callback (defocus, scene
// change, audio exception), as devices lay them out: little-endian, fixed
// size. A report names its channel twice: wChannelEx, when not 0, wins over
// the older 8-bit byChannel.

// Command 0x1151: the camera's picture went out of focus.
struct NVX_DEFOCUS_ALARM
{
    std::uint8_t byRes1[151];
    std::uint8_t byChannel;
    std::uint16_t wChannelEx;
    std::uint8_t byRes2[62];
};

static_assert(sizeof(NVX_DEFOCUS_ALARM) == 216 && offsetof(NVX_DEFOCUS_ALARM, byChannel) == 151 &&
                  offsetof(NVX_DEFOCUS_ALARM, wChannelEx) == 152,
              "defocus report: 216 bytes, the channel at byte 151, the extended channel at 152");

// Command 0x1130: the camera's scene changed (turned away or covered).
struct NVX_SCENECHANGE_ALARM
{
    std::uint8_t byRes1[151];
    std::uint8_t byChannel;
    std::uint16_t wChannelEx;
    std::uint8_t byRes2[126];
};

static_assert(sizeof(NVX_SCENECHANGE_ALARM) == 280 && offsetof(NVX_SCENECHANGE_ALARM, byChannel) == 151 &&
                  offsetof(NVX_SCENECHANGE_ALARM, wChannelEx) == 152,
              "scene-change report: 280 bytes, the channel at byte 151, the extended channel at 152");

// Command 0x1150: the channel's audio input misbehaved.
struct NVX_AUDIOEXCEPTION_ALARM
{
    std::uint8_t byRes1[4];
    // 1 audio input exception, 2 sharp rise of the level, 3 sharp fall.
    std::uint8_t byAlarmType;
    std::uint8_t byRes2[150];
    std::uint8_t byChannel;
    std::uint16_t wChannelEx;
    std::uint8_t byRes3[62];
};

static_assert(sizeof(NVX_AUDIOEXCEPTION_ALARM) == 220 && offsetof(NVX_AUDIOEXCEPTION_ALARM, byAlarmType) == 4 &&
                  offsetof(NVX_AUDIOEXCEPTION_ALARM, byChannel) == 155 &&
                  offsetof(NVX_AUDIOEXCEPTION_ALARM, wChannelEx) == 156,
              "audio-exception report: 220 bytes, the kind at byte 4, the channel at 155, the extended one at 156");

// Command 0x4013: a vandal-proof (tamper-proof housing) camera was struck.
struct NVX_VANDALPROOF_ALARM
{
    std::uint8_t byRes1[159];
    std::uint8_t byChannel;
    std::uint8_t byRes2[256];
};

static_assert(sizeof(NVX_VANDALPROOF_ALARM) == 416 && offsetof(NVX_VANDALPROOF_ALARM, byChannel) == 159,
              "vandal-proof report: 416 bytes, the channel at byte 159");
