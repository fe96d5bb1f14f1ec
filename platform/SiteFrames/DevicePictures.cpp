#include "SiteFrames/DevicePictures.h"

#include <cstdint>
#include <mutex>

#include "SimulatedSite/NetworkRoutes.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PictureServer.h"

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace device_pictures {

// The port of the process's picture server; 0 when it cannot listen.
std::uint16_t ServerPort()
{
    static std::mutex mutex;
    static CPictureServer* server = nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    if (!server) {
        // Lives as long as the process: URLs handed out stay reachable.
        server = new CPictureServer(*CSite::Instance());
        if (!server->Start()) {
            delete server;
            server = nullptr;
            return 0;
        }
    }
    return server->Port();
}

// "http://<device address>:<HTTP port>", routed to the server; empty when
// the server cannot be started.
std::string DeviceHttpRoot(const DeviceInfo& device)
{
    const std::uint16_t port = ServerPort();
    if (port == 0)
        return std::string();
    SetNetworkRoute(device.address, kDeviceHttpPort, port);
    return "http://" + device.address + ":" + std::to_string(kDeviceHttpPort);
}

}  // namespace device_pictures

std::string DevicePictureUrl(const DeviceInfo& device, int channel, const std::string& pictureName)
{
    const std::string root = device_pictures::DeviceHttpRoot(device);
    return root.empty() ? root
                        : root + "/pictures/" + device.guid + "/" + std::to_string(channel) + "/" + pictureName + ".jpg";
}

std::string DeviceFileUrl(const DeviceInfo& device, const std::string& name, const std::string& bytes)
{
    const std::string root = device_pictures::DeviceHttpRoot(device);
    if (root.empty())
        return root;
    PublishDeviceFile(device.guid, name, bytes);
    return root + "/files/" + device.guid + "/" + name;
}

}  // namespace simsite
