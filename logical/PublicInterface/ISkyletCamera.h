#pragma once

#include <string>

#include "logical/Entity/SkyletCameraStruct.h"
#include "logical/PublicInterface/IAbstractSkyletElement.h"
#include "logical/PublicInterface/ICamera.h"

namespace corvane {

// A camera of the cloud service: a camera that also answers for its cloud
// account and device. The order of the operations is fixed.
class ISkyletCamera : public ICamera, public IAbstractSkyletElement
{
public:
    ~ISkyletCamera() override = default;

    bool IsStreamKeyCorrect(const std::string& key) const override = 0;
    // With wholeDevice set, the other cameras of the same device get the key too.
    virtual bool SetStreamKey(const std::string& key, bool wholeDevice) const = 0;
    virtual SkyletCameraStruct ToSkyletStruct() const = 0;
};

}  // namespace corvane
