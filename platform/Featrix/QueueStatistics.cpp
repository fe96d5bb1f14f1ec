#include "Featrix/QueueStatistics.h"

#include <algorithm>
#include <cstdio>

#include "Featrix/CapabilityDocument.h"
#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "libFoundry/Log.h"

// The documents of the queue statistics, per channel:
// WaitInLineDataSearchCap/ isSupportCountingSearch, isSupportTimeSearch.
// QueueStatistics/ Region elements holding id, peak (the largest value the
// region's series reach) and, for a region whose searches the device
// refuses, error (the device's code). A region the document does not list
// gives no series.
namespace Featrix {

namespace queue_statistics {

using details::kFeatrixLogger;
// The device's answer to a request it cannot read.
constexpr unsigned int kInvalidRequest = 17;

struct Region
{
    std::uint32_t peak = 0;
    unsigned int error = 0;
};

// The time slots of the report period starting on the given day: hours of a
// day, days of a week or of the start day's month; none for a period or a
// day the device cannot read.
int SlotCount(const std::string& reportType, const std::string& startTime)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (std::sscanf(startTime.c_str(), "%4d-%2d-%2dT", &year, &month, &day) != 3 || month < 1 || month > 12 ||
        day < 1 || day > 31)
        return 0;
    if (reportType == "daily")
        return 24;
    if (reportType == "weekly")
        return 7;
    if (reportType != "monthly")
        return 0;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// A region's values, the same on every search of the same request.
std::vector<std::uint32_t> Series(const Region& region, std::uint32_t regionID, int level, int slots)
{
    std::vector<std::uint32_t> series(static_cast<std::size_t>(slots));
    for (int slot = 0; slot < slots; ++slot) {
        const std::uint32_t step = (static_cast<std::uint32_t>(slot) * 5 + regionID + static_cast<std::uint32_t>(level) * 3) % 7 + 1;
        series[static_cast<std::size_t>(slot)] = region.peak * step / (7 * static_cast<std::uint32_t>(level + 1));
    }
    return series;
}

bool FindRegion(const xmlNode* root, std::uint32_t regionID, Region& region)
{
    for (const xmlNode* node = details::FirstChild(root, "Region"); node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST "Region") != 0)
            continue;
        const std::optional<int> id = details::ChildNumber(node, "id");
        if (!id || static_cast<std::uint32_t>(*id) != regionID)
            continue;
        region.peak = static_cast<std::uint32_t>(std::max(0, details::ChildNumber(node, "peak").value_or(0)));
        region.error = static_cast<unsigned int>(details::ChildNumber(node, "error").value_or(0));
        return true;
    }
    return false;
}

bool Search(const PersonQueueDescription& description, PersonQueueResult& result, unsigned int& error, int loginID,
            int channelNo)
{
    result.vecSeries.clear();
    std::string text;
    CapabilityError asked;
    if (!details::AskCapability(loginID, channelNo, "QueueStatistics", text, asked)) {
        error = static_cast<unsigned int>(asked.iCode);
        return false;
    }
    const int slots = SlotCount(description.reportType, description.startTime);
    if (slots == 0) {
        FOUNDRY_LOG_ERROR(kFeatrixLogger, "Queue search of login %d channel %d: unreadable period %s from %s.", loginID,
                          channelNo, description.reportType.c_str(), description.startTime.c_str());
        error = kInvalidRequest;
        return false;
    }
    const details::XmlDocument document = details::ReadCapability(text, "QueueStatistics");
    const xmlNode* root = details::CapabilityRoot(document);
    const bool perLevel = description.searchType == "rule";
    for (std::uint32_t regionID : description.regionIDs) {
        Region region;
        if (!FindRegion(root, regionID, region))
            continue;
        if (region.error != 0) {
            result.vecSeries.clear();
            error = region.error;
            return false;
        }
        const int levels = perLevel ? static_cast<int>(description.levels.size()) : 1;
        for (int level = 0; level < levels; ++level)
            result.vecSeries.push_back(Series(region, regionID, level, slots));
    }
    return true;
}

}  // namespace queue_statistics

WaitInLineDataSearchCap::WaitInLineDataSearchCap(const std::string& text)
{
    const details::XmlDocument document = details::ReadCapability(text, "WaitInLineDataSearchCap");
    const xmlNode* root = details::CapabilityRoot(document);
    bCountingSearch = details::ChildFlag(root, "isSupportCountingSearch");
    bTimeSearch = details::ChildFlag(root, "isSupportTimeSearch");
}

bool JsonCapApp::GetWaitInLineDataSearchCap(WaitInLineDataSearchCap& cap, unsigned int& error, int loginID,
                                            int channelNo)
{
    return details::AskAbility(cap, error, loginID, channelNo, "WaitInLineDataSearchCap");
}

bool JsonConfigApp::SearchPersonQueueCounting(const PersonQueueCountingDescription& description,
                                              PersonQueueCountingResult& result, unsigned int& error, int loginID,
                                              int channelNo)
{
    return queue_statistics::Search(description, result, error, loginID, channelNo);
}

bool JsonConfigApp::SearchPersonQueueTime(const PersonQueueTimeDescription& description, PersonQueueTimeResult& result,
                                          unsigned int& error, int loginID, int channelNo)
{
    return queue_statistics::Search(description, result, error, loginID, channelNo);
}

}  // namespace Featrix
