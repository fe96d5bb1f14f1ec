#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "SimulatedSite/SiteRecords.h"

// The thermal channels of the site: the measuring regions a camera has
// configured (outlines in thousandths of the picture, temperatures), its
// read-out at any point of the picture, and the manual rules an operator adds
// and deletes (points and regions, up to the channel's limit). Temperatures
// follow the site's thermal clock: each tick moves them a little, and every
// tick and every rule change wakes the manual-rule reports. The clock runs
// only when told (Tick), or on its own at an interval once one is set.
// Thread-safe.
namespace simsite {

struct ThermalRegion
{
    int kind = 1;  // 1 area, 2 line, 3 point
    std::vector<std::pair<int, int>> outline{};
    float minimum = 0;
    float maximum = 0;
    float average = 0;
    float difference = 0;
};

struct ThermalChannelInfo
{
    ChannelRef channel{};
    int unit = 0;  // 0 Celsius, 1 Fahrenheit, 2 Kelvin
    std::vector<ThermalRegion> regions{};
    // Whether the camera answers a temperature for any point of its picture.
    bool pointReadouts = true;
    // The temperature of the scene at the picture's top left corner.
    float baseTemperature = 30;
    int ruleLimit = 4;
};

// A manual rule as the camera keeps it.
struct ManualThermalRule
{
    int id = 0;
    int type = 0;  // 0 point, 1 region
    // Fractions of the picture: one point, or the region's corners.
    std::vector<std::pair<float, float>> points{};
};

// What the camera measures of a manual rule or at a point now.
struct ThermalReading
{
    float point = 0;
    float maximum = 0;
    float minimum = 0;
    float average = 0;
    float difference = 0;
};

enum class RuleAnswer
{
    Done,
    NoChannel,
    Limit,   // the channel keeps as many rules as it may
    NoRule,  // no rule with that id
};

class CThermalChannels
{
public:
    void Reset();
    void SetChannel(ThermalChannelInfo info);
    std::optional<ThermalChannelInfo> Find(const ChannelRef& channel) const;

    // The regions' temperatures at the clock's tick.
    std::vector<ThermalRegion> Regions(const ChannelRef& channel) const;
    std::optional<ThermalReading> ReadAt(const ChannelRef& channel, float x, float y) const;

    RuleAnswer AddRule(const ChannelRef& channel, ManualThermalRule rule);
    RuleAnswer DeleteRule(const ChannelRef& channel, int id);
    std::vector<ManualThermalRule> Rules(const ChannelRef& channel) const;
    ThermalReading Measure(const ChannelRef& channel, const ManualThermalRule& rule) const;

    // The thermal clock.
    void Tick();
    std::uint64_t Generation() const;
    // Waits until the generation differs from seen or stop() holds; with an
    // interval above 0 (SetTickInterval) the clock ticks on its own meanwhile.
    std::uint64_t WaitForChange(std::uint64_t seen, const std::function<bool()>& stop);
    // Wakes the waiters to look at their stop condition.
    void Wake();
    void SetTickInterval(int milliseconds);

private:
    ThermalReading ReadNTS(const ThermalChannelInfo& info, float x, float y) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<ThermalChannelInfo> m_vecChannels;
    std::map<std::pair<std::string, int>, std::vector<ManualThermalRule>> m_mapRules;
    std::uint64_t m_nGeneration = 0;
    std::uint64_t m_nTick = 0;
    int m_nTickIntervalMs = 0;
};

}  // namespace simsite
