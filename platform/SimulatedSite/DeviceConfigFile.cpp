#include "SimulatedSite/DeviceConfigFile.h"

#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <json/json.h>

#include <cstdint>
#include <limits>

namespace simsite {

namespace {

// A decimal offset inside a block of size bytes with room for width bytes.
bool ReadOffset(const std::string& text, std::size_t size, std::size_t width, std::size_t& offset)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    offset = std::stoul(text);
    return offset < size && width <= size - offset;
}

// The record's "bytes" and "words" laid into patch; an empty text when they
// are fine, else what is wrong.
std::string ReadPatch(const Json::Value& item, std::size_t size, ConfigPatch& patch)
{
    for (const char* key : {"bytes", "words"}) {
        if (!item.isMember(key))
            continue;
        const Json::Value& values = item[key];
        if (!values.isObject())
            return std::string("\"") + key + "\" is not an object";
        const bool words = std::string(key) == "words";
        const std::size_t width = words ? 4 : 1;
        const std::int64_t lowest = words ? std::numeric_limits<std::int32_t>::min() : 0;
        const std::int64_t highest = words ? std::numeric_limits<std::uint32_t>::max() : 255;
        for (const std::string& name : values.getMemberNames()) {
            std::size_t offset = 0;
            if (!ReadOffset(name, size, width, offset))
                return std::string("\"") + key + "\" offset " + name + " lies outside the block";
            const Json::Value& value = values[name];
            if (!value.isInt64() || value.asInt64() < lowest || value.asInt64() > highest)
                return std::string("\"") + key + "\" value at " + name + " is out of range";
            const auto bits = static_cast<std::uint32_t>(value.asInt64());
            for (std::size_t i = 0; i < width; ++i)
                patch[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }
    return {};
}

}  // namespace

void CDeviceConfigFile::LeaveOut(const std::string& where, const std::string& what) const
{
    FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s: %s; the entry is left out.", m_strOrigin.c_str(), where.c_str(),
                      what.c_str());
}

void CDeviceConfigFile::ReadDevice(const Json::Value& item, const std::string& guid, CDeviceConfig& config,
                                   const std::string& where) const
{
    if (!item.isMember("configRecords") && !item.isMember("configFaults"))
        return;
    if (guid.empty()) {
        LeaveOut(where, "configuration needs the device's \"guid\"");
        return;
    }
    ReadRecords(item, guid, config, where);
    ReadFaults(item, guid, config, where);
}

void CDeviceConfigFile::ReadRecords(const Json::Value& item, const std::string& guid, CDeviceConfig& config,
                                    const std::string& where) const
{
    const Json::Value& records = item["configRecords"];
    if (!records.isNull() && !records.isArray()) {
        LeaveOut(where, "\"configRecords\" is not a list");
        return;
    }
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        const std::string recordWhere = where + " configRecords[" + std::to_string(i) + "]";
        const Json::Value& record = records[i];
        if (!record.isObject() || !record["command"].isUInt() || !record["channel"].isInt() ||
            !(record["group"].isNull() || record["group"].isInt())) {
            LeaveOut(recordWhere, "\"command\", \"channel\" or \"group\" is missing or not a number");
            continue;
        }
        const ConfigBlockKind* kind = FindConfigBlock(record["command"].asUInt());
        if (!kind) {
            LeaveOut(recordWhere, "the command names no configuration block");
            continue;
        }
        ConfigPatch patch;
        const std::string error = ReadPatch(record, kind->size, patch);
        if (!error.empty()) {
            LeaveOut(recordWhere, error);
            continue;
        }
        const int group = record["group"].isNull() ? 0 : record["group"].asInt();
        config.SetInitial(guid, kind->readCommand, record["channel"].asInt(), group, std::move(patch));
    }
}

void CDeviceConfigFile::ReadFaults(const Json::Value& item, const std::string& guid, CDeviceConfig& config,
                                   const std::string& where) const
{
    const Json::Value& faults = item["configFaults"];
    if (!faults.isNull() && !faults.isArray()) {
        LeaveOut(where, "\"configFaults\" is not a list");
        return;
    }
    for (Json::ArrayIndex i = 0; i < faults.size(); ++i) {
        const std::string faultWhere = where + " configFaults[" + std::to_string(i) + "]";
        if (!faults[i].isObject()) {
            LeaveOut(faultWhere, "not an object");
            continue;
        }
        const Json::Value& command = faults[i]["command"];
        const Json::Value& error = faults[i]["error"];
        const Json::Value& delay = faults[i]["delayMs"];
        if (!(command.isNull() || command.isUInt()) || !(error.isNull() || error.isUInt()) ||
            !(delay.isNull() || (delay.isInt() && delay.asInt() >= 0))) {
            LeaveOut(faultWhere, "\"command\", \"error\" or \"delayMs\" is not a count");
            continue;
        }
        if (!command.isNull() && !FindConfigBlock(command.asUInt())) {
            LeaveOut(faultWhere, "the command names no configuration block");
            continue;
        }
        ConfigFault fault;
        fault.errorCode = error.isNull() ? 0 : error.asUInt();
        fault.delayMs = delay.isNull() ? 0 : delay.asInt();
        config.SetFault(guid, command.isNull() ? kEveryConfigCommand : command.asUInt(), fault);
    }
}

std::string CDeviceConfigFile::KeptDirectory(const Json::Value& root, const std::string& dataDirectory) const
{
    const Json::Value& persist = root["persistConfig"];
    if (persist.isNull() || (persist.isBool() && !persist.asBool()))
        return {};
    if (!persist.isBool()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: \"persistConfig\" is not true or false; nothing is kept.",
                          m_strOrigin.c_str());
        return {};
    }
    // A site read for a test or a tool has no data directory: it works, unkept.
    if (dataDirectory.empty()) {
        FOUNDRY_LOG_INFO(kSiteLogger, "Site file %s: \"persistConfig\" without a data directory; nothing is kept.",
                         m_strOrigin.c_str());
        return {};
    }
    return dataDirectory.back() == '/' ? dataDirectory : dataDirectory + "/";
}

}  // namespace simsite
