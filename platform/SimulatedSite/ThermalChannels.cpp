#include "SimulatedSite/ThermalChannels.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace simsite {

namespace {

std::pair<std::string, int> Key(const ChannelRef& channel)
{
    return {channel.device, channel.channel};
}

// A tenth of a degree more each tick, back after a degree.
float Drift(std::uint64_t tick)
{
    return float(tick % 10) / 10;
}

}  // namespace

void CThermalChannels::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecChannels.clear();
    m_mapRules.clear();
    m_nTick = 0;
    m_nTickIntervalMs = 0;
    ++m_nGeneration;
    m_changed.notify_all();
}

void CThermalChannels::SetChannel(ThermalChannelInfo info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecChannels.begin(), m_vecChannels.end(),
                                    [&info](const ThermalChannelInfo& other) { return other.channel == info.channel; });
    if (found != m_vecChannels.end())
        *found = std::move(info);
    else
        m_vecChannels.push_back(std::move(info));
    ++m_nGeneration;
    m_changed.notify_all();
}

std::optional<ThermalChannelInfo> CThermalChannels::Find(const ChannelRef& channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const ThermalChannelInfo& info : m_vecChannels) {
        if (info.channel == channel)
            return info;
    }
    return std::nullopt;
}

std::vector<ThermalRegion> CThermalChannels::Regions(const ChannelRef& channel) const
{
    std::optional<ThermalChannelInfo> info = Find(channel);
    if (!info)
        return {};
    std::uint64_t tick;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tick = m_nTick;
    }
    for (ThermalRegion& region : info->regions) {
        region.minimum += Drift(tick);
        region.maximum += Drift(tick);
        region.average += Drift(tick);
    }
    return info->regions;
}

// The scene warms by 10 degrees from left to right and 5 from top to bottom;
// the camera measures to a tenth of a degree.
ThermalReading CThermalChannels::ReadNTS(const ThermalChannelInfo& info, float x, float y) const
{
    ThermalReading reading;
    reading.point = std::round((info.baseTemperature + 10 * x + 5 * y + Drift(m_nTick)) * 10) / 10;
    return reading;
}

std::optional<ThermalReading> CThermalChannels::ReadAt(const ChannelRef& channel, float x, float y) const
{
    const std::optional<ThermalChannelInfo> info = Find(channel);
    if (!info || !info->pointReadouts || x < 0 || x > 1 || y < 0 || y > 1)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mutex);
    return ReadNTS(*info, x, y);
}

ThermalReading CThermalChannels::Measure(const ChannelRef& channel, const ManualThermalRule& rule) const
{
    const std::optional<ThermalChannelInfo> info = Find(channel);
    if (!info || rule.points.empty())
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    ThermalReading reading = ReadNTS(*info, rule.points.front().first, rule.points.front().second);
    if (rule.type == 1) {
        const auto [x, y] = rule.points.size() > 2 ? rule.points[2] : rule.points.back();
        const ThermalReading far = ReadNTS(*info, x, y);
        reading.minimum = reading.point;
        reading.maximum = far.point;
        reading.average = (reading.point + far.point) / 2;
        reading.difference = far.point - reading.point;
    }
    return reading;
}

RuleAnswer CThermalChannels::AddRule(const ChannelRef& channel, ManualThermalRule rule)
{
    if (!Find(channel))
        return RuleAnswer::NoChannel;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto info = std::find_if(m_vecChannels.begin(), m_vecChannels.end(),
                                   [&channel](const ThermalChannelInfo& other) { return other.channel == channel; });
    std::vector<ManualThermalRule>& rules = m_mapRules[Key(channel)];
    if (info == m_vecChannels.end() || int(rules.size()) >= info->ruleLimit)
        return RuleAnswer::Limit;
    // The camera numbers rules from 1, taking the lowest free number.
    int id = 1;
    while (std::any_of(rules.begin(), rules.end(), [id](const ManualThermalRule& other) { return other.id == id; }))
        ++id;
    rule.id = id;
    rules.push_back(std::move(rule));
    std::sort(rules.begin(), rules.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    ++m_nGeneration;
    m_changed.notify_all();
    return RuleAnswer::Done;
}

RuleAnswer CThermalChannels::DeleteRule(const ChannelRef& channel, int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ManualThermalRule>& rules = m_mapRules[Key(channel)];
    const auto found =
        std::find_if(rules.begin(), rules.end(), [id](const ManualThermalRule& rule) { return rule.id == id; });
    if (found == rules.end())
        return RuleAnswer::NoRule;
    rules.erase(found);
    ++m_nGeneration;
    m_changed.notify_all();
    return RuleAnswer::Done;
}

std::vector<ManualThermalRule> CThermalChannels::Rules(const ChannelRef& channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapRules.find(Key(channel));
    return found == m_mapRules.end() ? std::vector<ManualThermalRule>() : found->second;
}

void CThermalChannels::Tick()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nTick;
    ++m_nGeneration;
    m_changed.notify_all();
}

std::uint64_t CThermalChannels::Generation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nGeneration;
}

std::uint64_t CThermalChannels::WaitForChange(std::uint64_t seen, const std::function<bool()>& stop)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto ready = [&] { return stop() || m_nGeneration != seen; };
    while (!ready()) {
        if (m_nTickIntervalMs <= 0) {
            m_changed.wait(lock);
        } else if (!m_changed.wait_for(lock, std::chrono::milliseconds(m_nTickIntervalMs), ready)) {
            ++m_nTick;
            ++m_nGeneration;
            m_changed.notify_all();
        }
    }
    return m_nGeneration;
}

void CThermalChannels::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

void CThermalChannels::SetTickInterval(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nTickIntervalMs = milliseconds;
    m_changed.notify_all();
}

}  // namespace simsite
