#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The queue statistics a queue-detection camera keeps and the capability
// that says which of them it searches. A record built from an empty text
// holds the defaults (nothing offered, nothing found).
namespace Featrix {

class WaitInLineDataSearchCap
{
public:
    explicit WaitInLineDataSearchCap(const std::string& text);

    // Queuing-up time statistics (persons per waiting-time level).
    bool bCountingSearch = false;
    // Queue status statistics (time spent within each queue-length level).
    bool bTimeSearch = false;
};

// One level of a search: a side with all bits set has no bound.
struct QueueLevelRange
{
    static constexpr std::uint32_t kNoBound = 0xffffffffu;
    std::uint32_t lower = kNoBound;
    std::uint32_t upper = kNoBound;
};

// What a queue search asks: "rule" (one region, one series per level),
// "waitTime" or "count" (one series per region, one level); "daily",
// "weekly" or "monthly" from the start day "yyyy-MM-ddT00:00:00.000Z".
struct PersonQueueDescription
{
    std::string searchType;
    std::string reportType;
    std::string startTime;
    std::vector<std::uint32_t> regionIDs;
    std::vector<QueueLevelRange> levels;
};
struct PersonQueueCountingDescription : PersonQueueDescription
{
};
struct PersonQueueTimeDescription : PersonQueueDescription
{
};

// One series per requested region or level, in request order, one value per
// time slot of the report period; a search replaces the list.
struct PersonQueueResult
{
    explicit PersonQueueResult(const std::string& /*text*/) {}
    std::vector<std::vector<std::uint32_t>> vecSeries;
};
struct PersonQueueCountingResult : PersonQueueResult
{
    using PersonQueueResult::PersonQueueResult;
};
struct PersonQueueTimeResult : PersonQueueResult
{
    using PersonQueueResult::PersonQueueResult;
};

}  // namespace Featrix
