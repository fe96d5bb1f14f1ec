#pragma once

#include <cstdint>
#include <string>

#include <QString>

#include "ui/Stornix/AddDevChannelInfo.h"

struct NVX_STREAM_MODE_ENTRY;

// Channels reached through an IP server or the Dynrel service: the record the
// add dialog's page makes and the lookup that tells where the device is now.
namespace StornixTable {

// The address itself when it is numeric, else the first its name resolves
// to; empty when it resolves to none.
std::string NumericAddress(const std::string& address);

// IP server (kAddModeIPServer): the device by its name, else by its serial
// number, server port 7071. Dynrel (kAddModeDynrel): the device by its
// domain, server port 80. Texts in the local 8-bit code page, cut to their fields.
tagAddDevChannelInfo MakeServerChannel(int addMode, const QString& serverAddress, const QString& deviceName,
                                       const QString& serialNumber, std::uint16_t port, const QString& userName,
                                       const QString& password);

// Asks the server for the device: the channel's address and port become the
// answer, or empty and 0 when the server cannot be reached or knows no such
// device. A server given by name is looked up first.
void ResolveThroughServer(tagAddDevChannelInfo& channel);

// Where the device of an IP-server or Dynrel slot is now: the IP server by
// the slot's IPv4 text, the Dynrel server looked up first when named (kept
// as named when nothing is found). Empty and 0 when the server does not answer.
void ResolveSlot(const NVX_STREAM_MODE_ENTRY& slot, std::string& address, std::uint16_t& port);

}  // namespace StornixTable
