#pragma once

#include <cstdint>

#include "CorvaPlayWindow/ui/PlayWindow/LiveViewPlaybackPlugin.h"

namespace Corvane {

// The instant-playback times the alarm windows hand their video windows, in
// seconds since 1970; all 0 until the host writes them before a playback.
class CAlarmLiveViewPlaybackBasePlugin : public CLiveViewPlaybackPlugin
{
public:
    ~CAlarmLiveViewPlaybackBasePlugin() override = default;

    std::int64_t GetPlaybackBeginTime() const override { return m_tBegin; }
    std::int64_t GetPlaybackEndTime() const override { return m_tEnd; }
    std::int64_t GetPlaybackReferenceTime() const override { return m_tReference; }

    // The earliest search begin, the search end and the playback point.
    std::int64_t m_tBegin = 0;
    std::int64_t m_tEnd = 0;
    std::int64_t m_tReference = 0;
};

}  // namespace Corvane
