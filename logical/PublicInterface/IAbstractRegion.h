#pragma once

#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

namespace corvane {

// An arming region (zone) of a plug-in device or alarm panel. The caller owns a
// copy until it hands it back to the manager that made it.
class IAbstractRegion : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractRegion() override = default;
};

}  // namespace corvane
