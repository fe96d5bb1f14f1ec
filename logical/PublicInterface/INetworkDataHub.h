#pragma once

namespace corvane {

struct AbstractMarbDeviceStruct;

// Requests from plug-in and SDK threads that must run on the GUI thread; each
// call queues its request and returns without waiting.
class INetworkDataHub
{
public:
    virtual ~INetworkDataHub() = default;

    virtual void LogoutDevice(const AbstractMarbDeviceStruct& device) = 0;
};

}  // namespace corvane
