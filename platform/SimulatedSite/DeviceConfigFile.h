#pragma once

#include <string>
#include <utility>

namespace Json {
class Value;
}

namespace simsite {

class CDeviceConfig;

// Reads what a site file says about its devices' configuration blocks:
//
//   device: "configRecords": [ { "command", "channel", "group",
//                                "bytes": { "offset": 0..255 },
//                                "words": { "offset": 32-bit value } } ],
//           "configFaults": [ { "command", "error", "delayMs" } ]
//   document: "persistConfig": true
//
// A record's "command" is its read or write command and "channel" the
// channel (-1 for the whole device, the group number for IP channels); both
// are required, "group" is 0 when left out. Its bytes and little-endian
// words (offsets in decimal) lie over the block's default until the block is
// written. A fault makes the device answer the command ("command" left out:
// every configuration command) after "delayMs" with the last error "error"
// (0: it answers as usual). A wrong record or fault is logged and left out,
// and costs nothing else.
//
// With "persistConfig" true the blocks the devices are given are kept in
// kStoreName inside the data directory, across restarts, and so is what the
// client writes to them besides (StateStore.h).
class CDeviceConfigFile
{
public:
    static constexpr char kStoreName[] = "SiteDeviceConfig.json";

    explicit CDeviceConfigFile(std::string origin) : m_strOrigin(std::move(origin)) {}

    // The device's records and faults, for the device with that GUID.
    void ReadDevice(const Json::Value& item, const std::string& guid, CDeviceConfig& config,
                    const std::string& where) const;
    // The data directory with its closing "/" when the document asks to keep
    // what the devices are given and a directory is known; else empty.
    std::string KeptDirectory(const Json::Value& root, const std::string& dataDirectory) const;

private:
    void ReadRecords(const Json::Value& item, const std::string& guid, CDeviceConfig& config,
                     const std::string& where) const;
    void ReadFaults(const Json::Value& item, const std::string& guid, CDeviceConfig& config,
                    const std::string& where) const;
    void LeaveOut(const std::string& where, const std::string& what) const;

    const std::string m_strOrigin;
};

}  // namespace simsite
