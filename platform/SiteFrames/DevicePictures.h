#pragma once

#include <string>

// The pictures the site's devices hand out by URL over their HTTP interface.
// One picture server of the process's site answers for every device: the
// first URL made starts it, under a GUI application whose end stops it
// (SiteFrames/PaintingThreads.h), and each device's HTTP host and port are routed
// to it on the simulated network (SimulatedSite/NetworkRoutes.h), so the URL
// names the device's own address and a client that sends credentials only
// to the device's host reaches it.
namespace simsite {

struct DeviceInfo;

// http://<device address>:<HTTP port>/pictures/<device GUID>/<channel>/<name>.jpg;
// empty, logged, when the picture server cannot be started; empty once the
// application's end has begun.
std::string DevicePictureUrl(const DeviceInfo& device, int channel, const std::string& pictureName);
// http://<device address>:<HTTP port>/files/<device GUID>/<name>, where the
// device now hands out bytes; empty as DevicePictureUrl is.
std::string DeviceFileUrl(const DeviceInfo& device, const std::string& name, const std::string& bytes);

}  // namespace simsite
