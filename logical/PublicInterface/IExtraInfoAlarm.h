#pragma once

#include <string>

#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

// Reached from an alarm that answers ExtraInfoExtension to GetExtensionKind, by a
// cross cast from IAlarm.
class IExtraInfoAlarm : public IAlarm
{
public:
    // The extra-information text; two alarms of equal content differ by it.
    virtual std::string GetExtraInfo() const = 0;
};

}  // namespace corvane
