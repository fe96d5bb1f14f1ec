#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "ui/Stornix/AddDevChannelInfo.h"
#include "ui/Stornix/AddedChannInfo.h"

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
// The same for the process's maker-device manager.
int RecorderLogin();

// Whether the first device of the process's maker-device manager is a
// PC-based recorder: the client is the recorder edition's then.
bool IsRecorderEdition();

// The recorder's or a device's table, read whole into a zeroed record; null
// when the login is negative or the device refuses the read.
std::unique_ptr<tagNVX_IPPARACFG_V40> ReadTable(int login);

// The first free stream slot, lowest index first; nullopt when the table is full.
std::optional<int> FindFreeSlot(const tagNVX_IPPARACFG_V40& config);
// Whether the stream slot (0-63) holds no channel; false for a slot past the table.
bool IsSlotFree(const tagNVX_IPPARACFG_V40& config, int slot);

// Whether the entry stands for the channel's device: same port, the address
// as its IPv4, IPv6 or domain text, and the same user name and password.
bool DeviceEntryMatches(const NVX_IPDEVICE_ENTRY& entry, const tagAddDevChannelInfo& channel);

// Makes a free entry the channel's device.
void FillDeviceEntry(NVX_IPDEVICE_ENTRY& entry, const tagAddDevChannelInfo& channel);

// The first entry matching the channel (filled, and so enabled, when it was
// disabled), else the first free one, filled; nullopt (nothing changed) when
// none matches and none is free.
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

// Whether the recorder records the chosen channel already: by its add mode,
// a direct slot of the same device channel whose entry has the port and the
// address as IPv4, IPv6 or domain text; a server-based slot of the same
// server, port, device (and, through an IP server, serial number) and channel.
bool HasAdded(const tagNVX_IPPARACFG_V40& config, const tagAddDevChannelInfo& channel);

// What an add did to the table: the channels placed, in the chosen order,
// and where the table became full (the chosen index from which none was
// placed; the chosen count when all found a slot). Duplicate direct channels
// and direct channels without a device entry are dropped silently.
struct AddResult
{
    std::vector<tagAddedChannInfo> added;
    std::size_t firstUnplaced = 0;
};
AddResult AddChannels(tagNVX_IPPARACFG_V40& config, const std::vector<tagAddDevChannelInfo>& channels);

// One channel index of a remote device's own table.
struct RemoteChannel
{
    int index = 0;
    bool analogue = false;
    bool online = false;
};

// The channels a remote device's record says exist, by channel index 0-63.
std::vector<RemoteChannel> ExistingChannels(const tagNVX_IPPARACFG_V40& config);

// A channel a logged-in device offers: its number and whether it is online.
struct DeviceChannel
{
    int number = 0;
    bool online = true;
};
// From the device's own table when it has one (numbered from the first
// channel by index), else its channelCount channels from the first, all
// online; never more than the recorder's 64 slots.
std::vector<DeviceChannel> DeviceChannels(const tagNVX_IPPARACFG_V40* table, int channelCount, int firstChannel);

}  // namespace StornixTable
