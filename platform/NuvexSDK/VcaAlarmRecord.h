#pragma once

#include <cstddef>
#include <cstdint>

// Command 0x1102: one rule event of a camera's behaviour analysis (line
// crossing, region entrance, loitering, ...), as devices lay it out:
// little-endian, 352 bytes. The picture data lives in the SDK's memory behind
// pPicData, dwPicDataLen bytes, only during the callback.
struct NVX_VCA_ALARM
{
    std::uint8_t byRes1[14];
    std::uint16_t wEventType;
    std::uint8_t byRes2[121];
    // Event type 27 (answering questions): 1 start, 2 end.
    std::uint8_t byAnswerState;
    std::uint8_t byRes3;
    // Event type 26 (lecture): 1 start, 2 end.
    std::uint8_t byLectureState;
    std::uint8_t byRes4[8];
    // The target's rectangle, four floats; all zero when the device gives none.
    std::uint8_t byTargetRect[16];
    std::uint8_t byRes5[150];
    // The device's own channel number, for the events that report per device.
    std::uint8_t byDevChannel;
    std::uint8_t byChannel;
    std::uint32_t dwPicDataLen;
    std::uint8_t byRes6[2];
    // 1: a smart event, 0: a behaviour-analysis event.
    std::uint8_t bySmart;
    // 1: pPicData holds the picture's URL text instead of the picture.
    std::uint8_t byPicTransType;
    std::uint8_t byRes7[4];
    std::uint16_t wChannelEx;
    std::uint8_t byRes8[14];
    char* pPicData;
};

static_assert(sizeof(NVX_VCA_ALARM) == 352 && offsetof(NVX_VCA_ALARM, wEventType) == 14 &&
                  offsetof(NVX_VCA_ALARM, byAnswerState) == 137 && offsetof(NVX_VCA_ALARM, byLectureState) == 139 &&
                  offsetof(NVX_VCA_ALARM, byTargetRect) == 148 && offsetof(NVX_VCA_ALARM, byDevChannel) == 314 &&
                  offsetof(NVX_VCA_ALARM, byChannel) == 315 && offsetof(NVX_VCA_ALARM, dwPicDataLen) == 316 &&
                  offsetof(NVX_VCA_ALARM, bySmart) == 322 && offsetof(NVX_VCA_ALARM, byPicTransType) == 323 &&
                  offsetof(NVX_VCA_ALARM, wChannelEx) == 328 && offsetof(NVX_VCA_ALARM, pPicData) == 344,
              "behaviour-analysis report: 352 bytes at the offsets devices use");

// byPicTransType of a report whose picture data is a URL.
constexpr std::uint8_t kVcaPictureAsUrl = 1;
