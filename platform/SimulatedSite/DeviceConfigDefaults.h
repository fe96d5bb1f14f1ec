#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace simsite {

struct ConfigBlockKind;
struct DeviceInfo;

// The block a device starts with: zeros with its size word; the record
// schedules record all day; face detection and the motion part of the
// picture configuration and line crossing have empty linkage lists,
// sensitivity 2 for motion, and are armed all day, as are the triggers and schedules of the
// standard-configuration events; a zero channel shows its panes unzoomed. A described device (device not null) shows in its
// blocks what the site knows of it:
// - device record: local alarm inputs and outputs, analog and IP channels,
//   first analog channel number, device type, software version;
// - network: the device's IPv4 address and port, a /24 mask, the gateway
//   (.1, also the DNS server), HTTP port 80, a gigabit link; NTP: the site's
//   server hourly, port 123, switched off; RTSP: port 554;
// - IP channel groups: the device's channels after its analog ones, 64 a
//   group, IP channel i drawing its stream from IP device i + 1; a storage
//   server's recording gives the IP device the camera's address and port
//   and the stream the camera's channel;
// - storage-server switches: the additional information kept for the
//   channels that record a camera;
// - IP alarm-output lists: alarm outputs numbered 33 and up, entry number - 33
//   on IP device number - 32, its output 1;
// - alarm-output settings: a size word only for the outputs that exist;
// - alarm inputs: their names, no linked outputs or record channels; the
//   older IP parameters name the IP alarm inputs (numbered 33 and up);
// - zones: their names;
// - recorder user configuration: the device's accounts, entry i for account i;
// - face detection, line crossing and motion: the device's alarm-output and
//   record-channel limits.
// Nullopt for a block the described device does not have (an IP channel
// group past its IP channels).
std::optional<std::vector<std::uint8_t>> MakeDefaultBlock(const ConfigBlockKind& kind, const DeviceInfo* device,
                                                          int channel);

}  // namespace simsite
