#pragma once

#include <string>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RecorderRecords.h"

// The modify mode's edit of one stream slot of the recorder's IP-channel
// record: the slot as loaded, and the rewrite the confirmed form asks for.
// A refused edit leaves the record as it was.
namespace StornixTable {

// The slot as loaded. Texts are the record's 8-bit texts.
struct LoadedChannel
{
    int streamType = 0;
    std::string address;  // direct: IPv4 (unless empty or "0.0.0.0"), else IPv6; IP server: server address
    int port = -1;        // -1 for a slot of a kind the client does not edit
    std::string userName;
    std::string password;
    std::string domain;  // direct: the entry's domain; Dynrel: the DDNS server address
    std::string deviceName;  // IP-server device name or Dynrel device domain
    std::string serialNumber;
    int channel = -1;
};
// A slot past the table or of another kind loads as such a slot: port and channel -1.
LoadedChannel LoadChannel(const tagNVX_IPPARACFG_V40& config, int slot);

// What the confirmed form says, its texts trimmed (the password as typed).
struct ChannelEdit
{
    int streamType = NVX_STREAM_DIRECT;  // NVX_STREAM_IPSERVER or NVX_STREAM_DDNS with "Private Domain"
    bool bySerial = false;               // an IP server's identifier is the serial number
    std::string address;
    int port = 0;  // 7071 and 80 for the two server kinds, whatever the form shows
    std::string userName;
    std::string password;
    std::string identifier;  // device name, serial number or device domain; empty for a direct channel
    int channel = 0;
};

enum class ModifyOutcome
{
    Unchanged,          // nothing differs from the slot as loaded
    Rewritten,          // the slot (and maybe an entry) in the record is rewritten
    SameDevice,         // a server-based slot of the same device and account: nothing written
    Duplicate,          // another slot holds that device channel already
    DeviceTableFull,    // a direct channel of a new device finds no free IP-device entry
};

// Whether the edit differs from the slot as loaded.
bool IsChannelChanged(const LoadedChannel& loaded, const ChannelEdit& edit);

// Rewrites the slot as the edit says, after the change and duplicate tests.
ModifyOutcome ModifyChannel(tagNVX_IPPARACFG_V40& config, int slot, const LoadedChannel& loaded,
                            const ChannelEdit& edit);

}  // namespace StornixTable
