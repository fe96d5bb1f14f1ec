#include "SimulatedSite/PTZChannels.h"

#include "SimulatedSite/KeptRefusals.h"
#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "SimulatedSite/StoreFile.h"
#include "libFoundry/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace simsite {

namespace {

constexpr double kDegreesPerSecondAtSpeed1 = 6;
constexpr double kZoomPerSecondAtSpeed1 = 0.5;
// The dome's travel: a full turn of pan, tilt down to -90, zoom 1 to 32 times.
constexpr double kFullTurn = 360;
constexpr double kLowestTilt = -90;
constexpr double kLeastZoom = 1;
constexpr double kMostZoom = 32;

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

// A fish-eye preset as [index, "hex bytes"].
Json::Value KeptFishEyePreset(const FishEyePreset& preset)
{
    Json::Value kept(Json::arrayValue);
    kept.append(preset.index);
    kept.append(store_file::ToHex(preset.data.data(), preset.data.size()));
    return kept;
}

bool KeptInt(const Json::Value& kept, int minimum, int maximum)
{
    return kept.isInt() && kept.asInt() >= minimum && kept.asInt() <= maximum;
}

bool ReadKeptFishEyePreset(const Json::Value& kept, FishEyePreset& preset)
{
    if (!kept.isArray() || kept.size() != 2 || !KeptInt(kept[0], 0, kFishEyePresetLimit) || !kept[1].isString() ||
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

std::string Span(int minimum, int maximum)
{
    return std::to_string(minimum) + " to " + std::to_string(maximum);
}

// The member of the kept value when it is of its type; else null, refused.
const Json::Value* KeptSection(const Json::Value& kept, const char* name, Json::ValueType type,
                               CKeptRefusals& refused)
{
    if (kept[name].type() == type)
        return &kept[name];
    refused.Refuse(std::string("the ") + name + (type == Json::objectValue ? " (not an object)" : " (not a list)"));
    return nullptr;
}

bool ReadKeptPosition(const Json::Value& kept, PTZPosition& position)
{
    if (!kept.isArray() || kept.size() != 3 || !kept[0].isNumeric() || !kept[1].isNumeric() || !kept[2].isNumeric())
        return false;
    position = PTZPosition{kept[0].asDouble(), kept[1].asDouble(), kept[2].asDouble()};
    // The comparisons are false for NaN.
    return position.pan >= 0 && position.pan <= kFullTurn && position.tilt >= kLowestTilt && position.tilt <= 0 &&
           position.zoom >= kLeastZoom && position.zoom <= kMostZoom;
}

void ReadKeptPresets(const Json::Value& kept, PTZChannelInfo& info, CKeptRefusals& refused)
{
    info.presets.clear();
    for (const std::string& name : kept.getMemberNames()) {
        int number = 0;
        PTZPosition position;
        if (!KeptNumber(name, 1, info.presetLimit, number))
            refused.Refuse("a preset numbered outside " + Span(1, info.presetLimit));
        else if (!ReadKeptPosition(kept[name], position))
            refused.Refuse("a preset position outside pan 0 to 360, tilt -90 to 0, zoom 1 to 32");
        else
            info.presets[number] = position;
    }
}

void ReadKeptNames(const Json::Value& kept, PTZChannelInfo& info, CKeptRefusals& refused)
{
    info.presetNames.clear();
    for (const std::string& name : kept.getMemberNames()) {
        int number = 0;
        std::string bytes;
        if (!KeptNumber(name, 1, info.presetLimit, number))
            refused.Refuse("a preset name numbered outside " + Span(1, info.presetLimit));
        else if (!ReadKeptBytes(kept[name], bytes))
            refused.Refuse("a preset name that is no text");
        // The device's record ends a name at its first NUL byte.
        else if (bytes.size() > kPresetNameBytes || bytes.find('\0') != std::string::npos)
            refused.Refuse("a preset name longer than 32 bytes or holding a NUL byte");
        else
            info.presetNames[number] = std::move(bytes);
    }
}

void ReadKeptPatterns(const Json::Value& kept, PTZChannelInfo& info, CKeptRefusals& refused)
{
    info.patterns.clear();
    for (const Json::Value& pattern : kept) {
        if (!KeptInt(pattern, 1, kPatternLimit))
            refused.Refuse("a pattern numbered outside " + Span(1, kPatternLimit));
        else if (std::find(info.patterns.begin(), info.patterns.end(), pattern.asInt()) != info.patterns.end())
            refused.Refuse("a pattern listed twice");
        else
            info.patterns.push_back(pattern.asInt());
    }
}

// [slot, preset, dwell, speed], each within the SDK's patrol point record.
bool ReadKeptPatrolPoint(const Json::Value& kept, std::vector<PTZPatrolPoint>& slots)
{
    if (!kept.isArray() || kept.size() != 4 || !KeptInt(kept[0], 0, int(slots.size()) - 1) ||
        !KeptInt(kept[1], 0, kPatrolPresetLimit) || !KeptInt(kept[2], 0, std::numeric_limits<std::uint16_t>::max()) ||
        !KeptInt(kept[3], 0, kPatrolSpeedLimit)) {
        return false;
    }
    slots[kept[0].asUInt()] = PTZPatrolPoint{kept[1].asInt(), kept[2].asInt(), kept[3].asInt()};
    return true;
}

void ReadKeptRoutes(const Json::Value& kept, PTZChannelInfo& info, CKeptRefusals& refused)
{
    for (auto& [route, slots] : info.routes)
        slots.assign(slots.size(), PTZPatrolPoint());
    for (const std::string& name : kept.getMemberNames()) {
        int number = 0;
        const auto route = info.routes.find(KeptNumber(name, 1, info.patrolRoutes, number) ? number : -1);
        if (route == info.routes.end() || !kept[name].isArray()) {
            refused.Refuse("a patrol route numbered outside " + Span(1, info.patrolRoutes) + " or not a list");
            continue;
        }
        for (const Json::Value& point : kept[name]) {
            if (!ReadKeptPatrolPoint(point, route->second))
                refused.Refuse("a patrol point outside slot 0 to 255, preset 0 to 256, dwell 0 to 65535, "
                               "speed 0 to 255");
        }
    }
}

void ReadKeptFishEyePresets(const Json::Value& kept, PTZChannelInfo& info, CKeptRefusals& refused)
{
    info.fishEyePresets.clear();
    for (const Json::Value& item : kept) {
        FishEyePreset preset;
        if (!ReadKeptFishEyePreset(item, preset))
            refused.Refuse("a fish-eye preset outside index 0 to 255 or not its 12 bytes");
        else if (std::any_of(info.fishEyePresets.begin(), info.fishEyePresets.end(),
                             [&](const FishEyePreset& taken) { return taken.index == preset.index; }))
            refused.Refuse("a fish-eye preset listed twice");
        else
            info.fishEyePresets.push_back(preset);
    }
}

// [preset, dwell, speed]; the library keeps dwell and speed in a byte each.
bool ReadKeptFishEyePoint(const Json::Value& kept, FishEyeRoutePoint& point)
{
    if (!kept.isArray() || kept.size() != 3 || !ReadKeptFishEyePreset(kept[0], point.preset) ||
        !KeptInt(kept[1], 0, std::numeric_limits<std::uint8_t>::max()) ||
        !KeptInt(kept[2], 0, std::numeric_limits<std::uint8_t>::max())) {
        return false;
    }
    point.dwell = kept[1].asInt();
    point.speed = kept[2].asInt();
    return true;
}

void ReadKeptFishEyeRoutes(const Json::Value& kept, PTZChannelInfo& info, CKeptRefusals& refused)
{
    info.fishEyeRoutes.clear();
    for (const std::string& name : kept.getMemberNames()) {
        int route = 0;
        if (!KeptNumber(name, 0, kFishEyeRoutes - 1, route) || !kept[name].isArray()) {
            refused.Refuse("a fish-eye route numbered outside " + Span(0, kFishEyeRoutes - 1) + " or not a list");
            continue;
        }
        std::vector<FishEyeRoutePoint>& points = info.fishEyeRoutes[route];
        for (const Json::Value& item : kept[name]) {
            FishEyeRoutePoint point;
            if (points.size() == std::size_t(kPatrolPointSlots))
                refused.Refuse("a fish-eye route point past the 256th");
            else if (!ReadKeptFishEyePoint(item, point))
                refused.Refuse("a fish-eye route point outside preset 0 to 255, dwell and speed 0 to 255");
            else
                points.push_back(point);
        }
    }
}

// Lays each section of the kept value over info, leaving out what lies
// outside the device's records; a section of the wrong type leaves the
// channel's own. False when the value is no object at all.
bool ReadKeptPTZ(const Json::Value& kept, PTZChannelInfo& info, CKeptRefusals& refused)
{
    if (!kept.isObject())
        return false;
    const struct
    {
        const char* name;
        Json::ValueType type;
        void (*read)(const Json::Value&, PTZChannelInfo&, CKeptRefusals&);
    } sections[] = {
        {"presets", Json::objectValue, ReadKeptPresets},
        {"names", Json::objectValue, ReadKeptNames},
        {"patterns", Json::arrayValue, ReadKeptPatterns},
        {"routes", Json::objectValue, ReadKeptRoutes},
        {"fishEyePresets", Json::arrayValue, ReadKeptFishEyePresets},
        {"fishEyeRoutes", Json::objectValue, ReadKeptFishEyeRoutes},
    };
    for (const auto& section : sections) {
        if (const Json::Value* value = KeptSection(kept, section.name, section.type, refused))
            section.read(*value, info, refused);
    }
    return true;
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
        position.pan = std::fmod(
            position.pan + direction.pan * speed * kDegreesPerSecondAtSpeed1 * seconds + kFullTurn, kFullTurn);
        position.tilt =
            std::clamp(position.tilt + direction.tilt * speed * kDegreesPerSecondAtSpeed1 * seconds, kLowestTilt, 0.0);
    }
    if (info.runningCommand == 11 || info.runningCommand == 12) {
        const double step = speed * kZoomPerSecondAtSpeed1 * seconds;
        position.zoom = std::clamp(position.zoom + (info.runningCommand == 11 ? step : -step), kLeastZoom, kMostZoom);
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
    CKeptRefusals refused;
    if (!ReadKeptPTZ(kept, read, refused)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "The kept PTZ state of channel %d of %s is malformed; it starts as described.",
                          info.channel.channel, info.channel.device.c_str());
        return;
    }
    refused.Log("The kept PTZ state of channel " + std::to_string(info.channel.channel) + " of " + info.channel.device);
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
