#pragma once

namespace corvane {

// The role of a device that works as a part of another, such as a
// sub-system of a matrix. A reader casts to the interface of its role.
class IAbstractSlave
{
public:
    virtual ~IAbstractSlave() = default;
};

}  // namespace corvane
