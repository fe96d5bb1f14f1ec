#include "SimulatedSite/SiteFile.h"

#include "SimulatedSite/ChannelMediaFile.h"
#include "SimulatedSite/AccessCardsFile.h"
#include "SimulatedSite/DeviceArmingFile.h"
#include "SimulatedSite/DeviceConfigFile.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace simsite {

namespace {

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

struct ElementList
{
    ElementKind kind;
    const char* key;
};

const ElementList kElementLists[] = {
    {ElementKind::Channel, "channels"},
    {ElementKind::AlarmInput, "alarmInputs"},
    {ElementKind::AlarmOutput, "alarmOutputs"},
    {ElementKind::Door, "doors"},
    {ElementKind::Zone, "zones"},
    {ElementKind::Controller, "controllers"},
    {ElementKind::CardReader, "cardReaders"},
};

// "linkage": [ { "event", "sound", "soundID", "email", "map", "preview",
// "monitor", "linkCamera" } ], "event" required.
std::vector<LinkageInfo> ReadLinkage(CReader& reader, const Json::Value& item, const std::string& where)
{
    std::vector<LinkageInfo> linkage;
    const std::vector<Json::Value> items = reader.Items(item, "linkage", where);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string linkageWhere = where + " linkage[" + std::to_string(i) + "]";
        LinkageInfo entry;
        reader.Read(items[i], "event", entry.eventType, linkageWhere, true);
        reader.Read(items[i], "sound", entry.sound, linkageWhere);
        reader.Read(items[i], "soundID", entry.soundID, linkageWhere);
        reader.Read(items[i], "email", entry.email, linkageWhere);
        reader.Read(items[i], "map", entry.map, linkageWhere);
        reader.Read(items[i], "preview", entry.preview, linkageWhere);
        reader.Read(items[i], "monitor", entry.monitor, linkageWhere);
        reader.Read(items[i], "linkCamera", entry.linkCameraID, linkageWhere);
        linkage.push_back(entry);
    }
    return linkage;
}

ElementInfo ReadElement(CReader& reader, const Json::Value& item, const std::string& where)
{
    ElementInfo element;
    reader.Read(item, "number", element.number, where, true);
    reader.Read(item, "guid", element.guid, where);
    reader.Read(item, "name", element.name, where);
    reader.Read(item, "id", element.id, where);
    reader.Read(item, "type", element.type, where);
    reader.Read(item, "relatedChannel", element.relatedChannel, where);
    reader.Read(item, "online", element.online, where);
    reader.Read(item, "enabled", element.enabled, where);
    reader.Read(item, "opened", element.opened, where);
    reader.Read(item, "recording", element.recording, where);
    reader.Read(item, "signalLoss", element.signalLoss, where);
    reader.Read(item, "hardwareFault", element.hardwareFault, where);
    reader.Read(item, "linkCount", element.linkCount, where);
    reader.Read(item, "ipLinkCount", element.ipLinkCount, where);
    reader.Read(item, "clients", element.clients, where);
    reader.Read(item, "bitRate", element.bitRate, where);
    reader.Read(item, "manualThermometry", element.manualThermometry, where);
    element.linkage = ReadLinkage(reader, item, where);
    return element;
}

// "capabilities": an object of documents by kind, each a text or an object
// (kept as its JSON text).
void ReadCapabilities(CReader& reader, const Json::Value& item, Capabilities& out, const std::string& where)
{
    if (!reader.Ok() || !item.isMember("capabilities"))
        return;
    const Json::Value& documents = item["capabilities"];
    if (!documents.isObject()) {
        reader.Fail(where, "\"capabilities\" is not an object");
        return;
    }
    for (const std::string& kind : documents.getMemberNames()) {
        // A document the site reads itself may be written as an object.
        if (documents[kind].isObject()) {
            Json::StreamWriterBuilder writer;
            writer["indentation"] = "";
            out[kind] = Json::writeString(writer, documents[kind]);
            continue;
        }
        reader.Read(documents, kind.c_str(), out[kind], where + " capabilities");
    }
}

// A panel's "loginDelayMs" and "logChunk"; its "logs" are read with the
// other logs' times (ReadPanelLogs).
void ReadPanel(CReader& reader, const Json::Value& item, PanelInfo& panel, const std::string& where)
{
    reader.Read(item, "loginDelayMs", panel.loginDelayMs, where);
    reader.Read(item, "logChunk", panel.logChunk, where);
    if (panel.loginDelayMs < 0 || panel.logChunk < 0)
        reader.Fail(where, "\"loginDelayMs\" and \"logChunk\" may not be negative");
}

// "profiles": { "name": { "capabilities": { kind: document } } }.
std::map<std::string, Capabilities> ReadProfiles(CReader& reader, const Json::Value& root)
{
    std::map<std::string, Capabilities> profiles;
    if (!root.isMember("profiles"))
        return profiles;
    const Json::Value& items = root["profiles"];
    if (!items.isObject()) {
        reader.Fail("document", "\"profiles\" is not an object");
        return profiles;
    }
    for (const std::string& name : items.getMemberNames()) {
        const std::string where = "profiles." + name;
        if (!items[name].isObject())
            reader.Fail(where, "not an object");
        else
            ReadCapabilities(reader, items[name], profiles[name], where);
    }
    return profiles;
}

// A device's "profile": the profile's documents join the device's own, which win.
void ReadProfile(CReader& reader, const Json::Value& item, const std::map<std::string, Capabilities>& profiles,
                 Capabilities& capabilities, const std::string& where)
{
    std::string name;
    reader.Read(item, "profile", name, where);
    if (!reader.Ok() || !item.isMember("profile"))
        return;
    const auto found = profiles.find(name);
    if (found == profiles.end()) {
        reader.Fail(where, "\"profile\" names no profile of the document");
        return;
    }
    capabilities.insert(found->second.begin(), found->second.end());
}

// A storage server's "recordings": [ { "channel", "device", "cameraChannel",
// "address", "port" } ], the first three required.
void ReadRecordings(CReader& reader, const Json::Value& item, DeviceInfo& device, const std::string& where)
{
    const std::vector<Json::Value> items = reader.Items(item, "recordings", where);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string recordingWhere = where + " recordings[" + std::to_string(i) + "]";
        RecordingInfo recording;
        reader.Read(items[i], "channel", recording.channel, recordingWhere, true);
        reader.Read(items[i], "device", recording.device, recordingWhere, true);
        reader.Read(items[i], "cameraChannel", recording.cameraChannel, recordingWhere, true);
        reader.Read(items[i], "address", recording.address, recordingWhere);
        reader.Read(items[i], "port", recording.port, recordingWhere);
        if (recording.channel < device.startChannelNo || recording.cameraChannel < 0 || recording.cameraChannel > 255)
            reader.Fail(recordingWhere, "\"channel\" or \"cameraChannel\" is out of range");
        device.recordings.push_back(std::move(recording));
    }
}

// A recorder's or storage server's "disks": [ { "volume", "free" } ] in megabytes.
void ReadDisks(CReader& reader, const Json::Value& item, DeviceInfo& device, const std::string& where)
{
    const std::vector<Json::Value> items = reader.Items(item, "disks", where);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string diskWhere = where + " disks[" + std::to_string(i) + "]";
        DiskInfo disk;
        reader.Read(items[i], "volume", disk.volume, diskWhere, true);
        reader.Read(items[i], "free", disk.freeSpace, diskWhere);
        if (disk.freeSpace > disk.volume)
            reader.Fail(diskWhere, "\"free\" exceeds \"volume\"");
        device.disks.push_back(disk);
    }
}

// Every recording names a device of the file.
void CheckRecordings(CReader& reader, const Description& description)
{
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        for (const RecordingInfo& recording : description.devices[i].recordings) {
            const bool known = std::any_of(description.devices.begin(), description.devices.end(),
                                           [&](const DeviceInfo& device) { return device.guid == recording.device; });
            if (!known)
                reader.Fail(description.deviceWheres[i], "a recording names no device of the file");
        }
    }
}

// "off", "accept" or "refuse"; absent: off.
void ReadStreamKeyCheck(CReader& reader, const Json::Value& item, DeviceInfo& device, const std::string& where)
{
    static const std::map<std::string, StreamKeyCheck> kChecks = {
        {"off", StreamKeyCheck::Off}, {"accept", StreamKeyCheck::Accept}, {"refuse", StreamKeyCheck::Refuse}};
    std::string check = "off";
    reader.Read(item, "streamKeyCheck", check, where);
    const auto found = kChecks.find(check);
    if (found == kChecks.end())
        reader.Fail(where, "\"streamKeyCheck\" is none of off, accept, refuse");
    else
        device.streamKeyCheck = found->second;
}

// The device's member key when it is an object; null when it is absent or,
// with a mistake noted, no object.
const Json::Value* ReadMemberObject(CReader& reader, const Json::Value& item, const char* key,
                                    const std::string& where)
{
    if (!item.isMember(key))
        return nullptr;
    const Json::Value& member = item[key];
    if (member.isObject())
        return &member;
    reader.Fail(where, std::string("\"") + key + "\" is no object");
    return nullptr;
}

// "helpCallControls": the controls a help-call station offers; each absent one is offered.
void ReadHelpCallControls(CReader& reader, const Json::Value& item, DeviceInfo& device, const std::string& where)
{
    const Json::Value* found = ReadMemberObject(reader, item, "helpCallControls", where);
    if (!found)
        return;
    const Json::Value& controls = *found;
    DeviceInfo::HelpCallControls& offered = device.helpCallControls;
    const std::string inner = where + " helpCallControls";
    reader.Read(controls, "callWait", offered.callWait, inner);
    reader.Read(controls, "refuse", offered.refuse, inner);
    reader.Read(controls, "electricLock", offered.electricLock, inner);
    reader.Read(controls, "siren", offered.siren, inner);
    reader.Read(controls, "volumeIn", offered.volumeIn, inner);
    reader.Read(controls, "volumeOut", offered.volumeOut, inner);
    reader.Read(controls, "alarmLamp", offered.alarmLamp, inner);
}

// "accessLinkage": what an access controller reports of its own linkages;
// "caseAlarmInputs": the inputs of its case.
void ReadAccessLinkage(CReader& reader, const Json::Value& item, DeviceInfo& device, const std::string& where)
{
    const std::vector<Json::Value> inputs = reader.Items(item, "caseAlarmInputs", where);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        device.caseAlarmInputs.push_back(
            ReadElement(reader, inputs[i], where + " caseAlarmInputs[" + std::to_string(i) + "]"));
    const Json::Value* found = ReadMemberObject(reader, item, "accessLinkage", where);
    if (!found)
        return;
    const Json::Value& linkage = *found;
    DeviceInfo::AccessLinkage& ability = device.accessLinkage;
    const std::string inner = where + " accessLinkage";
    reader.Read(linkage, "capacity", ability.capacity, inner);
    reader.Read(linkage, "sources", ability.sourceKeywords, inner);
    reader.Read(linkage, "modes", ability.modeKeywords, inner);
    reader.Read(linkage, "targets", ability.targetKeywords, inner);
    reader.Read(linkage, "ladder", ability.ladder, inner);
    reader.Read(linkage, "audioIdMin", ability.audioIdMin, inner);
    reader.Read(linkage, "audioIdMax", ability.audioIdMax, inner);
    reader.Read(linkage, "audioPlayModes", ability.audioPlayModes, inner);
    // "linkages": [ { attribute: text or int } ], as the linkage document carries them.
    const std::vector<Json::Value> stored = reader.Items(linkage, "linkages", inner);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        std::map<std::string, std::string> attributes;
        for (const std::string& key : stored[i].getMemberNames()) {
            const Json::Value& value = stored[i][key];
            if (value.isString())
                attributes[key] = value.asString();
            else if (value.isInt())
                attributes[key] = std::to_string(value.asInt());
            else
                reader.Fail(inner + " linkages[" + std::to_string(i) + "]", "\"" + key + "\" is no text or int");
        }
        ability.linkages.push_back(std::move(attributes));
    }
}

DeviceInfo ReadDevice(CReader& reader, const Json::Value& item, DeviceFamily family,
                      const std::map<std::string, Capabilities>& profiles, const std::string& where)
{
    DeviceInfo device;
    device.family = family;
    reader.Read(item, "name", device.name, where, true);
    reader.Read(item, "guid", device.guid, where);
    reader.Read(item, "id", device.id, where);
    reader.Read(item, "category", device.category, where);
    reader.Read(item, "address", device.address, where);
    reader.Read(item, "port", device.port, where);
    reader.Read(item, "loginID", device.loginID, where);
    reader.Read(item, "serialNo", device.serialNo, where);
    reader.Read(item, "mac", device.mac, where);
    reader.Read(item, "model", device.model, where);
    reader.Read(item, "softwareVersion", device.softwareVersion, where);
    reader.Read(item, "deviceType", device.deviceType, where);
    reader.Read(item, "startChannelNo", device.startChannelNo, where);
    reader.Read(item, "userName", device.userName, where);
    reader.Read(item, "password", device.password, where);
    reader.Read(item, "streamKey", device.streamKey, where);
    reader.Read(item, "encrypted", device.encrypted, where);
    ReadStreamKeyCheck(reader, item, device, where);
    reader.Read(item, "added", device.added, where);
    reader.Read(item, "channelCount", device.channelCount, where);
    if (device.channelCount < 0)
        reader.Fail(where, "\"channelCount\" may not be negative");
    ReadDisks(reader, item, device, where);
    reader.Read(item, "analogChannels", device.analogChannelCount, where);
    if (device.analogChannelCount < 0)
        reader.Fail(where, "\"analogChannels\" may not be negative");
    ReadCapabilities(reader, item, device.capabilities, where);
    ReadProfile(reader, item, profiles, device.capabilities, where);
    if (family == DeviceFamily::AlarmPanel)
        ReadPanel(reader, item, device.panel, where);
    ReadRecordings(reader, item, device, where);
    reader.Read(item, "masterDevice", device.masterDevice, where);
    reader.Read(item, "subSystemNo", device.subSystemNo, where);
    reader.Read(item, "boardNo", device.boardNo, where);
    ReadHelpCallControls(reader, item, device, where);
    ReadAccessLinkage(reader, item, device, where);
    const std::vector<Json::Value> entries = reader.Items(item, "organization", where);
    for (std::size_t i = 0; i < entries.size(); ++i)
        device.organization.push_back(
            ReadElement(reader, entries[i], where + " organization[" + std::to_string(i) + "]"));
    for (const ElementList& list : kElementLists) {
        const std::vector<Json::Value> items = reader.Items(item, list.key, where);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string elementWhere = where + " " + list.key + "[" + std::to_string(i) + "]";
            device.Elements(list.kind).push_back(ReadElement(reader, items[i], elementWhere));
        }
    }
    return device;
}

// owner is empty for the document's own lists, else the account holding them.
void ReadDevices(CReader& reader, const Json::Value& object, const char* key, DeviceFamily family,
                 const std::string& owner, Description& description, int accountID = -1)
{
    const std::string prefix = owner.empty() ? std::string() : owner + " ";
    const std::vector<Json::Value> items = reader.Items(object, key, owner.empty() ? "document" : owner);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string where = prefix + key + "[" + std::to_string(i) + "]";
        DeviceInfo device = ReadDevice(reader, items[i], family, description.profiles, where);
        device.accountID = accountID;
        description.devices.push_back(std::move(device));
        description.deviceItems.push_back(items[i]);
        description.deviceWheres.push_back(where);
    }
}

Description ReadDescription(CReader& reader, const Json::Value& root)
{
    Description description;
    if (!root.isObject()) {
        reader.Fail("document", "not an object");
        return description;
    }
    description.profiles = ReadProfiles(reader, root);
    ReadDevices(reader, root, "devices", DeviceFamily::Marb, "", description);
    ReadDevices(reader, root, "alarmPanels", DeviceFamily::AlarmPanel, "", description);
    ReadDevices(reader, root, "thirdPartyDevices", DeviceFamily::ThirdParty, "", description);
    const std::vector<Json::Value> accounts = reader.Items(root, "cloudAccounts", "document");
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string where = "cloudAccounts[" + std::to_string(i) + "]";
        CloudAccountInfo account;
        reader.Read(accounts[i], "id", account.id, where, true);
        reader.Read(accounts[i], "name", account.name, where, true);
        reader.Read(accounts[i], "userName", account.userName, where);
        reader.Read(accounts[i], "openUserID", account.openUserID, where);
        description.accounts.push_back(account);
        ReadDevices(reader, accounts[i], "devices", DeviceFamily::Cloud, where, description, account.id);
    }
    CheckRecordings(reader, description);
    return description;
}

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
    if (!reader.Ok())
        return false;
    if (entry.kind.empty())
        return reader.Fail(where, "\"kind\" is empty");
    if (entry.periodSeconds < 1)
        return reader.Fail(where, "\"periodSeconds\" is not a positive number of seconds");
    if (entry.offsetSeconds < 0)
        return reader.Fail(where, "\"offsetSeconds\" is negative");
    if (!site.FindDeviceByGUIDOrName(entry.device))
        return reader.Fail(where, "no device has the GUID or name \"" + entry.device + "\"");
    return true;
}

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
    std::map<DeviceFamily, std::vector<DeviceInfo>> present;
    std::map<DeviceFamily, std::size_t> next;
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        const DeviceFamily family = description.devices[i].family;
        if (present.count(family) == 0)
            present[family] = site.GetDevices(family);
        const DeviceInfo& device = present[family].at(next[family]++);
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
    }
}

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

// Calls read for every channel of the description's devices that has the
// member key, with the channel as the site stands it.
void ForEachChannelWith(CSite& site, const Description& description, const char* key,
                        const std::function<void(const Json::Value&, const ChannelRef&, const std::string&)>& read)
{
    // The devices as the site stands them, with the GUIDs it gave.
    std::map<DeviceFamily, std::vector<DeviceInfo>> present;
    std::map<DeviceFamily, std::size_t> next;
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        const DeviceFamily family = description.devices[i].family;
        if (present.count(family) == 0)
            present[family] = site.GetDevices(family);
        const DeviceInfo& device = present[family].at(next[family]++);
        const Json::Value& channels = description.deviceItems[i]["channels"];
        for (std::size_t j = 0; j < device.channels.size() && j < channels.size(); ++j) {
            const Json::Value& channel = channels[static_cast<Json::ArrayIndex>(j)];
            if (!channel.isObject() || !channel.isMember(key))
                continue;
            const std::string where = description.deviceWheres[i] + " channels[" + std::to_string(j) + "] " + key;
            read(channel[key], {device.guid, device.channels[j].number}, where);
        }
    }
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

void ReadPTZChannels(CSite& site, const Description& description, const std::string& origin)
{
    ForEachChannelWith(site, description, "ptz",
                       [&](const Json::Value& item, const ChannelRef& channel, const std::string& where) {
                           if (std::optional<PTZChannelInfo> info = ReadPTZChannel(item, channel, where, origin))
                               site.PTZ().SetChannel(std::move(*info));
                       });
}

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

// A device's "laneEventLinks": [ { "event", "master", "slave" } ], "event"
// required, the alarm-output texts empty when left out: the lane-event
// linkage of its channel controller. A wrong entry leaves the whole linkage
// out, so the device never answers with part of it.
void ReadLaneEventLinks(CSite& site, const Description& description, const std::string& origin)
{
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        const Json::Value& item = description.deviceItems[i];
        const std::string& where = description.deviceWheres[i];
        if (!item.isMember("laneEventLinks"))
            continue;
        CReader reader;
        std::vector<LaneEventLink> links;
        for (const Json::Value& entry : reader.Items(item, "laneEventLinks", where)) {
            LaneEventLink link;
            reader.Read(entry, "event", link.eventType, where + " laneEventLinks", true);
            reader.Read(entry, "master", link.masterAlarmOut, where + " laneEventLinks");
            reader.Read(entry, "slave", link.slaveAlarmOut, where + " laneEventLinks");
            links.push_back(std::move(link));
        }
        if (description.devices[i].guid.empty())
            reader.Fail(where, "a channel controller's linkage needs a \"guid\"");
        if (!reader.Ok()) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the lane-event linkage is left out.", origin.c_str(),
                              reader.Error().c_str());
            continue;
        }
        site.ChanCtrlLinks().SetLinks(description.devices[i].guid, std::move(links));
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

bool Parse(const std::string& text, Json::Value& root, std::string& error)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::istringstream stream(text);
    return Json::parseFromStream(builder, stream, &root, &error);
}

// The file's bytes; read tells whether it opened.
std::string ReadWhole(const std::string& path, bool& read)
{
    std::ifstream file(path, std::ios::binary);
    read = bool(file);
    std::ostringstream text;
    if (read)
        text << file.rdbuf();
    return text.str();
}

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

// Neither step logs nor touches a site.
std::unique_ptr<ParsedText> Digest(const std::string& text)
{
    auto parsed = std::make_unique<ParsedText>();
    parsed->wellFormed = Parse(text, parsed->root, parsed->error);
    if (!parsed->wellFormed)
        return parsed;
    CReader reader;
    parsed->description = ReadDescription(reader, parsed->root);
    parsed->described = reader.Ok();
    if (!parsed->described)
        parsed->error = reader.Error();
    return parsed;
}

// The one parse made ahead on a worker. The worker hands its result over
// when it is done; until then nobody looks at it.
class CParseAhead
{
public:
    ~CParseAhead()
    {
        if (m_worker.joinable())
            m_worker.join();
    }

    // One worker at a time: a start while one runs does nothing.
    void Start(const std::string& path)
    {
        if (m_worker.joinable() && !Done())
            return;
        if (m_worker.joinable())
            m_worker.join();
        m_done.store(false, std::memory_order_relaxed);
        m_result.reset();
        m_worker = std::thread([this, path] {
            ParseFile(path);
            m_done.store(true, std::memory_order_release);
        });
    }

    bool Done() const { return m_done.load(std::memory_order_acquire); }

    // The digest of exactly this text, once the worker is done; null otherwise.
    std::unique_ptr<ParsedText> Take(const std::string& text)
    {
        if (!Done() || !m_result || m_text != text)
            return nullptr;
        return std::move(m_result);
    }

private:
    // Nothing for a file that cannot be read or a parser that throws: the
    // load then meets the same and reports it.
    void ParseFile(const std::string& path)
    {
        try {
            bool read = false;
            m_text = ReadWhole(path, read);
            if (read)
                m_result = Digest(m_text);
        } catch (const std::exception&) {
            m_result.reset();
        }
    }

    std::thread m_worker;
    std::atomic<bool> m_done{false};
    // Written by the worker only, read once it is done.
    std::string m_text;
    std::unique_ptr<ParsedText> m_result;
};

CParseAhead& Ahead()
{
    static CParseAhead ahead;
    return ahead;
}

// The worker's digest when it parsed this very text, else made here.
std::unique_ptr<ParsedText> DigestOrTake(const std::string& text)
{
    std::unique_ptr<ParsedText> ahead = Ahead().Take(text);
    return ahead ? std::move(ahead) : Digest(text);
}

// A recorder's "diskFormats": [ { "disk", "steps": [ { "position", "status" } ],
// "refuse" } ]: what a format of the disk reports, or the error that refuses
// it. A wrong entry is logged and left out.
void ReadDiskFormats(CSite& site, const Description& description, const std::string& origin)
{
    for (std::size_t i = 0; i < description.devices.size(); ++i) {
        CReader reader;
        const std::string& guid = description.devices[i].guid;
        const std::string where = description.deviceWheres[i] + " diskFormats";
        for (const Json::Value& item : reader.Items(description.deviceItems[i], "diskFormats", where)) {
            int disk = -1;
            std::uint32_t refusal = 0;
            reader.Read(item, "disk", disk, where, true);
            reader.Read(item, "refuse", refusal, where);
            std::vector<FormatStep> steps;
            for (const Json::Value& step : reader.Items(item, "steps", where)) {
                FormatStep read;
                reader.Read(step, "position", read.position, where, true);
                reader.Read(step, "status", read.status, where, true);
                steps.push_back(read);
            }
            if (!reader.Ok() || guid.empty())
                break;
            site.DiskFormats().SetSteps(guid, disk, std::move(steps));
            if (refusal != 0)
                site.DiskFormats().SetRefusal(guid, disk, refusal);
        }
        if (!reader.Ok() || (guid.empty() && description.deviceItems[i].isMember("diskFormats"))) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s; the recorder's formats finish at once.", origin.c_str(),
                              reader.Ok() ? (where + ": the device has no \"guid\"").c_str() : reader.Error().c_str());
        }
    }
}

bool Fill(CSite& site, const Description& description)
{
    for (const CloudAccountInfo& account : description.accounts) {
        if (!site.AddCloudAccount(account))
            return false;
    }
    for (const DeviceInfo& device : description.devices) {
        if (!site.AddDevice(device))
            return false;
    }
    return true;
}

void ForgetDescription(CSite& site)
{
    site.ClearDevices();
    site.SetAlarmSchedule({});
    site.SetIntelligentAlarmStreams({});
    site.Media().ClearMedia();
    site.Logs().Reset();
    site.Arming().Reset();
    site.ChanCtrlLinks().Reset();
    site.Thermal().Reset();
    site.Config().ForgetSiteFile();
    site.ClearStreamMediaServers();
    site.Cards().Reset();
}

// The stream media servers on the network and whether each accepts the
// client's certificate; an item without address or port is left out.
void ReadStreamMediaServers(CSite& site, const Json::Value& root, const std::string& origin)
{
    CReader reader;
    for (const Json::Value& item : reader.Items(root, "streamMediaServers", "document")) {
        std::string address;
        int port = 0;
        bool accepted = true;
        reader.Read(item, "address", address, "streamMediaServers", true);
        reader.Read(item, "port", port, "streamMediaServers", true);
        reader.Read(item, "certificateAccepted", accepted, "streamMediaServers");
        if (address.empty() || port <= 0 || port > 65535) {
            FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: a stream media server without address or port is left out.",
                              origin.c_str());
            continue;
        }
        site.SetStreamMediaServer(address, std::uint16_t(port), accepted);
    }
    if (!reader.Ok())
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s", origin.c_str(), reader.Error().c_str());
}

// The devices' configuration records and faults, then the store that keeps
// what they are given.
void ReadConfig(CSite& site, const Json::Value& root, const Description& description, const std::string& origin,
                const std::string& dataDirectory)
{
    const CDeviceConfigFile file(origin);
    for (std::size_t i = 0; i < description.devices.size(); ++i)
        file.ReadDevice(description.deviceItems[i], description.devices[i].guid, site.Config(),
                        description.deviceWheres[i]);
    file.AttachStore(root, dataDirectory, site.Config());
}

}  // namespace

bool CSiteFile::Load(CSite& site, const std::string& path, const std::string& dataDirectory)
{
    bool read = false;
    const std::string text = ReadWhole(path, read);
    if (!read) {
        ForgetDescription(site);
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s cannot be read; the site has no devices.", path.c_str());
        return false;
    }
    return LoadText(site, text, path, dataDirectory);
}

bool CSiteFile::LoadOnce(const std::string& path, const std::string& dataDirectory)
{
    static const bool loaded = Load(*CSite::Instance(), path, dataDirectory);
    return loaded;
}

void CSiteFile::ParseAhead(const std::string& path)
{
    if (!path.empty())
        Ahead().Start(path);
}

bool CSiteFile::ParsedAhead()
{
    return Ahead().Done();
}

std::string CSiteFile::ClientSiteFile(const std::string& programDirectory)
{
    if (const char* configured = std::getenv("CORVANE_SITE_FILE"); configured && *configured)
        return configured;
    const std::string shipped = programDirectory + "/DemoSite.json";
    return std::ifstream(shipped).good() ? shipped : std::string();
}

namespace {

// The item of the device in the document's device lists, or null.
Json::Value* FindDeviceItem(Json::Value& root, const DeviceInfo& device)
{
    const auto matches = [&device](const Json::Value& item) {
        return item.isMember("guid") ? item["guid"].isString() && item["guid"].asString() == device.guid
                                     : item["name"].isString() && item["name"].asString() == device.name;
    };
    // Only lists the document has: asking a Json::Value for a member it
    // lacks would add one.
    std::vector<Json::Value*> lists;
    for (const char* key : {"devices", "alarmPanels", "thirdPartyDevices"}) {
        if (root.isMember(key))
            lists.push_back(&root[key]);
    }
    if (root.isMember("cloudAccounts") && root["cloudAccounts"].isArray()) {
        for (Json::Value& account : root["cloudAccounts"]) {
            if (account.isObject() && account.isMember("devices"))
                lists.push_back(&account["devices"]);
        }
    }
    for (Json::Value* list : lists) {
        if (!list->isArray())
            continue;
        for (Json::Value& item : *list) {
            if (item.isObject() && matches(item))
                return &item;
        }
    }
    return nullptr;
}

bool WriteWhole(const std::string& path, const Json::Value& root)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "  ";
        file << Json::writeString(builder, root) << '\n';
        if (!file.flush()) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool CSiteFile::SaveDeviceAdded(const std::string& path, const DeviceInfo& device)
{
    std::string error;
    try {
        bool read = false;
        const std::string text = ReadWhole(path, read);
        Json::Value root;
        if (!read || !Parse(text, root, error) || !root.isObject()) {
            error = "it cannot be read" + (error.empty() ? std::string() : ": " + error);
        } else if (Json::Value* item = FindDeviceItem(root, device); !item) {
            error = "it lists no such device";
        } else {
            (*item)["added"] = device.added;
            if (WriteWhole(path, root))
                return true;
            error = "it cannot be written";
        }
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    FOUNDRY_LOG_ERROR(kSiteLogger, "Device \"%s\" not saved in the site file %s: %s.", device.name.c_str(),
                      path.c_str(), error.c_str());
    return false;
}

bool CSiteFile::LoadText(CSite& site, const std::string& text, const std::string& origin,
                         const std::string& dataDirectory)
{
    ForgetDescription(site);
    std::string error;
    bool loaded = false;
    // The parser throws on some inputs (nesting too deep); a bad file must
    // never take the program down.
    try {
        const std::unique_ptr<ParsedText> parsed = DigestOrTake(text);
        const Json::Value& root = parsed->root;
        Description& description = parsed->description;
        if (!parsed->wellFormed)
            error = "not well formed: " + parsed->error;
        else if (!parsed->described)
            error = parsed->error;
        else if (ReadPanelLogs(description, DeviceNow(site.Media().NowMs()), origin); !Fill(site, description))
            error = "a device or an account clashes with another (see above)";
        else {
            ReadMedia(site, root, description, origin);
            ReadThermalChannels(site, root, description, origin);
            ReadPTZChannels(site, description, origin);
            ReadLogs(site, description, origin);
            ReadLaneEventLinks(site, description, origin);
            ReadDiskFormats(site, description, origin);
            ReadDeviceArmings(site.Arming(), description.devices, description.deviceItems,
                              description.deviceWheres, origin);
            ReadConfig(site, root, description, origin, dataDirectory);
            site.SetAlarmSchedule(ReadAlarmSchedule(site, root, origin));
            site.SetIntelligentAlarmStreams(ReadIntelligentAlarmStreams(site, root, origin));
            ReadStreamMediaServers(site, root, origin);
            ReadAccessCards(site.Cards(), root, description.devices, description.deviceItems,
                            description.deviceWheres, origin);
            loaded = true;
        }
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    if (!loaded) {
        ForgetDescription(site);
        FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s not loaded, the site has no devices: %s", origin.c_str(),
                          error.c_str());
    }
    return loaded;
}

}  // namespace simsite
