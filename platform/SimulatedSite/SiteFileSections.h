#pragma once

// What the site file's source files share: the description a document
// gives, the reader of its typed members and the sections each file reads;
// not for other classes. The site file's own description is in SiteFile.h.
#include <json/json.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SimulatedSite/SiteRecords.h"

namespace simsite {

class CSite;

namespace site_file {

// Capability documents by kind.
using Capabilities = std::map<std::string, std::string>;

struct Description
{
    // The document's "profiles": capability documents devices share, by name.
    std::map<std::string, Capabilities> profiles;
    std::vector<CloudAccountInfo> accounts;
    std::vector<DeviceInfo> devices;
    // The document's item of each device, for the media read once the
    // devices stand in the site.
    std::vector<Json::Value> deviceItems;
    std::vector<std::string> deviceWheres;
};

// Reads typed members and keeps the first mistake with where it was found;
// every read after a mistake is skipped.
class CReader
{
public:
    const std::string& Error() const { return m_strError; }
    bool Ok() const { return m_strError.empty(); }

    bool Fail(const std::string& where, const std::string& what)
    {
        if (m_strError.empty())
            m_strError = where + ": " + what;
        return false;
    }

    // An absent member leaves out as it is, unless it is required.
    template <class Value>
    void Read(const Json::Value& object, const char* key, Value& out, const std::string& where, bool required = false)
    {
        if (!Ok())
            return;
        if (!object.isMember(key)) {
            if (required)
                Fail(where, std::string("\"") + key + "\" is missing");
            return;
        }
        if (!Convert(object[key], out))
            Fail(where, std::string("\"") + key + "\" has the wrong type");
    }

    // The items of an array member; an absent member has none.
    std::vector<Json::Value> Items(const Json::Value& object, const char* key, const std::string& where)
    {
        std::vector<Json::Value> items;
        if (!Ok() || !object.isMember(key))
            return items;
        const Json::Value& array = object[key];
        if (!array.isArray()) {
            Fail(where, std::string("\"") + key + "\" is not a list");
            return items;
        }
        for (const Json::Value& item : array) {
            if (!item.isObject()) {
                Fail(where, std::string("an item of \"") + key + "\" is not an object");
                return {};
            }
            items.push_back(item);
        }
        return items;
    }

private:
    static bool Convert(const Json::Value& value, std::string& out)
    {
        if (!value.isString())
            return false;
        out = value.asString();
        return true;
    }
    static bool Convert(const Json::Value& value, int& out)
    {
        if (!value.isInt())
            return false;
        out = value.asInt();
        return true;
    }
    static bool Convert(const Json::Value& value, std::int64_t& out)
    {
        if (!value.isInt64())
            return false;
        out = value.asInt64();
        return true;
    }
    static bool Convert(const Json::Value& value, bool& out)
    {
        if (!value.isBool())
            return false;
        out = value.asBool();
        return true;
    }
    static bool Convert(const Json::Value& value, double& out)
    {
        if (!value.isNumeric())
            return false;
        out = value.asDouble();
        return true;
    }
    // A list whose every item converts.
    template <class Item>
    static bool Convert(const Json::Value& value, std::vector<Item>& out)
    {
        if (!value.isArray())
            return false;
        std::vector<Item> items(value.size());
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            if (!Convert(value[i], items[i]))
                return false;
        }
        out = std::move(items);
        return true;
    }
    static bool Convert(const Json::Value& value, std::uint16_t& out)
    {
        if (!value.isInt() || value.asInt() < 0 || value.asInt() > std::numeric_limits<std::uint16_t>::max())
            return false;
        out = static_cast<std::uint16_t>(value.asInt());
        return true;
    }
    static bool Convert(const Json::Value& value, std::uint32_t& out)
    {
        if (!value.isUInt())
            return false;
        out = value.asUInt();
        return true;
    }

    std::string m_strError;
};

// The document's profiles, cloud accounts and devices (SiteFileDevices.cpp).
Description ReadDescription(CReader& reader, const Json::Value& root);

// The reports the site raises again and again (SiteFileAlarms.cpp).
std::vector<AlarmScheduleEntry> ReadAlarmSchedule(const CSite& site, const Json::Value& root,
                                                  const std::string& origin);
std::vector<IntelligentAlarmStreamEntry> ReadIntelligentAlarmStreams(const CSite& site, const Json::Value& root,
                                                                     const std::string& origin);

// The channels' media, thermal measuring and PTZ (SiteFileChannels.cpp).
void ReadMedia(CSite& site, const Json::Value& root, const Description& description, const std::string& origin);
void ReadThermalChannels(CSite& site, const Json::Value& root, const Description& description,
                         const std::string& origin);
void ReadPTZChannels(CSite& site, const Description& description, const std::string& origin);

// The devices' and the panels' own logs (SiteFileLogs.cpp).
void ReadLogs(CSite& site, const Description& description, const std::string& origin);
void ReadPanelLogs(Description& description, std::int64_t now, const std::string& origin);

// What the devices keep besides their description (SiteFileDeviceState.cpp).
void ReadLaneEventLinks(CSite& site, const Description& description, const std::string& origin);
void ReadDiskFormats(CSite& site, const Description& description, const std::string& origin);
// The directory the site keeps its stores in; empty when it keeps nothing.
std::string ReadConfig(CSite& site, const Json::Value& root, const Description& description,
                       const std::string& origin, const std::string& dataDirectory);

// Reading and parsing the text, ahead on a worker or at the load (SiteFileParse.cpp).
std::string ReadWhole(const std::string& path, bool& read);

// A text parsed and its description read, as a load starts: error tells
// what was wrong when it is not well formed or not described.
struct ParsedText
{
    Json::Value root;
    Description description;
    std::string error;
    bool wellFormed = false;
    bool described = false;
};

// The worker's digest when it parsed this very text, else made here.
std::unique_ptr<ParsedText> DigestOrTake(const std::string& text);

}  // namespace site_file
}  // namespace simsite
