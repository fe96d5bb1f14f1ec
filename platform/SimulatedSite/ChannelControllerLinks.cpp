#include "SimulatedSite/ChannelControllerLinks.h"

#include <charconv>
#include <utility>

namespace simsite {

namespace {

constexpr char kLaneLinkCountKey[] = "linkCount";
// The most entries a setting may carry; a channel controller has six lane events.
constexpr int kMaxLaneLinks = 64;

std::string LaneLinkKey(const char* field, std::size_t entry)
{
    return std::string(field) + "_" + std::to_string(entry);
}

bool LaneLinkInt(const std::string& text, int& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    return begin != end && error == std::errc() && stop == end;
}

// The list a setting's set describes; nullopt when it is not exactly one
// whole list (a key missing, one too many, a number that is none).
std::optional<std::vector<LaneEventLink>> LaneLinksOf(const ParamSet& values)
{
    const auto count = values.find(kLaneLinkCountKey);
    int entries = 0;
    if (count == values.end() || !LaneLinkInt(count->second, entries) || entries < 0 || entries > kMaxLaneLinks ||
        values.size() != 1 + 3 * static_cast<std::size_t>(entries))
        return std::nullopt;
    std::vector<LaneEventLink> links(static_cast<std::size_t>(entries));
    for (std::size_t i = 0; i < links.size(); ++i) {
        const auto type = values.find(LaneLinkKey("eventType", i + 1));
        const auto master = values.find(LaneLinkKey("masterAlarmOut", i + 1));
        const auto slave = values.find(LaneLinkKey("slaveAlarmOut", i + 1));
        if (type == values.end() || master == values.end() || slave == values.end() ||
            !LaneLinkInt(type->second, links[i].eventType))
            return std::nullopt;
        links[i].masterAlarmOut = master->second;
        links[i].slaveAlarmOut = slave->second;
    }
    return links;
}

}  // namespace

void CChannelControllerLinks::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapLinks.clear();
}

void CChannelControllerLinks::SetLinks(const std::string& device, std::vector<LaneEventLink> links)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapLinks[device] = std::move(links);
}

std::optional<std::vector<LaneEventLink>> CChannelControllerLinks::GetLinks(const std::string& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLinks.find(device);
    if (found == m_mapLinks.end())
        return std::nullopt;
    return found->second;
}

HostAnswer CChannelControllerLinks::ReadParams(const std::string& device, ParamSet& params) const
{
    const std::optional<std::vector<LaneEventLink>> links = GetLinks(device);
    if (!links)
        return HostAnswer::NotSupported;
    params.clear();
    params[kLaneLinkCountKey] = std::to_string(links->size());
    for (std::size_t i = 0; i < links->size(); ++i) {
        params[LaneLinkKey("eventType", i + 1)] = std::to_string((*links)[i].eventType);
        params[LaneLinkKey("masterAlarmOut", i + 1)] = (*links)[i].masterAlarmOut;
        params[LaneLinkKey("slaveAlarmOut", i + 1)] = (*links)[i].slaveAlarmOut;
    }
    return HostAnswer::Done;
}

HostAnswer CChannelControllerLinks::WriteParams(const std::string& device, const ParamSet& values)
{
    std::optional<std::vector<LaneEventLink>> links = LaneLinksOf(values);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLinks.find(device);
    if (found == m_mapLinks.end())
        return HostAnswer::NotSupported;
    if (!links)
        return HostAnswer::BadValue;
    found->second = std::move(*links);
    return HostAnswer::Done;
}

}  // namespace simsite
