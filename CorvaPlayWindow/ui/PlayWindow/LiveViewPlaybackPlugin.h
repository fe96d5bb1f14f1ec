#pragma once

#include <cstdint>

// The host's times for the instant playback of a video window, each in
// seconds since 1970. The window asks them in this order and uses them as
// the earliest start of the record search, the end of the search and the
// time it goes back from. Never owned by the window.
class CLiveViewPlaybackPlugin
{
public:
    virtual ~CLiveViewPlaybackPlugin() = default;
    virtual std::int64_t GetPlaybackBeginTime() const = 0;
    virtual std::int64_t GetPlaybackEndTime() const = 0;
    virtual std::int64_t GetPlaybackReferenceTime() const = 0;
};
