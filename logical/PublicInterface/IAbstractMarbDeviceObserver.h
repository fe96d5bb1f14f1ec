#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// Told by one of the maker's devices, on the plug-in's thread that saw it,
// that it was taken in with its elements (kind 1) or renamed (kind 8); the
// plug-in may send other kinds.
class IAbstractMarbDeviceObserver
{
public:
    struct Param
    {
        std::int32_t kind = 0;
        std::string deviceGUID;
        // Local 8-bit text, as the device names itself.
        std::string deviceName;
    };

    virtual void UpdateAbstractMarbDeviceState(const Param& param) = 0;

protected:
    ~IAbstractMarbDeviceObserver() = default;
};

}  // namespace corvane
