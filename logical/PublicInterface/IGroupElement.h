#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// What a resource node tells about the group that holds it.
class IGroupElement
{
public:
    virtual ~IGroupElement() = default;
    // All bits set when the node has no group.
    virtual std::uint32_t GetGroupID() const = 0;
    // Empty when the node has no group.
    virtual std::string GetGroupName() const = 0;
};

}  // namespace corvane
