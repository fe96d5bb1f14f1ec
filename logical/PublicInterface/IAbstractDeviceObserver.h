#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// Told by a device of a device-manager plug-in, on the plug-in's thread that
// saw it, about a change of the device's guard state.
class IAbstractDeviceObserver
{
public:
    // A maker device reports 15 armed, 16 arming failed and 3 gone offline;
    // a cloud device 4, 5 and 1 for the same.
    struct Param
    {
        std::int32_t kind = 0;
        std::string deviceGUID;
        std::uint32_t deviceID = 0;
        // The reason of a failed arming: error type and code.
        std::int32_t errorType = 0;
        std::int32_t errorCode = 0;
    };

    virtual void UpdateDeviceState(const Param& param) = 0;

protected:
    ~IAbstractDeviceObserver() = default;
};

}  // namespace corvane
