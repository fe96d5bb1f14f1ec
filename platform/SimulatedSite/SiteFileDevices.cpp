// The site file's description of the devices: the document's profiles, its
// device lists and cloud accounts, and each device with its elements,
// capabilities, recordings, disks and the abilities some kinds of device
// report.
#include "SimulatedSite/SiteFileSections.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace simsite {
namespace site_file {

namespace {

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

}  // namespace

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

}  // namespace site_file
}  // namespace simsite
