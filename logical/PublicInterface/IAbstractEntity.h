#pragma once

#include <string>

namespace corvane {

// Base of every object a device-manager plug-in hands out (devices and their
// elements): the plug-in ID tells which plug-in made it and takes it back.
class IAbstractEntity
{
public:
    virtual std::string GetPluginID() const = 0;
    virtual ~IAbstractEntity() = default;
};

}  // namespace corvane
