#pragma once

namespace corvane {

// Event handling that a manager plug-in adds to the client.
class IAbstractEventManager
{
public:
    // A camera of the resource tree has been deleted.
    virtual void AfterDeleteCamera(unsigned int cameraID) = 0;
    virtual ~IAbstractEventManager() = default;
};

}  // namespace corvane
