#pragma once

#include <string>

namespace simsite {

class CSite;

// Reads a site description, a JSON document, into a site:
//
//   { "devices": [ device... ],                 the maker's devices
//     "cloudAccounts": [ { "id", "name", "userName", "openUserID",
//                          "devices": [ device... ] } ],
//     "alarmPanels": [ device... ],
//     "thirdPartyDevices": [ device... ] }
//
// A device has "name" and may have "guid", "id", "category", "address",
// "port", "loginID", "serialNo", "model", "softwareVersion", "deviceType",
// "startChannelNo", "userName", "password", "streamKey", "encrypted" and the
// element lists "channels", "alarmInputs", "alarmOutputs", "doors", "zones",
// "controllers". An element has "number" and may have "guid", "name", "id",
// "type", "online", "enabled", "opened". Members left out keep the defaults of
// DeviceInfo and ElementInfo; unknown members are ignored.
//
// Loading replaces the site's devices and accounts. A missing file, a
// document that is not well formed, a member of the wrong type or a device the
// site refuses is logged and leaves the site without devices or accounts.
class CSiteFile
{
public:
    static bool Load(CSite& site, const std::string& path);
    // origin names the text in the log.
    static bool LoadText(CSite& site, const std::string& text, const std::string& origin);
    // Loads the file into the process's site the first time any caller asks;
    // later calls do nothing and answer what the first load answered. The
    // device plug-ins each ask as they initialise, so the one that comes
    // first describes the site for all of them.
    static bool LoadOnce(const std::string& path);
};

}  // namespace simsite
