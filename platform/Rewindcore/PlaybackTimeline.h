#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Inside the playback library only: the recordings a playback runs over, in
// microseconds of device time, and where play stands after a move.
namespace Rewindcore {

constexpr std::int64_t kUsPerSecond = 1000000;

struct TimelineSpan
{
    // Index of the file in the list the caller handed over.
    int iFileIndex = -1;
    std::int64_t beginUs = 0;  // inclusive
    std::int64_t endUs = 0;    // exclusive
};

struct Placement
{
    std::size_t span = 0;  // index into the timeline's spans
    std::int64_t us = 0;
};

class CTimeline
{
public:
    CTimeline() = default;
    // Sorted by begin; empty spans are left out.
    explicit CTimeline(std::vector<TimelineSpan> spans);

    bool Empty() const { return m_vecSpans.empty(); }
    const TimelineSpan& At(std::size_t span) const { return m_vecSpans[span]; }
    // The span of the file with that index in the caller's list.
    std::optional<std::size_t> Find(int fileIndex) const;
    // The first moment forward, the last moment backward.
    std::int64_t StartUs(bool reverse) const;
    // Where play stands when it wants to be at us moving forward (or
    // backward): at us inside a recording, else at the nearest moment of a
    // recording in the direction of play; none past the last recording.
    std::optional<Placement> Place(std::int64_t us, bool reverse) const;

private:
    std::vector<TimelineSpan> m_vecSpans;
};

}  // namespace Rewindcore
