// The site file's logs: a device's own log and its record cap, and an alarm
// panel's log, with their times on the device's clock or before the site
// clock's present moment.
#include "SimulatedSite/SiteFileSections.h"

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace simsite {
namespace site_file {

namespace {

// "time": "yyyy-MM-dd hh:mm:ss" on the device's clock, or "ago": "[Nd ]hh:mm:ss"
// before the site clock's present moment, so that a demonstration log stays
// recent.
bool ReadLogTime(CReader& reader, const Json::Value& item, std::int64_t now, const std::string& where,
                 std::int64_t& time)
{
    std::string text;
    int fields[6] = {};
    char rest = 0;
    if (item.isMember("time")) {
        reader.Read(item, "time", text, where);
        if (reader.Ok() && std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &fields[0], &fields[1], &fields[2],
                                       &fields[3], &fields[4], &fields[5], &rest) == 6) {
            time = DeviceSeconds(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
            return true;
        }
        return reader.Fail(where, "\"time\" is not \"yyyy-MM-dd hh:mm:ss\"");
    }
    reader.Read(item, "ago", text, where, true);
    if (!reader.Ok())
        return false;
    int days = 0;
    bool read = std::sscanf(text.c_str(), "%dd %d:%d:%d%c", &days, &fields[0], &fields[1], &fields[2], &rest) == 4;
    if (!read) {
        days = 0;
        read = std::sscanf(text.c_str(), "%d:%d:%d%c", &fields[0], &fields[1], &fields[2], &rest) == 3;
    }
    if (!read || days < 0 || fields[0] < 0 || fields[1] < 0 || fields[2] < 0)
        return reader.Fail(where, "\"ago\" is not \"[Nd ]hh:mm:ss\"");
    time = now - ((std::int64_t(days) * 24 + fields[0]) * 60 + fields[1]) * 60 - fields[2];
    return true;
}

bool ReadLogEntry(CReader& reader, const Json::Value& item, std::int64_t now, const std::string& where,
                  DeviceLogEntry& entry)
{
    if (!item.isObject())
        return reader.Fail(where, "not an object");
    if (!ReadLogTime(reader, item, now, where, entry.time))
        return false;
    int channel = 0;
    int alarmInput = 0;
    int parameter = 0;
    reader.Read(item, "major", entry.majorType, where, true);
    reader.Read(item, "minor", entry.minorType, where, true);
    reader.Read(item, "localOperator", entry.localOperator, where);
    reader.Read(item, "remoteOperator", entry.remoteOperator, where);
    reader.Read(item, "ipv4", entry.ipv4, where);
    reader.Read(item, "ipv6", entry.ipv6, where);
    reader.Read(item, "channel", channel, where);
    reader.Read(item, "alarmInput", alarmInput, where);
    reader.Read(item, "parameter", parameter, where);
    reader.Read(item, "description", entry.description, where);
    reader.Read(item, "set", entry.logSet, where);
    if (reader.Ok() && (channel < 0 || alarmInput < 0 || parameter < 0))
        return reader.Fail(where, "a number is negative");
    if (reader.Ok() && entry.logSet != 0 && entry.logSet != 1)
        return reader.Fail(where, "\"set\" is neither 0 nor 1");
    entry.channel = std::uint32_t(channel);
    entry.alarmInput = std::uint32_t(alarmInput);
    entry.parameter = std::uint32_t(parameter);
    return reader.Ok();
}

}  // namespace

// A device's "logs" and "logRecordCap", kept by its GUID. A wrong entry is
// logged and left out; it costs nothing else.
void ReadLogs(CSite& site, const Description& description, const std::string& origin)
{
    const std::int64_t now = DeviceNow(site.Media().NowMs());
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        const Json::Value& item = description.deviceItems[i];
        const std::string& where = description.deviceWheres[i];
        const std::string& guid = description.devices[i].guid;
        // A panel's log is of its own kind (ReadPanelLogs).
        if (description.devices[i].family == DeviceFamily::AlarmPanel)
            continue;
        if (!item.isMember("logs") && !item.isMember("logRecordCap"))
            continue;
        if (guid.empty()) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s keeps a log but has no \"guid\"; the log is left out.",
                              origin.c_str(), where.c_str());
            continue;
        }
        const Json::Value& cap = item["logRecordCap"];
        if (cap.isInt() && cap.asInt() >= 0)
            site.Logs().SetRecordCap(guid, std::size_t(cap.asInt()));
        else if (!cap.isNull())
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s \"logRecordCap\" is not a count; the device has no cap.",
                              origin.c_str(), where.c_str());
        const Json::Value& items = item["logs"];
        if (!items.isNull() && !items.isArray()) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s \"logs\" is not a list; the log is left out.",
                              origin.c_str(), where.c_str());
            continue;
        }
        std::vector<DeviceLogEntry> log;
        for (Json::ArrayIndex j = 0; j < items.size(); ++j) {
            CReader reader;
            DeviceLogEntry entry;
            if (ReadLogEntry(reader, items[j], now, where + " logs[" + std::to_string(j) + "]", entry))
                log.push_back(std::move(entry));
            else
                FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the entry is left out.", origin.c_str(),
                                  reader.Error().c_str());
        }
        site.Logs().SetLog(guid, std::move(log));
    }
}

// A panel's "logs": [ { "time" or "ago", "description" } ], times as in the
// other logs. A wrong entry is logged and left out.
void ReadPanelLogs(Description& description, std::int64_t now, const std::string& origin)
{
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        const Json::Value& item = description.deviceItems[i];
        if (description.devices[i].family != DeviceFamily::AlarmPanel || !item.isMember("logs"))
            continue;
        const std::string& where = description.deviceWheres[i];
        const Json::Value& items = item["logs"];
        if (!items.isArray()) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s \"logs\" is not a list; the log is left out.",
                              origin.c_str(), where.c_str());
            continue;
        }
        for (Json::ArrayIndex j = 0; j < items.size(); ++j) {
            CReader reader;
            PanelLogEntry entry;
            const std::string entryWhere = where + " logs[" + std::to_string(j) + "]";
            if (!items[j].isObject())
                reader.Fail(entryWhere, "not an object");
            else if (ReadLogTime(reader, items[j], now, entryWhere, entry.time))
                reader.Read(items[j], "description", entry.description, entryWhere, true);
            if (reader.Ok())
                description.devices[i].panel.log.push_back(std::move(entry));
            else
                FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the entry is left out.", origin.c_str(),
                                  reader.Error().c_str());
        }
    }
}

}  // namespace site_file
}  // namespace simsite
