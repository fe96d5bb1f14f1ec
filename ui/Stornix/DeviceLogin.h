#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "ui/Stornix/AddDevChannelInfo.h"
#include "ui/Stornix/IPChannelTable.h"

// A login to a device on the recorder's network to learn its channels. The
// login is closed once they are read, so a range of devices leaves none open.
namespace StornixTable {

struct DeviceLoginResult
{
    bool loggedIn = false;
    int deviceType = 0;
    std::vector<DeviceChannel> channels;  // none when the login failed
};

// The texts go to the device in the local 8-bit code page.
DeviceLoginResult ReadDeviceChannels(const QString& address, std::uint16_t port, const QString& userName,
                                     const QString& password);

// A direct channel of the device at address: texts in the local 8-bit code
// page, cut to their fields (address 128, user name and password 64).
tagAddDevChannelInfo MakeDirectChannel(const QString& address, std::uint16_t port, const QString& userName,
                                       const QString& password, int deviceChannel);

}  // namespace StornixTable
