#pragma once

namespace corvane {
class ICamera;
}

// The host's resolver of camera ids: the camera for the id, or null when the
// host has none. The camera stays the host's. Never owned by the window or
// the controller.
class CLiveViewControllerPlugin
{
public:
    virtual ~CLiveViewControllerPlugin() = default;
    virtual corvane::ICamera* ConverIdToPointer(unsigned int id) const = 0;
};
