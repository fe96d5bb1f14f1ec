// What the site file gives the channels of its devices once they stand in
// the site: their media (streams, recordings, tags), thermal measuring and
// PTZ.
#include "SimulatedSite/SiteFileSections.h"

#include "SimulatedSite/ChannelMediaFile.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace simsite {
namespace site_file {

namespace {

// A channel's "thermal": { "unit", "ruleLimit", "pointReadouts",
// "baseTemperature", "regions": [ { "kind", "outline": [[x, y], ...] in
// thousandths of the picture, "minimum", "maximum", "average",
// "difference" } ] } makes it a thermal camera; the document's
// "thermalTickMs" ticks the thermal clock. A mistake there is logged and
// leaves that channel an ordinary one.
std::optional<ThermalChannelInfo> ReadThermalChannel(const Json::Value& item, const ChannelRef& channel,
                                                     const std::string& where, const std::string& origin)
{
    CReader reader;
    ThermalChannelInfo info;
    info.channel = channel;
    double base = info.baseTemperature;
    reader.Read(item, "unit", info.unit, where);
    reader.Read(item, "ruleLimit", info.ruleLimit, where);
    reader.Read(item, "pointReadouts", info.pointReadouts, where);
    reader.Read(item, "baseTemperature", base, where);
    info.baseTemperature = float(base);
    const std::vector<Json::Value> regions = reader.Items(item, "regions", where);
    for (std::size_t i = 0; i < regions.size() && reader.Ok(); ++i) {
        const std::string regionWhere = where + " regions[" + std::to_string(i) + "]";
        ThermalRegion region;
        double values[4] = {0, 0, 0, 0};
        reader.Read(regions[i], "kind", region.kind, regionWhere);
        reader.Read(regions[i], "minimum", values[0], regionWhere);
        reader.Read(regions[i], "maximum", values[1], regionWhere);
        reader.Read(regions[i], "average", values[2], regionWhere);
        reader.Read(regions[i], "difference", values[3], regionWhere);
        region.minimum = float(values[0]);
        region.maximum = float(values[1]);
        region.average = float(values[2]);
        region.difference = float(values[3]);
        for (const Json::Value& point : regions[i]["outline"]) {
            if (!point.isArray() || point.size() != 2 || !point[0].isInt() || !point[1].isInt()) {
                reader.Fail(regionWhere, "an outline point is not two whole numbers");
                break;
            }
            region.outline.emplace_back(point[0].asInt(), point[1].asInt());
        }
        info.regions.push_back(std::move(region));
    }
    if (!reader.Ok()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the channel measures no temperature.", origin.c_str(),
                          reader.Error().c_str());
        return std::nullopt;
    }
    return info;
}

// Calls visit with the index of every described device and the device as
// the site stands it, with the GUIDs it gave. The site holds the described
// devices of each family in the order of the file.
void ForEachStandingDevice(const CSite& site, const Description& description,
                           const std::function<void(std::size_t, const DeviceInfo&)>& visit)
{
    std::map<DeviceFamily, std::vector<DeviceInfo>> present;
    std::map<DeviceFamily, std::size_t> next;
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        const DeviceFamily family = description.devices[i].family;
        if (present.count(family) == 0)
            present[family] = site.GetDevices(family);
        visit(i, present[family].at(next[family]++));
    }
}

// Calls read for every channel of the description's devices that has the
// member key, with the channel as the site stands it.
void ForEachChannelWith(CSite& site, const Description& description, const char* key,
                        const std::function<void(const Json::Value&, const ChannelRef&, const std::string&)>& read)
{
    ForEachStandingDevice(site, description, [&](std::size_t i, const DeviceInfo& device) {
        const Json::Value& channels = description.deviceItems[i]["channels"];
        for (std::size_t j = 0; j < device.channels.size() && j < channels.size(); ++j) {
            const Json::Value& channel = channels[static_cast<Json::ArrayIndex>(j)];
            if (!channel.isObject() || !channel.isMember(key))
                continue;
            const std::string where = description.deviceWheres[i] + " channels[" + std::to_string(j) + "] " + key;
            read(channel[key], {device.guid, device.channels[j].number}, where);
        }
    });
}

// A channel's "ptz": { "presets": [ { "number", "name", "pan", "tilt",
// "zoom" } ], "patterns": [numbers], "patrolRoutes" (16 or 32), "routes": [
// { "number", "points": [ { "preset", "dwell", "speed" } ] } ],
// "deicingRefusal" } makes it a PTZ channel. A mistake there is logged and
// leaves the channel without PTZ.
std::optional<PTZChannelInfo> ReadPTZChannel(const Json::Value& item, const ChannelRef& channel,
                                             const std::string& where, const std::string& origin)
{
    CReader reader;
    PTZChannelInfo info;
    info.channel = channel;
    reader.Read(item, "patrolRoutes", info.patrolRoutes, where);
    reader.Read(item, "deicingRefusal", info.deicingRefusal, where);
    for (const Json::Value& preset : reader.Items(item, "presets", where)) {
        int number = 0;
        std::string name;
        double position[3] = {0, 0, 1};
        reader.Read(preset, "number", number, where + " presets", true);
        reader.Read(preset, "name", name, where + " presets");
        reader.Read(preset, "pan", position[0], where + " presets");
        reader.Read(preset, "tilt", position[1], where + " presets");
        reader.Read(preset, "zoom", position[2], where + " presets");
        if (reader.Ok() && (number < 1 || number > info.presetLimit))
            reader.Fail(where, "a preset number is outside 1 to 300");
        info.presets[number] = {position[0], position[1], position[2]};
        if (!name.empty())
            info.presetNames[number] = name;
    }
    for (const Json::Value& number : item["patterns"]) {
        if (number.isInt())
            info.patterns.push_back(number.asInt());
    }
    for (int route = 1; route <= info.patrolRoutes; ++route)
        info.routes[route].resize(kPatrolPointSlots);
    for (const Json::Value& route : reader.Items(item, "routes", where)) {
        int number = 0;
        reader.Read(route, "number", number, where + " routes", true);
        if (reader.Ok() && info.routes.count(number) == 0)
            reader.Fail(where, "a route number is outside the channel's routes");
        const std::vector<Json::Value> points = reader.Items(route, "points", where + " routes");
        if (points.size() > std::size_t(kPatrolPointSlots))
            reader.Fail(where, "a route holds more than 256 points");
        for (std::size_t k = 0; k < points.size() && reader.Ok(); ++k) {
            PTZPatrolPoint& point = info.routes[number][k];
            reader.Read(points[k], "preset", point.preset, where + " points", true);
            reader.Read(points[k], "dwell", point.dwell, where + " points");
            reader.Read(points[k], "speed", point.speed, where + " points");
        }
    }
    if (!reader.Ok()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the channel has no PTZ.", origin.c_str(),
                          reader.Error().c_str());
        return std::nullopt;
    }
    return info;
}

}  // namespace

// Gives each channel of the described devices the media of the file: the
// document's, over it the device's, over that the channel's own. The site
// holds the described devices of each family in the order of the file, with
// their channels in the order of their lists; only the site knows the GUIDs
// it gave to channels the file names none.
void ReadMedia(CSite& site, const Json::Value& root, const Description& description, const std::string& origin)
{
    const CChannelMediaFile file(origin);
    CChannelMedia& media = site.Media();
    const ChannelMedia siteMedia = file.Read(root, ChannelMedia(), "document");
    media.SetDefault(siteMedia);
    ForEachStandingDevice(site, description, [&](std::size_t i, const DeviceInfo& device) {
        const Json::Value& item = description.deviceItems[i];
        const ChannelMedia deviceMedia = file.Read(item, siteMedia, description.deviceWheres[i]);
        const Json::Value& channels = item["channels"];
        for (std::size_t j = 0; j < device.channels.size(); ++j) {
            const Json::Value& channel = channels[static_cast<Json::ArrayIndex>(j)];
            const std::string where = description.deviceWheres[i] + " channels[" + std::to_string(j) + "]";
            const std::string& guid = device.channels[j].guid;
            if (item.isMember("media") || channel.isMember("media"))
                media.SetChannelMedia(guid, file.Read(channel, deviceMedia, where));
            file.ReadTags(channel, guid, media, where);
        }
    });
}

void ReadThermalChannels(CSite& site, const Json::Value& root, const Description& description,
                         const std::string& origin)
{
    if (root.isMember("thermalTickMs") && root["thermalTickMs"].isInt())
        site.Thermal().SetTickInterval(root["thermalTickMs"].asInt());
    ForEachChannelWith(site, description, "thermal",
                       [&](const Json::Value& item, const ChannelRef& channel, const std::string& where) {
                           if (std::optional<ThermalChannelInfo> info = ReadThermalChannel(item, channel, where, origin))
                               site.Thermal().SetChannel(std::move(*info));
                       });
}

void ReadPTZChannels(CSite& site, const Description& description, const std::string& origin)
{
    ForEachChannelWith(site, description, "ptz",
                       [&](const Json::Value& item, const ChannelRef& channel, const std::string& where) {
                           if (std::optional<PTZChannelInfo> info = ReadPTZChannel(item, channel, where, origin))
                               site.PTZ().SetChannel(std::move(*info));
                       });
}

}  // namespace site_file
}  // namespace simsite
