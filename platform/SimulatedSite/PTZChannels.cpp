#include "SimulatedSite/PTZChannels.h"

#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "SimulatedSite/StoreFile.h"
#include "libFoundry/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace simsite {

namespace {

constexpr double kDegreesPerSecondAtSpeed1 = 6;
constexpr double kZoomPerSecondAtSpeed1 = 0.5;

// Pan and tilt steps of the direction commands 21 to 28.
struct Direction
{
    int command;
    int pan;
    int tilt;
};

constexpr Direction kDirections[] = {{21, 0, 1},  {22, 0, -1}, {23, -1, 0}, {24, 1, 0},
                                     {25, -1, 1}, {26, 1, 1},  {27, -1, -1}, {28, 1, -1}};

constexpr char kPTZKind[] = "ptz";

std::string KeptPTZKey(const ChannelRef& channel)
{
    return std::to_string(channel.channel) + ":" + channel.device;
}

// The decimal number a member is named by; false for another name.
bool KeptNumber(const std::string& name, int& number)
{
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    number = std::stoi(name);
    return true;
}

// A fish-eye preset as [index, "hex bytes"].
Json::Value KeptFishEyePreset(const FishEyePreset& preset)
{
    Json::Value kept(Json::arrayValue);
    kept.append(preset.index);
    kept.append(store_file::ToHex(preset.data.data(), preset.data.size()));
    return kept;
}

bool ReadKeptFishEyePreset(const Json::Value& kept, FishEyePreset& preset)
{
    if (!kept.isArray() || kept.size() != 2 || !kept[0].isInt() || !kept[1].isString() ||
        kept[1].asString().size() != 2 * preset.data.size()) {
        return false;
    }
    preset.index = kept[0].asInt();
    return store_file::FromHex(kept[1].asString(), preset.data.data());
}

// { "fishEyePresets": [preset], "fishEyeRoutes": { "<route>": [ [preset, dwell, speed] ] } }
void KeepFishEye(const PTZChannelInfo& info, Json::Value& kept)
{
    Json::Value& presets = kept["fishEyePresets"] = Json::Value(Json::arrayValue);
    for (const FishEyePreset& preset : info.fishEyePresets)
        presets.append(KeptFishEyePreset(preset));
    Json::Value& routes = kept["fishEyeRoutes"] = Json::Value(Json::objectValue);
    for (const auto& [route, points] : info.fishEyeRoutes) {
        Json::Value& keptPoints = routes[std::to_string(route)] = Json::Value(Json::arrayValue);
        for (const FishEyeRoutePoint& point : points) {
            Json::Value item(Json::arrayValue);
            item.append(KeptFishEyePreset(point.preset));
            item.append(point.dwell);
            item.append(point.speed);
            keptPoints.append(std::move(item));
        }
    }
}

bool ReadKeptFishEye(const Json::Value& kept, PTZChannelInfo& info)
{
    if (!kept["fishEyePresets"].isArray() || !kept["fishEyeRoutes"].isObject())
        return false;
    info.fishEyePresets.clear();
    for (const Json::Value& item : kept["fishEyePresets"]) {
        if (!ReadKeptFishEyePreset(item, info.fishEyePresets.emplace_back()))
            return false;
    }
    info.fishEyeRoutes.clear();
    for (const std::string& name : kept["fishEyeRoutes"].getMemberNames()) {
        int route = 0;
        if (!KeptNumber(name, route) || !kept["fishEyeRoutes"][name].isArray())
            return false;
        for (const Json::Value& item : kept["fishEyeRoutes"][name]) {
            FishEyeRoutePoint& point = info.fishEyeRoutes[route].emplace_back();
            if (!item.isArray() || item.size() != 3 || !ReadKeptFishEyePreset(item[0], point.preset) ||
                !item[1].isInt() || !item[2].isInt()) {
                return false;
            }
            point.dwell = item[1].asInt();
            point.speed = item[2].asInt();
        }
    }
    return true;
}

// { "presets": { "<n>": [pan, tilt, zoom] }, "names": { "<n>": bytes },
//   "patterns": [n], "routes": { "<route>": [ [slot, preset, dwell, speed] ] } }
// and the fish-eye presets and routes; a route's empty points left out.
Json::Value KeptPTZ(const PTZChannelInfo& info)
{
    Json::Value kept(Json::objectValue);
    Json::Value& presets = kept["presets"] = Json::Value(Json::objectValue);
    for (const auto& [number, position] : info.presets) {
        Json::Value& point = presets[std::to_string(number)] = Json::Value(Json::arrayValue);
        for (const double value : {position.pan, position.tilt, position.zoom})
            point.append(value);
    }
    Json::Value& names = kept["names"] = Json::Value(Json::objectValue);
    for (const auto& [number, name] : info.presetNames)
        names[std::to_string(number)] = KeptBytes(name);
    Json::Value& patterns = kept["patterns"] = Json::Value(Json::arrayValue);
    for (const int pattern : info.patterns)
        patterns.append(pattern);
    Json::Value& routes = kept["routes"] = Json::Value(Json::objectValue);
    for (const auto& [route, slots] : info.routes) {
        Json::Value& points = routes[std::to_string(route)] = Json::Value(Json::arrayValue);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            const PTZPatrolPoint& point = slots[slot];
            if (point.preset == 0 && point.dwell == 0 && point.speed == 0)
                continue;
            Json::Value item(Json::arrayValue);
            for (const int value : {int(slot), point.preset, point.dwell, point.speed})
                item.append(value);
            points.append(std::move(item));
        }
    }
    KeepFishEye(info, kept);
    return kept;
}

// Lays the kept value into info; false, info partly laid, when it is malformed.
bool ReadKeptPTZ(const Json::Value& kept, PTZChannelInfo& info)
{
    if (!kept.isObject() || !kept["presets"].isObject() || !kept["names"].isObject() ||
        !kept["patterns"].isArray() || !kept["routes"].isObject()) {
        return false;
    }
    int number = 0;
    info.presets.clear();
    for (const std::string& name : kept["presets"].getMemberNames()) {
        const Json::Value& point = kept["presets"][name];
        if (!KeptNumber(name, number) || !point.isArray() || point.size() != 3 || !point[0].isNumeric() ||
            !point[1].isNumeric() || !point[2].isNumeric()) {
            return false;
        }
        info.presets[number] = PTZPosition{point[0].asDouble(), point[1].asDouble(), point[2].asDouble()};
    }
    info.presetNames.clear();
    for (const std::string& name : kept["names"].getMemberNames()) {
        if (!KeptNumber(name, number) || !ReadKeptBytes(kept["names"][name], info.presetNames[number]))
            return false;
    }
    info.patterns.clear();
    for (const Json::Value& pattern : kept["patterns"]) {
        if (!pattern.isInt())
            return false;
        info.patterns.push_back(pattern.asInt());
    }
    for (auto& [route, slots] : info.routes)
        slots.assign(slots.size(), PTZPatrolPoint());
    for (const std::string& name : kept["routes"].getMemberNames()) {
        const auto route = info.routes.find(KeptNumber(name, number) ? number : -1);
        if (route == info.routes.end() || !kept["routes"][name].isArray())
            return false;
        for (const Json::Value& item : kept["routes"][name]) {
            if (!item.isArray() || item.size() != 4 || !item[0].isUInt() || item[0].asUInt() >= route->second.size() ||
                !item[1].isInt() || !item[2].isInt() || !item[3].isInt()) {
                return false;
            }
            route->second[item[0].asUInt()] = PTZPatrolPoint{item[1].asInt(), item[2].asInt(), item[3].asInt()};
        }
    }
    return ReadKeptFishEye(kept, info);
}

}  // namespace

PTZPosition PositionAt(const PTZChannelInfo& info, std::int64_t nowMs)
{
    PTZPosition position = info.position;
    if (info.runningCommand == 0 || nowMs <= info.runningSinceMs)
        return position;
    const double seconds = double(nowMs - info.runningSinceMs) / 1000.0;
    const double speed = std::max(1, info.runningSpeed);
    for (const Direction& direction : kDirections) {
        if (direction.command != info.runningCommand)
            continue;
        position.pan = std::fmod(position.pan + direction.pan * speed * kDegreesPerSecondAtSpeed1 * seconds + 360.0,
                                 360.0);
        position.tilt =
            std::clamp(position.tilt + direction.tilt * speed * kDegreesPerSecondAtSpeed1 * seconds, -90.0, 0.0);
    }
    if (info.runningCommand == 11 || info.runningCommand == 12) {
        const double step = speed * kZoomPerSecondAtSpeed1 * seconds;
        position.zoom = std::clamp(position.zoom + (info.runningCommand == 11 ? step : -step), 1.0, 32.0);
    }
    return position;
}

void CPTZChannels::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecChannels.clear();
    m_pStore.reset();
}

void CPTZChannels::TakeKeptNTS(PTZChannelInfo& info) const
{
    const Json::Value kept = m_pStore ? m_pStore->Get(kPTZKind, KeptPTZKey(info.channel)) : Json::Value();
    if (kept.isNull())
        return;
    PTZChannelInfo read = info;
    if (!ReadKeptPTZ(kept, read)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "The kept PTZ state of channel %d of %s is malformed; it starts as described.",
                          info.channel.channel, info.channel.device.c_str());
        return;
    }
    info = std::move(read);
}

void CPTZChannels::KeepIn(std::shared_ptr<CStateStore> store)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pStore = std::move(store);
    for (PTZChannelInfo& info : m_vecChannels)
        TakeKeptNTS(info);
}

void CPTZChannels::SetChannel(PTZChannelInfo info)
{
    for (int route = 1; route <= info.patrolRoutes; ++route)
        info.routes[route].resize(kPatrolPointSlots);
    std::lock_guard<std::mutex> lock(m_mutex);
    TakeKeptNTS(info);
    for (PTZChannelInfo& channel : m_vecChannels) {
        if (channel.channel == info.channel) {
            channel = std::move(info);
            return;
        }
    }
    m_vecChannels.push_back(std::move(info));
}

std::optional<PTZChannelInfo> CPTZChannels::Find(const ChannelRef& channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const PTZChannelInfo& info : m_vecChannels) {
        if (info.channel == channel)
            return info;
    }
    return std::nullopt;
}

PTZUpdate CPTZChannels::Update(const ChannelRef& channel, const std::function<void(PTZChannelInfo&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto info = std::find_if(m_vecChannels.begin(), m_vecChannels.end(),
                                   [&](const PTZChannelInfo& candidate) { return candidate.channel == channel; });
    if (info == m_vecChannels.end())
        return PTZUpdate::NoChannel;
    if (!m_pStore) {
        change(*info);
        return PTZUpdate::Done;
    }
    PTZChannelInfo before = *info;
    change(*info);
    const Json::Value kept = KeptPTZ(*info);
    if (kept == KeptPTZ(before) || m_pStore->Put(kPTZKind, KeptPTZKey(channel), kept))
        return PTZUpdate::Done;
    *info = std::move(before);
    return PTZUpdate::NotKept;
}

std::optional<PTZPosition> CPTZChannels::Position(const ChannelRef& channel, std::int64_t nowMs) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const PTZChannelInfo& info : m_vecChannels) {
        if (info.channel == channel)
            return PositionAt(info, nowMs);
    }
    return std::nullopt;
}

std::vector<ChannelRef> CPTZChannels::Channels() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ChannelRef> channels;
    for (const PTZChannelInfo& info : m_vecChannels)
        channels.push_back(info.channel);
    return channels;
}

}  // namespace simsite
