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

    // A node whose device element was removed from its device asks to be
    // deleted on the GUI thread, by group and ID (then by ID alone).
    virtual void DeleteCamera(unsigned int groupId, unsigned int cameraId) = 0;
    virtual void DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId) = 0;
    virtual void DeleteRegion(unsigned int groupId, unsigned int regionId) = 0;
};

}  // namespace corvane
