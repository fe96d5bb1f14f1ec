#include "SimulatedSite/ChannelMedia.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <tuple>

namespace simsite {

namespace {

constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;
// A query of a whole year of one-minute files stays below this.
constexpr std::size_t kMaxSpans = 600000;

std::int64_t SystemNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds toward minus infinity, so that moments before 1970 fall into the
// period that holds them.
std::time_t FloorDiv(std::time_t value, std::time_t divisor)
{
    const std::time_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::time_t FloorMod(std::time_t value, std::time_t divisor)
{
    return value - FloorDiv(value, divisor) * divisor;
}

bool RuleMakesSense(const RecordRule& rule)
{
    return rule.periodSeconds > 0 && rule.recordSeconds > 0 && rule.fileSeconds > 0 &&
           rule.recordSeconds <= rule.periodSeconds && rule.eventEvery >= 0 && rule.keepDays >= 0;
}

// Gives a span the name and size a device reports when its description left
// them out.
void CompleteSpan(RecordSpan& span, const StreamFormat& stream, int channelNo)
{
    if (span.fileName.empty()) {
        char name[64];
        std::snprintf(name, sizeof name, "ch%02d_%lld", channelNo, static_cast<long long>(span.begin));
        span.fileName = name;
    }
    if (span.sizeBytes == 0 && span.end > span.begin) {
        const std::uint64_t bytesPerSecond = static_cast<std::uint64_t>(std::max(stream.bitRateKbps, 0)) * 1000 / 8;
        span.sizeBytes = static_cast<std::uint64_t>(span.end - span.begin) * bytesPerSecond;
    }
}

std::vector<RecordSpan> ListedSpans(const std::vector<RecordSpan>& listed, const StreamFormat& stream,
                                    int channelNo, std::time_t begin, std::time_t end, std::time_t now)
{
    std::vector<RecordSpan> spans;
    for (RecordSpan span : listed) {
        if (span.end <= begin || span.begin >= end || span.begin >= now)
            continue;
        span.end = std::min(span.end, now);
        CompleteSpan(span, stream, channelNo);
        spans.push_back(std::move(span));
    }
    std::sort(spans.begin(), spans.end(),
              [](const RecordSpan& left, const RecordSpan& right) { return left.begin < right.begin; });
    return spans;
}

}  // namespace

const StreamFormat& ChannelMedia::Stream(int streamType) const
{
    return (streamType == kSubStream || streamType == 10) ? subStream : mainStream;
}

std::vector<RecordSpan> SpansOfRule(const RecordRule& rule, const StreamFormat& stream, int channelNo,
                                    std::time_t begin, std::time_t end, std::time_t now)
{
    std::vector<RecordSpan> spans;
    if (!rule.enabled || !RuleMakesSense(rule) || begin >= end)
        return spans;
    // A file is given when it ends after both the range's begin and the
    // oldest moment kept, and begins before both the range's end and now.
    const std::time_t low = std::max(begin, now - static_cast<std::time_t>(rule.keepDays) * kSecondsPerDay);
    const std::time_t high = std::min(end, now);
    const std::time_t period = rule.periodSeconds;
    const std::time_t filesPerPeriod = (rule.recordSeconds + rule.fileSeconds - 1) / rule.fileSeconds;
    for (std::time_t index = FloorDiv(low, period); index <= FloorDiv(high - 1, period); ++index) {
        const std::time_t periodBegin = index * period;
        for (std::time_t file = 0; file < filesPerPeriod; ++file) {
            RecordSpan span;
            span.begin = periodBegin + file * rule.fileSeconds;
            span.end = std::min(span.begin + rule.fileSeconds, periodBegin + rule.recordSeconds);
            if (span.end <= low || span.begin >= high)
                continue;
            if (spans.size() == kMaxSpans) {
                FOUNDRY_LOG_WARN(kSiteLogger, "Recordings of channel %d: the query is cut after %zu files.",
                                 channelNo, kMaxSpans);
                return spans;
            }
            const std::time_t fileIndex = index * filesPerPeriod + file;
            const bool event = rule.eventEvery > 0 && FloorMod(fileIndex, rule.eventEvery) == 0;
            span.recordType = event ? rule.eventRecordType : rule.recordType;
            span.fileKind = rule.fileKind;
            span.end = std::min(span.end, now);
            CompleteSpan(span, stream, channelNo);
            spans.push_back(std::move(span));
        }
    }
    return spans;
}

CChannelMedia::CChannelMedia() = default;

void CChannelMedia::Reset()
{
    ClearMedia();
    SetClock(nullptr);
}

void CChannelMedia::ClearMedia()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = ChannelMedia();
    m_mapChannels.clear();
    m_mapTags.clear();
}

void CChannelMedia::SetClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

// The clock runs outside the lock: a test's clock may ask the site anything.
std::int64_t CChannelMedia::NowMs() const
{
    Clock clock;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        clock = m_clock;
    }
    return clock ? clock() : SystemNowMs();
}

void CChannelMedia::SetDefault(const ChannelMedia& media)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = media;
}

ChannelMedia CChannelMedia::GetDefault() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_default;
}

bool CChannelMedia::SetChannelMedia(const std::string& channelGUID, const ChannelMedia& media)
{
    if (channelGUID.empty())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapChannels[channelGUID] = media;
    return true;
}

ChannelMedia CChannelMedia::GetChannelMedia(const std::string& channelGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapChannels.find(channelGUID);
    return found == m_mapChannels.end() ? m_default : found->second;
}

std::vector<RecordSpan> CChannelMedia::FindRecordings(const std::string& channelGUID, int channelNo,
                                                      std::time_t begin, std::time_t end) const
{
    if (begin >= end)
        return {};
    const std::time_t now = static_cast<std::time_t>(FloorDiv(NowMs(), 1000));
    const ChannelMedia media = GetChannelMedia(channelGUID);
    if (media.recordings)
        return ListedSpans(*media.recordings, media.mainStream, channelNo, begin, end, now);
    return SpansOfRule(media.rule, media.mainStream, channelNo, begin, end, now);
}

std::vector<TagInfo> CChannelMedia::FindTags(const std::string& channelGUID, std::time_t begin,
                                             std::time_t end) const
{
    std::vector<TagInfo> tags;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapTags.find(channelGUID);
    if (found == m_mapTags.end())
        return tags;
    std::copy_if(found->second.begin(), found->second.end(), std::back_inserter(tags),
                 [&](const TagInfo& tag) { return tag.time >= begin && tag.time < end; });
    std::sort(tags.begin(), tags.end(), [](const TagInfo& left, const TagInfo& right) {
        return std::tie(left.time, left.id) < std::tie(right.time, right.id);
    });
    return tags;
}

int CChannelMedia::AddTag(const std::string& channelGUID, std::time_t time, const std::string& name)
{
    if (channelGUID.empty())
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int tagID = m_nNextTagID++;
    m_mapTags[channelGUID].push_back(TagInfo{tagID, time, name});
    return tagID;
}

bool CChannelMedia::RenameTag(const std::string& channelGUID, int tagID, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TagInfo* tag = FindTagNTS(channelGUID, tagID);
    if (tag)
        tag->name = name;
    return tag != nullptr;
}

bool CChannelMedia::RemoveTag(const std::string& channelGUID, int tagID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const TagInfo* tag = FindTagNTS(channelGUID, tagID);
    if (!tag)
        return false;
    std::vector<TagInfo>& tags = m_mapTags[channelGUID];
    tags.erase(tags.begin() + (tag - tags.data()));
    return true;
}

TagInfo* CChannelMedia::FindTagNTS(const std::string& channelGUID, int tagID)
{
    const auto found = m_mapTags.find(channelGUID);
    if (found == m_mapTags.end())
        return nullptr;
    for (TagInfo& tag : found->second) {
        if (tag.id == tagID)
            return &tag;
    }
    return nullptr;
}

}  // namespace simsite
