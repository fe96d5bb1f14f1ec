#include "SiteFrames/DevicePictures.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

#include "SimulatedSite/NetworkRoutes.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PaintingThreads.h"
#include "SiteFrames/PictureServer.h"

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace device_pictures {

// The process's picture server, guarded by ServerMutex.
std::mutex& ServerMutex()
{
    static std::mutex mutex;
    return mutex;
}
CPictureServer* g_pServer = nullptr;

// At the application's end: it answers by painting, so it goes before the fonts.
void StopServer()
{
    CPictureServer* server = nullptr;
    {
        std::lock_guard<std::mutex> lock(ServerMutex());
        std::swap(server, g_pServer);
    }
    delete server;
}

// The port of the process's picture server; 0 when it cannot listen or the
// application's end has begun.
std::uint16_t ServerPort()
{
    std::lock_guard<std::mutex> lock(ServerMutex());
    if (!g_pServer) {
        // Lives until the application's end: URLs handed out stay reachable.
        StartPaintingThread(&StopServer, [] {
            auto server = std::make_unique<CPictureServer>(*CSite::Instance());
            if (server->Start())
                g_pServer = server.release();
        });
    }
    return g_pServer ? g_pServer->Port() : 0;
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
