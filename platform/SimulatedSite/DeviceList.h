#pragma once

#include <string>

// Which devices the operator added to the client's device manager, as the
// state store keeps it (CSite::SetDeviceAdded): the part of the store that
// belongs to the client's configuration and is carried with it to another
// data directory. The rest of the store is the devices' own state and stays.
namespace simsite {
namespace device_list {

// The state store's kind of the device list: a bool per device key.
inline constexpr char kAddedKind[] = "deviceAdded";

// Empty when the file at path is a state store whose device list is sound;
// else why not. Nothing is set aside, told or written.
std::string Check(const std::string& path);

// Writes a state store at path whose device list is empty: no device added.
// False, logged, when it cannot be written.
bool WriteEmpty(const std::string& path);

// Makes the device list of the store at handedOver that of the store at live,
// whose other entries stay, and removes handedOver. Nothing to do when there
// is no handedOver. False, logged, changing nothing, when handedOver is
// refused or its device list is not sound, or the live store cannot be read
// or written: handedOver then stays for the next try.
bool TakeOver(const std::string& handedOver, const std::string& live);

}  // namespace device_list
}  // namespace simsite
