#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// Told by the maker-device manager, on the plug-in's thread that saw it, that
// a device was added to it (kind 1) or deleted from it (kind 2); the plug-in
// may send other kinds.
class IAbstractMarbDeviceManagerObserver
{
public:
    struct Param
    {
        std::int32_t kind = 0;
        std::string deviceGUID;
    };

    virtual void UpdateAbstractMarbDeviceManagerState(const Param& param) = 0;

protected:
    ~IAbstractMarbDeviceManagerObserver() = default;
};

}  // namespace corvane
