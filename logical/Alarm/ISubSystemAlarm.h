#pragma once

#include <string>

#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

// Reached from an alarm that answers SubSystemExtension to GetExtensionKind, by a
// cross cast from IAlarm.
class ISubSystemAlarm : public IAlarm
{
public:
    // The address of the sub-system's device.
    virtual std::string GetDeviceAddress() const = 0;
};

}  // namespace corvane
