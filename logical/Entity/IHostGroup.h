#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// What a node asks of the group that holds it; the group implements it.
// Kept apart from the group itself so that nodes need not see its collections.
class IHostGroup
{
public:
    virtual std::uint32_t GetHostGroupID() const = 0;
    virtual std::string GetHostGroupName() const = 0;

protected:
    ~IHostGroup() = default;
};

}  // namespace corvane
