#pragma once

#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

namespace corvane {

// A channel (video input) of a plug-in device. The caller owns a copy until it
// hands it back to the manager that made it.
class IAbstractChannel : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractChannel() override = default;
};

}  // namespace corvane
