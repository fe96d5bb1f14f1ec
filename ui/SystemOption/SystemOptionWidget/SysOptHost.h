#pragma once

namespace Corvane {

// The window that drives option pages: the options dialog, or a device's
// settings window. The pages ask it whether the operator may change what they show.
class ISysOptHost
{
public:
    virtual ~ISysOptHost() = default;
    virtual bool HasWritePermission() const = 0;
};

}  // namespace Corvane
