#pragma once

#include <string>

namespace simsite {

class CSite;
struct DeviceInfo;

// Reads a site description, a JSON document, into a site:
//
//   { "devices": [ device... ],                 the maker's devices
//     "cloudAccounts": [ { "id", "name", "userName", "openUserID",
//                          "devices": [ device... ] } ],
//     "alarmPanels": [ device... ],
//     "thirdPartyDevices": [ device... ],
//     "alarmSchedule": [ { "kind", "device", "objectNo", "periodSeconds",
//                          "offsetSeconds", "firstSeconds", "afterGrouping" } ],
//     "media": media,
//     "profiles": { "name": { "capabilities": { kind: document } } },
//     "persistConfig": true }
//
// A device has "name" and may have "guid", "id", "category", "address",
// "port", "loginID", "serialNo", "model", "softwareVersion", "deviceType",
// "startChannelNo", "analogChannels", "userName", "password", "streamKey",
// "encrypted", "capabilities" (documents by kind: texts, or JSON objects the
// site reads itself, such as "PictureSearch" of PictureSearchSite.h, kept as
// their JSON text), "profile" and the element
// lists "channels", "alarmInputs", "alarmOutputs", "doors", "zones",
// "controllers". An element has "number" and may have "guid", "name", "id",
// "type", "online", "enabled", "opened" and "linkage", the client linkage of
// its events (LinkageInfo): [ { "event", "sound", "soundID", "email", "map",
// "preview", "monitor", "linkCamera" } ], "event" required. Members left out
// keep the defaults of DeviceInfo, ElementInfo and LinkageInfo; unknown
// members are ignored.
//
// The channels' video (streams, connect delay, record rule or recordings,
// tags) is the "media" of the document, over it the "media" of a device, over
// that the "media" of a channel; CChannelMediaFile describes it. A wrong media
// member is logged and left out, and costs nothing else.
//
// The optional alarm schedule names reports the site raises again and again:
// the report's kind, the device by its GUID or its name, the object's number
// and whole seconds between two reports (at least 1); optionally the seconds
// an entry comes after its partner of the same device and period (a call's
// end), the seconds to the first report when not one period, and whether the
// entry starts once a camera of its device is in a client group. An entry with a member
// missing or of the wrong type, or naming no device of the file, is logged and
// left out; the rest of the site loads all the same.
//
// An alarm panel may also have "logs", its own log: [ { "time" or "ago",
// "description" } ], times as in a device's log below, description required;
// "loginDelayMs", how long its login takes; and "logChunk", the records per
// report of a log search (PanelInfo). A wrong log entry is logged and left
// out; a wrong "loginDelayMs" or "logChunk" fails the file.
//
// A device's "laneEventLinks", the lane-event linkage of its channel
// controller: [ { "event", "master", "slave" } ] (ChannelControllerLinks.h);
// a wrong entry is logged and the linkage left out.
//
// A device's own log is its "logs": [ { "time" or "ago", "major", "minor",
// "localOperator", "remoteOperator", "ipv4", "ipv6", "channel",
// "alarmInput", "parameter", "description", "set" } ], "major" and "minor"
// required; "time" is "yyyy-MM-dd hh:mm:ss" on the device's clock, "ago"
// "[Nd ]hh:mm:ss" before the present moment of the site clock. Texts are
// kept as the file gives them (UTF-8). "logRecordCap" is the most entries
// the device answers a search with. A device with a log needs a "guid"; a
// wrong entry is logged and left out, and costs nothing else.
//
// A storage server's "recordings" name the cameras it records: [ {
// "channel" (its own IP channel), "device" (the camera device's GUID, a
// device of the file), "cameraChannel", "address", "port" } ], the first
// three required (RecordingInfo); a wrong recording fails the file.
//
// A matrix's sub-system names its matrix by "masterDevice" (GUID) with its
// "subSystemNo" and "boardNo"; a video-intercom station lists the entries of
// its organisation as "organization", elements by number and name.
//
// The document's "persons" and an access-control host's "cards" are the
// cards and their holders (AccessCardsFile.h).
//
// A device with "added" false is on the network but not yet in the client's
// device manager (DeviceInfo::added). The site only reads the file: which
// devices the operator adds or deletes is kept in the data directory's state
// store where the document asks to keep state ("persistConfig"), each data
// directory starting from the file's "added".
//
// A device's "profile" names one of the document's "profiles", whose
// capability documents it answers besides its own "capabilities" (its own
// win for a kind both have); an unknown profile fails the file.
//
// A recorder's first "analogChannels" channels (from "startChannelNo") are
// analog, the rest IP channels; its alarm outputs numbered 33 and up are IP
// alarm outputs. Its configuration blocks start from what the description
// says (DeviceConfigDefaults.h); a device's "configRecords" and
// "configFaults" and the document's "persistConfig" are described in
// DeviceConfigFile.h. A device with configuration needs a "guid".
//
// Loading replaces the site's devices, accounts and alarm schedule. A missing
// file, a document that is not well formed, a member of the wrong type or a
// device the site refuses is logged and leaves the site without devices,
// accounts or schedule.
class CSiteFile
{
public:
    // dataDirectory is where the configuration store is kept when the file
    // asks for one; empty keeps none.
    static bool Load(CSite& site, const std::string& path, const std::string& dataDirectory = {});
    // origin names the text in the log.
    static bool LoadText(CSite& site, const std::string& text, const std::string& origin,
                         const std::string& dataDirectory = {});
    // Loads the file into the process's site the first time any caller asks;
    // later calls do nothing and answer what the first load answered. The
    // device plug-ins each ask as they initialise, so the one that comes
    // first describes the site for all of them.
    static bool LoadOnce(const std::string& path, const std::string& dataDirectory = {});
    // Reads and parses the file, and reads its description, on a worker, so
    // that a later load of the same text finds that done. A load never waits
    // for the worker: while it is not done, or when the file has changed
    // since, the load does it itself. Nothing is logged or stored in a site.
    // A call while a worker runs does nothing.
    static void ParseAhead(const std::string& path);
    // Whether the worker of the last ParseAhead has finished.
    static bool ParsedAhead();
    // The site file the client's device plug-ins describe the site from:
    // $CORVANE_SITE_FILE when set, else DemoSite.json in the program's
    // directory when it is there; empty for none.
    static std::string ClientSiteFile(const std::string& programDirectory);
};

}  // namespace simsite
