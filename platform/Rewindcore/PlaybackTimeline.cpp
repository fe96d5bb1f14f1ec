#include "Rewindcore/PlaybackTimeline.h"

#include <algorithm>

namespace Rewindcore {

CTimeline::CTimeline(std::vector<TimelineSpan> spans)
{
    spans.erase(
        std::remove_if(spans.begin(), spans.end(), [](const TimelineSpan& span) { return span.endUs <= span.beginUs; }),
        spans.end());
    std::stable_sort(spans.begin(), spans.end(),
                     [](const TimelineSpan& left, const TimelineSpan& right) { return left.beginUs < right.beginUs; });
    m_vecSpans = std::move(spans);
}

std::int64_t CTimeline::StartUs(bool reverse) const
{
    if (m_vecSpans.empty())
        return 0;
    if (!reverse)
        return m_vecSpans.front().beginUs;
    std::int64_t lastUs = m_vecSpans.front().endUs - 1;
    for (const TimelineSpan& span : m_vecSpans)
        lastUs = std::max(lastUs, span.endUs - 1);
    return lastUs;
}

std::optional<std::size_t> CTimeline::Find(int fileIndex) const
{
    for (std::size_t i = 0; i < m_vecSpans.size(); ++i) {
        if (m_vecSpans[i].iFileIndex == fileIndex)
            return i;
    }
    return std::nullopt;
}

std::optional<Placement> CTimeline::Place(std::int64_t us, bool reverse) const
{
    if (!reverse) {
        for (std::size_t i = 0; i < m_vecSpans.size(); ++i) {
            if (m_vecSpans[i].endUs > us)
                return Placement{i, std::max(us, m_vecSpans[i].beginUs)};
        }
        return std::nullopt;
    }
    // Backward, the nearest moment before us is the latest end among the
    // recordings that begin before it, whichever order they overlap in.
    std::optional<Placement> nearest;
    for (std::size_t i = 0; i < m_vecSpans.size(); ++i) {
        const TimelineSpan& span = m_vecSpans[i];
        if (span.beginUs > us)
            break;
        if (us < span.endUs)
            return Placement{i, us};
        if (!nearest || span.endUs - 1 > nearest->us)
            nearest = Placement{i, span.endUs - 1};
    }
    return nearest;
}

}  // namespace Rewindcore
