#pragma once

#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "ui/Stornix/AddDevChannelInfo.h"

namespace corvane {
struct AbstractMarbDeviceStruct;
class IAbstractMarbDeviceManager;
}  // namespace corvane

// The rules every recorder page applies to its copy of the recorder's
// IP-channel record. Slots and entries are indexes 0-63; a device number is
// an entry index + 1. Nothing here reads past the record or the chosen channel.
namespace StornixTable {

// The recorder is the first device of the maker-device manager: its login,
// or -1 when there is no manager or no device.
int RecorderLogin(const std::vector<corvane::AbstractMarbDeviceStruct>& devices);
int RecorderLogin(corvane::IAbstractMarbDeviceManager* manager);

// The first free stream slot, lowest index first; nullopt when the table is full.
std::optional<int> FindFreeSlot(const tagNVX_IPPARACFG_V40& config);
// Whether the stream slot (0-63) holds no channel; false for a slot past the table.
bool IsSlotFree(const tagNVX_IPPARACFG_V40& config, int slot);

// Whether the entry stands for the channel's device: same port, the address
// as its IPv4, IPv6 or domain text, and the same user name and password.
bool DeviceEntryMatches(const NVX_IPDEVICE_ENTRY& entry, const tagAddDevChannelInfo& channel);

// Makes a free entry the channel's device.
void FillDeviceEntry(NVX_IPDEVICE_ENTRY& entry, const tagAddDevChannelInfo& channel);

// The first entry matching the channel, else the first free one, filled;
// nullopt (nothing changed) when none matches and none is free.
std::optional<int> FindOrTakeDeviceEntry(tagNVX_IPPARACFG_V40& config, const tagAddDevChannelInfo& channel);

enum class FillResult
{
    Filled,
    AlreadyPresent,  // a direct slot has that device and device channel
    NoDeviceEntry,   // a direct channel finds no entry to use
    UnknownMode,
};

// Writes the chosen channel into the slot as its add mode says.
FillResult FillSlot(tagNVX_IPPARACFG_V40& config, int slot, const tagAddDevChannelInfo& channel);

// Frees the slot of a removed channel, and its device entry when no other
// channel of the device uses it; slots of kinds the client does not edit stay.
void ClearSlot(tagNVX_IPPARACFG_V40& config, int slot);

// Whether a direct slot records the device channel at that address and port.
// requireAddress: an empty IPv4 or IPv6 text of an entry never matches.
bool IsInRecorder(const tagNVX_IPPARACFG_V40& config, const std::string& address, std::uint16_t port,
                  int deviceChannel, bool requireAddress = false);

// One channel index of a remote device's own table.
struct RemoteChannel
{
    int index = 0;
    bool analogue = false;
    bool online = false;
};

// The channels a remote device's record says exist, by channel index 0-63.
std::vector<RemoteChannel> ExistingChannels(const tagNVX_IPPARACFG_V40& config);

}  // namespace StornixTable
