// The reports the site file has the site raise again and again: the alarm
// schedule and the streams of intelligent alarms, read once the devices
// stand in the site.
#include "SimulatedSite/SiteFileSections.h"

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace simsite {
namespace site_file {

namespace {

bool ReadScheduleEntry(CReader& reader, const CSite& site, const Json::Value& item, const std::string& where,
                       AlarmScheduleEntry& entry)
{
    if (!item.isObject())
        return reader.Fail(where, "not an object");
    reader.Read(item, "kind", entry.kind, where, true);
    reader.Read(item, "device", entry.device, where, true);
    reader.Read(item, "objectNo", entry.objectNo, where, true);
    reader.Read(item, "periodSeconds", entry.periodSeconds, where, true);
    reader.Read(item, "offsetSeconds", entry.offsetSeconds, where);
    reader.Read(item, "firstSeconds", entry.firstSeconds, where);
    reader.Read(item, "afterGrouping", entry.afterGrouping, where);
    if (!reader.Ok())
        return false;
    if (entry.kind.empty())
        return reader.Fail(where, "\"kind\" is empty");
    if (entry.periodSeconds < 1)
        return reader.Fail(where, "\"periodSeconds\" is not a positive number of seconds");
    if (entry.offsetSeconds < 0)
        return reader.Fail(where, "\"offsetSeconds\" is negative");
    if (entry.firstSeconds < 0)
        return reader.Fail(where, "\"firstSeconds\" is negative");
    if (!site.FindDeviceByGUIDOrName(entry.device))
        return reader.Fail(where, "no device has the GUID or name \"" + entry.device + "\"");
    return true;
}

// Slower than one alarm in this many seconds a stream is no stream.
constexpr double kFastestStreamPeriod = 0.1;

bool ReadIntelligentStreamEntry(const CSite& site, const Json::Value& item, const std::string& where,
                                IntelligentAlarmStreamEntry& entry)
{
    CReader reader;
    std::int64_t seed = 0;
    if (!item.isObject())
        reader.Fail(where, "not an object");
    reader.Read(item, "device", entry.device, where, true);
    reader.Read(item, "channels", entry.channels, where);
    reader.Read(item, "kinds", entry.kinds, where);
    reader.Read(item, "seed", seed, where);
    reader.Read(item, "periodSeconds", entry.periodSeconds, where, true);
    if (reader.Ok() && seed < 0)
        reader.Fail(where, "\"seed\" is negative");
    if (reader.Ok() && !(entry.periodSeconds >= kFastestStreamPeriod))
        reader.Fail(where, "\"periodSeconds\" is below a tenth of a second");
    if (reader.Ok() && !site.FindDeviceByGUIDOrName(entry.device))
        reader.Fail(where, "no device has the GUID or name \"" + entry.device + "\"");
    if (!reader.Ok()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "%s; it streams no intelligent alarm.", reader.Error().c_str());
        return false;
    }
    entry.seed = static_cast<std::uint64_t>(seed);
    return true;
}

}  // namespace

// Read after the devices are in the site, since entries name them. A wrong
// entry costs only itself: the devices stand without it.
std::vector<AlarmScheduleEntry> ReadAlarmSchedule(const CSite& site, const Json::Value& root, const std::string& origin)
{
    std::vector<AlarmScheduleEntry> schedule;
    if (!root.isMember("alarmSchedule"))
        return schedule;
    const Json::Value& items = root["alarmSchedule"];
    if (!items.isArray()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: \"alarmSchedule\" is not a list; no alarm is scheduled.",
                          origin.c_str());
        return schedule;
    }
    for (Json::ArrayIndex i = 0; i < items.size(); ++i) {
        CReader reader;
        AlarmScheduleEntry entry;
        if (ReadScheduleEntry(reader, site, items[i], "alarmSchedule[" + std::to_string(i) + "]", entry))
            schedule.push_back(std::move(entry));
        else
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the entry is left out.", origin.c_str(),
                              reader.Error().c_str());
    }
    return schedule;
}

// Read after the devices are in the site, since streams name them: one
// stream as an object, or a list of them. A wrong stream costs only itself.
std::vector<IntelligentAlarmStreamEntry> ReadIntelligentAlarmStreams(const CSite& site, const Json::Value& root,
                                                                     const std::string& origin)
{
    static const char kKey[] = "intelligentAlarmStream";
    std::vector<IntelligentAlarmStreamEntry> streams;
    if (!root.isMember(kKey))
        return streams;
    const Json::Value& value = root[kKey];
    const bool list = value.isArray();
    const Json::ArrayIndex count = list ? value.size() : 1;
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const std::string where =
            "Site file " + origin + ": " + kKey + (list ? "[" + std::to_string(i) + "]" : std::string());
        IntelligentAlarmStreamEntry entry;
        if (ReadIntelligentStreamEntry(site, list ? value[i] : value, where, entry))
            streams.push_back(std::move(entry));
    }
    return streams;
}

}  // namespace site_file
}  // namespace simsite
